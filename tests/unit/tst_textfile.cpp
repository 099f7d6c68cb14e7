// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Checks of TextFile. A read decodes line endings and encodings; anything that is not a regular
// text file is refused with a status, an error text and no lines. A write replaces the whole file,
// and a failed write leaves the old file as it was.
class tst_TextFile : public QObject {
    Q_OBJECT

private slots:
    void readsEveryLineEnding_data();
    void readsEveryLineEnding();
    void refusesWhatIsNotATextFile_data();
    void refusesWhatIsNotATextFile();
    void sizeBoundIsTheCallersToChoose_data();
    void sizeBoundIsTheCallersToChoose();
    void linksRefusedWhenAsked();
    void writeReplacesTheWholeFile();
    void failedWriteKeepsTheOldFile();

private:
    // Every test and row creates its files in this one temporary folder. That is why fixed names
    // are opened with Truncate and each refusal kind gets a name of its own.
    QTemporaryDir m_dir;
};

// LF, CRLF and a bare CR each end a line, and a final line end is optional. Empty lines and
// surrounding spaces are kept as they stand.
void tst_TextFile::readsEveryLineEnding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("LF") << QByteArray("cat\ndog\n") << QStringList{"cat", "dog"};
    QTest::newRow("no final line end") << QByteArray("cat\ndog") << QStringList{"cat", "dog"};
    QTest::newRow("CRLF") << QByteArray("cat\r\ndog\r\n") << QStringList{"cat", "dog"};
    QTest::newRow("CR") << QByteArray("cat\rdog") << QStringList{"cat", "dog"};
    QTest::newRow("empty line kept") << QByteArray("cat\n\ndog\n") << QStringList{"cat", "", "dog"};
    QTest::newRow("spaces kept") << QByteArray("  a \n") << QStringList{"  a "};
    // The UTF-8 byte-order mark is removed, not left as a character at the start of the first
    // line.
    QTest::newRow("UTF-8 byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                                 "caf\xC3\xA9\n")
                                                   << QStringList{QStringLiteral("café")};
    // Bytes that are not valid UTF-8 are read as Latin-1 instead of being rejected.
    QTest::newRow("Latin-1 when not UTF-8")
        << QByteArray("caf\xE9\nna\xEFve\n")
        << QStringList{QStringLiteral("café"), QStringLiteral("naïve")};
    // Decoding falls back line by line. The first line is valid UTF-8 and decodes as such, while
    // only the second, with its lone byte, is read as Latin-1.
    QTest::newRow("a stray byte: only its line as Latin-1")
        << QByteArray("caf\xC3\xA9\nna\xEFve\n")
        << QStringList{QStringLiteral("café"), QStringLiteral("naïve")};
    // The explicit length of 18 keeps the NUL bytes inside the array. After the mark come four
    // characters, a CRLF, and one character beyond the first plane that takes two code units.
    QTest::newRow("UTF-16 LE with byte-order mark")
        << QByteArray("\xFF\xFE"
                      "c\0a\0f\0\xE9\0\r\0\n\0\x3D\xD8\x00\xDE",
                      18)
        << QStringList{QStringLiteral("café"), QStringLiteral("\U0001F600")};
    // Big-endian with a bare LF: 2 bytes of mark plus 6 code units give 14 bytes.
    QTest::newRow("UTF-16 BE with byte-order mark")
        << QByteArray("\xFE\xFF\0c\0a\0f\0\xE9\0\n\0o", 14)
        << QStringList{QStringLiteral("café"), QStringLiteral("o")};
    // An empty file is read as Ok with no lines, not as an error.
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void tst_TextFile::readsEveryLineEnding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    const QString path = m_dir.filePath(QStringLiteral("lines.txt"));
    QFile file(path);
    // Truncate matters because every row writes the same name. Without it, a shorter row would
    // keep the tail of a longer one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    const TextFile::ReadResult read = TextFile::read(path);
    QCOMPARE(read.status, TextFile::Status::Ok);
    QCOMPARE(read.lines, lines);
}

void tst_TextFile::refusesWhatIsNotATextFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TextFile::Status>("status");

    QTest::newRow("missing") << "missing" << TextFile::Status::Missing;
    QTest::newRow("folder") << "folder" << TextFile::Status::NotAFile;
    // Opening a FIFO that nobody writes to would wait for ever, and /dev/zero never ends.
    QTest::newRow("FIFO without a writer") << "fifo" << TextFile::Status::NotAFile;
    QTest::newRow("device") << "device" << TextFile::Status::NotAFile;
    // A link whose target is itself cannot be resolved, so the result is Unreadable rather than
    // Missing.
    QTest::newRow("symbolic link loop") << "loop" << TextFile::Status::Unreadable;
    QTest::newRow("NUL bytes") << "binary" << TextFile::Status::NotText;
    // Seven bytes: the mark, two whole code units and half of a third.
    QTest::newRow("UTF-16 cut inside a character") << "odd UTF-16" << TextFile::Status::NotText;
    // Eight bytes decode to "o", a NUL and "l". A NUL is refused even when it arrives as a
    // well-formed UTF-16 unit.
    QTest::newRow("UTF-16 holding NUL") << "UTF-16 NUL" << TextFile::Status::NotText;
    QTest::newRow("over 64 MiB without a line end") << "huge" << TextFile::Status::TooLarge;
}

void tst_TextFile::refusesWhatIsNotATextFile()
{
    QFETCH(QString, kind);
    QFETCH(TextFile::Status, status);

    // Not const, because the device kind replaces the path with a system file.
    QString path = m_dir.filePath(kind);
    const QByteArray native = QFile::encodeName(path);
    // Each kind builds its own fixture. "missing" builds nothing, so its path never exists.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir.path()).mkpath(kind));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // /dev/zero is a character device with no end. It has to be refused by its file type,
        // because reading it would never finish.
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("loop")) {
        // The link's own path is its target, which makes a loop.
        QCOMPARE(::symlink(native.constData(), native.constData()), 0);
    } else if (kind == QLatin1String("binary")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The explicit size of 9 keeps the NUL inside the data.
        QCOMPARE(file.write(QByteArray("cat\n\0dog\n", 9)), 9);
    } else if (kind.contains(QLatin1String("UTF-16"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = kind.startsWith(QLatin1String("odd"))
                                     ? QByteArray("\xFF\xFEo\0w\0l", 7)
                                     : QByteArray("\xFF\xFEo\0\0\0l\0", 8);
        QCOMPARE(file.write(bytes), bytes.size());
    } else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("cat"), 3);
        // Growing the file fills it with zero bytes, so it would also fail as not text. Expecting
        // TooLarge shows that the size bound is checked before the content.
        QVERIFY(file.resize(TextFile::DefaultMaxBytes + 1)); // sparse: costs no disk space
    }

    const TextFile::ReadResult read = TextFile::read(path);
    QCOMPARE(read.status, status);
    // Whatever the status, a refusal carries a message and never any lines.
    QVERIFY(!read.error.isEmpty());
    QVERIFY(read.lines.isEmpty());
}

void tst_TextFile::sizeBoundIsTheCallersToChoose_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<TextFile::Status>("status");

    // The bound is inclusive: exactly 1000 bytes is read, and 1001 is refused.
    QTest::newRow("at the bound") << 1000 << TextFile::Status::Ok;
    QTest::newRow("one byte over") << 1001 << TextFile::Status::TooLarge;
}

void tst_TextFile::sizeBoundIsTheCallersToChoose()
{
    QFETCH(int, size);
    QFETCH(TextFile::Status, status);

    const QString path = m_dir.filePath(QStringLiteral("bounded.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(QByteArray(size, 'a')), size);
    file.close();

    const TextFile::ReadResult read = TextFile::read(path, 1000);
    QCOMPARE(read.status, status);
    // With no line end in the file, a successful read gives one line of 1000 letters.
    QCOMPARE(read.lines.size(), status == TextFile::Status::Ok ? 1 : 0);
}

void tst_TextFile::writeReplacesTheWholeFile()
{
    // The folders "sub" and "folder" do not exist yet, so the write has to create them.
    const QString path = m_dir.filePath(QStringLiteral("sub/folder/words.txt"));
    QVERIFY(TextFile::write(path, {QStringLiteral("cat"), QStringLiteral("Dog"),
                                   QStringLiteral("cat"), QStringLiteral(" sp ace")}));
    QVERIFY(TextFile::write(path, {QStringLiteral("café")}));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The second write left nothing of the first, longer content. "café" is stored as UTF-8 and
    // followed by one LF.
    QCOMPARE(file.readAll(), QByteArray("caf\xC3\xA9\n"));

    // An empty list writes zero bytes, not a lone line end.
    QVERIFY(TextFile::write(path, {}));
    QCOMPARE(QFileInfo(path).size(), 0);
}

void tst_TextFile::failedWriteKeepsTheOldFile()
{
    // A folder stands where the file's folder should be: nothing can be written there.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The blocker is a regular file, so no folder can be made at the path beneath it.
    file.write("old\n");
    file.close();

    QString error;
    QVERIFY(
        !TextFile::write(blocker + QStringLiteral("/words.txt"), {QStringLiteral("x")}, &error));
    QVERIFY(!error.isEmpty());
    // The same QFile is reopened for reading to show the old four bytes are still there.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old\n"));
}

void tst_TextFile::linksRefusedWhenAsked()
{
    const QString target = m_dir.filePath(QStringLiteral("target.txt"));
    const QString link = m_dir.filePath(QStringLiteral("link.txt"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("owl\n"), 4);
    file.close();
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
             0);

    // Refusing links is asked for explicitly, with the default size bound and every line.
    const TextFile::ReadResult refused = TextFile::read(
        link, TextFile::DefaultMaxBytes, TextFile::Lines::All, TextFile::Links::Refuse);
    QCOMPARE(refused.status, TextFile::Status::NotAFile);
    // The message is exactly TextFile::linkRefused(), so callers can tell this refusal apart from
    // others.
    QCOMPARE(refused.error, TextFile::linkRefused());
    QVERIFY(refused.lines.isEmpty());
    // With the default link setting, the same link is followed to its target.
    QCOMPARE(TextFile::read(link).lines, QStringList{QStringLiteral("owl")});

    QString error;
    // Writing with links refused fails too. The link stays a link and the target keeps its
    // content.
    QVERIFY(!TextFile::write(link, {QStringLiteral("yak")}, &error, TextFile::Links::Refuse));
    QCOMPARE(error, TextFile::linkRefused());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(TextFile::read(target).lines, QStringList{QStringLiteral("owl")});
}

QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
