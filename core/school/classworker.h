// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/classsource.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QSqlDatabase;

// Asks the school's database the teacher's questions on a worker thread, with a connection
// of its own made, kept and closed on that thread. Lives on the worker's thread; call its
// slots by queued calls only.
class ClassWorker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassWorker)

public:
    // setUp names the server, database and login of a new connection; it runs on the
    // worker's thread. stop is set when the program is closing.
    ClassWorker(std::function<void(QSqlDatabase &)> setUp, std::shared_ptr<std::atomic<bool>> stop);
    ~ClassWorker() override;

    // Asks the server to end the statement running now; from any thread, and returns at once.
    void interrupt();

public slots:
    void readRole(quint64 request);
    void readClasses(quint64 request);
    void readFigures(quint64 request, qint64 classId, QDate today);
    void exportCsv(quint64 request, qint64 classId, const QString &path);
    void handOut(quint64 request, const ClassSource::HandOut &list);
    // Closes the connection; on the worker's thread, before it ends.
    void close();

signals:
    void roleRead(quint64 request, bool teacher, const QString &error);
    void classesRead(quint64 request, const QVector<ClassQueries::SchoolClass> &classes,
                     const QString &error);
    void figuresRead(quint64 request, const ClassQueries::ClassFigures &figures);
    void exportDone(quint64 request, bool ok, const QString &error);
    void handOutDone(quint64 request, bool ok, const QString &error);

private:
    // The open connection, opened if need be; false with the reason for the user in error.
    bool ensureOpen(QString *error);
    QSqlDatabase database() const;
    // After a failed statement: the next request connects anew, in case the server went.
    void dropIfBroken();

    std::function<void(QSqlDatabase &)> m_setUp;
    std::shared_ptr<std::atomic<bool>> m_stop;
    QString m_connectionName;
    // What a cancel request needs of the open connection; shared with the threads that
    // send one, which may outlive the worker.
    struct CancelHandle {
        QMutex lock;
        void *cancel = nullptr; // PGcancel *, guarded by lock
    };
    std::shared_ptr<CancelHandle> m_cancel = std::make_shared<CancelHandle>();
};
