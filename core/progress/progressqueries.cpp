// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/progressqueries.h"

#include "core/io/textfile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace ProgressQueries {

namespace {

const QString DayFormat = QStringLiteral("yyyy-MM-dd");

template<typename T> std::optional<T> failed(const QSqlQuery &query, QString *error)
{
    if (error) {
        const QSqlError e = query.lastError();
        *error = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        if (error->isEmpty())
            *error = QCoreApplication::translate("ProgressRecord", "unknown error");
    }
    return std::nullopt;
}

} // namespace

QString dayText(QDate day)
{
    return day.toString(DayFormat);
}

QString encodeAttempts(const QStringList &attempts)
{
    if (attempts.isEmpty())
        return QStringLiteral("[]");
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(attempts)).toJson(QJsonDocument::Compact));
}

QStringList decodeAttempts(const QString &text)
{
    QStringList attempts;
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue &value : array)
        attempts.append(value.toString());
    return attempts;
}

QString csvField(const QString &field)
{
    QString cell = field;
    // A spreadsheet runs a cell that begins so as a formula: a typed "=HYPERLINK(...)" stays
    // text with the apostrophe it hides.
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && FormulaStarts.contains(cell.at(0)))
        cell.prepend(u'\'');
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') &&
        !cell.contains(u'\r') && !cell.contains(u'\t'))
        return cell;
    cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

std::optional<QVector<AnswerRecord>> answers(const QSqlDatabase &db, qint64 learner, QString *error)
{
    QVector<AnswerRecord> answers;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT asked_at, utc_offset, word, list, level, wrong_attempts,"
                                 " right_on_try FROM answers WHERE learner_id = ? ORDER BY id"));
    query.addBindValue(learner);
    if (!query.exec())
        return failed<QVector<AnswerRecord>>(query, error);
    while (query.next()) {
        AnswerRecord answer;
        answer.when = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::OffsetFromUTC,
                                                     query.value(1).toInt());
        answer.word = query.value(2).toString();
        answer.listName = query.value(3).toString();
        answer.level = Levels::fromName(query.value(4).toString()).value_or(Level::Easy);
        answer.wrongAttempts = decodeAttempts(query.value(5).toString());
        answer.rightOnTry = query.value(6).toInt();
        answers.append(answer);
    }
    if (query.lastError().isValid())
        return failed<QVector<AnswerRecord>>(query, error);
    return answers;
}

std::optional<Summary> summary(const QSqlDatabase &db, qint64 learner, QDate from, QDate to,
                               QString *error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT count(*), total(right_on_try = 1) FROM answers"
                                 " WHERE learner_id = ? AND day BETWEEN ? AND ?"));
    query.addBindValue(learner);
    query.addBindValue(dayText(from));
    query.addBindValue(dayText(to));
    if (!query.exec() || !query.next())
        return failed<Summary>(query, error);
    Summary summary;
    summary.words = query.value(0).toInt();
    summary.rightAtFirstTry = query.value(1).toInt();
    return summary;
}

std::optional<QVector<Day>> dailyAccuracy(const QSqlDatabase &db, qint64 learner, int days,
                                          QDate today, QString *error)
{
    QVector<Day> result;
    if (days <= 0)
        return result;
    const QDate first = today.addDays(1 - days);
    for (QDate day = first; day <= today; day = day.addDays(1))
        result.append({day, {}});
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT day, count(*), total(right_on_try = 1) FROM answers"
                                 " WHERE learner_id = ? AND day BETWEEN ? AND ? GROUP BY day"));
    query.addBindValue(learner);
    query.addBindValue(dayText(first));
    query.addBindValue(dayText(today));
    if (!query.exec())
        return failed<QVector<Day>>(query, error);
    while (query.next()) {
        const qint64 index = first.daysTo(QDate::fromString(query.value(0).toString(), DayFormat));
        if (index >= 0 && index < result.size()) {
            result[index].summary.words = query.value(1).toInt();
            result[index].summary.rightAtFirstTry = query.value(2).toInt();
        }
    }
    return result;
}

std::optional<QVector<MissedWord>> mostMissed(const QSqlDatabase &db, qint64 learner, int limit,
                                              QString *error)
{
    QVector<MissedWord> words;
    if (limit <= 0)
        return words;
    // The practice table holds each missed word's count and last miss.
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT word, misses, last_missed_at FROM practice"
                                 " WHERE learner_id = ?"
                                 " ORDER BY misses DESC, last_missed_at DESC, word LIMIT ?"));
    query.addBindValue(learner);
    query.addBindValue(limit);
    if (!query.exec())
        return failed<QVector<MissedWord>>(query, error);
    while (query.next())
        words.append({query.value(0).toString(),
                      query.value(1).toInt(),
                      QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong()),
                      {}});

    QSqlQuery attempts(db);
    attempts.prepare(QStringLiteral("SELECT wrong_attempts FROM answers WHERE learner_id = ?"
                                    " AND word = ? AND wrong_attempts <> '[]'"
                                    " ORDER BY asked_at DESC, id DESC"));
    for (MissedWord &word : words) {
        attempts.bindValue(0, learner);
        attempts.bindValue(1, word.word);
        if (!attempts.exec())
            return failed<QVector<MissedWord>>(attempts, error);
        while (attempts.next()) {
            const QStringList typed = decodeAttempts(attempts.value(0).toString());
            // Within one answer the last attempt is the most recent.
            for (auto it = typed.crbegin(); it != typed.crend(); ++it)
                if (!word.wrongAttempts.contains(*it))
                    word.wrongAttempts.append(*it);
        }
    }
    return words;
}

std::optional<QVector<Practice::Word>> practiceWords(const QSqlDatabase &db, qint64 learner,
                                                     QString *error)
{
    QVector<Practice::Word> words;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT word, misses, last_missed_at, last_missed_offset"
                                 " FROM practice WHERE learner_id = ? AND clean_days < %1"
                                 " ORDER BY last_missed_at DESC, misses DESC, word")
                      .arg(Practice::DaysToLeave));
    query.addBindValue(learner);
    if (!query.exec())
        return failed<QVector<Practice::Word>>(query, error);
    while (query.next())
        words.append({query.value(0).toString(),
                      QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong(), Qt::OffsetFromUTC,
                                                     query.value(3).toInt()),
                      query.value(1).toInt()});
    return words;
}

Figures figures(const QSqlDatabase &db, qint64 learner, QDate today, int chartDays, int missedLimit)
{
    Figures figures;
    figures.learner = learner;
    QString error;
    // The week starts on Monday.
    const auto todays = summary(db, learner, today, today, &error);
    const auto week = summary(db, learner, today.addDays(1 - today.dayOfWeek()), today, &error);
    const auto days = dailyAccuracy(db, learner, chartDays, today, &error);
    const auto missed = mostMissed(db, learner, missedLimit, &error);
    figures.today = todays.value_or(Summary());
    figures.week = week.value_or(Summary());
    if (days)
        figures.days = *days;
    else
        for (QDate day = today.addDays(1 - chartDays); day <= today; day = day.addDays(1))
            figures.days.append({day, {}});
    figures.missed = missed.value_or(QVector<MissedWord>());
    figures.error = error;
    return figures;
}

bool exportCsv(const QSqlDatabase &db, qint64 learner, const QString &path, QString *error,
               const std::atomic<bool> *stop)
{
    auto setError = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    {
        QSqlQuery known(db);
        known.prepare(QStringLiteral("SELECT 1 FROM learners WHERE id = ?"));
        known.addBindValue(learner);
        if (!known.exec())
            return setError(QCoreApplication::translate("ProgressRecord",
                                                        "The progress record cannot be read."));
        if (!known.next())
            return setError(
                QCoreApplication::translate("ProgressRecord", "There is no such learner."));
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT asked_at, utc_offset, day, word, list, level,"
                                 " wrong_attempts, right_on_try FROM answers"
                                 " WHERE learner_id = ? ORDER BY id"));
    query.addBindValue(learner);
    if (!query.exec())
        return setError(
            QCoreApplication::translate("ProgressRecord", "The progress record cannot be read."));
    QStringList rows{QStringLiteral("time,day,word,list,level,wrong attempts,outcome,try")};
    while (query.next()) {
        if (stop && stop->load())
            return setError(
                QCoreApplication::translate("ProgressRecord", "The export was stopped."));
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(
            query.value(0).toLongLong(), Qt::OffsetFromUTC, query.value(1).toInt());
        const int rightOnTry = query.value(7).toInt();
        const QStringList fields{
            when.toUTC().toString(Qt::ISODateWithMs), dayText(when.date()),
            query.value(3).toString(), query.value(4).toString(),
            Levels::name(Levels::fromName(query.value(5).toString()).value_or(Level::Easy)),
            // One attempt a line: a typed answer never holds a line break.
            decodeAttempts(query.value(6).toString()).join(u'\n'),
            rightOnTry == 0 ? QStringLiteral("revealed") : QStringLiteral("right"),
            rightOnTry == 0 ? QString() : QString::number(rightOnTry)};
        QStringList cells;
        for (const QString &field : fields)
            cells.append(csvField(field));
        rows.append(cells.join(u','));
    }
    if (query.lastError().isValid())
        return setError(
            QCoreApplication::translate("ProgressRecord", "The progress record cannot be read."));
    // TextFile::write replaces the file through QSaveFile and checks every byte written.
    return TextFile::write(path, rows, error);
}

} // namespace ProgressQueries
