// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One running Vorbly for each folder of files. The program reads the word lists and their
// index at the start and writes them during the run: a second program on the same files
// would write its own view over the first one's changes, in both files at once. A second
// start therefore asks the first to bring its window forward and ends.
//
// The claim is a lock file in the folder (one left by a program that was killed is taken
// over), and the first program listens on a local socket of the user's own, named after
// the folder, for the others' requests.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    enum class Claim {
        First,          // no other program has the folder: this one does now
        AlreadyRunning, // another running program has it
        Unguarded,      // no lock can be made there (a read-only folder): run unguarded
    };

    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    Claim claim();
    // For a program that found another running: asks it to show its window. False when it
    // did not take the request. Waits at most timeoutMs; there is no window yet to keep
    // waiting.
    bool askFirstToShow(int timeoutMs = 3000);

    QString lockPath() const;
    // Where the first program listens: in the user's runtime folder, or the temporary
    // folder when that path would be too long for a socket.
    QString serverName() const;

signals:
    // Another start asked this program to show its window.
    void showRequested();

private:
    void listen();
    void readRequest();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
