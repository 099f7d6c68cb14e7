// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/progressrecord.h"

#include "core/io/textfile.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

// "Vrb1" in the database header: a file of another program is told apart from ours.
constexpr qint64 ApplicationId = 0x56726231;
constexpr int SchemaVersion = 1;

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

const QString DayFormat = QStringLiteral("yyyy-MM-dd");

// The attempts live in the answer's own row as a JSON array of strings: one INSERT per
// answer writes the whole answer, and nothing asks the database about single attempts.
const char *const Schema[] = {
    "CREATE TABLE learners (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " learner_id INTEGER NOT NULL REFERENCES learners(id) ON DELETE CASCADE,"
    " asked_at INTEGER NOT NULL,"   // milliseconds since 1970 UTC
    " utc_offset INTEGER NOT NULL," // seconds: the learner's local time then
    " day TEXT NOT NULL,"           // the learner's date then, yyyy-MM-dd
    " word TEXT NOT NULL,"
    " list TEXT NOT NULL,"
    " level TEXT NOT NULL,"
    " wrong_attempts TEXT NOT NULL,"
    " right_on_try INTEGER NOT NULL)", // 0: revealed
    "CREATE INDEX answers_by_learner_day ON answers(learner_id, day)",
};

const QStringList LearnerColumns = {QStringLiteral("id"), QStringLiteral("name")};
const QStringList AnswerColumns = {
    QStringLiteral("id"),          QStringLiteral("learner_id"), QStringLiteral("asked_at"),
    QStringLiteral("utc_offset"),  QStringLiteral("day"),        QStringLiteral("word"),
    QStringLiteral("list"),        QStringLiteral("level"),      QStringLiteral("wrong_attempts"),
    QStringLiteral("right_on_try")};

QString sqlReason(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

bool setError(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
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

// A field as CSV writes it: quoted when it holds a separator, a quote or a line break.
QString csvField(const QString &field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// The open database and the statements prepared on it, which live no longer than it.
struct ProgressRecord::Connection {
    QString name;
    QSqlDatabase db;
    std::unique_ptr<QSqlQuery> insertAnswer;

    explicit Connection(const QString &path)
    {
        static QAtomicInteger<quint64> counter;
        name = QStringLiteral("vorbly-progress-%1").arg(++counter);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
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
};

QString ProgressRecord::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vorbly/progress.sqlite");
}

ProgressRecord::ProgressRecord(const QString &path, Clock clock, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{}

ProgressRecord::~ProgressRecord() = default;

bool ProgressRecord::isOpen() const
{
    return m_connection != nullptr;
}

bool ProgressRecord::open()
{
    return ensureOpen();
}

bool ProgressRecord::ensureOpen()
{
    if (m_connection)
        return true;
    QString error;
    if (openConnection(&error))
        return true;
    close();
    fail(error);
    return false;
}

void ProgressRecord::close()
{
    m_connection.reset();
}

bool ProgressRecord::openConnection(QString *error)
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return setError(error,
                        QStringLiteral("the folder %1 cannot be made").arg(info.absolutePath()));

    // What stands in the database's place: nothing, an empty file (a first start cut off
    // before anything was written), or what must look like SQLite before SQLite reads it.
    bool foreign = false;
    if (info.exists() || info.isSymLink()) {
        if (!info.isFile()) {
            foreign = true;
        } else if (info.size() > 0) {
            QFile file(m_path);
            if (!file.open(QIODevice::ReadOnly))
                return setError(error, file.errorString());
            foreign = file.read(SqliteHeader.size()) != SqliteHeader;
        }
    }
    if (!foreign) {
        m_connection = std::make_unique<Connection>(m_path);
        if (!m_connection->db.open())
            return setError(error, sqlReason(m_connection->db.lastError()));
        switch (checkDatabase(error)) {
        case Check::Fault:
            return false;
        case Check::NotOurs:
            foreign = true;
            break;
        case Check::Empty:
        case Check::Ours:
            break;
        }
    }
    bool empty = false;
    if (foreign) {
        close();
        if (!moveAside(error))
            return false;
        m_connection = std::make_unique<Connection>(m_path);
        if (!m_connection->db.open())
            return setError(error, sqlReason(m_connection->db.lastError()));
        empty = true;
    }

    Connection &c = *m_connection;
    // WAL: a commit appends to the log, and a process killed at any moment leaves the last
    // committed answer readable. synchronous=NORMAL syncs the log at checkpoints only: a
    // killed process loses nothing committed, since the data is already with the system,
    // and an answer costs no disk flush. Only a power cut may take the last few answers
    // back (never damaging the file); FULL would make every answer wait for the disk.
    if (c.value(QStringLiteral("PRAGMA journal_mode=WAL")).toString() != QLatin1String("wal"))
        return setError(error, QStringLiteral("the database cannot be put in WAL mode"));
    if (!c.run(QStringLiteral("PRAGMA synchronous=NORMAL"), error) ||
        !c.run(QStringLiteral("PRAGMA foreign_keys=ON"), error) ||
        // A deleted learner's answers are overwritten, not only unlinked.
        !c.run(QStringLiteral("PRAGMA secure_delete=ON"), error) ||
        !c.run(QStringLiteral("PRAGMA busy_timeout=250"), error))
        return false;
    if (empty || checkDatabase(error) == Check::Empty) {
        if (!makeSchema(error))
            return false;
    }

    c.insertAnswer = std::make_unique<QSqlQuery>(c.db);
    if (!c.insertAnswer->prepare(QStringLiteral(
            "INSERT INTO answers (learner_id, asked_at, utc_offset, day, word, list, level,"
            " wrong_attempts, right_on_try) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return setError(error, sqlReason(c.insertAnswer->lastError()));
    return true;
}

ProgressRecord::Check ProgressRecord::checkDatabase(QString *error)
{
    Connection &c = *m_connection;
    auto faultOrDamage = [error](const QSqlError &sqlError) {
        const int code = sqliteCode(sqlError);
        if (code == SqliteCorrupt || code == SqliteNotADatabase)
            return Check::NotOurs;
        setError(error, sqlReason(sqlError));
        return Check::Fault;
    };

    QSqlError sqlError;
    const QVariant integrity = c.value(QStringLiteral("PRAGMA integrity_check"), &sqlError);
    if (!integrity.isValid())
        return faultOrDamage(sqlError);
    if (integrity.toString() != QLatin1String("ok"))
        return Check::NotOurs;

    const QVariant objects =
        c.value(QStringLiteral("SELECT count(*) FROM sqlite_master"), &sqlError);
    if (!objects.isValid())
        return faultOrDamage(sqlError);
    const QVariant application = c.value(QStringLiteral("PRAGMA application_id"), &sqlError);
    if (!application.isValid())
        return faultOrDamage(sqlError);
    // A first start cut off before its schema was committed leaves a database without
    // tables: nothing to keep, and nobody else's.
    if (objects.toInt() == 0 && application.toLongLong() == 0)
        return Check::Empty;
    if (application.toLongLong() != ApplicationId)
        return Check::NotOurs;

    const int version = c.value(QStringLiteral("PRAGMA user_version"), &sqlError).toInt();
    if (sqlError.isValid())
        return faultOrDamage(sqlError);
    if (version > SchemaVersion) {
        setError(error, QStringLiteral("the record was made by a newer version of Vorbly"));
        return Check::Fault;
    }
    if (version != SchemaVersion)
        return Check::NotOurs;

    auto columnsOf = [&c](const QString &table) {
        QStringList columns;
        QSqlQuery query(c.db);
        if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            while (query.next())
                columns.append(query.value(1).toString());
        return columns;
    };
    for (const QString &column : LearnerColumns)
        if (!columnsOf(QStringLiteral("learners")).contains(column))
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
    if (!c.db.transaction())
        return setError(error, sqlReason(c.db.lastError()));
    bool ok = true;
    for (const char *statement : Schema)
        ok = ok && c.run(QLatin1String(statement), error);
    ok = ok && c.run(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId), error) &&
         c.run(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion), error);
    if (ok && c.db.commit())
        return true;
    if (ok)
        setError(error, sqlReason(c.db.lastError()));
    c.db.rollback();
    return false;
}

bool ProgressRecord::moveAside(QString *error)
{
    const QString stamp = m_clock().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = m_path + QStringLiteral(".damaged-") + stamp + u'-' + QString::number(n);
    QDir dir;
    if (!dir.rename(m_path, aside))
        return setError(error, QStringLiteral("%1 is not a progress record and cannot be moved "
                                              "aside")
                                   .arg(QDir::toNativeSeparators(m_path)));
    // A log left beside the old file belongs to it: SQLite would replay it into the new one.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            dir.rename(companion, aside + QLatin1String(suffix));
    }
    emit movedAside(aside);
    return true;
}

void ProgressRecord::fail(const QString &message)
{
    if (m_failing)
        return;
    m_failing = true;
    emit failed(QStringLiteral("Your progress cannot be recorded now (%1).  The game goes on, "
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
    while (query.next())
        learners.append({query.value(0).toLongLong(), query.value(1).toString()});
    return learners;
}

QString ProgressRecord::nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Please type a name.");
    if (name.size() > MaxNameLength)
        return QStringLiteral("A name can have at most %1 characters.").arg(MaxNameLength);
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return QStringLiteral("A name cannot hold line breaks or other control characters.");
    return {};
}

bool ProgressRecord::learnerNameTaken(const QString &name, qint64 except)
{
    for (const Learner &learner : learners())
        if (learner.id != except && learner.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<qint64> ProgressRecord::addLearner(const QString &name, QString *error)
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty()) {
        setError(error, problem);
        return std::nullopt;
    }
    if (!ensureOpen()) {
        setError(error, QStringLiteral("The progress record cannot be opened."));
        return std::nullopt;
    }
    if (learnerNameTaken(name, 0)) {
        setError(error, QStringLiteral("There is already a learner called \"%1\".").arg(name));
        return std::nullopt;
    }
    QSqlQuery query(m_connection->db);
    query.prepare(QStringLiteral("INSERT INTO learners (name) VALUES (?)"));
    query.addBindValue(name);
    if (!query.exec()) {
        const QString why = sqlReason(query.lastError());
        fail(why);
        setError(error, why);
        return std::nullopt;
    }
    writeSucceeded();
    return query.lastInsertId().toLongLong();
}

bool ProgressRecord::renameLearner(qint64 learner, const QString &name, QString *error)
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return setError(error, problem);
    if (!ensureOpen())
        return setError(error, QStringLiteral("The progress record cannot be opened."));
    if (learnerNameTaken(name, learner))
        return setError(error,
                        QStringLiteral("There is already a learner called \"%1\".").arg(name));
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
        return setError(error, QStringLiteral("There is no such learner."));
    writeSucceeded();
    return true;
}

bool ProgressRecord::deleteLearner(qint64 learner, QString *error)
{
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [learner](const Waiting &w) { return w.learner == learner; }),
                    m_waiting.end());
    if (!ensureOpen())
        return setError(error, QStringLiteral("The progress record cannot be opened."));
    Connection &c = *m_connection;
    QString why;
    bool ok = c.db.transaction();
    if (!ok)
        why = sqlReason(c.db.lastError());
    int deleted = 0;
    for (const QString &sql : {QStringLiteral("DELETE FROM answers WHERE learner_id = ?"),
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
        return setError(error, QStringLiteral("There is no such learner."));
    // The log still holds the deleted pages until a checkpoint copies them over.
    c.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), nullptr);
    return true;
}

// --- Answers ------------------------------------------------------------------------------

bool ProgressRecord::writeAnswer(qint64 learner, const AnswerRecord &answer, QString *error,
                                 bool *refused)
{
    QSqlQuery &insert = *m_connection->insertAnswer;
    insert.bindValue(0, learner);
    insert.bindValue(1, answer.when.toMSecsSinceEpoch());
    insert.bindValue(2, answer.when.offsetFromUtc());
    insert.bindValue(3, answer.when.date().toString(DayFormat));
    insert.bindValue(4, answer.word);
    insert.bindValue(5, answer.listName);
    insert.bindValue(6, Levels::name(answer.level));
    insert.bindValue(7, encodeAttempts(answer.wrongAttempts));
    insert.bindValue(8, answer.rightOnTry);
    // One statement outside any transaction is one transaction of its own.
    const bool ok = insert.exec();
    if (!ok) {
        setError(error, sqlReason(insert.lastError()));
        *refused = sqliteCode(insert.lastError()) == SqliteConstraint;
    }
    insert.finish();
    return ok;
}

bool ProgressRecord::recordAnswer(qint64 learner, const AnswerRecord &answer)
{
    if (m_waiting.size() >= MaxWaitingAnswers)
        m_waiting.removeFirst();
    m_waiting.append({learner, answer});
    if (!ensureOpen())
        return false;
    bool written = false;
    while (!m_waiting.isEmpty()) {
        QString error;
        bool refused = false;
        if (!writeAnswer(m_waiting.constFirst().learner, m_waiting.constFirst().answer, &error,
                         &refused)) {
            // A learner deleted meanwhile: the answer has nowhere to go.
            if (refused) {
                m_waiting.removeFirst();
                continue;
            }
            fail(error);
            // The next answer opens the database anew: the fault may have been the file's.
            close();
            return false;
        }
        written = m_waiting.size() == 1;
        m_waiting.removeFirst();
    }
    writeSucceeded();
    return written;
}

QVector<AnswerRecord> ProgressRecord::answers(qint64 learner)
{
    return readAnswers(learner).value_or(QVector<AnswerRecord>());
}

std::optional<QVector<AnswerRecord>> ProgressRecord::readAnswers(qint64 learner)
{
    QVector<AnswerRecord> answers;
    if (!ensureOpen())
        return std::nullopt;
    QSqlQuery query(m_connection->db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT asked_at, utc_offset, word, list, level, wrong_attempts,"
                                 " right_on_try FROM answers WHERE learner_id = ? ORDER BY id"));
    query.addBindValue(learner);
    if (!query.exec()) {
        fail(sqlReason(query.lastError()));
        return std::nullopt;
    }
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
    return answers;
}

ProgressRecord::Summary ProgressRecord::summary(qint64 learner, QDate from, QDate to)
{
    Summary summary;
    if (!ensureOpen())
        return summary;
    QSqlQuery query(m_connection->db);
    query.prepare(QStringLiteral("SELECT count(*), total(right_on_try = 1) FROM answers"
                                 " WHERE learner_id = ? AND day BETWEEN ? AND ?"));
    query.addBindValue(learner);
    query.addBindValue(from.toString(DayFormat));
    query.addBindValue(to.toString(DayFormat));
    if (!query.exec() || !query.next()) {
        fail(sqlReason(query.lastError()));
        return summary;
    }
    summary.words = query.value(0).toInt();
    summary.rightAtFirstTry = query.value(1).toInt();
    return summary;
}

QVector<ProgressRecord::Day> ProgressRecord::dailyAccuracy(qint64 learner, int days, QDate today)
{
    QVector<Day> result;
    if (days <= 0)
        return result;
    const QDate first = today.addDays(1 - days);
    for (QDate day = first; day <= today; day = day.addDays(1))
        result.append({day, {}});
    if (!ensureOpen())
        return result;
    QSqlQuery query(m_connection->db);
    query.prepare(QStringLiteral("SELECT day, count(*), total(right_on_try = 1) FROM answers"
                                 " WHERE learner_id = ? AND day BETWEEN ? AND ? GROUP BY day"));
    query.addBindValue(learner);
    query.addBindValue(first.toString(DayFormat));
    query.addBindValue(today.toString(DayFormat));
    if (!query.exec()) {
        fail(sqlReason(query.lastError()));
        return result;
    }
    while (query.next()) {
        const qint64 index = first.daysTo(QDate::fromString(query.value(0).toString(), DayFormat));
        if (index >= 0 && index < result.size()) {
            result[index].summary.words = query.value(1).toInt();
            result[index].summary.rightAtFirstTry = query.value(2).toInt();
        }
    }
    return result;
}

QVector<ProgressRecord::MissedWord> ProgressRecord::mostMissed(qint64 learner, int limit)
{
    QVector<MissedWord> words;
    if (limit <= 0 || !ensureOpen())
        return words;
    QSqlQuery query(m_connection->db);
    query.prepare(QStringLiteral(
        "SELECT word, count(*), max(asked_at) FROM answers WHERE learner_id = ?"
        " AND right_on_try <> 1 GROUP BY word ORDER BY count(*) DESC, max(asked_at) DESC, word"
        " LIMIT ?"));
    query.addBindValue(learner);
    query.addBindValue(limit);
    if (!query.exec()) {
        fail(sqlReason(query.lastError()));
        return words;
    }
    while (query.next())
        words.append({query.value(0).toString(),
                      query.value(1).toInt(),
                      QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong()),
                      {}});

    QSqlQuery attempts(m_connection->db);
    attempts.prepare(QStringLiteral("SELECT wrong_attempts FROM answers WHERE learner_id = ?"
                                    " AND word = ? AND wrong_attempts <> '[]'"
                                    " ORDER BY asked_at DESC, id DESC"));
    for (MissedWord &word : words) {
        attempts.bindValue(0, learner);
        attempts.bindValue(1, word.word);
        if (!attempts.exec()) {
            fail(sqlReason(attempts.lastError()));
            break;
        }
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

QVector<Practice::Word> ProgressRecord::practiceWords(qint64 learner)
{
    return Practice::wordsInPractice(answers(learner));
}

bool ProgressRecord::exportCsv(qint64 learner, const QString &path, QString *error)
{
    if (!ensureOpen())
        return setError(error, QStringLiteral("The progress record cannot be opened."));
    bool known = false;
    for (const Learner &l : learners())
        known = known || l.id == learner;
    if (!known)
        return setError(error, QStringLiteral("There is no such learner."));

    const std::optional<QVector<AnswerRecord>> answers = readAnswers(learner);
    if (!answers)
        return setError(error, QStringLiteral("The progress record cannot be read."));
    QStringList rows{QStringLiteral("time,day,word,list,level,wrong attempts,outcome,try")};
    for (const AnswerRecord &answer : *answers) {
        const QStringList fields{
            answer.when.toUTC().toString(Qt::ISODateWithMs), answer.when.date().toString(DayFormat),
            answer.word, answer.listName, Levels::name(answer.level),
            // One attempt a line: a typed answer never holds a line break.
            answer.wrongAttempts.join(u'\n'),
            answer.revealed() ? QStringLiteral("revealed") : QStringLiteral("right"),
            answer.revealed() ? QString() : QString::number(answer.rightOnTry)};
        QStringList quoted;
        for (const QString &field : fields)
            quoted.append(csvField(field));
        rows.append(quoted.join(u','));
    }
    // TextFile::write replaces the file through QSaveFile and checks every byte written.
    return TextFile::write(path, rows, error);
}
