// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/schoolconnection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

namespace SchoolConnection {

namespace {

// A value in libpq's key=value syntax: quoted, with its quotes and backslashes escaped.
QString quoted(QString value)
{
    // Backslashes are doubled first, else the backslash put before a quote would be doubled too:
    // it's becomes 'it\'s' and a\b becomes 'a\\b'.
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

} // namespace

QString connectOptions(const Settings &settings)
{
    // The timeout is always given here, so ensureOpen finds it and adds no second one.
    QStringList options{QStringLiteral("application_name=Vorbly"),
                        QStringLiteral("connect_timeout=%1").arg(ConnectTimeoutSeconds)};
    if (!settings.service.isEmpty())
        options << QStringLiteral("service=") + quoted(settings.service);
    if (!settings.rootCertificate.isEmpty()) {
        // verify-full makes libpq insist on TLS and check both the chain to this root and the
        // server's host name.
        options << QStringLiteral("sslmode=verify-full")
                << QStringLiteral("sslrootcert=") + quoted(settings.rootCertificate);
    } else if (settings.service.isEmpty()) {
        // With a service, its own sslmode (or libpq's default, prefer) holds: an option given
        // here would override a stricter one there.
        options << QStringLiteral("sslmode=prefer");
    }
    return options.join(QLatin1Char(';'));
}

QString problem(const Settings &settings)
{
    // The driver turns every ';' of the options into a space, quoted or not.
    if (settings.service.contains(QLatin1Char(';')))
        return QCoreApplication::translate("SchoolConnection",
                                           "The service name cannot contain a semicolon.");
    if (settings.rootCertificate.contains(QLatin1Char(';')))
        return QCoreApplication::translate(
            "SchoolConnection", "The root certificate's file name cannot contain a semicolon.");
    // Port 0 passes, as configure takes it to mean libpq's default.
    if (settings.port < 0 || settings.port > 65535)
        return QCoreApplication::translate("SchoolConnection",
                                           "The port must be a number from 1 to 65535.");
    return {};
}

bool configure(QSqlDatabase &database, const Settings &settings)
{
    if (!problem(settings).isEmpty())
        return false;
    database.setHostName(settings.host);
    // -1 leaves the port unset, so the service file or libpq's default decides it.
    database.setPort(settings.port > 0 ? settings.port : -1);
    database.setDatabaseName(settings.database);
    database.setUserName(settings.user);
    // No password is ever set here; libpq looks one up itself, as the refusal message below points
    // the user to.
    database.setPassword(QString());
    database.setConnectOptions(connectOptions(settings));
    return true;
}

QString openFailure(const QSqlError &error)
{
    // The first matching text wins: a text holding both "does not support SSL" and "certificate"
    // gets the TLS message.
    const QString detail = error.databaseText().trimmed();
    // The server's and libpq's English texts. Translated ones fall through to the general
    // message, which still carries them.
    if (detail.contains(QLatin1String("password authentication failed")) ||
        detail.contains(QLatin1String("no password supplied")))
        return QCoreApplication::translate(
            "SchoolConnection",
            "The school's server refused the login. Check the user in File > School... and "
            "the password in the .pgpass file (mode 0600) or the service file.");
    if (detail.contains(QLatin1String("does not support SSL")))
        return QCoreApplication::translate(
            "SchoolConnection",
            "The school's server does not offer TLS, which the root certificate in File > "
            "School... asks for. Ask the administrator.");
    if (detail.contains(QLatin1String("certificate")))
        return QCoreApplication::translate(
                   "SchoolConnection",
                   "The school's server could not be trusted: its certificate does not "
                   "match the root certificate or the server's name.\n\n%1")
            .arg(detail);
    // Any other failure, translated server texts included, shows the server's own words.
    return QCoreApplication::translate("SchoolConnection",
                                       "Could not connect to the school's server:\n\n%1")
        .arg(detail);
}

} // namespace SchoolConnection
