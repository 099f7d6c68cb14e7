// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/schoolconnection.h"

#include <QSqlDatabase>
#include <QTest>

using SchoolConnection::Settings;

// Checks how SchoolConnection turns Settings into a QPSQL connection. For usable settings,
// problem() returns an empty string and configure() copies host, database and user, maps port 0 to
// -1, clears any earlier password and builds the connect options. For settings that problem()
// objects to, configure() returns false and leaves the connection's options as they were.
Q_DECLARE_METATYPE(Settings)

class tst_SchoolConnection : public QObject {
    Q_OBJECT

private slots:
    void configure_data();
    void configure();
    void unusableSettings_data();
    void unusableSettings();
};

namespace {

// Builds Settings field by field; service and root certificate default to empty strings.
Settings settings(const QString &host, int port, const QString &database, const QString &user,
                  const QString &service = {}, const QString &rootCertificate = {})
{
    Settings result;
    result.host = host;
    result.port = port;
    result.database = database;
    result.user = user;
    result.service = service;
    result.rootCertificate = rootCertificate;
    return result;
}

} // namespace

void tst_SchoolConnection::configure_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("options");

    // Every expected options string starts with this fixed prefix.
    const QString base = QStringLiteral("application_name=Vorbly;connect_timeout=10;");
    QTest::newRow("host without certificate: TLS when offered")
        << settings("school.example", 5432, "vorbly", "lena") << "school.example" << 5432
        << "vorbly"
        << "lena" << base + "sslmode=prefer";
    QTest::newRow("root certificate: checked TLS")
        << settings("school.example", 5433, "vorbly", "lena", {}, "/etc/school/root.crt")
        << "school.example" << 5433 << "vorbly"
        << "lena" << base + "sslmode=verify-full;sslrootcert='/etc/school/root.crt'";
    // Inside the single quotes a backslash is doubled and a quote gets a backslash, so
    // it's\root.crt is written it\'s\\root.crt; port 0 comes out as -1.
    QTest::newRow("certificate path with space, quote and backslash")
        << settings("h", 0, "d", "u", {}, "/home/a b/it's\\root.crt") << "h" << -1 << "d"
        << "u" << base + "sslmode=verify-full;sslrootcert='/home/a b/it\\'s\\\\root.crt'";
    // With a service and no certificate, no sslmode is added, and host, database and user stay
    // empty.
    QTest::newRow("service alone: its fields and its sslmode hold")
        << settings({}, 0, {}, {}, "school") << QString() << -1 << QString() << QString()
        << base + "service='school'";
    QTest::newRow("service with certificate")
        << settings({}, 0, {}, "leo", "school", "/r.crt") << QString() << -1 << QString() << "leo"
        << base + "service='school';sslmode=verify-full;sslrootcert='/r.crt'";
    // A folder path is passed through unchanged as the host, and port 0 again yields -1.
    QTest::newRow("Unix socket folder as host, default port")
        << settings("/run/postgresql", 0, "vorbly", "leo") << "/run/postgresql" << -1 << "vorbly"
        << "leo" << base + "sslmode=prefer";
}

void tst_SchoolConnection::configure()
{
    QFETCH(Settings, settings);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, options);

    QCOMPARE(SchoolConnection::problem(settings), QString());
    {
        // The handle lives in its own block so that it is gone before removeDatabase, which Qt
        // warns about while a handle to the connection is still alive.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "configure");
        // A password set beforehand shows that configure() clears it.
        db.setPassword(QStringLiteral("left from before"));
        QVERIFY(SchoolConnection::configure(db, settings));
        QCOMPARE(db.hostName(), host);
        QCOMPARE(db.port(), port);
        QCOMPARE(db.databaseName(), database);
        QCOMPARE(db.userName(), user);
        QCOMPARE(db.connectOptions(), options);
        QCOMPARE(db.password(), QString());
    }
    QSqlDatabase::removeDatabase("configure");
}

void tst_SchoolConnection::unusableSettings_data()
{
    QTest::addColumn<Settings>("settings");

    QTest::newRow("semicolon in certificate path")
        << settings("h", 0, "d", "u", {}, "/etc/a;sslmode=disable");
    QTest::newRow("semicolon in service") << settings({}, 0, {}, {}, "s;sslmode=disable");
    // 70000 is beyond the largest TCP port, 65535.
    QTest::newRow("port out of range") << settings("h", 70000, "d", "u");
}

void tst_SchoolConnection::unusableSettings()
{
    QFETCH(Settings, settings);

    QVERIFY(!SchoolConnection::problem(settings).isEmpty());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "unusable");
        // Options set before the call show that a refused configure() changes nothing.
        db.setConnectOptions(QStringLiteral("sslmode=verify-full"));
        QVERIFY(!SchoolConnection::configure(db, settings));
        QCOMPARE(db.connectOptions(), QStringLiteral("sslmode=verify-full"));
    }
    QSqlDatabase::removeDatabase("unusable");
}

QTEST_GUILESS_MAIN(tst_SchoolConnection)
#include "tst_schoolconnection.moc"
