// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// How the program reaches a school's PostgreSQL server through Qt's QPSQL driver. libpq's
// own conventions do the rest: the password comes from ~/.pgpass (or PGPASSFILE) or the
// service file, never from Vorbly's files, and a field left empty is libpq's default or the
// service's.
namespace SchoolConnection {

struct Settings {
    QString host;
    // 0: libpq's default (5432) or the service's.
    int port = 0;
    QString database;
    QString user;
    // A section of ~/.pg_service.conf.
    QString service;
    // A CA certificate file; given, the server must present a certificate it signed for
    // the host's name.
    QString rootCertificate;
};

// A server that does not answer is given up after this long, not after the system's TCP
// timeout of minutes.
inline constexpr int ConnectTimeoutSeconds = 10;

// The driver's connect options ("key=value;..."): TLS checked against the root certificate
// when there is one (verify-full), otherwise used when the server offers it (prefer) unless a
// service decides.
QString connectOptions(const Settings &settings);

// Why the settings cannot be handed to the driver, or empty when they can.
QString problem(const Settings &settings);

// Sets the connection's host, port, database, user and options, and no password. False,
// leaving it untouched, when problem() has something to say.
bool configure(QSqlDatabase &database, const Settings &settings);

// What the user is told when opening the connection failed.
QString openFailure(const QSqlError &error);

} // namespace SchoolConnection
