// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A school's PostgreSQL server for one test, made with tools/school-server.sh in a folder of
// its own and removed when the test ends; listed in VORBLY_SCHOOL_CLUSTERS meanwhile, for the
// cleanup after a test that could not remove it.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

class SchoolServer final {
    Q_DISABLE_COPY_MOVE(SchoolServer)

public:
    SchoolServer()
        // The postgres user must reach the folder: not under a private home or TMPDIR.
        : m_dir(QStringLiteral("/tmp/vorbly-school-XXXXXX"))
    {
        // A port free now, for the server about to start.
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost))
            m_port = probe.serverPort();
        // The script removes the server's folder with the server.
        m_dir.setAutoRemove(false);
    }
    ~SchoolServer() { stop(); }

    // Makes and starts the server; false with the script's output in error. The user's own
    // libpq settings in the environment would steer the test's connections elsewhere: gone.
    bool start(QString *error)
    {
        for (const char *name : {"PGHOST", "PGPORT", "PGDATABASE", "PGUSER", "PGPASSWORD",
                                 "PGSERVICE", "PGSERVICEFILE", "PGSSLMODE", "PGSSLROOTCERT"})
            qunsetenv(name);
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no folder");
            return false;
        }
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther);
        const QString list = qEnvironmentVariable("VORBLY_SCHOOL_CLUSTERS");
        if (!list.isEmpty()) {
            QFile file(list);
            const QByteArray line = QFile::encodeName(m_dir.path()) + '\n';
            if (!file.open(QIODevice::Append) || file.write(line) != line.size() || !file.flush()) {
                *error = QStringLiteral("cannot list the server in %1").arg(list);
                return false;
            }
        }
        // Even a server that did not start whole is removed at the end.
        m_started = true;
        return run({QStringLiteral("init"), m_dir.path(), QStringLiteral("--port"),
                    QString::number(m_port)},
                   error);
    }

    // As start(), with teacher tina, her class 3a and these learners in it (each login its
    // own display name).
    bool startClass(const QStringList &learners, QString *error)
    {
        if (!start(error) || !addTeacher(QStringLiteral("tina"), error) ||
            !addClass(QStringLiteral("3a"), QStringLiteral("tina"), error))
            return false;
        for (const QString &login : learners) {
            if (!addLearner(login, QStringLiteral("3a"), login, error))
                return false;
        }
        return true;
    }

    void stop()
    {
        if (!m_started)
            return;
        m_started = false;
        QString ignored;
        if (run({QStringLiteral("destroy"), m_dir.path()}, &ignored)) {
            const QString list = qEnvironmentVariable("VORBLY_SCHOOL_CLUSTERS");
            if (!list.isEmpty())
                QFile::remove(list);
        }
    }

    // Runs the script with these arguments and the server's folder; false with its output.
    bool run(const QStringList &arguments, QString *error) const
    {
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("bash"), QStringList{scriptPath()} + arguments);
        const bool ended = script.waitForFinished(300000);
        if (ended && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0)
            return true;
        *error = QString::fromLocal8Bit(script.readAll());
        return false;
    }

    // Runs the script's command on the server's folder; false with its output in error.
    bool command(const QString &name, QString *error) const
    {
        return run({name, m_dir.path()}, error);
    }

    // One value as the server's superuser reads it, or psql's output when it failed.
    QString value(const QString &sql) const
    {
        QString output;
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("bash"),
                     {scriptPath(), QStringLiteral("psql"), m_dir.path(), QStringLiteral("-A"),
                      QStringLiteral("-t"), QStringLiteral("-c"), sql});
        script.waitForFinished(300000);
        return QString::fromLocal8Bit(script.readAll()).trimmed();
    }

    // Runs SQL as the server's superuser; false with psql's output in error.
    bool superuser(const QString &sql, QString *error) const
    {
        return run({QStringLiteral("psql"), m_dir.path(), QStringLiteral("-c"), sql}, error);
    }

    bool addTeacher(const QString &login, QString *error) const
    {
        return run({QStringLiteral("add-teacher"), m_dir.path(), login, password(login)}, error);
    }
    bool addClass(const QString &name, const QString &teacher, QString *error) const
    {
        return run({QStringLiteral("add-class"), m_dir.path(), name, teacher}, error);
    }
    bool addLearner(const QString &login, const QString &className, const QString &displayName,
                    QString *error) const
    {
        return run({QStringLiteral("add-learner"), m_dir.path(), login, password(login), className,
                    displayName},
                   error);
    }

    // Names PGPASSFILE for libpq: the lines, in a file only its owner may read (libpq ignores
    // any other).
    static bool usePasswordFile(const QString &path, const QString &lines)
    {
        QFile file(path);
        const QByteArray bytes = lines.toUtf8();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            file.write(bytes) != bytes.size() || !file.flush())
            return false;
        qputenv("PGPASSFILE", QFile::encodeName(path));
        return true;
    }

    // Every login's password in these tests.
    static QString password(const QString &login) { return login + QStringLiteral("-secret"); }

    // Names the server and the login for a new QPSQL connection.
    void setUp(QSqlDatabase &db, const QString &login) const { setUp(db, login, password(login)); }
    void setUp(QSqlDatabase &db, const QString &login, const QString &password) const
    {
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(m_port);
        db.setDatabaseName(QStringLiteral("vorbly"));
        db.setUserName(login);
        db.setPassword(password);
    }

    // An open connection named name, logged in as login.
    QSqlDatabase connect(const QString &name, const QString &login) const
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        setUp(db, login);
        db.open();
        return db;
    }

    int port() const { return m_port; }

private:
    static QString scriptPath() { return QStringLiteral(VORBLY_SCHOOL_SERVER); }

    QTemporaryDir m_dir;
    int m_port = 0;
    bool m_started = false;
};
