// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hostile update server on 127.0.0.1, over plain HTTP or TLS: it sends a body without
// end, drips its answer a byte a second, redirects, or answers with a canned response.

#include "requesthead.h"

#include <QByteArray>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

class HostileServer final : public QTcpServer {
public:
    enum class Mode { Answer, EndlessBody, DripBody, DripStatusLine };

    Mode mode = Mode::Answer;
    QByteArray response; // for Answer
    QByteArray head;     // what EndlessBody sends before its body
    int requests = 0;
    qint64 bodyBytesSent = 0; // handed to the system, for EndlessBody
    // EndlessBody stops here, so that a client without a bound cannot run the test forever.
    qint64 bodyCap = 256 * 1024 * 1024;
    bool capReached = false;

    // With a certificate and key, the server speaks TLS.
    explicit HostileServer(const QSslCertificate &certificate = QSslCertificate(),
                           const QSslKey &key = QSslKey())
        : m_certificate(certificate)
        , m_key(key)
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, &HostileServer::accept);
    }

    QUrl url(const QString &path = QStringLiteral("/Updates/vorbly.xml")) const
    {
        return QUrl(
            QStringLiteral("%1://127.0.0.1:%2%3")
                .arg(m_certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https"))
                .arg(serverPort())
                .arg(path));
    }

    static QByteArray redirect(const QByteArray &location)
    {
        return "HTTP/1.1 302 Found\r\nLocation: " + location +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        addPendingConnection(socket);
        if (!m_certificate.isNull()) {
            socket->setLocalCertificate(m_certificate);
            socket->setPrivateKey(m_key);
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket->startServerEncryption();
        }
    }

private:
    void accept()
    {
        while (auto *socket = static_cast<QSslSocket *>(nextPendingConnection())) {
            serveOnRequestHead(socket, this, [this](QSslSocket *s) { serve(s); });
            connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void serve(QSslSocket *socket)
    {
        ++requests;
        switch (mode) {
        case Mode::Answer:
            socket->write(response);
            socket->disconnectFromHost();
            break;
        case Mode::EndlessBody: {
            // A small send buffer: what the client has not taken stays here, uncounted.
            socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
            socket->write(head);
            const QByteArray chunk(64 * 1024, 'x');
            auto pump = [this, socket, chunk] {
                while (socket->bytesToWrite() < chunk.size() && !capReached) {
                    socket->write(chunk);
                    if (bodyBytesSent + chunk.size() >= bodyCap)
                        capReached = true;
                }
            };
            connect(socket, &QSslSocket::bytesWritten, this, [this, pump](qint64 written) {
                bodyBytesSent += written;
                pump();
            });
            pump();
            break;
        }
        case Mode::DripBody:
        case Mode::DripStatusLine: {
            // Once complete, the answer would read as the current version.
            const QByteArray body = "<CurrentVersion>1.5.0</CurrentVersion>";
            const QByteArray head =
                "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\n\r\n";
            QByteArray rest = head + body;
            if (mode == Mode::DripBody) {
                socket->write(head);
                rest = body;
            }
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket, rest, sent = qsizetype(0)]() mutable {
                if (sent < rest.size())
                    socket->write(rest.mid(sent++, 1));
            });
            timer->start(1000);
            break;
        }
        }
    }

    QSslCertificate m_certificate;
    QSslKey m_key;
};
