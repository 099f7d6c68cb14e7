// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/schoolclasssource.h"

#include "core/school/classworker.h"

#include <QDeadlineTimer>
#include <QThread>

SchoolClassSource::SchoolClassSource(std::function<void(QSqlDatabase &)> setUp, QObject *parent)
    : ClassSource(parent)
    , m_setUp(std::move(setUp))
{
    // Registered so that the queued connections to and from the worker's thread can carry these
    // types.
    qRegisterMetaType<ClassQueries::ClassFigures>();
    qRegisterMetaType<QVector<ClassQueries::SchoolClass>>();
    qRegisterMetaType<ClassSource::HandOut>();
}

SchoolClassSource::~SchoolClassSource()
{
    if (!m_thread)
        return;
    m_stop->store(true);
    // The stop flag is set first, so that the worker opens no new connection; the cancel ends a
    // running statement, so that the slot returns and quit can end the loop.
    m_worker->interrupt();
    m_thread->quit();
    // Only a thread that ended in time is freed; otherwise disconnecting keeps the worker's late
    // answers away from this object, which is going.
    if (m_thread->wait(QDeadlineTimer(ShutdownMs))) {
        delete m_worker;
        delete m_thread;
    } else {
        // The worker still waits on the server: freeing it under the thread would crash,
        // so the process's end takes it.
        disconnect(m_worker, nullptr, this, nullptr);
    }
}

void SchoolClassSource::finishLater()
{
    // A thread never started, or already ended, holds nothing to wait for.
    if (!m_thread || !m_thread->isRunning()) {
        deleteLater();
        return;
    }
    m_stop->store(true);
    m_worker->interrupt();
    // From here on no answer reaches the source, as finishLater promises.
    disconnect(m_worker, nullptr, this, nullptr);
    // The destructor then finds the thread ended.
    connect(m_thread, &QThread::finished, this, &QObject::deleteLater);
    m_thread->quit();
}

void SchoolClassSource::ensureWorker()
{
    if (m_thread)
        return;
    // Neither object has a parent; only the destructor frees them.
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("class reader"));
    m_worker = new ClassWorker(m_setUp, m_stop);
    m_worker->moveToThread(m_thread);
    // The connection closes on its own thread, as the thread ends.
    connect(m_thread, &QThread::finished, m_worker, &ClassWorker::close, Qt::DirectConnection);
    // The worker lives on another thread, so these connections queue: each request runs there in
    // the order it was sent.
    connect(this, &SchoolClassSource::roleWanted, m_worker, &ClassWorker::readRole);
    connect(this, &SchoolClassSource::classesWanted, m_worker, &ClassWorker::readClasses);
    connect(this, &SchoolClassSource::figuresWanted, m_worker, &ClassWorker::readFigures);
    connect(this, &SchoolClassSource::exportWanted, m_worker, &ClassWorker::exportCsv);
    connect(this, &SchoolClassSource::handOutWanted, m_worker, &ClassWorker::handOut);
    connect(m_worker, &ClassWorker::roleRead, this, &ClassSource::roleRead);
    connect(m_worker, &ClassWorker::classesRead, this, &ClassSource::classesRead);
    connect(m_worker, &ClassWorker::figuresRead, this, &ClassSource::figuresRead);
    connect(m_worker, &ClassWorker::exportDone, this, &ClassSource::exportDone);
    connect(m_worker, &ClassWorker::handOutDone, this, &ClassSource::handOutDone);
    m_thread->start();
}

quint64 SchoolClassSource::requestRole()
{
    ensureWorker();
    // Numbers count up from 1 across every kind of request, so each answer's number names exactly
    // one request of this source.
    emit roleWanted(++m_lastRequest, QPrivateSignal());
    return m_lastRequest;
}

quint64 SchoolClassSource::requestClasses()
{
    ensureWorker();
    emit classesWanted(++m_lastRequest, QPrivateSignal());
    return m_lastRequest;
}

quint64 SchoolClassSource::requestFigures(qint64 classId, QDate today)
{
    ensureWorker();
    emit figuresWanted(++m_lastRequest, classId, today, QPrivateSignal());
    return m_lastRequest;
}

quint64 SchoolClassSource::requestExport(qint64 classId, const QString &path)
{
    ensureWorker();
    emit exportWanted(++m_lastRequest, classId, path, QPrivateSignal());
    return m_lastRequest;
}

quint64 SchoolClassSource::requestHandOut(const HandOut &list)
{
    ensureWorker();
    emit handOutWanted(++m_lastRequest, list, QPrivateSignal());
    return m_lastRequest;
}
