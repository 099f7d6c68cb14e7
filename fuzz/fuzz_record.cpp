// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the progress record, and as the log beside it: opening the record and
// recording an answer never loses what stood in the record's place. It is either still
// there (as a record of ours, or untouched), or kept aside byte for byte.
//
// The first byte chooses the layout: bit 0 set, the next four bytes (little-endian) give the
// database's length, and what follows it is its -wal; clear, the rest is the database alone.

#include "core/progress/progressrecord.h"
#include "fuzz/check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The record at path is one of ours holding at least one answer, as a fresh read-only
// connection sees it.
bool oursWithAnswers(const QString &path)
{
    bool ours = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-check"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            ours = query.exec(QStringLiteral("PRAGMA application_id")) && query.next() &&
                   query.value(0).toLongLong() == 0x56726231 &&
                   query.exec(QStringLiteral("SELECT count(*) FROM answers")) && query.next() &&
                   query.value(0).toLongLong() >= 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz-check"));
    return ours;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The SQL driver is a plugin, found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    QByteArray database(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QByteArray log;
    if ((data[0] & 1) && database.size() >= 4) {
        const auto byte = [&database](int i) { return quint32(quint8(database.at(i))); };
        const qsizetype length = qsizetype(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
        log = database.mid(4 + qMin(length, database.size() - 4));
        database = database.mid(4, qMin(length, database.size() - 4));
    }

    QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    const QString wal = path + QStringLiteral("-wal");
    FUZZ_CHECK(writeFile(path, database));
    if (!log.isEmpty())
        FUZZ_CHECK(writeFile(wal, log));

    bool opened = false;
    {
        const QDateTime now(QDate(2024, 3, 5), QTime(14, 22, 33));
        ProgressRecord record(path, [now] { return now; });
        opened = record.open();
        AnswerRecord answer;
        answer.when = now;
        answer.word = QStringLiteral("cat");
        answer.rightOnTry = 1;
        record.recordAnswerFor(QStringLiteral("Fuzz"), answer);
        // Nothing waits afterwards, or it is kept in a file beside the record.
        record.keepWaitingAnswers();
    }

    const QStringList asides =
        QDir(dir.path()).entryList({QStringLiteral("progress.sqlite.damaged-*")}, QDir::Files);
    bool kept = false;
    for (const QString &name : asides) {
        const QString aside = dir.filePath(name);
        if (name.endsWith(QLatin1String("-wal"))) {
            // Only the log went aside: the record stayed, and is ours.
            if (!log.isEmpty() && bytesOf(aside) == log && !QFileInfo::exists(aside.chopped(4)) &&
                oursWithAnswers(path))
                kept = true;
        } else if (!name.endsWith(QLatin1String("-shm"))) {
            if (bytesOf(aside) == database &&
                (log.isEmpty() || bytesOf(aside + QStringLiteral("-wal")) == log))
                kept = true;
        }
    }
    const bool untouched = bytesOf(path) == database && bytesOf(wal) == log;
    if (!kept && !untouched) {
        // Changed in place: only a record of ours is ever written, and it took the answer.
        FUZZ_CHECK(opened);
        FUZZ_CHECK(oursWithAnswers(path));
    }
    return 0;
}
