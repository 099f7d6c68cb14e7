// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/players.h"

#include "core/io/textfile.h"
#include "core/progress/progressrecord.h"

#include <QDir>

Players::Players(ProgressRecord &record, QString learnerFilePath)
    : m_record(record)
    , m_learnerFilePath(std::move(learnerFilePath))
{}

QString Players::loginName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty() || !ProgressRecord::nameProblem(name).isEmpty())
        name = QDir::home().dirName();
    if (name.isEmpty() || !ProgressRecord::nameProblem(name).isEmpty())
        name = QStringLiteral("Learner");
    return name;
}

QString Players::fallbackName() const
{
    return atSchool() ? m_schoolLogin : loginName();
}

qint64 Players::learner()
{
    if (m_learner != 0)
        return m_learner;
    if (atSchool()) {
        // The school's login is the learner; the server knows the answers by it.
        if (const std::optional<qint64> id = m_record.learnerNamed(m_schoolLogin))
            m_learner = *id;
        return m_learner;
    }
    const QVector<ProgressRecord::Learner> learners = m_record.learners();
    const TextFile::ReadResult chosen = TextFile::read(m_learnerFilePath, 1024);
    if (chosen.status == TextFile::Status::Ok && !chosen.lines.isEmpty()) {
        const qint64 id = chosen.lines.constFirst().toLongLong();
        for (const ProgressRecord::Learner &known : learners) {
            if (known.id == id)
                return m_learner = id;
        }
    }
    if (!learners.isEmpty())
        return m_learner = learners.constFirst().id;

    // The first start: the learner is named after the login, and can be renamed. Two first
    // starts at once get the same learner.
    if (const std::optional<qint64> id = m_record.learnerNamed(loginName()))
        setLearner(*id);
    return m_learner;
}

QString Players::learnerName()
{
    const qint64 id = learner();
    for (const ProgressRecord::Learner &known : m_record.learners()) {
        if (known.id == id)
            return known.name;
    }
    return {};
}

bool Players::setLearner(qint64 learner)
{
    if (learner == m_learner)
        return false;
    m_learner = learner;
    // Which learner plays is kept between runs; a failure costs only that choice. A school's
    // login is not a choice of this computer's.
    if (!atSchool())
        TextFile::write(m_learnerFilePath, {QString::number(learner)});
    return true;
}

void Players::renumbered(qint64 from, qint64 to)
{
    if (m_learner == from)
        setLearner(to);
}
