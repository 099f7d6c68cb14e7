// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/progressrecord.h"

#include "core/io/textfile.h"
#include "core/progress/progressreader.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <sys/stat.h>

namespace {

// "Vrb1" in the database header: a file of another program is told apart from ours.
constexpr qint64 ApplicationId = 0x56726231;
// 1: learners and answers. 2: the practice table and the indexes its queries need. 3: each
// wrong attempt's kind of error and whether it sounds like the word; the scheduler's state of
// each word in place of the practice table.
constexpr int SchemaVersion = 3;

// SQLite's own codes for a file that is not a (whole) database, as against a fault of the
// disk or the folder, and for a row refused by the schema.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;
constexpr int SqliteConstraint = 19;

// The primary code of an error: the driver may give SQLite's extended code.
int sqliteCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

const QByteArray SqliteHeader("SQLite format 3\0", 16);

const QString PendingFileName = QStringLiteral("progress-pending.jsonl");

// The attempts live in the answer's own row as a JSON array of strings: one INSERT per
// answer writes the whole answer, and nothing asks the database about single attempts.
// Every statement may run on a record that has some of it already.
QStringList schemaStatements()
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS learners"
                       " (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS answers ("
                       " id INTEGER PRIMARY KEY,"
                       " learner_id INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE,"
                       " asked_at INTEGER NOT NULL,"   // milliseconds since 1970 UTC
                       " utc_offset INTEGER NOT NULL," // seconds: the learner's local time then
                       " day TEXT NOT NULL,"           // the learner's date then, yyyy-MM-dd
                       " word TEXT NOT NULL,"
                       " list TEXT NOT NULL,"
                       " level TEXT NOT NULL,"
                       " wrong_attempts TEXT NOT NULL,"
                       " right_on_try INTEGER NOT NULL," // 0: revealed
                       // Beside wrong_attempts: a JSON array of kinds, a '0'/'1' a sound-alike.
                       " wrong_kinds TEXT NOT NULL DEFAULT '[]',"
                       " wrong_sounds_alike TEXT NOT NULL DEFAULT '')"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS answers_by_learner_day ON answers(learner_id, day)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_learner_word"
                       " ON answers(learner_id, word, asked_at)"),
        // Each word's state by the scheduler and its misses, rewritten from the word's
        // answers in the transaction that adds one: "New Word" in practice, the due counts and
        // the most-missed words read a few rows, not the history.
        QStringLiteral("CREATE TABLE IF NOT EXISTS word_states ("
                       " learner_id INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE,"
                       " word TEXT NOT NULL,"
                       " misses INTEGER NOT NULL,"
                       " last_missed_at INTEGER," // null: never missed
                       " last_missed_offset INTEGER NOT NULL,"
                       " stability REAL NOT NULL,"
                       " difficulty REAL NOT NULL,"
                       " reviews INTEGER NOT NULL,"
                       " last_review_at INTEGER NOT NULL,"
                       " last_review_offset INTEGER NOT NULL,"
                       " due_day INTEGER NOT NULL," // Julian day
                       " PRIMARY KEY (learner_id, word))"),
        // The words whose answers came in since their state was written: the writer
        // rewrites it in the same transaction, and answers put in by other tools are caught
        // up with at the next open.
        QStringLiteral("CREATE TABLE IF NOT EXISTS stale_words (learner_id INTEGER NOT NULL,"
                       " word TEXT NOT NULL, PRIMARY KEY (learner_id, word)) WITHOUT ROWID"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS answers_mark_stale AFTER INSERT ON answers"
                       " BEGIN INSERT OR IGNORE INTO stale_words VALUES (NEW.learner_id,"
                       " NEW.word); END"),
        // Practice reads the index alone.
        QStringLiteral("CREATE INDEX IF NOT EXISTS word_states_due ON word_states(learner_id,"
                       " due_day, last_review_at, stability, misses, word) WHERE misses > 0"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS word_states_by_misses ON word_states"
                       "(learner_id, misses DESC, last_missed_at DESC, word) WHERE misses > 0"),
    };
}

const QStringList LearnerColumns = {QStringLiteral("id"), QStringLiteral("name")};
const QStringList AnswerColumns = {
    QStringLiteral("id"),          QStringLiteral("learner_id"), QStringLiteral("asked_at"),
    QStringLiteral("utc_offset"),  QStringLiteral("day"),        QStringLiteral("word"),
    QStringLiteral("list"),        QStringLiteral("level"),      QStringLiteral("wrong_attempts"),
    QStringLiteral("right_on_try")};

QString sqlReason(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QCoreApplication::translate("ProgressRecord", "unknown error") : text;
}

bool setError(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// The device and inode of a file; none when it is not there.
std::optional<std::pair<quint64, quint64>> fileIdentity(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::make_pair(quint64(status.st_dev), quint64(status.st_ino));
}

QJsonObject pendingEntry(const QString &learnerName, qint64 learner, const AnswerRecord &answer)
{
    QVariantList alike;
    for (const bool sounds : answer.wrongSoundsAlike)
        alike.append(sounds);
    return QJsonObject{
        {QStringLiteral("learner"), learnerName},
        {QStringLiteral("learner_id"), learner},
        {QStringLiteral("asked_at"), answer.when.toMSecsSinceEpoch()},
        {QStringLiteral("utc_offset"), answer.when.offsetFromUtc()},
        {QStringLiteral("word"), answer.word},
        {QStringLiteral("list"), answer.listName},
        {QStringLiteral("level"), Levels::name(answer.level)},
        {QStringLiteral("wrong_attempts"), QJsonArray::fromStringList(answer.wrongAttempts)},
        {QStringLiteral("right_on_try"), answer.rightOnTry},
        {QStringLiteral("wrong_kinds"), QJsonArray::fromStringList(answer.wrongKinds)},
        {QStringLiteral("wrong_sounds_alike"), QJsonArray::fromVariantList(alike)},
    };
}

} // namespace

// An open database and the statements prepared on it, which live no longer than it.
struct ProgressRecord::Connection {
    QString name;
    QSqlDatabase db;
    std::unique_ptr<QSqlQuery> insertAnswer;

    // readOnly: the connection never writes the database or its log, nor checkpoints the
    // log when it closes.
    Connection(const QString &path, bool readOnly)
    {
        static QAtomicInteger<quint64> counter;
        name = QStringLiteral("vorbly-progress-%1").arg(++counter);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    ~Connection()
    {
        insertAnswer.reset();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    // A statement run once; false with SQLite's reason when it failed.
    bool run(const QString &sql, QString *error, QSqlError *sqlError = nullptr)
    {
        QSqlQuery query(db);
        if (query.exec(sql))
            return true;
        if (sqlError)
            *sqlError = query.lastError();
        return setError(error, sqlReason(query.lastError()));
    }
    // The first column of the first row of a statement; invalid when it failed.
    QVariant value(const QString &sql, QSqlError *sqlError = nullptr)
    {
        QSqlQuery query(db);
        if (query.exec(sql) && query.next())
            return query.value(0);
        if (sqlError)
            *sqlError = query.lastError();
        return {};
    }
    // Ends the transaction begun: commits it when its statements went well, and otherwise,
    // or when the commit fails (with SQLite's reason in error), rolls it back.
    bool finish(bool ok, QString *error)
    {
        if (ok && db.commit())
            return true;
        if (ok)
            setError(error, sqlReason(db.lastError()));
        db.rollback();
        return false;
    }
};

QString ProgressRecord::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vorbly/progress.sqlite");
}

QString ProgressRecord::pendingPath(const QString &recordPath)
{
    return QFileInfo(recordPath).dir().filePath(PendingFileName);
}

ProgressRecord::ProgressRecord(const QString &path, Clock clock, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
    , m_stopping(std::make_shared<std::atomic<bool>>(false))
{
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { flush(); });
}

ProgressRecord::~ProgressRecord()
{
    m_closing = true;
    // The worker first: the last connection to close checkpoints the log into the file.
    if (m_thread) {
        m_stopping->store(true);
        m_reader->interrupt();
        m_thread->quit();
        m_thread->wait();
        {
            // The worker's last touch of the reader comes before its deletion here, in a way
            // that thread checkers see too (QThread::wait's own is hidden in Qt).
            const std::lock_guard<std::mutex> lock(m_workerLock);
            Q_ASSERT(m_workerEnded);
        }
        delete m_reader;
        m_reader = nullptr;
        delete m_thread;
        m_thread = nullptr;
    }
    keepWaitingAnswers();
    close();
}

bool ProgressRecord::isOpen() const
{
    return m_connection != nullptr;
}

bool ProgressRecord::open()
{
    if (!ensureOpen())
        return false;
    if (!m_waiting.isEmpty())
        flush();
    return true;
}

bool ProgressRecord::ensureOpen()
{
    if (m_connection)
        return true;
    QString error;
    if (openConnection(&error)) {
        if (!m_closing) {
            const quint64 request = ++m_lastRequest;
            m_integrityRequest = request;
            reader();
            emit integrityCheckWanted(request);
        }
        loadPending();
        if (!m_waiting.isEmpty())
            m_retry.start();
        return true;
    }
    close();
    fail(error);
    return false;
}

void ProgressRecord::close()
{
    m_connection.reset();
}

bool ProgressRecord::stillInPlace() const
{
    const auto identity = fileIdentity(m_path);
    return identity && identity->first == m_device && identity->second == m_inode;
}

bool ProgressRecord::openConnection(QString *error)
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return setError(
            error, QCoreApplication::translate("ProgressRecord", "the folder %1 cannot be made")
                       .arg(info.absolutePath()));

    // What stands in the database's place: nothing, an empty file (a first start cut off
    // before anything was written), or what must look like SQLite before SQLite reads it.
    Check check = Check::Empty;
    if (info.exists() || info.isSymLink()) {
        if (!info.isFile()) {
            check = Check::NotOurs;
        } else if (info.size() > 0) {
            QFile file(m_path);
            if (!file.open(QIODevice::ReadOnly))
                return setError(error, file.errorString());
            check = file.read(SqliteHeader.size()) == SqliteHeader ? inspect(m_path, error)
                                                                   : Check::NotOurs;
        } else if (QFileInfo::exists(m_path + QStringLiteral("-wal"))) {
            check = inspect(m_path, error);
        }
        if (check == Check::NotOurs && info.isFile() &&
            QFileInfo::exists(m_path + QStringLiteral("-wal")) && ownWithoutLog()) {
            // SQLite replays any log with the same page size: a log of another database
            // beside our record is kept aside, and the record stays.
            QString aside;
            if (!moveAside(error, &aside, true))
                return false;
            emit notice(QCoreApplication::translate(
                            "ProgressRecord",
                            "A file beside your progress record belonged to another "
                            "database.  It was kept as %1.")
                            .arg(QDir::toNativeSeparators(aside + QStringLiteral("-wal"))));
            check = Check::Ours;
        }
    } else if (QFileInfo::exists(m_path + QStringLiteral("-wal"))) {
        // A log without its database belongs to nothing of ours: SQLite would replay it
        // into the new record.
        check = Check::NotOurs;
    }
    switch (check) {
    case Check::Fault:
        return false;
    case Check::NotOurs:
        if (!moveAside(error))
            return false;
        break;
    case Check::Damaged:
        if (!repair(error))
            return false;
        break;
    case Check::Empty:
    case Check::Ours:
        break;
    }

    m_connection = std::make_unique<Connection>(m_path, false);
    Connection &c = *m_connection;
    if (!c.db.open())
        return setError(error, sqlReason(c.db.lastError()));
    // WAL: a commit appends to the log, and a process killed at any moment leaves the last
    // committed answer readable. synchronous=NORMAL syncs the log at checkpoints only: a
    // killed process loses nothing committed, since the data is already with the system,
    // and an answer costs no disk flush. Only a power cut may take the last few answers
    // back (never damaging the file); FULL would make every answer wait for the disk.
    // Another copy of the program holds the lock for a moment only: a longer wait would be
    // the window's, and an answer that finds the record locked waits in memory instead.
    if (!c.run(QStringLiteral("PRAGMA busy_timeout=100"), error))
        return false;
    QSqlError walError;
    const QVariant mode = c.value(QStringLiteral("PRAGMA journal_mode=WAL"), &walError);
    // Another copy of the program making the record at the same moment: a lock, not a fault
    // of the file.
    if (!mode.isValid())
        return setError(error, sqlReason(walError));
    if (mode.toString() != QLatin1String("wal"))
        return setError(error, QCoreApplication::translate(
                                   "ProgressRecord", "the database cannot be put in WAL mode"));
    if (!c.run(QStringLiteral("PRAGMA synchronous=NORMAL"), error) ||
        !c.run(QStringLiteral("PRAGMA foreign_keys=ON"), error) ||
        // A deleted learner's answers are overwritten, not only unlinked.
        !c.run(QStringLiteral("PRAGMA secure_delete=ON"), error))
        return false;
    if (!makeSchema(error) || !catchUpWordStates(error))
        return false;

    const auto identity = fileIdentity(m_path);
    if (!identity)
        return setError(error, QCoreApplication::translate(
                                   "ProgressRecord", "the record vanished while it was opened"));
    m_device = identity->first;
    m_inode = identity->second;

    c.insertAnswer = std::make_unique<QSqlQuery>(c.db);
    if (!c.insertAnswer->prepare(QStringLiteral(
            "INSERT INTO answers (learner_id, asked_at, utc_offset, day, word, list, level,"
            " wrong_attempts, right_on_try, wrong_kinds, wrong_sounds_alike)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return setError(error, sqlReason(c.insertAnswer->lastError()));
    return true;
}

ProgressRecord::Check ProgressRecord::inspect(const QString &path, QString *error)
{
    // Read-only: a log beside the file is read, never checkpointed into it, and a file
    // found not to be ours is moved aside as it was.
    Connection c(path, true);
    if (!c.db.open()) {
        setError(error, sqlReason(c.db.lastError()));
        return Check::Fault;
    }
    return checkOpen(c, error);
}

ProgressRecord::Check ProgressRecord::checkOpen(Connection &c, QString *error)
{
    auto faultOr = [error](const QSqlError &sqlError, Check damage) {
        const int code = sqliteCode(sqlError);
        if (code == SqliteCorrupt || code == SqliteNotADatabase)
            return damage;
        setError(error, sqlReason(sqlError));
        return Check::Fault;
    };

    QSqlError sqlError;
    const QVariant application = c.value(QStringLiteral("PRAGMA application_id"), &sqlError);
    if (!application.isValid())
        return faultOr(sqlError, Check::NotOurs);
    const QVariant objects =
        c.value(QStringLiteral("SELECT count(*) FROM sqlite_master"), &sqlError);
    if (!objects.isValid())
        return faultOr(sqlError,
                       application.toLongLong() == ApplicationId ? Check::Damaged : Check::NotOurs);
    // A first start cut off before its schema was committed leaves a database without
    // tables: nothing to keep, and nobody else's.
    if (objects.toInt() == 0 && application.toLongLong() == 0)
        return Check::Empty;
    if (application.toLongLong() != ApplicationId)
        return Check::NotOurs;

    const int version = c.value(QStringLiteral("PRAGMA user_version"), &sqlError).toInt();
    if (sqlError.isValid())
        return faultOr(sqlError, Check::Damaged);
    if (version > SchemaVersion) {
        setError(error, QCoreApplication::translate(
                            "ProgressRecord", "the record was made by a newer version of Vorbly"));
        return Check::Fault;
    }
    if (version < 1)
        return Check::NotOurs;

    // No walk over the pages of a current record here: the window waits for this. The worker
    // checks every page and index once the record is open, and a damaged record is repaired
    // then. A record of an older version is upgraded at the open, which rewrites it (WAL
    // mode, new tables filled from every answer): its pages are checked first, so that a
    // damaged one is kept aside as it was.
    if (version < SchemaVersion) {
        const QVariant integrity = c.value(QStringLiteral("PRAGMA quick_check"), &sqlError);
        if (!integrity.isValid())
            return faultOr(sqlError, Check::Damaged);
        if (integrity.toString() != QLatin1String("ok"))
            return Check::Damaged;
    }

    auto columnsOf = [&c](const QString &table) {
        QStringList columns;
        QSqlQuery query(c.db);
        if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            while (query.next())
                columns.append(query.value(1).toString());
        return columns;
    };
    const QStringList learnerColumns = columnsOf(QStringLiteral("learners"));
    for (const QString &column : LearnerColumns)
        if (!learnerColumns.contains(column))
            return Check::NotOurs;
    const QStringList answerColumns = columnsOf(QStringLiteral("answers"));
    for (const QString &column : AnswerColumns)
        if (!answerColumns.contains(column))
            return Check::NotOurs;
    return Check::Ours;
}

bool ProgressRecord::makeSchema(QString *error)
{
    Connection &c = *m_connection;
    // IMMEDIATE: two first starts at once make the schema one after the other, the second
    // finding it made.
    if (!c.run(QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    QSqlError sqlError;
    const int version = c.value(QStringLiteral("PRAGMA user_version"), &sqlError).toInt();
    bool ok = !sqlError.isValid() || setError(error, sqlReason(sqlError));
    if (ok && version > SchemaVersion)
        ok = setError(
            error, QCoreApplication::translate("ProgressRecord",
                                               "the record was made by a newer version of Vorbly"));
    if (ok && version < SchemaVersion) {
        for (const QString &statement : schemaStatements())
            ok = ok && c.run(statement, error);
        if (ok && version >= 1) {
            // The older record's answers get the columns of attempts' kinds (nothing known)
            // and their words' states; the old rule's table goes.
            QStringList columns;
            QSqlQuery info(c.db);
            if (info.exec(QStringLiteral("PRAGMA table_info(answers)")))
                while (info.next())
                    columns.append(info.value(1).toString());
            if (!columns.contains(QStringLiteral("wrong_kinds")))
                ok = ok && c.run(QStringLiteral("ALTER TABLE answers ADD COLUMN wrong_kinds"
                                                " TEXT NOT NULL DEFAULT '[]'"),
                                 error);
            if (!columns.contains(QStringLiteral("wrong_sounds_alike")))
                ok = ok && c.run(QStringLiteral("ALTER TABLE answers ADD COLUMN"
                                                " wrong_sounds_alike TEXT NOT NULL DEFAULT ''"),
                                 error);
            ok = ok &&
                 c.run(QStringLiteral("DROP TRIGGER IF EXISTS answers_keep_practice"), error) &&
                 c.run(QStringLiteral("DROP TABLE IF EXISTS practice"), error) &&
                 ProgressQueries::rebuildWordStates(c.db, error);
        }
        ok = ok && c.run(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId), error) &&
             c.run(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion), error);
    }
    return c.finish(ok, error);
}

bool ProgressRecord::catchUpWordStates(QString *error)
{
    Connection &c = *m_connection;
    QSqlError sqlError;
    const QVariant stale =
        c.value(QStringLiteral("SELECT EXISTS (SELECT 1 FROM stale_words)"), &sqlError);
    if (!stale.isValid())
        return setError(error, sqlReason(sqlError));
    if (!stale.toBool())
        return true;
    if (!c.run(QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    return c.finish(ProgressQueries::updateStaleWordStates(c.db, error), error);
}

bool ProgressRecord::repair(QString *error)
{
    // The file as it is now, with its log, is kept byte for byte until the repair is known
    // to have kept every row.
    const QString aside = asideName();
    for (const char *suffix : {"", "-wal"}) {
        const QString from = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(from) && !QFile::copy(from, aside + QLatin1String(suffix))) {
            QFile::remove(aside);
            return setError(
                error, QCoreApplication::translate("ProgressRecord",
                                                   "no copy of the damaged record can be kept"));
        }
    }
    {
        // Ours, and damaged: the indexes hold nothing the tables do not, and rebuilding them
        // mends the most common damage with every row kept.
        Connection c(m_path, false);
        if (c.db.open() && c.run(QStringLiteral("REINDEX"), nullptr) &&
            c.value(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok")) {
            QFile::remove(aside);
            QFile::remove(aside + QStringLiteral("-wal"));
            return true;
        }
    }
    // The rows that can still be read go into a new record; the copy is what is kept.
    const QString fresh = m_path + QStringLiteral(".recovered");
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(fresh + QLatin1String(suffix));
    int kept = 0;
    if (!recoverRows(fresh, &kept, error))
        return false;
    for (const char *suffix : {"-wal", "-shm"})
        QFile::remove(m_path + QLatin1String(suffix));
    if (!QFile::remove(m_path) || !QFile::rename(fresh, m_path))
        return setError(error,
                        QCoreApplication::translate("ProgressRecord",
                                                    "the recovered record cannot be put in place"));
    emit notice(QCoreApplication::translate(
                    "ProgressRecord",
                    "Your progress record was damaged.  It was kept as %1, and the %2 "
                    "answers that could be read were kept in a new record.")
                    .arg(QDir::toNativeSeparators(aside))
                    .arg(kept));
    return true;
}

bool ProgressRecord::recoverRows(const QString &into, int *kept, QString *error)
{
    Connection from(m_path, true);
    if (!from.db.open())
        return setError(error, sqlReason(from.db.lastError()));
    auto target = std::make_unique<Connection>(into, false);
    if (!target->db.open())
        return setError(error, sqlReason(target->db.lastError()));
    std::swap(m_connection, target);
    const bool made = makeSchema(error);
    std::swap(m_connection, target);
    if (!made)
        return false;
    Connection &to = *target;
    if (!to.db.transaction())
        return setError(error, sqlReason(to.db.lastError()));

    QSet<qint64> learners;
    {
        // Row by row until the damage stops the reading.
        QSqlQuery read(QStringLiteral("SELECT id, name FROM learners ORDER BY id"), from.db);
        QSqlQuery write(to.db);
        write.prepare(QStringLiteral("INSERT OR IGNORE INTO learners (id, name) VALUES (?, ?)"));
        while (read.next()) {
            write.bindValue(0, read.value(0));
            write.bindValue(1, read.value(1));
            if (write.exec() && write.numRowsAffected() == 1)
                learners.insert(read.value(0).toLongLong());
        }
    }
    {
        // A record older than the kinds' columns has none to read.
        bool kinds = false;
        {
            QSqlQuery info(QStringLiteral("PRAGMA table_info(answers)"), from.db);
            while (info.next())
                kinds = kinds || info.value(1).toString() == QLatin1String("wrong_kinds");
        }
        QSqlQuery read(QStringLiteral("SELECT learner_id, asked_at, utc_offset, day, word, list,"
                                      " level, wrong_attempts, right_on_try, %1 FROM answers"
                                      " ORDER BY id")
                           .arg(kinds ? QStringLiteral("wrong_kinds, wrong_sounds_alike")
                                      : QStringLiteral("'[]', ''")),
                       from.db);
        QSqlQuery write(to.db);
        write.prepare(QStringLiteral(
            "INSERT INTO answers (learner_id, asked_at, utc_offset, day, word, list, level,"
            " wrong_attempts, right_on_try, wrong_kinds, wrong_sounds_alike)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        while (read.next()) {
            if (!learners.contains(read.value(0).toLongLong()))
                continue;
            for (int i = 0; i < 11; ++i)
                write.bindValue(i, read.value(i));
            if (write.exec())
                ++*kept;
        }
    }
    if (!ProgressQueries::rebuildWordStates(to.db, error)) {
        to.db.rollback();
        return false;
    }
    if (!to.db.commit())
        return setError(error, sqlReason(to.db.lastError()));
    return true;
}

bool ProgressRecord::ownWithoutLog()
{
    // A copy of the database alone, looked at where no log stands beside it.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("progress.sqlite"));
    QString error;
    return scratch.isValid() && QFile::copy(m_path, copy) && inspect(copy, &error) == Check::Ours;
}

QString ProgressRecord::asideName() const
{
    const QString stamp = m_clock().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    auto taken = [](const QString &name) {
        for (const char *suffix : {"", "-wal", "-shm"})
            if (QFileInfo::exists(name + QLatin1String(suffix)) ||
                QFileInfo(name + QLatin1String(suffix)).isSymLink())
                return true;
        return false;
    };
    for (int n = 2; taken(aside); ++n)
        aside = m_path + QStringLiteral(".damaged-") + stamp + u'-' + QString::number(n);
    return aside;
}

bool ProgressRecord::moveAside(QString *error, QString *asidePath, bool logOnly)
{
    const QString aside = asideName();
    QDir dir;
    const bool there = !logOnly && (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink());
    if (there && !dir.rename(m_path, aside))
        return setError(error, QStringLiteral("%1 is not a progress record and cannot be moved "
                                              "aside")
                                   .arg(QDir::toNativeSeparators(m_path)));
    // A log left beside the old file belongs to it: SQLite would replay it into the new one.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !dir.rename(companion, aside + QLatin1String(suffix)))
            return setError(error, QStringLiteral("%1 cannot be moved aside")
                                       .arg(QDir::toNativeSeparators(companion)));
    }
    if (asidePath)
        *asidePath = aside;
    else
        emit movedAside(aside);
    return true;
}

void ProgressRecord::fail(const QString &message)
{
    if (!m_waiting.isEmpty())
        m_retry.start();
    if (m_failing)
        return;
    m_failing = true;
    emit failed(
        QCoreApplication::translate("ProgressRecord",
                                    "Your progress cannot be recorded now (%1).  The game goes on, "
                                    "and recording starts again when this is mended.")
            .arg(message));
}

void ProgressRecord::writeSucceeded()
{
    m_failing = false;
}

// --- Learners -----------------------------------------------------------------------------

QVector<ProgressRecord::Learner> ProgressRecord::learners()
{
    QVector<Learner> learners;
    if (!ensureOpen())
        return learners;
    QSqlQuery query(m_connection->db);
    if (!query.exec(QStringLiteral("SELECT id, name FROM learners ORDER BY id"))) {
        fail(sqlReason(query.lastError()));
        return learners;
    }
    while (query.next()) {
        learners.append({query.value(0).toLongLong(), query.value(1).toString()});
        m_names.insert(learners.constLast().id, learners.constLast().name);
    }
    return learners;
}

QString ProgressRecord::nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("ProgressRecord", "Please type a name.");
    if (name.size() > MaxNameLength)
        return QCoreApplication::translate("ProgressRecord",
                                           "A name can have at most %1 characters.")
            .arg(MaxNameLength);
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return QCoreApplication::translate(
                "ProgressRecord", "A name cannot hold line breaks or other control characters.");
    return {};
}

bool ProgressRecord::learnerNameTaken(const QString &name, qint64 except)
{
    for (const Learner &learner : learners())
        if (learner.id != except && learner.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ProgressRecord::learnerNameOf(qint64 learner)
{
    const auto known = m_names.constFind(learner);
    if (known != m_names.cend())
        return *known;
    if (m_connection) {
        QSqlQuery query(m_connection->db);
        query.prepare(QStringLiteral("SELECT name FROM learners WHERE id = ?"));
        query.addBindValue(learner);
        if (query.exec() && query.next()) {
            m_names.insert(learner, query.value(0).toString());
            return query.value(0).toString();
        }
    }
    return {};
}

std::optional<qint64> ProgressRecord::addLearner(const QString &name, QString *error)
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty()) {
        setError(error, problem);
        return std::nullopt;
    }
    if (!ensureOpen()) {
        setError(error, QCoreApplication::translate("ProgressRecord",
                                                    "The progress record cannot be opened."));
        return std::nullopt;
    }
    if (learnerNameTaken(name, 0)) {
        setError(error, QCoreApplication::translate("ProgressRecord",
                                                    "There is already a learner called \"%1\".")
                            .arg(name));
        return std::nullopt;
    }
    QSqlQuery query(m_connection->db);
    query.prepare(QStringLiteral("INSERT INTO learners (name) VALUES (?)"));
    query.addBindValue(name);
    if (!query.exec()) {
        // Another copy of the program added the name just now.
        if (sqliteCode(query.lastError()) == SqliteConstraint) {
            setError(error, QCoreApplication::translate("ProgressRecord",
                                                        "There is already a learner called \"%1\".")
                                .arg(name));
            return std::nullopt;
        }
        const QString why = sqlReason(query.lastError());
        fail(why);
        setError(error, why);
        return std::nullopt;
    }
    writeSucceeded();
    const qint64 id = query.lastInsertId().toLongLong();
    m_names.insert(id, name);
    return id;
}

std::optional<qint64> ProgressRecord::learnerNamed(const QString &name)
{
    if (!nameProblem(name).isEmpty() || !ensureOpen())
        return std::nullopt;
    return resolveLearner(name);
}

std::optional<qint64> ProgressRecord::resolveLearner(const QString &name)
{
    // INSERT OR IGNORE, then SELECT: whichever copy of the program adds the name, both get
    // the same learner.
    QSqlQuery insert(m_connection->db);
    insert.prepare(QStringLiteral("INSERT OR IGNORE INTO learners (name) VALUES (?)"));
    insert.addBindValue(name);
    QSqlQuery select(m_connection->db);
    select.prepare(QStringLiteral("SELECT id FROM learners WHERE name = ?"));
    select.addBindValue(name);
    if (!insert.exec() || !select.exec() || !select.next()) {
        fail(sqlReason(insert.lastError().isValid() ? insert.lastError() : select.lastError()));
        return std::nullopt;
    }
    const qint64 id = select.value(0).toLongLong();
    m_names.insert(id, name);
    return id;
}

bool ProgressRecord::renameLearner(qint64 learner, const QString &name, QString *error)
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return setError(error, problem);
    if (!ensureOpen())
        return setError(error, QCoreApplication::translate(
                                   "ProgressRecord", "The progress record cannot be opened."));
    if (learnerNameTaken(name, learner))
        return setError(error, QCoreApplication::translate(
                                   "ProgressRecord", "There is already a learner called \"%1\".")
                                   .arg(name));
    QSqlQuery query(m_connection->db);
    query.prepare(QStringLiteral("UPDATE learners SET name = ? WHERE id = ?"));
    query.addBindValue(name);
    query.addBindValue(learner);
    if (!query.exec()) {
        const QString why = sqlReason(query.lastError());
        fail(why);
        return setError(error, why);
    }
    if (query.numRowsAffected() != 1)
        return setError(error,
                        QCoreApplication::translate("ProgressRecord", "There is no such learner."));
    writeSucceeded();
    m_names.insert(learner, name);
    for (Waiting &waiting : m_waiting)
        if (waiting.learner == learner)
            waiting.name = name;
    return true;
}

bool ProgressRecord::deleteLearner(qint64 learner, QString *error)
{
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [learner](const Waiting &w) { return w.learner == learner; }),
                    m_waiting.end());
    m_names.remove(learner);
    if (!ensureOpen())
        return setError(error, QCoreApplication::translate(
                                   "ProgressRecord", "The progress record cannot be opened."));
    Connection &c = *m_connection;
    QString why;
    bool ok = c.db.transaction();
    if (!ok)
        why = sqlReason(c.db.lastError());
    int deleted = 0;
    for (const QString &sql : {QStringLiteral("DELETE FROM answers WHERE learner_id = ?"),
                               QStringLiteral("DELETE FROM word_states WHERE learner_id = ?"),
                               QStringLiteral("DELETE FROM stale_words WHERE learner_id = ?"),
                               QStringLiteral("DELETE FROM learners WHERE id = ?")}) {
        if (!ok)
            break;
        QSqlQuery query(c.db);
        query.prepare(sql);
        query.addBindValue(learner);
        ok = query.exec();
        if (!ok)
            why = sqlReason(query.lastError());
        deleted = query.numRowsAffected();
    }
    if (ok && !c.db.commit()) {
        ok = false;
        why = sqlReason(c.db.lastError());
    }
    if (!ok) {
        c.db.rollback();
        fail(why);
        return setError(error, why);
    }
    writeSucceeded();
    if (deleted != 1)
        return setError(error,
                        QCoreApplication::translate("ProgressRecord", "There is no such learner."));
    // The log still holds the deleted pages until a checkpoint copies them over.
    c.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), nullptr);
    return true;
}

// --- Answers ------------------------------------------------------------------------------

bool ProgressRecord::writeAnswer(qint64 learner, const AnswerRecord &answer, QString *error,
                                 bool *refused, bool inTransaction)
{
    Connection &c = *m_connection;
    // The answer and its word's state go in together.
    if (!inTransaction && !c.run(QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    QSqlQuery &insert = *c.insertAnswer;
    insert.bindValue(0, learner);
    insert.bindValue(1, answer.when.toMSecsSinceEpoch());
    insert.bindValue(2, answer.when.offsetFromUtc());
    insert.bindValue(3, ProgressQueries::dayText(answer.when.date()));
    insert.bindValue(4, answer.word);
    insert.bindValue(5, answer.listName);
    insert.bindValue(6, Levels::name(answer.level));
    insert.bindValue(7, ProgressQueries::encodeAttempts(answer.wrongAttempts));
    insert.bindValue(8, answer.rightOnTry);
    insert.bindValue(9, ProgressQueries::encodeAttempts(answer.wrongKinds));
    insert.bindValue(10, ProgressQueries::encodeSoundsAlike(answer.wrongSoundsAlike));
    bool ok = insert.exec();
    if (!ok) {
        setError(error, sqlReason(insert.lastError()));
        *refused = sqliteCode(insert.lastError()) == SqliteConstraint;
    }
    insert.finish();
    ok = ok && ProgressQueries::updateWordState(c.db, learner, answer.word, error);
    return inTransaction ? ok : c.finish(ok, error);
}

bool ProgressRecord::recordAnswer(qint64 given, const AnswerRecord &answer)
{
    const qint64 learner = m_renumbered.value(given, given);
    const quint64 serial = ++m_serial;
    m_waiting.append({serial, learner, learnerNameOf(learner), answer, false});
    flush();
    return m_lastWritten == serial;
}

bool ProgressRecord::recordAnswerFor(const QString &learnerName, const AnswerRecord &answer)
{
    const quint64 serial = ++m_serial;
    m_waiting.append({serial, 0, learnerName, answer, false});
    flush();
    return m_lastWritten == serial;
}

bool ProgressRecord::flush()
{
    if (m_connection && !stillInPlace()) {
        // The file was removed (its folder with it) or replaced while in use: what is
        // written now must not go into a file nobody will ever read.
        m_removed = m_removed || !QFileInfo::exists(m_path);
        close();
    }
    if (!ensureOpen())
        return false;
    if (m_removed && !m_toldRemoved) {
        m_toldRemoved = true;
        emit notice(QCoreApplication::translate(
                        "ProgressRecord",
                        "Your progress record %1 was removed while Vorbly was running.  "
                        "A new record was started with the answers from now on.")
                        .arg(QDir::toNativeSeparators(m_path)));
    }
    while (!m_waiting.isEmpty()) {
        Waiting &next = m_waiting.first();
        if (next.learner == 0) {
            const std::optional<qint64> id = resolveLearner(next.name);
            if (!id) {
                close();
                return false;
            }
            next.learner = *id;
        }
        QString error;
        bool refused = false;
        bool written = false;
        if (next.fromFile) {
            written = writeOnce(next.learner, next.answer, &error, &refused);
        } else {
            written = writeAnswer(next.learner, next.answer, &error, &refused);
        }
        if (!written && refused && !next.byName && !next.name.isEmpty() &&
            m_names.contains(next.learner)) {
            // The learner is gone from a record made anew, not deleted here: the answers
            // go to the learner of the same name.
            const std::optional<qint64> id = resolveLearner(next.name);
            if (id) {
                next.byName = true;
                const qint64 from = next.learner;
                if (*id != from) {
                    m_names.remove(from);
                    m_renumbered.insert(from, *id);
                    for (Waiting &waiting : m_waiting)
                        if (waiting.learner == from)
                            waiting.learner = *id;
                    emit learnerRenumbered(from, *id);
                }
                continue;
            }
        }
        if (!written) {
            // A learner deleted meanwhile: the answer has nowhere to go.
            if (refused) {
                m_waiting.removeFirst();
                continue;
            }
            fail(error);
            // The next try opens the database anew: the fault may have been the file's.
            close();
            return false;
        }
        m_lastWritten = next.serial;
        m_waiting.removeFirst();
    }
    m_retry.stop();
    writeSucceeded();
    // Every answer kept aside earlier is in the record now.
    for (const QString &file : std::as_const(m_pendingFilesLoaded))
        QFile::remove(file);
    m_pendingFilesLoaded.clear();
    return true;
}

bool ProgressRecord::writeOnce(qint64 learner, const AnswerRecord &answer, QString *error,
                               bool *refused)
{
    // An answer kept aside may be in the record already (a run cut off after writing it,
    // another copy of the program): the same learner, moment and word is the same answer.
    Connection &c = *m_connection;
    if (!c.run(QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    QSqlQuery there(c.db);
    there.prepare(
        QStringLiteral("SELECT 1 FROM answers WHERE learner_id = ? AND word = ? AND asked_at = ?"));
    there.addBindValue(learner);
    there.addBindValue(answer.word);
    there.addBindValue(answer.when.toMSecsSinceEpoch());
    bool ok = there.exec();
    if (!ok)
        setError(error, sqlReason(there.lastError()));
    const bool found = ok && there.next();
    there.finish();
    if (ok && !found)
        ok = writeAnswer(learner, answer, error, refused, true);
    return c.finish(ok, error);
}

QString ProgressRecord::pendingFallbackPath() const
{
    if (m_fallbackFolder.isEmpty())
        return {};
    const QString path = QDir(m_fallbackFolder).filePath(PendingFileName);
    return path == pendingPath(m_path) ? QString() : path;
}

int ProgressRecord::keepWaitingAnswers(QString *where)
{
    if (m_waiting.isEmpty())
        return 0;
    // A last try first.
    flush();
    if (m_waiting.isEmpty())
        return 0;
    QStringList lines;
    for (const Waiting &waiting : std::as_const(m_waiting)) {
        const QString name = waiting.name.isEmpty() ? learnerNameOf(waiting.learner) : waiting.name;
        lines.append(
            QString::fromUtf8(QJsonDocument(pendingEntry(name, waiting.learner, waiting.answer))
                                  .toJson(QJsonDocument::Compact)));
    }
    const int count = int(lines.size());
    QString why;
    for (const QString &path : {pendingPath(m_path), pendingFallbackPath()}) {
        if (path.isEmpty())
            continue;
        // What an earlier run kept there stays, each answer once.
        QStringList all;
        const TextFile::ReadResult earlier = TextFile::read(path);
        if (earlier.status == TextFile::Status::Ok)
            all = earlier.lines;
        else if (earlier.status != TextFile::Status::Missing)
            continue;
        for (const QString &line : std::as_const(lines))
            if (!all.contains(line))
                all.append(line);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (TextFile::write(path, all, &why)) {
            m_waiting.clear();
            m_retry.stop();
            setError(where, path);
            return count;
        }
    }
    setError(where, why.isEmpty()
                        ? QCoreApplication::translate("ProgressRecord", "no folder can be written")
                        : why);
    m_waiting.clear();
    m_retry.stop();
    return -1;
}

void ProgressRecord::loadPending()
{
    for (const QString &path : {pendingPath(m_path), pendingFallbackPath()}) {
        if (path.isEmpty() || m_pendingFilesLoaded.contains(path) || !QFileInfo::exists(path))
            continue;
        const TextFile::ReadResult read = TextFile::read(path);
        if (read.status != TextFile::Status::Ok)
            continue;
        QVector<Waiting> kept;
        for (const QString &line : read.lines) {
            const QJsonObject entry = QJsonDocument::fromJson(line.toUtf8()).object();
            AnswerRecord answer;
            answer.word = entry.value(QStringLiteral("word")).toString();
            const QString name = entry.value(QStringLiteral("learner")).toString();
            const qint64 learner =
                entry.value(QStringLiteral("learner_id")).toVariant().toLongLong();
            if (answer.word.isEmpty() || (name.isEmpty() && learner <= 0))
                continue;
            answer.when = QDateTime::fromMSecsSinceEpoch(
                entry.value(QStringLiteral("asked_at")).toVariant().toLongLong(), Qt::OffsetFromUTC,
                entry.value(QStringLiteral("utc_offset")).toInt());
            answer.listName = entry.value(QStringLiteral("list")).toString();
            answer.level = Levels::fromName(entry.value(QStringLiteral("level")).toString())
                               .value_or(Level::Easy);
            for (const QJsonValue &typed : entry.value(QStringLiteral("wrong_attempts")).toArray())
                answer.wrongAttempts.append(typed.toString());
            answer.rightOnTry = entry.value(QStringLiteral("right_on_try")).toInt();
            for (const QJsonValue &kind : entry.value(QStringLiteral("wrong_kinds")).toArray())
                answer.wrongKinds.append(kind.toString());
            for (const QJsonValue &alike :
                 entry.value(QStringLiteral("wrong_sounds_alike")).toArray())
                answer.wrongSoundsAlike.append(alike.toBool());
            // By name: the ids of the record it was meant for may be another's here.
            kept.append({++m_serial, name.isEmpty() ? learner : 0, name, answer, true});
        }
        m_waiting = kept + m_waiting;
        m_pendingFilesLoaded.append(path);
    }
}

QVector<AnswerRecord> ProgressRecord::answers(qint64 learner)
{
    if (!ensureOpen())
        return {};
    QString error;
    const auto answers = ProgressQueries::answers(m_connection->db, learner, &error);
    if (!answers)
        fail(error);
    return answers.value_or(QVector<AnswerRecord>());
}

ProgressRecord::Summary ProgressRecord::summary(qint64 learner, QDate from, QDate to)
{
    if (!ensureOpen())
        return {};
    QString error;
    const auto summary = ProgressQueries::summary(m_connection->db, learner, from, to, &error);
    if (!summary)
        fail(error);
    return summary.value_or(Summary());
}

QVector<ProgressRecord::Day> ProgressRecord::dailyAccuracy(qint64 learner, int days, QDate today)
{
    QVector<Day> empty;
    for (QDate day = today.addDays(1 - days); day <= today; day = day.addDays(1))
        empty.append({day, {}});
    if (!ensureOpen())
        return empty;
    QString error;
    const auto result =
        ProgressQueries::dailyAccuracy(m_connection->db, learner, days, today, &error);
    if (!result)
        fail(error);
    return result.value_or(empty);
}

QVector<ProgressRecord::MissedWord> ProgressRecord::mostMissed(qint64 learner, int limit)
{
    if (!ensureOpen())
        return {};
    QString error;
    const auto words = ProgressQueries::mostMissed(m_connection->db, learner, limit, &error);
    if (!words)
        fail(error);
    return words.value_or(QVector<MissedWord>());
}

QVector<Practice::Word> ProgressRecord::practiceWords(qint64 learner, const QDateTime &now,
                                                      int limit)
{
    if (!ensureOpen())
        return {};
    QString error;
    const auto words =
        ProgressQueries::practiceWords(m_connection->db, learner, now, limit, &error);
    if (!words)
        fail(error);
    return words.value_or(QVector<Practice::Word>());
}

bool ProgressRecord::exportCsv(qint64 learner, const QString &path, QString *error)
{
    if (!ensureOpen())
        return setError(error, QCoreApplication::translate(
                                   "ProgressRecord", "The progress record cannot be opened."));
    return ProgressQueries::exportCsv(m_connection->db, learner, path, error);
}

// --- The worker ---------------------------------------------------------------------------

void ProgressRecord::integrityChecked(quint64 request, bool ok)
{
    if (request != m_integrityRequest || ok || !m_connection)
        return;
    // An index out of step with its table (or damage the quick check at the open let pass):
    // repaired now, before more is written.
    close();
    QString error;
    if (!repair(&error) || !ensureOpen()) {
        fail(error);
        return;
    }
    emit repaired();
    if (!m_waiting.isEmpty())
        flush();
}

ProgressReader *ProgressRecord::reader()
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("progress reader"));
        m_reader = new ProgressReader(m_path, m_stopping);
        m_reader->moveToThread(m_thread);
        // The reader's connection closes on its own thread; the reader itself is deleted by
        // the destructor once the thread has ended.
        connect(
            m_thread, &QThread::finished, m_reader,
            [this] {
                m_reader->close();
                const std::lock_guard<std::mutex> lock(m_workerLock);
                m_workerEnded = true;
            },
            Qt::DirectConnection);
        // Queued signals both ways: what crosses is copied into Qt's own queued calls.
        connect(this, &ProgressRecord::integrityCheckWanted, m_reader,
                &ProgressReader::checkIntegrity);
        connect(this, &ProgressRecord::figuresWanted, m_reader, &ProgressReader::readFigures);
        connect(this, &ProgressRecord::exportWanted, m_reader, &ProgressReader::exportCsv);
        connect(m_reader, &ProgressReader::figuresRead, this, &ProgressRecord::figuresReady);
        connect(m_reader, &ProgressReader::exportDone, this, &ProgressRecord::exportFinished);
        connect(m_reader, &ProgressReader::integrityChecked, this,
                &ProgressRecord::integrityChecked);
        m_thread->start();
    }
    return m_reader;
}

quint64 ProgressRecord::requestFigures(qint64 learner, QDate today, int chartDays, int missedLimit)
{
    // The worker reads only a record this connection has checked (and made, if need be).
    ensureOpen();
    const quint64 request = ++m_lastRequest;
    reader();
    emit figuresWanted(request, learner, today, chartDays, missedLimit);
    return request;
}

quint64 ProgressRecord::requestExport(qint64 learner, const QString &path)
{
    ensureOpen();
    const quint64 request = ++m_lastRequest;
    reader();
    emit exportWanted(request, learner, path);
    return request;
}
