// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged files read in a process of their own, so that a crash, a hang or the memory a
// read takes shows: the readers must refuse or read them within bounds.

#include "core/io/textfile.h"
#include "core/settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;
// AddressSanitizer pads every allocation and holds freed memory back for a while: a list of
// short words takes half as much again, and a program's own start costs more.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SanitizerPadding = 2;
#else
constexpr int SanitizerPadding = 1;
#endif

struct Reading {
    bool finished = false;
    QByteArray result; // what the driver read, before its memory figure
    qint64 peakKiB = -1;
    QByteArray output;
};

Reading readInDriver(const QString &reader, const QString &path)
{
    QProcess driver;
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral(VORBLY_FAULT_DRIVER), {QStringLiteral("read"), reader, path});
    Reading reading;
    // Far longer than any read takes: only a hang runs into it.
    if (!driver.waitForFinished(120000)) {
        driver.kill();
        driver.waitForFinished();
        return reading;
    }
    reading.output = driver.readAllStandardOutput();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(.*) peak-kib (\\d+)\n$"))
            .match(QString::fromLatin1(reading.output));
    reading.finished =
        driver.exitStatus() == QProcess::NormalExit && driver.exitCode() == 0 && match.hasMatch();
    if (reading.finished) {
        reading.result = match.captured(1).toLatin1();
        reading.peakKiB = match.captured(2).toLongLong();
    }
    return reading;
}

// Writes head, unit `count` times, then tail, without holding it all in memory.
bool writeFile(const QString &path, const QByteArray &head, const QByteArray &unit, qint64 count,
               const QByteArray &tail)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    const qint64 perChunk = qMax<qint64>(1, MiB / qMax<qsizetype>(1, unit.size()));
    const QByteArray chunk = unit.repeated(perChunk);
    for (qint64 done = 0; done < count; done += perChunk) {
        const QByteArray piece = count - done >= perChunk ? chunk : unit.repeated(count - done);
        if (file.write(piece) != piece.size())
            return false;
    }
    return file.write(tail) == tail.size();
}

} // namespace

class tst_DamagedRead : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void damagedFileReadInBoundedMemory_data();
    void damagedFileReadInBoundedMemory();
    void writeReplacesOnlyARegularFile_data();
    void writeReplacesOnlyARegularFile();

private:
    QTemporaryDir m_dir;
    qint64 m_baselineKiB = 0;
};

void tst_DamagedRead::initTestCase()
{
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    QVERIFY(writeFile(empty, {}, {}, 0, {}));
    const Reading reading = readInDriver(QStringLiteral("dictionary"), empty);
    QVERIFY2(reading.finished, reading.output.constData());
    m_baselineKiB = reading.peakKiB;
}

void tst_DamagedRead::damagedFileReadInBoundedMemory_data()
{
    QTest::addColumn<QString>("reader");
    // The file: head, then unit repeated count times, then tail.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QByteArray>("tail");
    // "status S lines N" for the word readers; the level, applause and position the game
    // took for the settings reader.
    QTest::addColumn<QByteArray>("result");
    // The most the read may take beyond an empty file's, per byte of the file.
    QTest::addColumn<int>("bytesPerByte");

    const qint64 tenMB = 10 * 1000 * 1000;
    const QByteArray none;
    auto words = [](int status, qint64 lines) {
        return "status " + QByteArray::number(status) + " lines " + QByteArray::number(lines);
    };
    const int ok = int(TextFile::Status::Ok);
    // Text is held as UTF-16 beside the bytes it came from: a few bytes per byte.
    // A line longer than a word can be is left out.
    QTest::newRow("dictionary: one 10 MB line")
        << "dictionary" << none << QByteArray("a") << tenMB << none << words(ok, 0) << 5;
    QTest::newRow("dictionary: BOM, a 10 MB line of accents, CRLF")
        << "dictionary" << QByteArray("\xEF\xBB\xBF") << QByteArray("\xC3\xA9") << tenMB / 2
        << QByteArray("\r\ncat\r\n") << words(ok, 1) << 5;
    // The dictionary ends at the first empty line: what follows costs nothing.
    QTest::newRow("dictionary: 10 MB of empty lines")
        << "dictionary" << none << QByteArray("\n") << tenMB << none << words(ok, 0) << 5;
    QTest::newRow("dictionary: a word, then 30 MB of empty CRLF lines")
        << "dictionary" << QByteArray("word") << QByteArray("\r\n") << 3 * tenMB / 2 << none
        << words(ok, 1) << 5;
    // Larger than any word list: refused unread.
    QTest::newRow("dictionary: 40 MB, refused")
        << "dictionary" << none << QByteArray("word\n") << 4 * tenMB / 5 << none
        << words(int(TextFile::Status::TooLarge), 0) << 0;
    // Every word is a string of its own in the list: tens of bytes each, however short.
    QTest::newRow("dictionary: 10 MB of one-letter words")
        << "dictionary" << none << QByteArray("a\n") << tenMB / 2 << none << words(ok, tenMB / 2)
        << 48;
    // Refused as a whole, whatever came before the NUL.
    QTest::newRow("dictionary: NUL byte after 10 MB")
        << "dictionary" << none << QByteArray("word\n") << tenMB / 5 << QByteArray("\0", 1)
        << words(int(TextFile::Status::NotText), 0) << 3;

    // The game reads a settings file of up to 1 MiB; a larger one is refused unread (no
    // memory for its bytes) and counts as a new file.
    const QByteArray saved("Hard\nFalse\n30\n40\n");
    const QByteArray firstStart("level Easy applause 1 left 20 top 50");
    const qint64 linesToLimit = (1024 * 1024 - saved.size()) / 5;
    const QByteArray overByOne(1024 * 1024 + 1 - saved.size() - 5 * linesToLimit, '9');
    QTest::newRow("settings: just under 1 MiB, read")
        << "settings" << saved << QByteArray("True\n") << linesToLimit << none
        << QByteArray("level Hard applause 0 left 30 top 40") << 24;
    QTest::newRow("settings: one byte over 1 MiB, refused")
        << "settings" << saved << QByteArray("True\n") << linesToLimit << overByOne << firstStart
        << 0;
    QTest::newRow("settings: one 10 MB line, refused")
        << "settings" << none << QByteArray("7") << tenMB << none << firstStart << 0;
}

void tst_DamagedRead::damagedFileReadInBoundedMemory()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, unit);
    QFETCH(qint64, count);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, result);
    QFETCH(int, bytesPerByte);

    // The game looks for its settings file by name.
    const QString path =
        m_dir.filePath(reader == QLatin1String("settings") ? QLatin1String(SettingsFile::FileName)
                                                           : QLatin1String("damaged"));
    QVERIFY(writeFile(path, head, unit, count, tail));
    const qint64 size = QFileInfo(path).size();

    const Reading reading = readInDriver(reader, path);
    QVERIFY2(reading.finished, reading.output.constData());
    QCOMPARE(reading.result, result);
    const qint64 grownKiB = reading.peakKiB - m_baselineKiB;
    qInfo("%lld bytes read in %lld KiB more than an empty file", static_cast<long long>(size),
          static_cast<long long>(grownKiB));
    QVERIFY2(grownKiB * 1024 <= SanitizerPadding * (bytesPerByte * size + 16 * MiB),
             qPrintable(QStringLiteral("%1 KiB").arg(grownKiB)));
}

void tst_DamagedRead::writeReplacesOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");

    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("link to a regular file: written through") << "link to file" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("device") << "device" << false;
    QTest::newRow("link to a folder") << "link to folder" << false;
    QTest::newRow("link to a FIFO") << "link to fifo" << false;
    QTest::newRow("link to a device") << "link to device" << false;
}

void tst_DamagedRead::writeReplacesOnlyARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorbly.txt"));
    // Whatever the path leads to lies here, never outside the test's folder.
    const QString target = dir.filePath(QStringLiteral("target"));
    const QByteArray nativeTarget = QFile::encodeName(target);
    const QString what = kind.startsWith(QLatin1String("link to ")) ? kind.mid(8) : kind;
    if (what == QLatin1String("file")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\n");
    } else if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else if (what == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(nativeTarget.constData(), 0600), 0);
    } else if (::mknod(nativeTarget.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0) {
        QSKIP(qPrintable(QStringLiteral("making a device node (mknod) needs root: ") +
                         QString::fromLocal8Bit(::strerror(errno))));
    }
    if (kind.startsWith(QLatin1String("link to ")))
        QCOMPARE(::symlink(nativeTarget.constData(), QFile::encodeName(path).constData()), 0);
    else
        QVERIFY(QFile::rename(target, path));
    const QString endPoint = kind.startsWith(QLatin1String("link to ")) ? target : path;

    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(endPoint).constData(), &before), 0);
    QString error;
    QCOMPARE(TextFile::write(path, {QStringLiteral("new")}, &error), written);
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(endPoint).constData(), &after), 0);
    if (written) {
        QVERIFY(S_ISREG(after.st_mode));
        QCOMPARE(TextFile::read(endPoint).lines, QStringList{QStringLiteral("new")});
    } else {
        QVERIFY(!error.isEmpty());
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
    }
    if (kind.startsWith(QLatin1String("link to "))) {
        QFileInfo link(path);
        QVERIFY(link.isSymLink());
    }
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                 .size(),
             kind.startsWith(QLatin1String("link to ")) ? 2 : 1);
}

QTEST_GUILESS_MAIN(tst_DamagedRead)
#include "tst_damagedread.moc"
