// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/progressqueries.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

// Reads a progress record on a worker thread, with a read-only connection of its own made
// and closed on that thread: the Progress window's figures and the CSV export, answered by
// signals. Lives on the worker's thread; call its slots by queued calls only.
class ProgressReader final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressReader)

public:
    // stop is set when the export under way is to end (the program is closing).
    ProgressReader(const QString &path, std::shared_ptr<std::atomic<bool>> stop);
    ~ProgressReader() override;

    // Ends the statement running on the worker now (the full check takes about a second with
    // a long history); from any thread, once stop is set.
    void interrupt();

public slots:
    void readFigures(quint64 request, qint64 learner, QDate today, int chartDays, int missedLimit);
    void exportCsv(quint64 request, qint64 learner, const QString &path);
    // The full check of every page and index, too slow for the window's thread.
    void checkIntegrity(quint64 request);
    // Closes the connection; on the worker's thread, before it ends.
    void close();

signals:
    void figuresRead(quint64 request, const ProgressQueries::Figures &figures);
    void exportDone(quint64 request, bool ok, const QString &error);
    // ok is false only for damage found, not for a record that could not be read now.
    void integrityChecked(quint64 request, bool ok);

private:
    bool ensureOpen(QString *error);
    // The worker's open connection, for interrupt(); null when none is open.
    void setHandle(void *handle);

    QString m_path;
    std::shared_ptr<std::atomic<bool>> m_stop;
    QString m_connectionName;
    QMutex m_handleLock;
    void *m_handle = nullptr; // sqlite3 *, guarded by m_handleLock
};
