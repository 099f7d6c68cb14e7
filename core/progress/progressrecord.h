// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/answerrecord.h"
#include "core/progress/practice.h"
#include "core/progress/progressqueries.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;
class ProgressReader;

// The learners and every word each of them was asked, in an SQLite database of its own
// (WAL, one transaction per answer). A fault (full disk, read-only folder, a record locked by
// another copy, the folder removed) never stops the game: it is told once through failed(),
// every answer waits in memory and is tried again with the next answer and every few
// seconds, opening the database anew if need be; what still waits at the end is kept in a
// pending-answers file beside the record (keepWaitingAnswers()) and added at the next open,
// each answer once.
//
// What stands in the database's place is looked at through a read-only connection first, so
// that nothing there (database, -wal, -shm) is changed before it is known to be ours. A file
// that is not ours is renamed aside whole, never deleted; a damaged record of ours is repaired
// (its indexes rebuilt) or, failing that, its readable rows go into a new record and the
// damaged file is renamed aside.
//
// Use it from one thread. The Progress window's figures and the export are read by a worker
// thread with a connection of its own (requestFigures(), requestExport()), which answers with
// signals. Times come from the caller (the answers' times) or from the clock given to the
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
    using Summary = ProgressQueries::Summary;
    using Day = ProgressQueries::Day;
    using MissedWord = ProgressQueries::MissedWord;
    using ErrorKindCount = ProgressQueries::ErrorKindCount;
    using Figures = ProgressQueries::Figures;

    // The longest learner name taken.
    static constexpr int MaxNameLength = 200;
    // How often answers waiting after a fault are tried again without a new answer.
    static constexpr int RetryMs = 5000;

    // The database of the program: progress.sqlite in $XDG_DATA_HOME/vorbly.
    static QString defaultPath();
    // The file beside the record where answers that could not be written are kept.
    static QString pendingPath(const QString &recordPath);

    // Nothing is opened here; the clock names a file moved aside (the current time when
    // none is given).
    explicit ProgressRecord(const QString &path, Clock clock = {}, QObject *parent = nullptr);
    // Ends the worker (an export under way stops) and keeps any waiting answers aside.
    ~ProgressRecord() override;

    QString path() const { return m_path; }
    // A second folder for the pending-answers file, for when the record's own folder cannot
    // be written.
    void setFallbackFolder(const QString &folder) { m_fallbackFolder = folder; }

    // Opens the database, making it when there is none or when the file in its place had
    // to be moved aside, and adds any answers kept aside earlier. False when it cannot be
    // opened now (told through failed()).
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
    // The learner of exactly that name, added when there is none: safe when another copy of
    // the program does the same at the same moment. None when the database failed.
    std::optional<qint64> learnerNamed(const QString &name);
    bool renameLearner(qint64 learner, const QString &name, QString *error = nullptr);
    // Deletes the learner and all of their answers.
    bool deleteLearner(qint64 learner, QString *error = nullptr);

    // --- Answers -------------------------------------------------------------------------

    // Writes the answer in one transaction, after any answers still waiting from a fault.
    // False when it could not be written now: it then waits for the next try.
    bool recordAnswer(qint64 learner, const AnswerRecord &answer);
    // The same for a learner known by name only (none could be read or made yet): the
    // learner of that name, made if need be, gets the answer once the record can be written.
    bool recordAnswerFor(const QString &learnerName, const AnswerRecord &answer);
    int waitingAnswers() const { return int(m_waiting.size()); }
    // Writes what still waits, else keeps it in the pending-answers file (the record's folder,
    // else the fallback folder) and forgets it: the number of answers kept aside, 0 when none
    // waited, -1 when they could not be kept either; where tells the file or the reason.
    int keepWaitingAnswers(QString *where = nullptr);

    // All of the learner's answers, oldest first.
    QVector<AnswerRecord> answers(qint64 learner);
    // Words asked on the days from to to, both included, and how many were right at once.
    Summary summary(qint64 learner, QDate from, QDate to);
    // One entry for each of the `days` days ending with today, oldest first, days without
    // words included.
    QVector<Day> dailyAccuracy(qint64 learner, int days, QDate today);
    // The words missed most often (then most recently), at most limit of them.
    QVector<MissedWord> mostMissed(qint64 learner, int limit);
    // The learner's practice words due at now, in the order they are asked (the rule of
    // Practice::wordsInPractice), read from the words' states kept with each answer.
    QVector<Practice::Word> practiceWords(qint64 learner, const QDateTime &now,
                                          int limit = Practice::RoundSize);

    // Writes the learner's answers as CSV (UTF-8, a header row) to path, replacing it
    // atomically. False with the reason in error when it failed; the old file is then kept.
    bool exportCsv(qint64 learner, const QString &path, QString *error = nullptr);

    // --- On the worker thread --------------------------------------------------------------

    // What the Progress window shows, read on the worker; answered by figuresReady() with the
    // number returned here.
    quint64 requestFigures(qint64 learner, QDate today, int chartDays, int missedLimit);
    // exportCsv() on the worker; answered by exportFinished() with the number returned here.
    quint64 requestExport(qint64 learner, const QString &path);

signals:
    // The first failure since the last successful write, for the user.
    void failed(const QString &message);
    // A file that was not a database of ours stood in the database's place and was renamed
    // to asidePath; a new database was made.
    void movedAside(const QString &asidePath);
    // Something the user is to be told once: the record removed while in use and made anew,
    // a damaged record whose readable rows were moved into a new one.
    void notice(const QString &message);
    // The learner's answers go to another id now (the record was made anew).
    void learnerRenumbered(qint64 from, qint64 to);
    // The worker's full check found damage, and the record was repaired in place or its
    // readable rows moved into a new one (told by notice()).
    void repaired();
    void figuresReady(quint64 request, const ProgressRecord::Figures &figures);
    void exportFinished(quint64 request, bool ok, const QString &error);
    // To the worker only.
    void integrityCheckWanted(quint64 request);
    void figuresWanted(quint64 request, qint64 learner, QDate today, int chartDays,
                       int missedLimit);
    void exportWanted(quint64 request, qint64 learner, const QString &path);

private:
    struct Connection;
    struct Waiting {
        quint64 serial = 0;
        qint64 learner = 0; // 0: by name
        QString name;
        AnswerRecord answer;
        bool fromFile = false; // kept aside by an earlier run: maybe written already
        bool byName = false;   // its learner was looked up by name once already
    };
    enum class Check { Ours, Empty, NotOurs, Damaged, Fault };

    bool ensureOpen();
    bool openConnection(QString *error);
    Check inspect(const QString &path, QString *error);
    // True when the database without the log beside it is a record of ours.
    bool ownWithoutLog();
    Check checkOpen(Connection &c, QString *error);
    bool makeSchema(QString *error);
    // Rewrites the states of words answered by another writer than a ProgressRecord.
    bool catchUpWordStates(QString *error);
    bool repair(QString *error);
    bool recoverRows(const QString &into, int *kept, QString *error);
    // Renames the file in the database's place aside with its -wal and -shm (only those when
    // logOnly); told by movedAside() unless asidePath takes the new name.
    bool moveAside(QString *error, QString *asidePath = nullptr, bool logOnly = false);
    // A free name beside the record for a file kept aside.
    QString asideName() const;
    bool stillInPlace() const;
    void close();
    bool flush();
    bool writeOnce(qint64 learner, const AnswerRecord &answer, QString *error, bool *refused);
    QString pendingFallbackPath() const;
    std::optional<qint64> resolveLearner(const QString &name);
    // refused: the schema refused the row (its learner is gone), no fault.
    // In a transaction of its own unless inTransaction.
    bool writeAnswer(qint64 learner, const AnswerRecord &answer, QString *error, bool *refused,
                     bool inTransaction = false);
    bool learnerNameTaken(const QString &name, qint64 except);
    QString learnerNameOf(qint64 learner);
    void loadPending();
    void fail(const QString &message);
    void writeSucceeded();
    ProgressReader *reader();
    void integrityChecked(quint64 request, bool ok);

    QString m_path;
    QString m_fallbackFolder;
    Clock m_clock;
    std::unique_ptr<Connection> m_connection;
    bool m_failing = false;
    // The file opened, to tell when it is removed or replaced while in use.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    QVector<Waiting> m_waiting;
    quint64 m_serial = 0;
    quint64 m_lastWritten = 0;
    bool m_removed = false;
    bool m_toldRemoved = false;
    // Names of the learners seen, by id: an answer whose learner is gone from a record made
    // anew goes to the learner of the same name.
    QHash<qint64, QString> m_names;
    // Learners of a record made anew under another id, by their old one.
    QHash<qint64, qint64> m_renumbered;
    QStringList m_pendingFilesLoaded;
    QTimer m_retry;
    QThread *m_thread = nullptr;
    ProgressReader *m_reader = nullptr;
    std::shared_ptr<std::atomic<bool>> m_stopping;
    std::mutex m_workerLock;
    bool m_workerEnded = false; // guarded by m_workerLock
    quint64 m_lastRequest = 0;
    quint64 m_integrityRequest = 0;
    bool m_closing = false;
};
