// SPDX-License-Identifier: GPL-3.0-or-later
// A real school's server made by tools/school-server.sh, reached through the program's own
// connection code: what each login may and may not do is decided by the server.
#include "core/school/schoolconnection.h"
#include "core/school/schoolschema.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

Q_DECLARE_METATYPE(SchoolSchema::Status)

namespace {

const QString Script = QStringLiteral(VORBLY_SCHOOL_SERVER);
const QString PasswordOf = QStringLiteral("secret-");
// The server's answer to a statement it does not allow: a missing grant or a row that
// breaks a policy.
const QString InsufficientPrivilege = QStringLiteral("42501");
// A second school's database on the same server.
const QString OtherSchool = QStringLiteral("school2");
// What a statement's row says when the server must refuse it.
constexpr int Refused = -1;

// The cluster of one test run, stopped and removed however the test ends.
class Cluster final {
public:
    Cluster() = default;
    Q_DISABLE_COPY_MOVE(Cluster)
    ~Cluster() { destroy(); }

    QString dir;

    // The script's output when it failed, or an empty text; its output in any case in
    // `output`. The commands work on `database`, the script's own when empty.
    QString run(const QStringList &arguments, QString *output = nullptr,
                const QString &database = {})
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (!database.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VORBLY_SCHOOL_DATABASE"), database);
            process.setProcessEnvironment(environment);
        }
        process.start(QStringLiteral("bash"), QStringList{Script} + arguments);
        // The script bounds its own waits; this only keeps a broken one from hanging the run.
        if (!process.waitForFinished(5 * 60 * 1000))
            process.kill();
        process.waitForFinished();
        const QString text = QString::fromUtf8(process.readAll());
        if (output)
            *output = text;
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return {};
        return arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") + text;
    }

    void destroy()
    {
        if (dir.isEmpty())
            return;
        const QString failed = run({QStringLiteral("destroy"), dir});
        if (failed.isEmpty())
            forget();
        else
            qWarning("%s", qPrintable(failed));
        dir.clear();
    }

    // Lists the folder for the cleanup that follows the tests, in case this process cannot
    // stop its server itself.
    bool remember() const
    {
        const QString list = qEnvironmentVariable("VORBLY_SCHOOL_CLUSTERS");
        if (list.isEmpty())
            return true;
        QFile file(list);
        const QByteArray line = QFile::encodeName(dir) + '\n';
        return file.open(QIODevice::Append) && file.write(line) == line.size() && file.flush();
    }

private:
    void forget() const
    {
        const QString list = qEnvironmentVariable("VORBLY_SCHOOL_CLUSTERS");
        if (!list.isEmpty())
            QFile::remove(list);
    }
};

} // namespace

class tst_SchoolServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void statementByLogin_data();
    void statementByLogin();
    void resendIsKeptOnce();
    void schemaVersion_data();
    void schemaVersion();
    void refusedLogin_data();
    void refusedLogin();
    void scriptRefuses_data();
    void scriptRefuses();
    void scriptRepeats();
    void tlsNotOffered();
    void tls_data();
    void tls();

private:
    QSqlDatabase connection(const QString &login, const QString &database = {});
    QString superuser(const QString &sql, QString *output = nullptr);
    void writePasswords(const QString &path, const QString &lines);
    QString makeCertificate(const QString &name);
    // Opens a connection as leo with those settings; the failure's message, or empty.
    QString openAsLeo(const QString &host, const QString &rootCertificate, bool *tls);

    QTemporaryDir m_temp;
    std::unique_ptr<Cluster> m_cluster;
    int m_port = 0;
    QString m_passwords;
};

QSqlDatabase tst_SchoolServer::connection(const QString &login, const QString &database)
{
    const QString name = login + QLatin1Char('@') + database;
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    SchoolConnection::Settings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = m_port;
    settings.database = database.isEmpty() ? QStringLiteral("vorbly") : database;
    settings.user = login;
    SchoolConnection::configure(db, settings);
    if (!db.open())
        qWarning("%s", qPrintable(SchoolConnection::openFailure(db.lastError())));
    return db;
}

QString tst_SchoolServer::superuser(const QString &sql, QString *output)
{
    return m_cluster->run({"psql", m_cluster->dir, "-A", "-t", "-c", sql}, output);
}

// libpq ignores a password file that others may read.
void tst_SchoolServer::writePasswords(const QString &path, const QString &lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray bytes = lines.toUtf8();
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    qputenv("PGPASSFILE", QFile::encodeName(path));
}

void tst_SchoolServer::initTestCase()
{
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/postgresql/15/bin/initdb")))
        QSKIP("PostgreSQL 15 is not installed (tools/deps.sh test installs postgresql-15)");
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")),
             "Qt's PostgreSQL driver is missing (libqt6sql6-psql)");
    QVERIFY(m_temp.isValid());
    // The server runs as the postgres user, who must reach the cluster's folder.
    QVERIFY(QFile::setPermissions(
        m_temp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                           QFileDevice::ExeOther));
    // Nothing of the developer's libpq settings may reach the connections.
    for (const char *name : {"PGHOST", "PGPORT", "PGDATABASE", "PGUSER", "PGPASSWORD", "PGSERVICE",
                             "PGSERVICEFILE", "PGSSLMODE", "PGSSLROOTCERT"})
        qunsetenv(name);

    // A port nothing listens on now; the cluster takes it a moment later.
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        m_port = probe.serverPort();
    }
    m_cluster = std::make_unique<Cluster>();
    // The cluster is made in the test's folder, and takes it along when removed.
    m_cluster->dir = m_temp.path();
    QVERIFY(m_cluster->remember());
    const QString dir = m_cluster->dir;
    const QList<QStringList> steps{
        {"init", dir, "--port", QString::number(m_port)},
        {"add-teacher", dir, "tina", PasswordOf + "tina"},
        {"add-teacher", dir, "tom", PasswordOf + "tom"},
        {"add-class", dir, "3a", "tina"},
        {"add-class", dir, "3b", "tom"},
        {"add-learner", dir, "lena", PasswordOf + "lena", "3a", "Lena"},
        {"add-learner", dir, "leo", PasswordOf + "leo", "3a", "Leo O'Neill"},
        {"add-learner", dir, "lia", PasswordOf + "lia", "3b", "Lia"},
    };
    for (const QStringList &step : steps) {
        const QString failed = m_cluster->run(step);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // Another school on the same server, with a class, a learner, an answer and a list.
    const QList<QStringList> otherSchool{
        {"init", dir},
        {"add-teacher", dir, "tess", PasswordOf + "tess"},
        {"add-class", dir, "5a", "tess"},
        {"add-learner", dir, "lou", PasswordOf + "lou", "5a", "Lou"},
        {"psql", dir, "-c",
         "INSERT INTO vorbly.answers (id, learner, asked_at, utc_offset, day, word, list, level,"
         " right_on_try, computer) VALUES (gen_random_uuid(), 'lou', now(), 0, current_date,"
         " 'seed', 'Week 1', 'easy', 1, 'pc-9')"},
        {"psql", dir, "-c",
         "INSERT INTO vorbly.handed_lists (class_id, name, language, words, handed_by) VALUES"
         " (1, 'seed', 'en-US', '{owl}', 'tess')"},
    };
    for (const QStringList &step : otherSchool) {
        const QString failed = m_cluster->run(step, nullptr, OtherSchool);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    m_passwords = m_temp.filePath(QStringLiteral("pgpass"));
    QString lines;
    for (const char *login : {"tina", "tom", "lena", "leo", "lia"})
        lines += QStringLiteral("127.0.0.1:%1:*:%2:%3%2\n").arg(m_port).arg(login, PasswordOf);
    writePasswords(m_passwords, lines);

    // What each login's statements below find: one answer of each learner, one list handed
    // to each class, by its teacher.
    for (const char *login : {"lena", "leo", "lia"}) {
        QSqlDatabase db = connection(login);
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery insert(db);
        insert.prepare("INSERT INTO vorbly.answers (id, asked_at, utc_offset, day, word, list,"
                       " level, right_on_try, computer) VALUES (?, now(), 3600, current_date,"
                       " 'seed', 'Week 1', 'easy', 1, 'pc-1')");
        insert.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
    // Class 3a is tina's (id 1), 3b tom's (id 2): the statements name them by id.
    for (const auto &[teacher, classId] : {std::pair{"tina", 1}, std::pair{"tom", 2}}) {
        QSqlQuery query(connection(teacher));
        QVERIFY2(query.exec("SELECT id FROM vorbly.classes"), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), classId);
        QVERIFY(query.exec(QStringLiteral("INSERT INTO vorbly.handed_lists (class_id, name,"
                                          " language, words) VALUES (%1, 'seed', 'en-US',"
                                          " '{cat,dog}')")
                               .arg(classId)));
    }
}

void tst_SchoolServer::cleanupTestCase()
{
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (m_cluster)
        m_cluster->destroy();
}

void tst_SchoolServer::statementByLogin_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("statement");
    // Rows read or written, or Refused.
    QTest::addColumn<int>("expected");
    // The other school's database, not the login's own.
    QTest::addColumn<bool>("otherSchool");

    const QString answer =
        "INSERT INTO vorbly.answers (id, %1asked_at, utc_offset, day, word, list, level,"
        " right_on_try, computer) VALUES (gen_random_uuid(), %2now(), 0, current_date, 'new',"
        " 'Week 1', 'easy', 1, 'pc-2')";
    const QString ownAnswer = answer.arg(QString(), QString());
    const QString answerOf = answer.arg("learner, ");
    const QString list = "INSERT INTO vorbly.handed_lists (class_id, name, language, words%1)"
                         " VALUES (%2, 'Week 2', 'en-US', '{fox}'%3)";

    // A learner.
    QTest::newRow("learner reads own answers")
        << "lena"
        << "SELECT * FROM vorbly.answers WHERE word = 'seed'" << 1 << false;
    QTest::newRow("learner reads a classmate's answers")
        << "lena"
        << "SELECT * FROM vorbly.answers WHERE learner = 'leo'" << 0 << false;
    QTest::newRow("learner reads another class's answers")
        << "lena"
        << "SELECT * FROM vorbly.answers WHERE learner = 'lia'" << 0 << false;
    QTest::newRow("learner adds an answer") << "lena" << ownAnswer << 1 << false;
    QTest::newRow("learner adds an answer in own name")
        << "lena" << answerOf.arg("'lena', ") << 1 << false;
    QTest::newRow("learner adds an answer as another learner")
        << "lena" << answerOf.arg("'leo', ") << Refused << false;
    QTest::newRow("learner sets when the server received an answer")
        << "lena"
        << "INSERT INTO vorbly.answers (id, asked_at, utc_offset, day, word, list, level,"
           " right_on_try, computer, received_at) VALUES (gen_random_uuid(), now(), 0,"
           " current_date, 'new', 'Week 1', 'easy', 1, 'pc-2', now() - interval '1 day')"
        << Refused << false;
    QTest::newRow("learner changes own answer")
        << "lena"
        << "UPDATE vorbly.answers SET right_on_try = 1 WHERE learner = 'lena'" << Refused << false;
    QTest::newRow("learner deletes own answer")
        << "lena"
        << "DELETE FROM vorbly.answers WHERE learner = 'lena'" << Refused << false;
    QTest::newRow("learner reads own class's lists")
        << "lena"
        << "SELECT * FROM vorbly.handed_lists" << 1 << false;
    QTest::newRow("learner reads another class's lists")
        << "lena"
        << "SELECT * FROM vorbly.handed_lists WHERE class_id = 2" << 0 << false;
    QTest::newRow("learner hands out a list")
        << "lena" << list.arg("", "1", "") << Refused << false;
    QTest::newRow("learner deletes a list")
        << "lena"
        << "DELETE FROM vorbly.handed_lists" << Refused << false;
    QTest::newRow("learner reads own class") << "lena"
                                             << "SELECT * FROM vorbly.classes" << 1 << false;
    QTest::newRow("learner reads own row") << "lena"
                                           << "SELECT * FROM vorbly.learners" << 1 << false;
    QTest::newRow("learner makes a class")
        << "lena"
        << "INSERT INTO vorbly.classes (name, teacher) VALUES ('4c', 'lena')" << Refused << false;
    QTest::newRow("learner becomes the class's teacher")
        << "lena"
        << "UPDATE vorbly.classes SET teacher = 'lena'" << Refused << false;
    QTest::newRow("learner moves to another class")
        << "lena"
        << "UPDATE vorbly.learners SET class_id = 2" << Refused << false;
    QTest::newRow("learner adds a learner")
        << "lena"
        << "INSERT INTO vorbly.learners VALUES ('lu', 'Lu', 1)" << Refused << false;
    QTest::newRow("learner changes the schema version")
        << "lena"
        << "UPDATE vorbly.schema_version SET version = 99" << Refused << false;
    QTest::newRow("learner reads the schema version")
        << "lena"
        << "SELECT max(version) FROM vorbly.schema_version" << 1 << false;

    // A teacher.
    QTest::newRow("teacher reads own class's answers")
        << "tina"
        << "SELECT * FROM vorbly.answers WHERE word = 'seed'" << 2 << false;
    QTest::newRow("teacher reads another class's answers")
        << "tina"
        << "SELECT * FROM vorbly.answers WHERE learner = 'lia'" << 0 << false;
    QTest::newRow("teacher adds an answer") << "tina" << ownAnswer << Refused << false;
    QTest::newRow("teacher adds an answer for a learner")
        << "tina" << answerOf.arg("'lena', ") << Refused << false;
    QTest::newRow("teacher changes an answer")
        << "tina"
        << "UPDATE vorbly.answers SET right_on_try = 1" << Refused << false;
    QTest::newRow("teacher deletes an answer") << "tina"
                                               << "DELETE FROM vorbly.answers" << Refused << false;
    QTest::newRow("teacher hands a list to own class")
        << "tina" << list.arg("", "1", "") << 1 << false;
    QTest::newRow("teacher hands a list to another's class")
        << "tina" << list.arg("", "2", "") << Refused << false;
    QTest::newRow("teacher hands a list in another teacher's name")
        << "tina" << list.arg(", handed_by", "1", ", 'tom'") << Refused << false;
    QTest::newRow("teacher reads another class's lists")
        << "tina"
        << "SELECT * FROM vorbly.handed_lists WHERE class_id = 2" << 0 << false;
    QTest::newRow("teacher changes a list")
        << "tina"
        << "UPDATE vorbly.handed_lists SET words = '{}'" << Refused << false;
    QTest::newRow("teacher reads own learners") << "tina"
                                                << "SELECT * FROM vorbly.learners" << 2 << false;
    QTest::newRow("teacher reads another class's learner")
        << "tina"
        << "SELECT * FROM vorbly.learners WHERE login = 'lia'" << 0 << false;
    QTest::newRow("teacher reads another class")
        << "tina"
        << "SELECT * FROM vorbly.classes WHERE id = 2" << 0 << false;
    QTest::newRow("teacher takes another's class")
        << "tina"
        << "UPDATE vorbly.classes SET teacher = 'tina'" << Refused << false;
    QTest::newRow("teacher adds a learner to own class")
        << "tina"
        << "INSERT INTO vorbly.learners VALUES ('lia', 'Lia', 1)" << Refused << false;
    QTest::newRow("teacher reads the schema version")
        << "tina"
        << "SELECT max(version) FROM vorbly.schema_version" << 1 << false;

    // A school's login in another school's database of the same server.
    QTest::newRow("learner reads another school's answers")
        << "lena"
        << "SELECT * FROM vorbly.answers" << 0 << true;
    QTest::newRow("learner adds an answer to another school")
        << "lena" << ownAnswer << Refused << true;
    QTest::newRow("learner reads another school's lists")
        << "lena"
        << "SELECT * FROM vorbly.handed_lists" << 0 << true;
    QTest::newRow("teacher reads another school's answers")
        << "tina"
        << "SELECT * FROM vorbly.answers" << 0 << true;
    QTest::newRow("teacher reads another school's learners")
        << "tina"
        << "SELECT * FROM vorbly.learners" << 0 << true;
    QTest::newRow("teacher hands a list to another school's class")
        << "tina" << list.arg("", "1", "") << Refused << true;
}

void tst_SchoolServer::statementByLogin()
{
    QFETCH(QString, login);
    QFETCH(QString, statement);
    QFETCH(int, expected);
    QFETCH(bool, otherSchool);

    QSqlDatabase db = connection(login, otherSchool ? OtherSchool : QString());
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    const bool done = query.exec(statement);
    if (expected == Refused) {
        QVERIFY2(!done, "the server carried the statement out");
        // Refused for what it does, not for a mistake in it.
        QCOMPARE(query.lastError().nativeErrorCode(), InsufficientPrivilege);
        return;
    }
    QVERIFY2(done, qPrintable(query.lastError().text()));
    int rows = 0;
    if (query.isSelect()) {
        while (query.next())
            ++rows;
    } else {
        rows = query.numRowsAffected();
    }
    QCOMPARE(rows, expected);
}

// The sender's statement: an answer sent again after a cut is taken once.
void tst_SchoolServer::resendIsKeptOnce()
{
    QSqlDatabase db = connection("lia");
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (int expected : {1, 0}) {
        QSqlQuery insert(db);
        insert.prepare("INSERT INTO vorbly.answers (id, asked_at, utc_offset, day, word, list,"
                       " level, wrong_attempts, wrong_kinds, wrong_sounds_alike, right_on_try,"
                       " computer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (id) DO NOTHING");
        for (const QVariant &value :
             QVariantList{id, QDateTime::currentDateTimeUtc(), 3600, QDate::currentDate(), "fox",
                          "Week 1", "easy", "{focks}", "{letters}", "{true}", 2, "pc-3"})
            insert.addBindValue(value);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        QCOMPARE(insert.numRowsAffected(), expected);
    }
    QSqlQuery count(db);
    count.prepare("SELECT count(*), min(wrong_attempts[1]) FROM vorbly.answers WHERE id = ?");
    count.addBindValue(id);
    QVERIFY(count.exec() && count.next());
    QCOMPARE(count.value(0).toInt(), 1);
    QCOMPARE(count.value(1).toString(), QStringLiteral("focks"));
}

void tst_SchoolServer::schemaVersion_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("database");
    // Run as the superuser before the check; the versions are put back after it.
    QTest::addColumn<QString>("alteration");
    QTest::addColumn<SchoolSchema::Status>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("same version") << "leo"
                                  << ""
                                  << "" << SchoolSchema::Status::Ok << "";
    QTest::newRow("older") << "leo"
                           << ""
                           << "DELETE FROM vorbly.schema_version"
                              " WHERE version = (SELECT max(version) FROM vorbly.schema_version)"
                           << SchoolSchema::Status::Older
                           << "The school's database needs an update. Ask the administrator to run "
                              "tools/school-server.sh upgrade.";
    QTest::newRow("newer") << "tom"
                           << ""
                           << "INSERT INTO vorbly.schema_version (version)"
                              " SELECT max(version) + 1 FROM vorbly.schema_version"
                           << SchoolSchema::Status::Newer
                           << "The school's database is newer than this Vorbly. Ask for a "
                              "newer Vorbly.";
    QTest::newRow("no version") << "leo"
                                << ""
                                << "DELETE FROM vorbly.schema_version"
                                << SchoolSchema::Status::NotSchoolDatabase
                                << "This database is not a Vorbly school's database. Check the "
                                   "database in File > School...";
    QTest::newRow("another database")
        << "leo"
        << "postgres"
        << "" << SchoolSchema::Status::NotSchoolDatabase
        << "This database is not a Vorbly school's database. Check the database in File > "
           "School...";
    QTest::newRow("login of neither group")
        << "otto"
        << ""
        << "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'otto') THEN"
           " CREATE ROLE otto LOGIN PASSWORD 'secret-otto'; END IF; END $$"
        << SchoolSchema::Status::NoAccess
        << "This login is neither a learner nor a teacher of the school. Ask the "
           "administrator.";
}

void tst_SchoolServer::schemaVersion()
{
    QFETCH(QString, login);
    QFETCH(QString, database);
    QFETCH(QString, alteration);
    QFETCH(SchoolSchema::Status, status);
    QFETCH(QString, message);

    if (!alteration.isEmpty()) {
        const QString failed = superuser(alteration);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    const auto restore = qScopeGuard([this] {
        const QString failed = superuser(
            QStringLiteral("DELETE FROM vorbly.schema_version; INSERT INTO vorbly.schema_version"
                           " (version) SELECT generate_series(1, %1)")
                .arg(SchoolSchema::KnownVersion));
        if (!failed.isEmpty())
            qWarning("%s", qPrintable(failed));
    });
    if (login == QLatin1String("otto")) {
        QFile passwords(m_passwords);
        QVERIFY(passwords.open(QIODevice::Append));
        passwords.write(QStringLiteral("127.0.0.1:%1:*:otto:secret-otto\n").arg(m_port).toUtf8());
    }
    QSqlDatabase db = connection(login, database);
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    const SchoolSchema::Check check = SchoolSchema::check(db);
    QCOMPARE(check.status, status);
    QCOMPARE(check.message, message);
}

void tst_SchoolServer::refusedLogin_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");

    QTest::newRow("wrong password") << "leo"
                                    << "secret-lena";
    QTest::newRow("no password") << "leo"
                                 << "";
    QTest::newRow("unknown login") << "nobody"
                                   << "secret-leo";
}

void tst_SchoolServer::refusedLogin()
{
    QFETCH(QString, login);
    QFETCH(QString, password);

    const QString path = m_temp.filePath(QStringLiteral("pgpass-refused"));
    writePasswords(path,
                   password.isEmpty()
                       ? QString()
                       : QStringLiteral("127.0.0.1:%1:*:%2:%3\n").arg(m_port).arg(login, password));
    const auto restore =
        qScopeGuard([this] { qputenv("PGPASSFILE", QFile::encodeName(m_passwords)); });
    const QString name = QStringLiteral("refused");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        SchoolConnection::Settings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = m_port;
        settings.database = QStringLiteral("vorbly");
        settings.user = login;
        QVERIFY(SchoolConnection::configure(db, settings));
        QVERIFY(!db.open());
        QCOMPARE(SchoolConnection::openFailure(db.lastError()),
                 "The school's server refused the login. Check the user in File > School... "
                 "and the password in the .pgpass file (mode 0600) or the service file.");
    }
    QSqlDatabase::removeDatabase(name);
}

void tst_SchoolServer::scriptRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("learner made a teacher")
        << QStringList{"add-teacher", "lena", "pw"} << "'lena' is a learner already";
    QTest::newRow("teacher made a learner")
        << QStringList{"add-learner", "tina", "pw", "3a", "Tina"} << "'tina' is a teacher already";
    QTest::newRow("class of a learner")
        << QStringList{"add-class", "4c", "lena"} << "'lena' is not a teacher";
    QTest::newRow("learner of no class")
        << QStringList{"add-learner", "lu", "pw", "9z", "Lu"} << "no single class named '9z'";
    QTest::newRow("the superuser as a teacher")
        << QStringList{"add-teacher", "postgres", "pw"} << "cannot be a school's login";
    QTest::newRow("a role above the rules as a learner")
        << QStringList{"add-learner", "auditor", "pw", "3a", "Auditor"}
        << "'auditor' is a superuser or bypasses row-level security";
}

void tst_SchoolServer::scriptRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const QString made = superuser("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE"
                                   " rolname = 'auditor') THEN CREATE ROLE auditor LOGIN"
                                   " BYPASSRLS; END IF; END $$");
    QVERIFY2(made.isEmpty(), qPrintable(made));
    arguments.insert(1, m_cluster->dir);
    const QString failed = m_cluster->run(arguments);
    QVERIFY2(failed.contains(message), qPrintable(failed));
    // Nothing of it was made.
    QSqlQuery query(connection("tina"));
    QVERIFY(query.exec("SELECT count(*) FROM vorbly.classes"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    QString roles;
    const QString failedQuery =
        superuser("SELECT count(*) FROM pg_roles WHERE rolname = 'lu'", &roles);
    QVERIFY2(failedQuery.isEmpty(), qPrintable(failedQuery));
    QCOMPARE(roles.trimmed(), QStringLiteral("0"));
}

// Made again, the server keeps what it has; a learner added again gets the new name.
void tst_SchoolServer::scriptRepeats()
{
    const QString dir = m_cluster->dir;
    const QList<QStringList> steps{
        {"init", dir, "--port", QString::number(m_port)},
        {"upgrade", dir},
        {"add-class", dir, "3a", "tina"},
        {"add-learner", dir, "leo", PasswordOf + "leo", "3a", "Leo Ng"},
    };
    for (const QStringList &step : steps) {
        const QString failed = m_cluster->run(step);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    QSqlQuery query(connection("tina"));
    QVERIFY(query.exec("SELECT c.name, l.display_name FROM vorbly.classes c JOIN"
                       " vorbly.learners l ON l.class_id = c.id ORDER BY l.login"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    QCOMPARE(rows, (QStringList{"3a Lena", "3a Leo Ng"}));
    query.exec("SELECT count(*) FROM vorbly.answers WHERE word = 'seed'");
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 2);
}

// A self-signed certificate for 127.0.0.1, its own root; its key beside it (NAME.key).
QString tst_SchoolServer::makeCertificate(const QString &name)
{
    const QString certificate = m_temp.filePath(name + QStringLiteral(".crt"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-days", "2", "-subj", "/CN=" + name, "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", m_temp.filePath(name + ".key"), "-out",
                   certificate});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        qWarning("openssl: %s", openssl.readAll().constData());
        return {};
    }
    return certificate;
}

QString tst_SchoolServer::openAsLeo(const QString &host, const QString &rootCertificate, bool *tls)
{
    const QString name = QStringLiteral("tls");
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        SchoolConnection::Settings settings;
        settings.host = host;
        settings.port = m_port;
        settings.database = QStringLiteral("vorbly");
        settings.user = QStringLiteral("leo");
        settings.rootCertificate = rootCertificate;
        SchoolConnection::configure(db, settings);
        if (db.open()) {
            QSqlQuery query(db);
            *tls = query.exec("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()") &&
                   query.next() && query.value(0).toBool();
        } else {
            failure = SchoolConnection::openFailure(db.lastError());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return failure;
}

// A root certificate asks for TLS: a server without it is refused, not used in the clear.
void tst_SchoolServer::tlsNotOffered()
{
    const QString root = makeCertificate(QStringLiteral("unused"));
    QVERIFY(!root.isEmpty());
    bool tls = false;
    QCOMPARE(openAsLeo(QStringLiteral("127.0.0.1"), root, &tls),
             "The school's server does not offer TLS, which the root certificate in File > "
             "School... asks for. Ask the administrator.");
}

void tst_SchoolServer::tls_data()
{
    QTest::addColumn<QString>("host");
    // "server": the server's own certificate, "other": another one.
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("trusted");

    QTest::newRow("checked against the server's root") << "127.0.0.1"
                                                       << "server" << true;
    QTest::newRow("signed by another root") << "127.0.0.1"
                                            << "other" << false;
    QTest::newRow("certificate for another name") << "localhost"
                                                  << "server" << false;
    QTest::newRow("no root certificate: unchecked") << "127.0.0.1"
                                                    << "" << true;
}

void tst_SchoolServer::tls()
{
    QFETCH(QString, host);
    QFETCH(QString, root);
    QFETCH(bool, trusted);

    if (!QFileInfo::exists(m_temp.filePath("server.crt"))) {
        const QString server = makeCertificate(QStringLiteral("server"));
        QVERIFY(!server.isEmpty());
        QVERIFY(!makeCertificate(QStringLiteral("other")).isEmpty());
        const QString failed =
            m_cluster->run({"tls", m_cluster->dir, server, m_temp.filePath("server.key")});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    bool tls = false;
    const QString failure =
        openAsLeo(host, root.isEmpty() ? QString() : m_temp.filePath(root + ".crt"), &tls);
    if (trusted) {
        QCOMPARE(failure, QString());
        QVERIFY(tls);
    } else {
        QVERIFY2(failure.startsWith("The school's server could not be trusted: its certificate "
                                    "does not match the root certificate or the server's name."),
                 qPrintable(failure));
    }
}

QTEST_GUILESS_MAIN(tst_SchoolServer)
#include "tst_schoolserver.moc"
