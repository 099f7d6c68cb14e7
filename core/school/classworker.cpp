// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/classworker.h"

#include "core/school/schoolconnection.h"
#include "core/school/schoolschema.h"
#include "core/words/wordfiles.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <libpq-fe.h>

#include <thread>

// Nothing connects here: setUp is kept to name each new connection, and the stop flag is shared
// with the owner, which sets it when the program closes.
ClassWorker::ClassWorker(std::function<void(QSqlDatabase &)> setUp,
                         std::shared_ptr<std::atomic<bool>> stop)
    : m_setUp(std::move(setUp))
    , m_stop(std::move(stop))
{}

ClassWorker::~ClassWorker() = default;

void ClassWorker::interrupt()
{
    // A cancel request is a connection of its own to the server, which may not answer: it is
    // sent from a thread of its own, never the caller's. The handle stays while it is used.
    std::thread([handle = m_cancel] {
        // The thread holds its own copy of the shared handle, so it may run after the worker is
        // gone; with no connection open the pointer is null and nothing is sent, and the text
        // libpq writes into why is dropped.
        const QMutexLocker lock(&handle->lock);
        if (handle->cancel) {
            char why[256];
            PQcancel(static_cast<PGcancel *>(handle->cancel), why, int(sizeof why));
        }
    }).detach();
}

QSqlDatabase ClassWorker::database() const
{
    // false looks the connection up without opening it; with an empty or removed name the result
    // is an invalid database.
    return QSqlDatabase::database(m_connectionName, false);
}

bool ClassWorker::ensureOpen(QString *error)
{
    // The stop flag comes first, so that no connection is tried while the program closes.
    if (m_stop->load()) {
        *error = QCoreApplication::translate("ClassWorker", "The program is closing.");
        return false;
    }
    if (!m_connectionName.isEmpty() && database().isOpen())
        return true;
    // An open connection is reused; otherwise any stale one is removed before a new one is added.
    close();
    static QAtomicInteger<quint64> counter;
    // The counter is shared by every worker in the process, so each connection gets a name no
    // other holds: "vorbly-class-1", then "vorbly-class-2".
    m_connectionName = QStringLiteral("vorbly-class-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    if (m_setUp)
        m_setUp(db);
    // A server that never answers the connection must not hold the thread for ever: a
    // statement can be cancelled, a connection attempt cannot.
    if (!db.connectOptions().contains(QLatin1String("connect_timeout"))) {
        const QString timeout =
            QStringLiteral("connect_timeout=%1").arg(SchoolConnection::ConnectTimeoutSeconds);
        // Options set by setUp are kept and the timeout joined after them: "sslmode=prefer"
        // becomes "sslmode=prefer;connect_timeout=N".
        db.setConnectOptions(db.connectOptions().isEmpty() ? timeout
                                                           : db.connectOptions() + u';' + timeout);
    }
    if (!db.open()) {
        *error = SchoolConnection::openFailure(db.lastError());
        // The local handle is dropped before close(), so that removeDatabase finds no copy of the
        // connection still held.
        db = QSqlDatabase();
        close();
        return false;
    }
    // A database of another version of the schema may not hold what the queries ask for.
    const SchoolSchema::Check schema = SchoolSchema::check(db);
    if (schema.status != SchoolSchema::Status::Ok) {
        *error = schema.message;
        db = QSqlDatabase();
        close();
        return false;
    }
    const QVariant handle = db.driver()->handle();
    // The cancel key is taken only from a libpq handle; with any other handle it stays null and
    // interrupt sends nothing. It is stored under the lock that interrupt's threads take.
    if (qstrcmp(handle.typeName(), "PGconn*") == 0) {
        PGconn *connection = *static_cast<PGconn *const *>(handle.constData());
        const QMutexLocker lock(&m_cancel->lock);
        m_cancel->cancel = PQgetCancel(connection);
    }
    return true;
}

void ClassWorker::dropIfBroken()
{
    // After a failed statement a connection whose libpq status is still OK is kept, as only the
    // statement failed; any other status, or a handle that is not libpq's, closes it so the next
    // ensureOpen connects anew.
    if (m_connectionName.isEmpty())
        return;
    const QVariant handle = database().driver()->handle();
    if (qstrcmp(handle.typeName(), "PGconn*") == 0 &&
        PQstatus(*static_cast<PGconn *const *>(handle.constData())) == CONNECTION_OK)
        return;
    close();
}

void ClassWorker::close()
{
    if (m_connectionName.isEmpty())
        return;
    {
        // The key is freed under the lock, so a cancel thread holding it either finishes first or
        // finds null.
        const QMutexLocker lock(&m_cancel->lock);
        PQfreeCancel(static_cast<PGcancel *>(m_cancel->cancel));
        m_cancel->cancel = nullptr;
    }
    {
        // The block ends this handle before removeDatabase, which wants no copy of the connection
        // left.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

void ClassWorker::readRole(quint64 request)
{
    QString error;
    std::optional<bool> teacher;
    if (ensureOpen(&error)) {
        teacher = ClassQueries::isTeacher(database(), &error);
        if (!teacher)
            dropIfBroken();
    }
    // A failed open or query answers teacher false with the reason; a success carries an empty
    // error.
    emit roleRead(request, teacher.value_or(false), teacher ? QString() : error);
}

void ClassWorker::readClasses(quint64 request)
{
    QString error;
    std::optional<QVector<ClassQueries::SchoolClass>> classes;
    if (ensureOpen(&error)) {
        classes = ClassQueries::classes(database(), &error);
        if (!classes) {
            error = QCoreApplication::translate("ClassWorker", "The classes cannot be read.  %1")
                        .arg(error);
            dropIfBroken();
        }
    }
    emit classesRead(request, classes.value_or(QVector<ClassQueries::SchoolClass>()),
                     classes ? QString() : error);
}

void ClassWorker::readFigures(quint64 request, qint64 classId, QDate today)
{
    ClassQueries::ClassFigures figures;
    QString error;
    if (ensureOpen(&error)) {
        figures = ClassQueries::figures(database(), classId, today);
        if (!figures.error.isEmpty()) {
            figures.error =
                QCoreApplication::translate("ClassWorker", "The class cannot be read.  %1")
                    .arg(figures.error);
            dropIfBroken();
        }
    } else {
        // With no connection the answer still names its class, though it holds no figure.
        figures.classId = classId;
        figures.error = error;
    }
    emit figuresRead(request, figures);
}

void ClassWorker::exportCsv(quint64 request, qint64 classId, const QString &path)
{
    QString error;
    bool ok = ensureOpen(&error);
    if (ok) {
        // The stop flag is passed on, so a long export ends when the program closes.
        ok = ClassQueries::exportCsv(database(), classId, path, &error, m_stop.get());
        if (!ok)
            dropIfBroken();
    }
    emit exportDone(request, ok, ok ? QString() : error);
}

void ClassWorker::handOut(quint64 request, const ClassSource::HandOut &list)
{
    // The file is read and checked before any connection, so a bad file is reported without asking
    // the server.
    const WordFiles::Loaded loaded = WordFiles::readWordList(list.path, list.language);
    if (!loaded.ok()) {
        emit handOutDone(request, false, loaded.error);
        return;
    }
    QString error;
    bool ok = ensureOpen(&error);
    if (ok) {
        ok = ClassQueries::handOut(
            database(), {list.classId, list.name, list.language, loaded.words, list.due}, &error);
        if (!ok)
            dropIfBroken();
    }
    emit handOutDone(request, ok, ok ? QString() : error);
}
