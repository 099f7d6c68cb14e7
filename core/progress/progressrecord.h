// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/answerrecord.h"
#include "core/progress/practice.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

// The learners and every word each of them was asked, in an SQLite database of its own
// (WAL, one transaction per answer). A fault (full disk, read-only folder) never stops the
// game: it is told once through failed(), the answers meanwhile wait in memory, and the
// next answer tries again, opening the database anew if need be. A file in the database's
// place that is not one of ours is renamed aside, never deleted, and a new one is made.
//
// Use it from one thread: the one that calls open(), or the first call that needs the
// database. Times come from the caller (the answers' times) or from the clock given to the
// constructor (the name of a file moved aside); nothing here reads the time of day.
class ProgressRecord final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressRecord)

public:
    using Clock = std::function<QDateTime()>;

    struct Learner {
        qint64 id = 0;
        QString name;
    };
    struct Summary {
        int words = 0; // words asked
        int rightAtFirstTry = 0;
        // Share of the words spelled right at the first try, 0 to 1; 0 when none was asked.
        double accuracy() const { return words == 0 ? 0.0 : double(rightAtFirstTry) / words; }
    };
    struct Day {
        QDate date;
        Summary summary;
    };
    struct MissedWord {
        QString word;
        int misses = 0;
        QDateTime lastMissed;
        // The different wrong answers typed for it, the most recent first.
        QStringList wrongAttempts;
    };

    // The longest learner name taken.
    static constexpr int MaxNameLength = 200;
    // Answers kept in memory while the database cannot be written; older ones are dropped.
    static constexpr int MaxWaitingAnswers = 10000;

    // The database of the program: progress.sqlite in $XDG_DATA_HOME/vorbly.
    static QString defaultPath();

    // Nothing is opened here; the clock names a file moved aside (the current time when
    // none is given).
    explicit ProgressRecord(const QString &path, Clock clock = {}, QObject *parent = nullptr);
    ~ProgressRecord() override;

    QString path() const { return m_path; }

    // Opens the database, making it when there is none or when the file in its place had
    // to be moved aside. False when it cannot be opened now (told through failed()).
    bool open();
    bool isOpen() const;
    // True from a failure until a write succeeds again.
    bool isFailing() const { return m_failing; }

    // --- Learners ------------------------------------------------------------------------

    // In the order they were added.
    QVector<Learner> learners();
    // Why name cannot be a learner's name (empty when it can), not counting duplicates.
    static QString nameProblem(const QString &name);
    // The new learner's id; none when the name was refused or the database failed, with the
    // reason in error.
    std::optional<qint64> addLearner(const QString &name, QString *error = nullptr);
    bool renameLearner(qint64 learner, const QString &name, QString *error = nullptr);
    // Deletes the learner and all of their answers.
    bool deleteLearner(qint64 learner, QString *error = nullptr);

    // --- Answers -------------------------------------------------------------------------

    // Writes the answer in one transaction, after any answers still waiting from a fault.
    // False when it could not be written now: it then waits in memory for the next try.
    bool recordAnswer(qint64 learner, const AnswerRecord &answer);
    int waitingAnswers() const { return int(m_waiting.size()); }

    // All of the learner's answers, oldest first.
    QVector<AnswerRecord> answers(qint64 learner);
    // Words asked on the days from to to, both included, and how many were right at once.
    Summary summary(qint64 learner, QDate from, QDate to);
    // One entry for each of the `days` days ending with today, oldest first, days without
    // words included.
    QVector<Day> dailyAccuracy(qint64 learner, int days, QDate today);
    // The words missed most often (then most recently), at most limit of them.
    QVector<MissedWord> mostMissed(qint64 learner, int limit);
    // The learner's words in practice now (see Practice::wordsInPractice).
    QVector<Practice::Word> practiceWords(qint64 learner);

    // Writes the learner's answers as CSV (UTF-8, a header row) to path, replacing it
    // atomically. False with the reason in error when it failed; the old file is then kept.
    bool exportCsv(qint64 learner, const QString &path, QString *error = nullptr);

signals:
    // The first failure since the last successful write, for the user.
    void failed(const QString &message);
    // A file that was not a database of ours stood in the database's place and was renamed
    // to asidePath; a new database was made.
    void movedAside(const QString &asidePath);

private:
    struct Connection;
    enum class Check { Ours, Empty, NotOurs, Fault };

    bool ensureOpen();
    bool openConnection(QString *error);
    Check checkDatabase(QString *error);
    bool makeSchema(QString *error);
    bool moveAside(QString *error);
    void close();
    std::optional<QVector<AnswerRecord>> readAnswers(qint64 learner);
    // refused: the schema refused the row (its learner is gone), no fault.
    bool writeAnswer(qint64 learner, const AnswerRecord &answer, QString *error, bool *refused);
    bool learnerNameTaken(const QString &name, qint64 except);
    void fail(const QString &message);
    void writeSucceeded();

    QString m_path;
    Clock m_clock;
    std::unique_ptr<Connection> m_connection;
    bool m_failing = false;
    struct Waiting {
        qint64 learner;
        AnswerRecord answer;
    };
    QVector<Waiting> m_waiting;
};
