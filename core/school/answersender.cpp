// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/answersender.h"

#include "core/progress/outbox.h"
#include "core/school/schoolschema.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace {

QString nextConnectionName(const char *kind)
{
    // Atomic because SchoolTarget and SenderWorker objects may be made on different threads. The
    // function-local static itself is initialised only once, as the language requires.
    static QAtomicInteger<quint64> counter;
    // Each name is unique in the process, which matters because QSqlDatabase keeps named
    // connections process-wide and a reused name would replace another object's connection. The
    // counter is shared by every kind, so a call with "school" followed by one with "outbox" gives
    // vorbly-school-1 and vorbly-outbox-2.
    return QStringLiteral("vorbly-%1-%2").arg(QLatin1String(kind)).arg(++counter);
}

// A Postgres array literal of text: every element quoted, its quotes and backslashes escaped.
QString textArray(const QStringList &values)
{
    QStringList quoted;
    // Each element is taken by value so it can be escaped in its own copy. For example, the list
    // [x, a"b] becomes {"x","a\"b"}, and an empty list becomes {}.
    for (QString value : values) {
        // Backslashes are doubled before quotes are escaped. In the other order, the backslash
        // just put in front of each quote would be doubled as well.
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        value.replace(QLatin1Char('"'), QLatin1String("\\\""));
        quoted.append(QLatin1Char('"') + value + QLatin1Char('"'));
    }
    return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Each element becomes t or f inside braces, so [true, false] gives {t,f}. The insert binds this
// as text and casts it with ::boolean[].
QString boolArray(const QList<bool> &values)
{
    QStringList items;
    for (const bool value : values)
        items.append(value ? QStringLiteral("t") : QStringLiteral("f"));
    return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The connection was lost (server stopped, network cut) rather than a statement refused.
bool lostConnection(const QSqlDatabase &db, const QSqlError &error)
{
    // A closed handle counts as lost whatever the error says, so the caller closes and reopens the
    // connection instead of reporting a refusal.
    if (!db.isOpen())
        return true;
    const QString code = error.nativeErrorCode();
    // Class 08: connection exception; 57P: operator intervention (shutdown).
    if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")))
        return true;
    const QString text = error.text();
    // An error with no native code counts as lost, as does one whose text holds any of these
    // phrases. An empty QSqlError therefore always answers true.
    return code.isEmpty() || text.contains(QLatin1String("server closed the connection")) ||
           text.contains(QLatin1String("no connection to the server")) ||
           text.contains(QLatin1String("terminating connection"));
}

} // namespace

// --- SchoolTarget ----------------------------------------------------------------------------

SchoolTarget::SchoolTarget(const SchoolConnection::Settings &settings, const QString &computer)
    : m_settings(settings)
    , m_computer(computer)
    , m_name(nextConnectionName("school"))
{}

SchoolTarget::~SchoolTarget()
{
    // Removes the named connection from Qt's process-wide list, so the name does not outlive the
    // target.
    close();
}

void SchoolTarget::close()
{
    if (QSqlDatabase::contains(m_name)) {
        {
            // The handle lives in its own block so that it is gone before removeDatabase runs,
            // since removeDatabase expects no handle of that connection to remain.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    m_open = false;
}

AnswerTarget::Result SchoolTarget::open(QString *message)
{
    // An open connection is reused without a round trip until a failure calls close().
    if (m_open)
        return Result::Sent;
    // Clears any connection left by an earlier failed attempt under the same name before
    // addDatabase makes a new one.
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    // An invalid handle means Qt could not load the QPSQL driver. Trying again would not help, so
    // the result is Refused rather than Unreachable.
    if (!db.isValid()) {
        *message = QCoreApplication::translate(
            "AnswerSender", "This computer lacks Qt's PostgreSQL driver (libqt6sql6-psql).");
        return Result::Refused;
    }
    if (!SchoolConnection::configure(db, m_settings)) {
        *message = SchoolConnection::problem(m_settings);
        return Result::Refused;
    }
    if (!db.open()) {
        const QSqlError error = db.lastError();
        // Any of these phrases means no server answered, so the learner only has to wait. Any
        // other open failure is a refusal that the learner must act on.
        const QString detail = error.databaseText();
        // A server that is not there, as against one that turned the login away.
        const bool away = detail.contains(QLatin1String("Connection refused")) ||
                          detail.contains(QLatin1String("No such file or directory")) ||
                          detail.contains(QLatin1String("timeout expired")) ||
                          detail.contains(QLatin1String("could not translate host name")) ||
                          detail.contains(QLatin1String("the database system is")) ||
                          detail.contains(QLatin1String("No route to host")) ||
                          detail.contains(QLatin1String("Network is unreachable"));
        *message = away ? AnswerSender::unreachableMessage() : SchoolConnection::openFailure(error);
        return away ? Result::Unreachable : Result::Refused;
    }
    const SchoolSchema::Check check = SchoolSchema::check(db);
    // Because an empty QSqlError has no native code, lostConnection answers true here for every
    // Failed check. Such a check is therefore reported with the unreachable message rather than
    // with check.message.
    if (check.status == SchoolSchema::Status::Failed && lostConnection(db, QSqlError())) {
        *message = AnswerSender::unreachableMessage();
        return Result::Unreachable;
    }
    if (check.status != SchoolSchema::Status::Ok) {
        *message = check.message;
        return check.status == SchoolSchema::Status::Failed ? Result::Unreachable : Result::Refused;
    }
    // Whether the login is a member of the learners' role decides later whether answers are sent
    // at all. A login outside that role gets NotALearner, not an error.
    QSqlQuery role(db);
    if (!role.exec(QStringLiteral("SELECT pg_has_role('vorbly_learner', 'MEMBER')")) ||
        !role.next()) {
        const bool away = lostConnection(db, role.lastError());
        *message = away ? AnswerSender::unreachableMessage()
                        : SchoolSchema::message(SchoolSchema::Status::Failed,
                                                role.lastError().databaseText());
        // Dropping the connection leaves m_open false, so the next call starts afresh.
        close();
        return away ? Result::Unreachable : Result::Refused;
    }
    // Stored together with m_open so that later calls know both without another query.
    m_learner = role.value(0).toBool();
    m_open = true;
    return Result::Sent;
}

AnswerTarget::Result SchoolTarget::send(const QVector<AnswerRecord> &answers, QString *message)
{
    const Result opened = open(message);
    if (opened != Result::Sent)
        return opened;
    if (!m_learner)
        return Result::NotALearner;
    // The handle that open() left under m_name. Passing false keeps Qt from trying to open it
    // again here.
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QSqlError error;
    // One transaction for the whole batch gives the all-or-nothing promise of AnswerTarget::send:
    // a failing row undoes the rows inserted before it.
    bool ok = db.transaction();
    if (!ok)
        error = db.lastError();
    if (ok) {
        QSqlQuery insert(db);
        // ON CONFLICT (id) DO NOTHING lets a batch that was sent but never marked in the record go
        // again without duplicates or an error.
        ok = insert.prepare(QStringLiteral(
            "INSERT INTO vorbly.answers (id, asked_at, utc_offset, day, word, list, level,"
            " wrong_attempts, wrong_kinds, wrong_sounds_alike, right_on_try, computer)"
            " VALUES (?::uuid, ?::timestamptz, ?, ?::date, ?, ?, ?, ?::text[], ?::text[],"
            " ?::boolean[], ?, ?) ON CONFLICT (id) DO NOTHING"));
        // The loop stops at the first failing insert and keeps its error; the rest of the batch is
        // not tried.
        for (int i = 0; ok && i < answers.size(); ++i) {
            const AnswerRecord &answer = answers.at(i);
            insert.bindValue(0, answer.id.toString(QUuid::WithoutBraces));
            // The instant goes in UTC with its offset in seconds beside it, and the day is the
            // date in the answer's own offset. An answer at 00:30 at +02:00 therefore lands on its
            // local day, even though its UTC time falls on the day before.
            insert.bindValue(1, answer.when.toUTC().toString(Qt::ISODateWithMs));
            insert.bindValue(2, answer.when.offsetFromUtc());
            insert.bindValue(3, answer.when.date().toString(Qt::ISODate));
            insert.bindValue(4, answer.word);
            insert.bindValue(5, answer.listName);
            insert.bindValue(6, Levels::name(answer.level));
            // The arrays go as text literals, which the statement casts with ::text[] and
            // ::boolean[].
            insert.bindValue(7, textArray(answer.wrongAttempts));
            insert.bindValue(8, textArray(answer.wrongKinds));
            insert.bindValue(9, boolArray(answer.wrongSoundsAlike));
            insert.bindValue(10, answer.rightOnTry);
            insert.bindValue(11, m_computer);
            ok = insert.exec();
        }
        if (!ok)
            error = insert.lastError();
    }
    // The commit runs only when every step so far worked. A failed commit also leaves ok false and
    // goes to the rollback below.
    ok = ok && db.commit();
    if (ok)
        return Result::Sent;
    // If an insert or the transaction start failed, its error was kept above. Otherwise the
    // failure was the commit, whose error is read from the connection.
    if (!error.isValid())
        error = db.lastError();
    // The rollback undoes any rows inserted before the failure, so all of the batch stays unsent
    // in the record.
    db.rollback();
    if (lostConnection(db, error)) {
        // Closing makes the next call reconnect from scratch once the worker's backoff has passed.
        close();
        *message = AnswerSender::unreachableMessage();
        return Result::Unreachable;
    }
    // The connection is also closed on a refusal, so the next try reopens it and checks the schema
    // and role again.
    close();
    *message = QCoreApplication::translate("AnswerSender",
                                           "The school's server did not take the answers:\n\n%1")
                   .arg(error.databaseText().isEmpty() ? error.text() : error.databaseText());
    return Result::Refused;
}

std::optional<QVector<HandedList>> SchoolTarget::handedLists()
{
    QString message;
    // A failure to open gives nullopt, and the worker then keeps the lists it had.
    if (open(&message) != Result::Sent)
        return std::nullopt;
    // A login outside the learners' role gets an empty list rather than nullopt, which is a
    // settled answer.
    if (!m_learner)
        return QVector<HandedList>();
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    // Each row's id and version (xmin changes with every change to the row): while they are
    // those read last, so are the lists, and their words are not fetched again.
    QSqlQuery versions(db);
    versions.setForwardOnly(true);
    // Ordered the same way as the full read below, so the two lists of versions compare element by
    // element.
    if (!versions.exec(QStringLiteral(
            "SELECT id || ':' || xmin FROM vorbly.handed_lists ORDER BY handed_at, id"))) {
        // Only a lost connection is closed; after other failures the connection is kept for the
        // next call.
        if (lostConnection(db, versions.lastError()))
            close();
        return std::nullopt;
    }
    QStringList listVersions;
    while (versions.next())
        listVersions.append(versions.value(0).toString());
    // m_handed is empty until the first full read, so the first call always fetches the words.
    // Later calls that see the same ids and versions in the same order return the kept copy.
    if (m_handed && listVersions == m_handedVersions)
        return m_handed;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The words as JSON: a text array's own syntax would need a parser of its own. The server
    // shows the learner the lists of their own class only.
    if (!query.exec(QStringLiteral("SELECT id, name, language, array_to_json(words)::text, due,"
                                   " id || ':' || xmin FROM vorbly.handed_lists"
                                   " ORDER BY handed_at, id"))) {
        if (lostConnection(db, query.lastError()))
            close();
        return std::nullopt;
    }
    QVector<HandedList> lists;
    // Rebuilt from the rows actually read, because a row may change between the two queries. The
    // first query's versions could otherwise match lists that were never fetched.
    listVersions.clear();
    while (query.next()) {
        HandedList list;
        list.id = query.value(0).toLongLong();
        list.name = query.value(1).toString();
        list.language = query.value(2).toString();
        const QJsonArray words =
            QJsonDocument::fromJson(query.value(3).toString().toUtf8()).array();
        // The reservation is capped so that a huge array from the server reserves no more than
        // MaxWords.
        list.words.reserve(std::min<qsizetype>(words.size(), HandedLists::MaxWords));
        for (const QJsonValue &word : words) {
            if (list.words.size() > HandedLists::MaxWords)
                break;
            list.words.append(word.toString());
        }
        list.due = query.value(4).toDate();
        listVersions.append(query.value(5).toString());
        lists.append(HandedLists::cleaned(std::move(list)));
    }
    // Versions and lists are stored together so that the check above compares against what
    // m_handed holds.
    m_handedVersions = listVersions;
    m_handed = lists;
    return lists;
}

// --- The worker ------------------------------------------------------------------------------

namespace {

// Lives on the sender's thread. A single-shot timer and wake() drive sendAll, which reads batches
// from the record, hands them to the target, and reports the outcomes through signals that
// AnswerSender relays.
class SenderWorker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SenderWorker)

public:
    SenderWorker(QString recordPath, QString learnerName, AnswerSender::TargetFactory makeTarget)
        : m_recordPath(std::move(recordPath))
        , m_learnerName(std::move(learnerName))
        , m_makeTarget(std::move(makeTarget))
        , m_recordName(nextConnectionName("outbox"))
    {}
    ~SenderWorker() override
    {
        // The target goes first, closing its own connection; then the record's named connection is
        // closed and removed.
        m_target.reset();
        if (QSqlDatabase::contains(m_recordName)) {
            {
                QSqlDatabase db = QSqlDatabase::database(m_recordName, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(m_recordName);
        }
    }

    // Public so that AnswerSender can set it directly before the thread starts.
    int pollMs = AnswerSender::PollMs;

signals:
    void unreachable(const QString &message);
    void reachable();
    void refused(const QString &message);
    void sent(int count);
    void handedListsChanged(const QVector<HandedList> &lists);

public slots:
    // Reached through QThread::started, so the timer and the target, with any connection it opens,
    // are made on the worker's thread.
    void begin()
    {
        m_timer = new QTimer(this);
        // Single-shot so that each round sets its own next delay: pollMs after a good round, or
        // the backoff after a failure.
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &SenderWorker::sendAll);
        m_target = m_makeTarget();
        sendAll();
    }
    void wake()
    {
        // While the target fails, the backoff decides.
        if (m_failures == 0)
            sendAll();
    }
    void setPoll(int ms) { pollMs = ms; }

private:
    bool openRecord(QString *error)
    {
        // Reuses the connection while it is open. After a record fault, sendAll closes it, and the
        // next call opens it again under the same name.
        QSqlDatabase db = QSqlDatabase::contains(m_recordName)
                              ? QSqlDatabase::database(m_recordName, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_recordName);
        if (db.isOpen())
            return true;
        // The path and options are set again on each reopen. The busy timeout makes SQLite wait up
        // to 2000 ms for a lock the game holds instead of failing at once.
        db.setDatabaseName(m_recordPath);
        // Never makes the record: the game does.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            *error = db.lastError().text();
            return false;
        }
        return true;
    }

    void sendAll()
    {
        // Guards against a timer or wake arriving before begin() has made the target.
        if (!m_target)
            return;
        QString error;
        bool recordFault = !openRecord(&error);
        // Batches go one after another until no unsent answer is left, a send fails, or the record
        // cannot be read or marked.
        while (!recordFault) {
            const QSqlDatabase record = QSqlDatabase::database(m_recordName, false);
            const auto batch =
                Outbox::unsent(record, m_learnerName, AnswerSender::BatchSize, &error);
            // nullopt means the record could not be read, while an empty batch means everything is
            // sent.
            if (!batch) {
                recordFault = true;
                break;
            }
            if (batch->answers.isEmpty())
                break;
            QString message;
            const AnswerTarget::Result result = m_target->send(batch->answers, &message);
            // Counted as a success so that any earlier warning is withdrawn. The loop ends because
            // every batch would get the same answer, and the answers stay unsent.
            if (result == AnswerTarget::Result::NotALearner) {
                // Nothing of this login's goes to the server; the lists are still read.
                succeeded();
                break;
            }
            if (result != AnswerTarget::Result::Sent) {
                // failed() has already started the timer with the backoff, so returning here also
                // skips the lists and the normal poll.
                failed(result, message);
                return;
            }
            // Sent but not marked (record locked): sent again later, which the server takes
            // without harm.
            if (!Outbox::markSent(record, batch->rows, &error)) {
                recordFault = true;
                break;
            }
            // Called before the signal so that reachable, when due, arrives ahead of the sent
            // count.
            succeeded();
            emit sent(int(batch->answers.size()));
        }
        if (recordFault) {
            // The record is the game's to report; tried again at the next poll.
            QSqlDatabase::database(m_recordName, false).close();
        }
        // The lists are read after every round that did not fail at the target, including one
        // where the record faulted.
        readHandedLists();
        // Restarting the single-shot timer also drops any pending poll, so a wake pushes the next
        // poll pollMs away.
        m_timer->start(pollMs);
    }

    void readHandedLists()
    {
        // The timer is invalid before the first reading, so the lists are always read then. Calls
        // within HandedListsMs of the last attempt are skipped, so a burst of wakes reads the
        // lists only once.
        if (m_listsRead.isValid() && m_listsRead.elapsed() < AnswerSender::HandedListsMs)
            return;
        // Started before the read, so a failed read also waits the full interval before the next
        // try.
        m_listsRead.start();
        const std::optional<QVector<HandedList>> lists = m_target->handedLists();
        // nullopt keeps the last lists, and an unchanged reading emits nothing. The first reading
        // is emitted even when it is empty.
        if (!lists || (m_listsKnown && *lists == m_lists))
            return;
        m_lists = *lists;
        m_listsKnown = true;
        emit handedListsChanged(m_lists);
    }

    void failed(AnswerTarget::Result result, const QString &message)
    {
        ++m_failures;
        // Each kind is told only once until a success resets it. A refusal followed by an outage
        // tells both.
        if (result == AnswerTarget::Result::Refused && !m_toldRefused) {
            m_toldRefused = true;
            emit refused(message);
        } else if (result == AnswerTarget::Result::Unreachable && !m_toldUnreachable) {
            m_toldUnreachable = true;
            emit unreachable(AnswerSender::unreachableMessage());
        }
        // The doubling stops after four steps and is capped at MaxBackoffMs. With pollMs at 3000,
        // failures 1 to 4 wait 3000, 6000, 12000 and 24000 ms; from the fifth on, 48000 is cut to
        // 30000.
        const int backoff =
            std::min(AnswerSender::MaxBackoffMs, pollMs * (1 << std::min(m_failures - 1, 4)));
        m_timer->start(backoff);
    }

    void succeeded()
    {
        m_failures = 0;
        // reachable is emitted only after a warning, so an ordinary good round emits nothing.
        if (m_toldUnreachable || m_toldRefused) {
            m_toldUnreachable = false;
            m_toldRefused = false;
            emit reachable();
        }
    }

    QString m_recordPath;
    QString m_learnerName;
    AnswerSender::TargetFactory m_makeTarget;
    QString m_recordName;
    std::unique_ptr<AnswerTarget> m_target;
    QTimer *m_timer = nullptr;
    // Counts consecutive failed sends. While it is nonzero, wake() does nothing and the backoff
    // grows.
    int m_failures = 0;
    bool m_toldUnreachable = false;
    bool m_toldRefused = false;
    // Invalid until the first reading of the lists; after that, it measures the time since the
    // last attempt.
    QElapsedTimer m_listsRead;
    QVector<HandedList> m_lists;
    // Tells "no lists read yet" apart from an empty reading, so the first reading is always
    // emitted.
    bool m_listsKnown = false;
};

} // namespace

// --- AnswerSender ----------------------------------------------------------------------------

AnswerSender::AnswerSender(const QString &recordPath, const QString &learnerName,
                           TargetFactory makeTarget, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread(this))
{
    // The worker has no parent because moveToThread takes only parentless objects. It is freed
    // through deleteLater when the thread finishes.
    auto *worker = new SenderWorker(recordPath, learnerName, std::move(makeTarget));
    m_worker = worker;
    worker->moveToThread(m_thread);
    // begin runs on the new thread once it starts, so nothing is made there before start().
    connect(m_thread, &QThread::started, worker, &SenderWorker::begin);
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    // Connections across threads are queued, so wake() returns at once and the worker acts on its
    // own thread. The worker's signals arrive on this object's thread.
    connect(this, &AnswerSender::wakeWanted, worker, &SenderWorker::wake);
    connect(worker, &SenderWorker::unreachable, this, &AnswerSender::unreachable);
    connect(worker, &SenderWorker::reachable, this, &AnswerSender::reachable);
    connect(worker, &SenderWorker::refused, this, &AnswerSender::refused);
    connect(worker, &SenderWorker::sent, this, &AnswerSender::sent);
    connect(worker, &SenderWorker::handedListsChanged, this, &AnswerSender::handedListsChanged);
    m_thread->setObjectName(QStringLiteral("answer sender"));
}

AnswerSender::~AnswerSender()
{
    // quit ends the worker's event loop only after the slot under way returns, so a batch in
    // progress is finished first.
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(ShutdownMs)))
        return;
    // Freeing a running thread would end the process: the thread frees itself when the server
    // lets it go, and its worker goes with the thread's end.
    m_thread->setParent(nullptr);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
}

void AnswerSender::finishLater()
{
    // Disconnecting every signal of this object from all receivers silences it and also cuts
    // wakeWanted to the worker, so no new round can be asked for.
    disconnect();
    connect(m_thread, &QThread::finished, this, &QObject::deleteLater);
    // A thread that never started sends no finished signal, so in that case the sender schedules
    // its own deletion directly.
    if (m_thread->isRunning())
        m_thread->quit();
    else
        deleteLater();
}

void AnswerSender::start()
{
    m_thread->start();
}

void AnswerSender::wake()
{
    emit wakeWanted();
}

void AnswerSender::setPollInterval(int ms)
{
    // The constructor stores only a SenderWorker in m_worker.
    auto *worker = static_cast<SenderWorker *>(m_worker);
    // Before start, no other thread touches the worker, so a plain write is enough. Afterwards,
    // the call is queued to the worker's thread and takes effect at the next timer start.
    if (!m_thread->isRunning())
        worker->pollMs = ms;
    else
        QMetaObject::invokeMethod(worker, [worker, ms] { worker->setPoll(ms); });
}

QString AnswerSender::unreachableMessage()
{
    return QCoreApplication::translate("AnswerSender",
                                       "The school's server cannot be reached.  Your answers are "
                                       "kept on this computer and sent later.");
}

#include "answersender.moc"
