// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/wordfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Checks of WordFiles on top of TextFile: how a dictionary read, an own-list read and an import
// keep, drop or count words, how sentences ride after a tab, and how written files look byte for
// byte.
class tst_WordFiles : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void reading_data();
    void reading();
    void whatAReadLeavesOut_data();
    void whatAReadLeavesOut();
    void fileOverTheBoundIsRefused();
    void ownListIsNeverReadThroughALink();
    void refusedFileGivesNoWords_data();
    void refusedFileGivesNoWords();
    void sentences_data();
    void sentences();

private:
    QString writeBytes(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

// Writes a fixture with Truncate. Any failure stops the whole run, so no later check can read a
// wrong file.
QString tst_WordFiles::writeBytes(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

// A marker text is returned on failure, so a comparison shows an unreadable file instead of
// passing on empty bytes.
static QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writing keeps words as given, with no removal of duplicates, no change of case and no trimming,
// and ends each word with LF. Reading the file back gives the same list.
void tst_WordFiles::roundTrip_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("duplicates, spaces and capitals")
        << QStringList{"cat", "dog", "cat", "  spaced ", "Cat", "CAT"}
        << QByteArray("cat\ndog\ncat\n  spaced \nCat\nCAT\n");
    // A word of three spaces survives both ways. It is not taken for the empty line that ends a
    // list.
    QTest::newRow("a word of three spaces")
        << QStringList{"   ", "owl"} << QByteArray("   \nowl\n");
    // Writing and readDictionary keep words below the minimum; only an import drops them.
    QTest::newRow("short words as they stand")
        << QStringList{"a", "at", "ant"} << QByteArray("a\nat\nant\n");
    QTest::newRow("accented letters in UTF-8")
        << QStringList{QStringLiteral("café"), QStringLiteral("naïve")}
        << QByteArray("caf\xC3\xA9\nna\xC3\xAFve\n");
    // An empty list gives a file of zero bytes, and that file reads back as an empty, successful
    // list.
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

// The same bytes go through readDictionary and importWordFile. "removed" counts the short words
// that only the import drops.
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
    // The first empty line ends the list, and words after it are never read.
    QTest::newRow("empty line ends the list")
        << QByteArray("cat\n\ndog\n") << QStringList{"cat"} << QStringList{"cat"} << 0;
    QTest::newRow("empty CRLF line ends the list")
        << QByteArray("cat\r\n\r\ndog\r\n") << QStringList{"cat"} << QStringList{"cat"} << 0;
    // A file starting with an empty line gives no words but still reads successfully.
    QTest::newRow("first line empty")
        << QByteArray("\ncat\n") << QStringList() << QStringList() << 0;
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList() << 0;
    // "at" and "a" are below the minimum: the import keeps 2 words and reports 2 removed, while
    // the dictionary keeps all 4.
    QTest::newRow("short words: kept in the dictionary, dropped on import")
        << QByteArray("cat\nat\ndog\na\n") << QStringList{"cat", "at", "dog", "a"} << catDog << 2;
    QTest::newRow("short word after the empty line is never read")
        << QByteArray("cat\n\nat\n") << QStringList{"cat"} << QStringList{"cat"} << 0;
    // " a" is two characters and is dropped, while "   " has three and is kept, so removed is 1.
    QTest::newRow("spaces count as characters")
        << QByteArray("  x\n   \n a\nab \n") << QStringList{"  x", "   ", " a", "ab "}
        << QStringList{"  x", "   ", "ab "} << 1;
    // Reading keeps duplicates and capitals; nothing is merged.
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

    // A dictionary read never drops short words, so its removed count stays 0 in every row.
    const WordFiles::Loaded asDictionary = WordFiles::readDictionary(path);
    QVERIFY(asDictionary.ok());
    QCOMPARE(asDictionary.words, dictionary);
    QCOMPARE(asDictionary.removed, 0);

    const WordFiles::Loaded asImport = WordFiles::importWordFile(path);
    QVERIFY(asImport.ok());
    QCOMPARE(asImport.words, imported);
    QCOMPARE(asImport.removed, removed);
}

// Records what was left out: tooLong counts skipped long lines, cut says whether words after an
// empty line were ignored, and encoding says how the file was decoded.
void tst_WordFiles::whatAReadLeavesOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("tooLong");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<TextFile::Encoding>("encoding");

    const QByteArray longest(WordFiles::MaximumLength, 'x');
    QTest::newRow("all read") << QByteArray("owl\nyak\n") << QStringList{"owl", "yak"} << 0 << false
                              << TextFile::Encoding::Utf8;
    // Empty lines at the very end, a CRLF one included, do not count as a cut because no word
    // follows them.
    QTest::newRow("empty lines at the end only") << QByteArray("owl\n\n\r\n") << QStringList{"owl"}
                                                 << 0 << false << TextFile::Encoding::Utf8;
    QTest::newRow("words after an empty line") << QByteArray("owl\n\nyak\n") << QStringList{"owl"}
                                               << 0 << true << TextFile::Encoding::Utf8;
    // A word of exactly MaximumLength letters is kept. One letter more is counted in tooLong and
    // skipped, and reading goes on to "owl".
    QTest::newRow("the longest word kept, a longer one left out")
        << QByteArray(longest + "\n" + longest + "y\nowl")
        << QStringList{QString::fromLatin1(longest), "owl"} << 1 << false
        << TextFile::Encoding::Utf8;
    // A single line of a mebibyte is one too-long word. The read still succeeds, but with no
    // words.
    QTest::newRow("one line of a megabyte")
        << QByteArray(1024 * 1024, 'x') << QStringList() << 1 << false << TextFile::Encoding::Utf8;
    QTest::newRow("a Latin-1 line")
        << QByteArray("caf\xE9\n") << QStringList{QStringLiteral("café")} << 0 << false
        << TextFile::Encoding::Latin1;
    // Eight bytes: the mark and three code units for "owl".
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEo\0w\0l\0", 8) << QStringList{"owl"} << 0
                            << false << TextFile::Encoding::Utf16;
}

void tst_WordFiles::whatAReadLeavesOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(int, tooLong);
    QFETCH(bool, cut);
    QFETCH(TextFile::Encoding, encoding);

    const QString path = writeBytes(QStringLiteral("words.txt"), bytes);
    // All three readers must agree on these counts. readWordList is called with a second argument
    // as well.
    for (const WordFiles::Loaded &loaded :
         {WordFiles::readDictionary(path), WordFiles::readWordList(path, QStringLiteral("en-US")),
          WordFiles::importWordFile(path)}) {
        QVERIFY(loaded.ok());
        QCOMPARE(loaded.words, words);
        QCOMPARE(loaded.tooLong, tooLong);
        QCOMPARE(loaded.cut, cut);
        QCOMPARE(loaded.encoding, encoding);
        // partial() is true whenever something was skipped or cut, and also when the file was not
        // UTF-8, even with every word kept.
        QCOMPARE(loaded.partial(), tooLong > 0 || cut || encoding != TextFile::Encoding::Utf8);
    }
}

void tst_WordFiles::fileOverTheBoundIsRefused()
{
    const QString path = writeBytes(QStringLiteral("huge.txt"), "owl\n");
    QFile file(path);
    // One byte over MaxFileBytes, so the import is refused before reading.
    QVERIFY(file.resize(WordFiles::MaxFileBytes + 1)); // sparse: costs no disk space
    const WordFiles::Loaded loaded = WordFiles::importWordFile(path);
    QCOMPARE(loaded.status, TextFile::Status::TooLarge);
    QVERIFY(loaded.words.isEmpty());
    // The message states the bound to the learner in megabytes.
    QVERIFY2(loaded.error.contains(QStringLiteral("32 MB")), qPrintable(loaded.error));
}

void tst_WordFiles::ownListIsNeverReadThroughALink()
{
    const QString target = writeBytes(QStringLiteral("target.txt"), "owl\n");
    // The link is given a name like the program's own list file.
    const QString link = m_dir.filePath(QStringLiteral("vorblylist-2.txt"));
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
             0);
    // Reading the own list refuses a link even though its target is a readable word file.
    const WordFiles::Loaded own = WordFiles::readWordList(link, QStringLiteral("en-US"));
    QCOMPARE(own.status, TextFile::Status::NotAFile);
    QVERIFY(own.words.isEmpty());
    QString error;
    // Writing the own list through the link fails too, and the target keeps its four bytes.
    QVERIFY(!WordFiles::writeList(link, {QStringLiteral("yak")}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(target), QByteArray("owl\n"));
    // A file the learner chose is theirs to lead anywhere.
    QCOMPARE(WordFiles::importWordFile(link).words, QStringList{QStringLiteral("owl")});
}

// Which files are refused is the file reader's to decide (tst_TextFile); here, that both
// readers pass a refusal on and keep no words.
void tst_WordFiles::refusedFileGivesNoWords_data()
{
    // One row per status: a path that does not exist, and a file with a NUL.
    QTest::addColumn<QString>("name");
    QTest::addColumn<TextFile::Status>("status");

    QTest::newRow("missing") << "missing" << TextFile::Status::Missing;
    QTest::newRow("NUL bytes") << "binary" << TextFile::Status::NotText;
}

void tst_WordFiles::refusedFileGivesNoWords()
{
    QFETCH(QString, name);
    QFETCH(TextFile::Status, status);

    // Only the binary row creates a file. The missing row uses a path that is never written.
    const QString path = name == QLatin1String("binary")
                             ? writeBytes(name, QByteArray("cat\n\0dog\n", 9))
                             : m_dir.filePath(name);
    // Each reader must report the file reader's status, fail ok(), keep no words and give a
    // message.
    for (const WordFiles::Loaded &loaded :
         {WordFiles::readDictionary(path), WordFiles::importWordFile(path)}) {
        QCOMPARE(loaded.status, status);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.words.isEmpty());
        QVERIFY(!loaded.error.isEmpty());
    }
}

// Each line may hold a word, a tab and a sentence. sentences maps each word to its sentence, and
// writing rebuilds the lines from words and map.
void tst_WordFiles::sentences_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sentences"); // "word=sentence"
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("old format") << QByteArray("cat\ndog\n") << QStringList{"cat", "dog"}
                                << QStringList{} << QByteArray("cat\ndog\n");
    // The text before the tab is the word and the text after it is the sentence. A line without a
    // tab is a word alone.
    QTest::newRow("a sentence after a tab")
        << QByteArray("their\tThey packed their bags.\nthere\n") << QStringList{"their", "there"}
        << QStringList{"their=They packed their bags."}
        << QByteArray("their\tThey packed their bags.\nthere\n");
    // Only the first tab splits the line; later tabs stay inside the sentence.
    QTest::newRow("only the first tab splits")
        << QByteArray("cat\tA cat\tsat.\n") << QStringList{"cat"} << QStringList{"cat=A cat\tsat."}
        << QByteArray("cat\tA cat\tsat.\n");
    // A sentence of spaces only is dropped, so the word is written alone. CRLF is read, but LF is
    // written.
    QTest::newRow("an empty sentence is none")
        << QByteArray("cat\t  \r\ndog\r\n") << QStringList{"cat", "dog"} << QStringList{}
        << QByteArray("cat\ndog\n");
    // The word keeps its spaces while the sentence is trimmed, so " The cat sat. " is stored as
    // "The cat sat.".
    QTest::newRow("the word keeps its spaces")
        << QByteArray(" cat \t The cat sat. \n") << QStringList{" cat "}
        << QStringList{" cat =The cat sat."} << QByteArray(" cat \tThe cat sat.\n");
    // A tab in the first place leaves no word before it, so the whole line, tab included, is the
    // word and there is no sentence.
    QTest::newRow("no word before the tab")
        << QByteArray("\tcat\n") << QStringList{"\tcat"} << QStringList{} << QByteArray("\tcat\n");
    // The map holds one sentence per word, so writing repeats it after every line of that word.
    QTest::newRow("a word twice shares its sentence")
        << QByteArray("cat\tThe cat sat.\ncat\n") << QStringList{"cat", "cat"}
        << QStringList{"cat=The cat sat."} << QByteArray("cat\tThe cat sat.\ncat\tThe cat sat.\n");
}

void tst_WordFiles::sentences()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(QStringList, sentences);
    QFETCH(QByteArray, written);

    const WordFiles::Loaded loaded = WordFiles::readDictionary(writeBytes("sentences.txt", bytes));
    QVERIFY(loaded.ok());
    QCOMPARE(loaded.words, words);
    QStringList found;
    // Entries are turned into "word=sentence" and sorted, so the comparison does not depend on the
    // map's order.
    for (auto it = loaded.sentences.cbegin(); it != loaded.sentences.cend(); ++it)
        found << it.key() + u'=' + it.value();
    found.sort();
    QCOMPARE(found, sentences);

    const QString path = m_dir.filePath(QStringLiteral("sentences-out.txt"));
    // WordFiles::lines joins each word with its sentence, and write stores the result.
    QVERIFY(WordFiles::write(path, WordFiles::lines(loaded.words, loaded.sentences)));
    QCOMPARE(fileBytes(path), written);
}

QTEST_GUILESS_MAIN(tst_WordFiles)
#include "tst_wordfiles.moc"
