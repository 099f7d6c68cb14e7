// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QVariant>

// For the test servers: gathers what arrives on `socket` and calls serve(socket) once, when
// the request's head (everything up to the empty line) is complete.
template<typename Socket, typename Serve>
void serveOnRequestHead(Socket *socket, QObject *context, Serve serve)
{
    QObject::connect(socket, &QIODevice::readyRead, context, [socket, serve] {
        QByteArray request = socket->property("request").toByteArray();
        const bool complete = request.contains("\r\n\r\n");
        request += socket->readAll();
        socket->setProperty("request", request);
        if (!complete && request.contains("\r\n\r\n"))
            serve(socket);
    });
}
