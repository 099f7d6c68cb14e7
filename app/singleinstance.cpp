// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The whole request line, newline included; readRequest compares the line it reads with it byte
// for byte.
const QByteArray ShowRequest = QByteArrayLiteral("show\n");
// sun_path holds 108 bytes with the closing NUL.
constexpr qsizetype MaxSocketPath = 100;

} // namespace

// The folder is made absolute so the same folder named two ways gives the same lock and socket
// name.
SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(QFileInfo(folder).absoluteFilePath())
{}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("vorbly.lock"));
}

QString SingleInstance::serverName() const
{
    // The name joins the user id with the first 16 hex digits of the folder path's SHA-256, so
    // each user and folder pair has its own server.
    const QByteArray folderHash =
        QCryptographicHash::hash(QFile::encodeName(m_folder), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString name =
        QStringLiteral("vorbly-%1-%2").arg(::getuid()).arg(QString::fromLatin1(folderHash));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString inRuntime = QDir(runtime).filePath(name);
    // The runtime folder is used only when it is known and the full path fits within MaxSocketPath
    // bytes.
    if (!runtime.isEmpty() && QFile::encodeName(inRuntime).size() <= MaxSocketPath)
        return inRuntime;
    return QDir(QDir::tempPath()).filePath(name);
}

SingleInstance::Claim SingleInstance::claim()
{
    // A second call while the lock is held returns First without locking again.
    if (m_lock && m_lock->isLocked())
        return Claim::First;
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Only a lock whose program is gone is stale, however long the run.
    m_lock->setStaleLockTime(0);
    // tryLock(0) does not wait. LockFailedError means another live program holds the lock; any
    // other error gives Unguarded, and the program runs with neither lock nor socket.
    if (m_lock->tryLock(0)) {
        listen();
        return Claim::First;
    }
    return m_lock->error() == QLockFile::LockFailedError ? Claim::AlreadyRunning : Claim::Unguarded;
}

void SingleInstance::listen()
{
    const QString name = serverName();
    // The lock is ours: a socket left there is a killed program's.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
    // Without the socket a second start cannot reach this one; the lock still stops it.
    m_server->listen(name);
}

void SingleInstance::readRequest()
{
    // read is also called at once because the line may have arrived before readyRead was
    // connected.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto read = [this, socket] {
            if (!socket->canReadLine())
                return;
            // At most 64 bytes are read, and anything other than ShowRequest is ignored; the
            // socket is closed either way.
            if (socket->readLine(64) == ShowRequest)
                emit showRequested();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}

bool SingleInstance::askFirstToShow(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    // Each wait is bounded by timeoutMs; failing to connect or to write the whole request returns
    // false.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (socket.write(ShowRequest) != ShowRequest.size() || !socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}
