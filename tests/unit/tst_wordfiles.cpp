// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/wordfiles.h"

#include "tinydisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_WordFiles : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void reading_data();
    void reading();
    void refusedFiles_data();
    void refusedFiles();
    void failedWriteKeepsWhatWasThere_data();
    void failedWriteKeepsWhatWasThere();
    void fullDiskKeepsOldFile();

private:
    QString writeBytes(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

QString tst_WordFiles::writeBytes(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

static QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void tst_WordFiles::roundTrip_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("duplicates, spaces and capitals")
        << QStringList{"cat", "dog", "cat", "  spaced ", "Cat", "CAT"}
        << QByteArray("cat\ndog\ncat\n  spaced \nCat\nCAT\n");
    QTest::newRow("a word of three spaces")
        << QStringList{"   ", "owl"} << QByteArray("   \nowl\n");
    QTest::newRow("short words as they stand")
        << QStringList{"a", "at", "ant"} << QByteArray("a\nat\nant\n");
    QTest::newRow("accented letters in UTF-8")
        << QStringList{QStringLiteral("café"), QStringLiteral("naïve")}
        << QByteArray("caf\xC3\xA9\nna\xC3\xAFve\n");
    QTest::newRow("empty list, empty file") << QStringList() << QByteArray();
}

void tst_WordFiles::roundTrip()
{
    QFETCH(QStringList, words);
    QFETCH(QByteArray, bytes);

    const QString path = m_dir.filePath(QStringLiteral("roundtrip.txt"));
    QString error;
    QVERIFY2(WordFiles::write(path, words, &error), qPrintable(error));
    QCOMPARE(fileBytes(path), bytes);

    const WordFiles::Loaded loaded = WordFiles::readDictionary(path);
    QVERIFY(loaded.ok());
    QCOMPARE(loaded.words, words);
}

void tst_WordFiles::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("dictionary");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<int>("removed");

    const QStringList catDog{"cat", "dog"};
    QTest::newRow("LF") << QByteArray("cat\ndog\n") << catDog << catDog << 0;
    QTest::newRow("CRLF") << QByteArray("cat\r\ndog\r\n") << catDog << catDog << 0;
    QTest::newRow("CR") << QByteArray("cat\rdog\r") << catDog << catDog << 0;
    QTest::newRow("no end after the last word") << QByteArray("cat\ndog") << catDog << catDog << 0;
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "cat\ndog\n")
                                             << catDog << catDog << 0;
    QTest::newRow("Latin-1 when not UTF-8")
        << QByteArray("caf\xE9\n") << QStringList{QStringLiteral("café")}
        << QStringList{QStringLiteral("café")} << 0;
    QTest::newRow("empty line ends the list")
        << QByteArray("cat\n\ndog\n") << QStringList{"cat"} << QStringList{"cat"} << 0;
    QTest::newRow("empty CRLF line ends the list")
        << QByteArray("cat\r\n\r\ndog\r\n") << QStringList{"cat"} << QStringList{"cat"} << 0;
    QTest::newRow("first line empty")
        << QByteArray("\ncat\n") << QStringList() << QStringList() << 0;
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList() << 0;
    QTest::newRow("short words: kept in the dictionary, dropped on import")
        << QByteArray("cat\nat\ndog\na\n") << QStringList{"cat", "at", "dog", "a"} << catDog << 2;
    QTest::newRow("short word after the empty line is never read")
        << QByteArray("cat\n\nat\n") << QStringList{"cat"} << QStringList{"cat"} << 0;
    QTest::newRow("spaces count as characters")
        << QByteArray("  x\n   \n a\nab \n") << QStringList{"  x", "   ", " a", "ab "}
        << QStringList{"  x", "   ", "ab "} << 1;
    QTest::newRow("duplicates and case kept")
        << QByteArray("Cat\ncat\ncat\n") << QStringList{"Cat", "cat", "cat"}
        << QStringList{"Cat", "cat", "cat"} << 0;
}

void tst_WordFiles::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, dictionary);
    QFETCH(QStringList, imported);
    QFETCH(int, removed);

    const QString path = writeBytes(QStringLiteral("words.txt"), bytes);

    const WordFiles::Loaded asDictionary = WordFiles::readDictionary(path);
    QVERIFY(asDictionary.ok());
    QCOMPARE(asDictionary.words, dictionary);
    QCOMPARE(asDictionary.removed, 0);

    const WordFiles::Loaded asImport = WordFiles::importWordFile(path);
    QVERIFY(asImport.ok());
    QCOMPARE(asImport.words, imported);
    QCOMPARE(asImport.removed, removed);
}

void tst_WordFiles::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TextFile::Status>("status");

    QTest::newRow("missing") << "missing" << TextFile::Status::Missing;
    QTest::newRow("folder") << "folder" << TextFile::Status::NotAFile;
    QTest::newRow("FIFO, without blocking") << "fifo" << TextFile::Status::NotAFile;
    QTest::newRow("device") << "device" << TextFile::Status::NotAFile;
    QTest::newRow("NUL bytes") << "binary" << TextFile::Status::NotText;
    QTest::newRow("over 64 MiB") << "huge" << TextFile::Status::TooLarge;
    QTest::newRow("symbolic link loop") << "loop" << TextFile::Status::Unreadable;
}

void tst_WordFiles::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(TextFile::Status, status);

    QString path = m_dir.filePath(kind);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("binary")) {
        writeBytes(kind, QByteArray("cat\n\0dog\n", 9));
    } else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("cat\n") == 4);
        QVERIFY(file.resize(TextFile::DefaultMaxBytes + 1)); // sparse: costs no disk space
    } else if (kind == QLatin1String("loop")) {
        QCOMPARE(
            ::symlink(QFile::encodeName(path).constData(), QFile::encodeName(path).constData()), 0);
    }

    for (const WordFiles::Loaded &loaded :
         {WordFiles::readDictionary(path), WordFiles::importWordFile(path)}) {
        QCOMPARE(loaded.status, status);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.words.isEmpty());
        QVERIFY(!loaded.error.isEmpty());
    }
}

void tst_WordFiles::failedWriteKeepsWhatWasThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder stands at the path") << "folder";
    QTest::newRow("the parent is a file") << "parent";
}

void tst_WordFiles::failedWriteKeepsWhatWasThere()
{
    QFETCH(QString, kind);

    QString path;
    if (kind == QLatin1String("folder")) {
        path = m_dir.filePath(QStringLiteral("taken"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    } else {
        const QString parent = writeBytes(QStringLiteral("plain"), "cat\n");
        path = parent + QStringLiteral("/words.txt");
    }

    QString error;
    QVERIFY(!WordFiles::write(path, {"cat", "dog"}, &error));
    QVERIFY(!error.isEmpty());
    if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
    else
        QCOMPARE(fileBytes(m_dir.filePath(QStringLiteral("plain"))), QByteArray("cat\n"));
}

void tst_WordFiles::fullDiskKeepsOldFile()
{
    VORBLY_ON_TINY_DISK("64k");
    const QString disk = TinyDisk::folder();

    // The run on the 64 KiB disk.
    const QString path = disk + QStringLiteral("/vorblydictionary.txt");
    QVERIFY(WordFiles::write(path, {"cat", "dog", "cat"}));

    QStringList many;
    for (int i = 0; i < 30000; ++i)
        many.append(QStringLiteral("word%1").arg(i));
    QString error;
    QVERIFY(!WordFiles::write(path, many, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(path), QByteArray("cat\ndog\ncat\n"));
    // No half-written temporary file is left to fill the disk.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList{"vorblydictionary.txt"});
    QCOMPARE(WordFiles::readDictionary(path).words, (QStringList{"cat", "dog", "cat"}));
}

QTEST_GUILESS_MAIN(tst_WordFiles)
#include "tst_wordfiles.moc"
