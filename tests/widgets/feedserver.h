// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A real HTTP server on 127.0.0.1 for the update check: it answers each GET with a canned
// response (closing the connection, or keeping it open as if more were to come), holds the
// answer until told, or trickles a body for ever.

#include "requesthead.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>

class FeedServer final : public QObject {
public:
    enum class Mode { Answer, AnswerKeepOpen, Hold, Trickle };

    Mode mode = Mode::Answer;
    QByteArray response;
    int requests = 0;
    // Connections the client ended before the server did.
    int closedByClient = 0;
    // Runs as each request arrives, before it is answered.
    std::function<void()> onRequest;

    FeedServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, &FeedServer::accept);
    }

    QUrl url() const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/Updates/vorbly.xml").arg(server.serverPort()));
    }

    // A full HTTP/1.1 response; without a length the body ends when the connection closes.
    static QByteArray http(int status, const QByteArray &body, bool withLength = true,
                           const QByteArray &type = "text/xml")
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" +
                          "Content-Type: " + type + "\r\nConnection: close\r\n";
        if (withLength)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

    static QByteArray feed(const QByteArray &version, const QByteArray &description,
                           const QByteArray &free)
    {
        return http(200, "<?xml version=\"1.0\"?>\n<Updates>\n<CurrentVersion>" + version +
                             "</CurrentVersion>\n<Description>" + description +
                             "</Description>\n<Free>" + free + "</Free>\n</Updates>\n");
    }

    // Sends the response to every connection being held.
    void answerHeld()
    {
        for (const QPointer<QTcpSocket> &socket : std::as_const(held))
            if (socket)
                respond(socket);
        held.clear();
    }

    // A port where nothing listens.
    static quint16 closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setParent(this);
            serveOnRequestHead(socket, this, [this](QTcpSocket *s) { serve(s); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                if (!socket->property("closing").toBool())
                    ++closedByClient;
                socket->deleteLater();
            });
        }
    }

    void serve(QTcpSocket *socket)
    {
        ++requests;
        if (onRequest)
            onRequest();
        switch (mode) {
        case Mode::Answer:
            respond(socket);
            break;
        case Mode::AnswerKeepOpen:
            socket->write(response);
            break;
        case Mode::Hold:
            held.append(socket);
            break;
        case Mode::Trickle: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"
                          "Content-Length: 100000\r\n\r\n<CurrentVersion>");
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket] { socket->write("1"); });
            timer->start(40);
            break;
        }
        }
    }

    void respond(QTcpSocket *socket)
    {
        socket->setProperty("closing", true);
        socket->write(response);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QList<QPointer<QTcpSocket>> held;
};
