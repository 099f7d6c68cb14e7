// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/classsource.h"

#include <atomic>
#include <functional>
#include <memory>

class ClassWorker;
class QSqlDatabase;
class QThread;

// The class window's figures from the school's database, read by a ClassWorker on a thread
// of its own. The thread starts with the first request.
class SchoolClassSource final : public ClassSource {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchoolClassSource)

public:
    // How long the destructor waits for a statement the server was asked to end.
    static constexpr int ShutdownMs = 3000;

    // setUp names the server, database and login of each connection, on the worker's thread.
    explicit SchoolClassSource(std::function<void(QSqlDatabase &)> setUp,
                               QObject *parent = nullptr);
    // Ends the statement under way and the thread, waiting ShutdownMs at most: a worker that
    // has not ended by then (a server that does not answer) is left to the process's end.
    ~SchoolClassSource() override;

    quint64 requestRole() override;
    quint64 requestClasses() override;
    quint64 requestFigures(qint64 classId, QDate today) override;
    quint64 requestExport(qint64 classId, const QString &path) override;
    quint64 requestHandOut(const HandOut &list) override;
    void finishLater() override;

signals:
    // The queued hand-overs to the worker.
    void roleWanted(quint64 request, QPrivateSignal);
    void classesWanted(quint64 request, QPrivateSignal);
    void figuresWanted(quint64 request, qint64 classId, QDate today, QPrivateSignal);
    void exportWanted(quint64 request, qint64 classId, const QString &path, QPrivateSignal);
    void handOutWanted(quint64 request, const ClassSource::HandOut &list, QPrivateSignal);

private:
    void ensureWorker();

    std::function<void(QSqlDatabase &)> m_setUp;
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    quint64 m_lastRequest = 0;
    QThread *m_thread = nullptr;
    ClassWorker *m_worker = nullptr;
};
