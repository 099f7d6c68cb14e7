// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/schoolsettings.h"

#include "core/io/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace SchoolSettings {

namespace {

// A value ends at the line's end: line breaks would make keys of their own.
QString oneLine(QString value)
{
    // A host of "a\nuser=x" is saved as "host=a user=x", one line, so load() cannot read a second
    // key out of a value.
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return value.trimmed();
}

} // namespace

QString path(const QString &folder)
{
    return QDir(folder).filePath(QLatin1String(FileName));
}

std::optional<SchoolConnection::Settings> load(const QString &folder)
{
    // The read is capped at 64 KiB; any status other than Ok, such as no file, means no school is
    // set.
    const TextFile::ReadResult read = TextFile::read(path(folder), 64 * 1024);
    if (read.status != TextFile::Status::Ok)
        return std::nullopt;
    SchoolConnection::Settings settings;
    for (const QString &line : read.lines) {
        // equals <= 0 skips lines without "=" and lines that begin with it, which have no key.
        // Only the first "=" splits, so a value may itself contain "=".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("host"))
            settings.host = value;
        else if (key == QLatin1String("port"))
            settings.port = value.toInt();
        else if (key == QLatin1String("database"))
            settings.database = value;
        else if (key == QLatin1String("user"))
            settings.user = value;
        else if (key == QLatin1String("service"))
            settings.service = value;
        else if (key == QLatin1String("root-certificate"))
            settings.rootCertificate = value;
    }
    // Without a user or a service there is no login to use, so such a file counts as no school
    // even when it has a host.
    if (settings.user.isEmpty() && settings.service.isEmpty())
        return std::nullopt;
    return settings;
}

bool save(const QString &folder, const SchoolConnection::Settings &settings, QString *error)
{
    // Every key is written, empty or not, and load() reads keys by name, not by order. A port of 0
    // or less is written empty and reads back as 0.
    const QStringList lines{
        QStringLiteral("host=") + oneLine(settings.host),
        QStringLiteral("port=") + (settings.port > 0 ? QString::number(settings.port) : QString()),
        QStringLiteral("database=") + oneLine(settings.database),
        QStringLiteral("user=") + oneLine(settings.user),
        QStringLiteral("service=") + oneLine(settings.service),
        QStringLiteral("root-certificate=") + oneLine(settings.rootCertificate),
    };
    // mkpath also succeeds when the folder already exists; the file is only written into a folder
    // that is there.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("SchoolSettings", "The folder %1 cannot be made.")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return TextFile::write(path(folder), lines, error);
}

bool leave(const QString &folder, QString *error)
{
    const QString file = path(folder);
    // A file that is already gone counts as left, so calling leave() twice is not an error.
    if (!QFile::exists(file) || QFile::remove(file))
        return true;
    if (error)
        *error = QCoreApplication::translate("SchoolSettings", "%1 cannot be removed.")
                     .arg(QDir::toNativeSeparators(file));
    return false;
}

} // namespace SchoolSettings
