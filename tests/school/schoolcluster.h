// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QFileDevice>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A school's server made by tools/school-server.sh in a folder of the test's, destroyed
// however the test ends.
class SchoolCluster final {
public:
    explicit SchoolCluster(QString dir)
        : m_dir(std::move(dir))
    {}
    Q_DISABLE_COPY_MOVE(SchoolCluster)
    ~SchoolCluster()
    {
        if (m_made)
            run({QStringLiteral("destroy"), m_dir});
    }

    QString dir() const { return m_dir; }
    int port() const { return m_port; }

    // The script's output when it failed, or an empty text.
    static QString run(const QStringList &arguments, QString *output = nullptr)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("bash"),
                      QStringList{QStringLiteral(VORBLY_SCHOOL_SERVER)} + arguments);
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

    // Makes and starts the cluster on a free port.
    QString init()
    {
        {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return QStringLiteral("no free port");
            m_port = probe.serverPort();
        }
        m_made = true;
        return run(
            {QStringLiteral("init"), m_dir, QStringLiteral("--port"), QString::number(m_port)});
    }
    QString command(const QString &name, const QStringList &arguments = {})
    {
        return run(QStringList{name, m_dir} + arguments);
    }
    // One value as the superuser reads it.
    QString value(const QString &sql)
    {
        QString output;
        const QString failed = run({QStringLiteral("psql"), m_dir, QStringLiteral("-A"),
                                    QStringLiteral("-t"), QStringLiteral("-c"), sql},
                                   &output);
        return failed.isEmpty() ? output.trimmed() : failed;
    }

    // libpq ignores a password file that others may read.
    static bool writePasswords(const QString &path, const QString &lines)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        const QByteArray bytes = lines.toUtf8();
        if (file.write(bytes) != bytes.size())
            return false;
        file.close();
        qputenv("PGPASSFILE", QFile::encodeName(path));
        return true;
    }

private:
    QString m_dir;
    int m_port = 0;
    bool m_made = false;
};
