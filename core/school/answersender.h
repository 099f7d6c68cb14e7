// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/answerrecord.h"
#include "core/school/handedlist.h"
#include "core/school/schoolconnection.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QThread;
class QTimer;

// Where the sender's answers go. Used on the sender's thread only.
class AnswerTarget {
public:
    enum class Result {
        Sent,
        // The server cannot be reached now: tried again later, the learner need not act.
        Unreachable,
        // The server answered but will not take them (login, schema): the learner must act.
        Refused,
        // The login is not a learner's (a teacher trying the game): the answers stay on this
        // computer, and nobody need act.
        NotALearner,
    };
    AnswerTarget() = default;
    virtual ~AnswerTarget() = default;
    Q_DISABLE_COPY_MOVE(AnswerTarget)

    // All of the answers or none of them; an answer the target has already is taken again
    // without harm.
    virtual Result send(const QVector<AnswerRecord> &answers, QString *message) = 0;
    // The lists handed to the learner's class, cleaned (none for a login that is not a
    // learner's); nullopt when they cannot be read now.
    virtual std::optional<QVector<HandedList>> handedLists() { return std::nullopt; }
};

// A school's PostgreSQL server through a QPSQL connection of its own, opened when needed and
// opened anew after a failure.
class SchoolTarget final : public AnswerTarget {
public:
    SchoolTarget(const SchoolConnection::Settings &settings, const QString &computer);
    ~SchoolTarget() override;
    Q_DISABLE_COPY_MOVE(SchoolTarget)

    Result send(const QVector<AnswerRecord> &answers, QString *message) override;
    std::optional<QVector<HandedList>> handedLists() override;

private:
    Result open(QString *message);
    void close();

    SchoolConnection::Settings m_settings;
    QString m_computer;
    QString m_name;
    bool m_open = false;
    bool m_learner = false;
    // The lists read last and their rows' versions.
    std::optional<QVector<HandedList>> m_handed;
    QStringList m_handedVersions;
};

// Sends the learner's unsent answers of the local record to a target in batches, on a thread
// of its own with its own connection to the record, and marks them sent there. Tries at once
// on wake(), every PollMs otherwise, and less often while the target fails.
class AnswerSender final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswerSender)

public:
    using TargetFactory = std::function<std::unique_ptr<AnswerTarget>()>;

    static constexpr int BatchSize = 200;
    static constexpr int PollMs = 3000;
    // The longest wait between tries while the target fails.
    static constexpr int MaxBackoffMs = 30000;
    // The lists handed out are read at each poll while the server answers, and not more
    // often than this when answers wake the sender (a timer may fire a little early).
    static constexpr int HandedListsMs = 2500;
    // How long the destructor waits for a batch under way.
    static constexpr int ShutdownMs = 3000;

    // The target is made on the sender's thread.
    AnswerSender(const QString &recordPath, const QString &learnerName, TargetFactory makeTarget,
                 QObject *parent = nullptr);
    // Ends the thread after the batch under way, waiting ShutdownMs at most. A batch still
    // waiting on the server then is left to finish or to the process's end; its answers stay
    // unsent in the record and go again next time, which the server takes once.
    ~AnswerSender() override;

    void start();
    // A new answer is in the record.
    void wake();
    void setPollInterval(int ms);
    // Tells nobody anything more and ends the thread after the batch under way, without
    // waiting for it: the sender deletes itself once the thread has ended.
    void finishLater();

    static QString unreachableMessage();

signals:
    // Once an outage: the answers wait on this computer.
    void unreachable(const QString &message);
    // Once an outage or refusal is over.
    void reachable();
    // Once until it is over: the learner must act (login, schema).
    void refused(const QString &message);
    // A batch was sent and marked.
    void sent(int count);
    // The lists handed to the class, at the first reading and whenever they change.
    void handedListsChanged(const QVector<HandedList> &lists);
    // To the worker only.
    void wakeWanted();

private:
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
};
