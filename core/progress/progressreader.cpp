// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/progressreader.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

constexpr int SqliteCorrupt = 11;

} // namespace

ProgressReader::ProgressReader(const QString &path, std::shared_ptr<std::atomic<bool>> stop)
    : m_path(path)
    , m_stop(std::move(stop))
{}

ProgressReader::~ProgressReader() = default;

void ProgressReader::setHandle(void *handle)
{
    const QMutexLocker lock(&m_handleLock);
    m_handle = handle;
}

void ProgressReader::interrupt()
{
    // Under the lock: the worker cannot close the connection while it is interrupted.
    const QMutexLocker lock(&m_handleLock);
    if (m_handle)
        sqlite3_interrupt(static_cast<sqlite3 *>(m_handle));
}

bool ProgressReader::ensureOpen(QString *error)
{
    // A connection for each request: a record made anew meanwhile is the one read.
    close();
    // The record's own connection has made the file and checked it; a record that is not
    // there now is not made here.
    if (!QFileInfo(m_path).isFile()) {
        *error = QCoreApplication::translate("ProgressRecord", "the record is not there");
        return false;
    }
    static QAtomicInteger<quint64> counter;
    m_connectionName = QStringLiteral("vorbly-progress-reader-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_path);
    // Read-only: this connection never writes, nor checkpoints the log on closing.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) {
        *error = db.lastError().text();
        db = QSqlDatabase();
        close();
        return false;
    }
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
        setHandle(connection);
        // interrupt() misses a statement begun just after it: SQLite forgets an interruption
        // while nothing runs. This ends such a statement within a few thousand steps.
        sqlite3_progress_handler(
            connection, 1000,
            [](void *stop) { return static_cast<std::atomic<bool> *>(stop)->load() ? 1 : 0; },
            m_stop.get());
    }
    // Set before the handle was there: interrupt() found nothing to end.
    if (m_stop->load()) {
        *error = QCoreApplication::translate("ProgressRecord", "the program is closing");
        db = QSqlDatabase();
        close();
        return false;
    }
    return true;
}

void ProgressReader::close()
{
    if (m_connectionName.isEmpty())
        return;
    setHandle(nullptr);
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

void ProgressReader::readFigures(quint64 request, qint64 learner, QDate today, int chartDays,
                                 int missedLimit)
{
    QString error;
    ProgressQueries::Figures figures;
    if (ensureOpen(&error)) {
        figures = ProgressQueries::figures(QSqlDatabase::database(m_connectionName, false), learner,
                                           today, chartDays, missedLimit);
        close();
    } else {
        figures.learner = learner;
        for (QDate day = today.addDays(1 - chartDays); day <= today; day = day.addDays(1))
            figures.days.append({day, {}});
        figures.error = error;
    }
    emit figuresRead(request, figures);
}

void ProgressReader::exportCsv(quint64 request, qint64 learner, const QString &path)
{
    QString error;
    bool ok = ensureOpen(&error);
    if (ok)
        ok = ProgressQueries::exportCsv(QSqlDatabase::database(m_connectionName, false), learner,
                                        path, &error, m_stop.get());
    else
        error =
            QCoreApplication::translate("ProgressRecord", "The progress record cannot be opened.");
    close();
    emit exportDone(request, ok, error);
}

void ProgressReader::checkIntegrity(quint64 request)
{
    QString error;
    bool ok = true;
    if (ensureOpen(&error)) {
        QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
            ok = query.value(0).toString() == QLatin1String("ok");
        else
            ok = (query.lastError().nativeErrorCode().toInt() & 0xff) != SqliteCorrupt;
        query = QSqlQuery();
    }
    close();
    emit integrityChecked(request, ok);
}
