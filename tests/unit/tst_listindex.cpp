// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/listindex.h"

#include "core/io/textfile.h"

#include <QTest>

// Data-driven tests of ListIndex: each *_data slot adds rows, and the slot of the same name
// fetches each row and checks it against ListIndex's parsing, writing, file-name and name-tidying
// functions.
class tst_ListIndex : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void writtenIndexReadsBack();
    void fileNames_data();
    void fileNames();
    void tidyName_data();
    void tidyName();
};

namespace {

// Every valid row starts with this exact line, and a different trailing number is refused.
const QByteArray Header = "vorbly word lists 1\n";
// The dictionary's own record, with tab-separated fields: record kind, file name, language, name.
// Rows show it must be the first list record.
const QByteArray First = "list\tvorblydictionary.txt\ten-US\tMy words\n";

ListIndex::Entry entry(const char *name, const char *file, const char *language)
{
    // Builds an Entry in the order name, file, language. The name is decoded as UTF-8 because it
    // may hold accented letters.
    return {QString::fromUtf8(name), QLatin1String(file), QLatin1String(language)};
}

} // namespace

void tst_ListIndex::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<ListIndex::Entry>>("entries");
    // The current column is an index into entries. For example, 2 picks the third list.
    QTest::addColumn<int>("current");

    const ListIndex::Entry mine = entry("My words", "vorblydictionary.txt", "en-US");
    const ListIndex::Entry animals = entry("Animaux (français)", "vorblylist-2.txt", "fr");
    const ListIndex::Entry week = entry("Week 12", "vorblylist-7.txt", "en-GB");
    // The literal is split after the UTF-8 bytes because a hex escape takes every hex digit that
    // follows, and "a" is one.
    const QByteArray two = "list\tvorblylist-2.txt\tfr\tAnimaux (fran\xc3\xa7"
                           "ais)\n";
    const QByteArray seven = "list\tvorblylist-7.txt\ten-GB\tWeek 12\n";

    // The current record can come before the list records. Here it names vorblylist-7.txt, the
    // third entry, so current is 2.
    QTest::newRow("three lists, the third in use")
        << Header + "current\tvorblylist-7.txt\n" + First + two + seven << true
        << QList{mine, animals, week} << 2;
    // With no current record, the first list, the dictionary, is current.
    QTest::newRow("no current line: the first")
        << Header + First + two << true << QList{mine, animals} << 0;
    // Every LF becomes CRLF, including the blank line at the end, and the file still parses to the
    // same lists.
    QTest::newRow("CRLF and a trailing empty line")
        << QByteArray(Header + First + two + "\n").replace("\n", "\r\n") << true
        << QList{mine, animals} << 0;
    // The name field is free text, so slashes in it are kept as they are. A slash in the file
    // field is refused (see "a path as file").
    QTest::newRow("a name with slashes is only a name")
        << Header + First + "list\tvorblylist-3.txt\tde\t../../etc/passwd\n"
        << true << QList{mine, entry("../../etc/passwd", "vorblylist-3.txt", "de")} << 0;

    const QList<ListIndex::Entry> none;
    // For invalid rows, entries and current are never compared, because parse() checks them only
    // when a value came back.
    QTest::newRow("empty file") << QByteArray() << false << none << 0;
    QTest::newRow("unknown header") << "vorbly word lists 2\n" + First << false << none << 0;
    QTest::newRow("header only") << Header << false << none << 0;
    // The dictionary must come first, so the same two records in the other order are refused.
    QTest::newRow("first list not the dictionary") << Header + two + First << false << none << 0;
    QTest::newRow("dictionary twice") << Header + First + First << false << none << 0;
    QTest::newRow("file named twice") << Header + First + two + two << false << none << 0;
    QTest::newRow("a path as file") << Header + First + "list\t../vorblylist-2.txt\tfr\tx\n"
                                    << false << none << 0;
    // Only file names that listNumber accepts may appear, so "notes.txt" and a zero-padded number
    // are both refused.
    QTest::newRow("a file the program would not make")
        << Header + First + "list\tnotes.txt\tfr\tNotes\n"
        << false << none << 0;
    QTest::newRow("number with a leading zero")
        << Header + First + "list\tvorblylist-02.txt\tfr\tx\n"
        << false << none << 0;
    QTest::newRow("unknown language") << Header + First + "list\tvorblylist-2.txt\tpl\tx\n"
                                      << false << none << 0;
    QTest::newRow("empty name") << Header + First + "list\tvorblylist-2.txt\tfr\t\n"
                                << false << none << 0;
    // A tab in the name makes a fifth field, and the record is refused.
    QTest::newRow("name with a tab") << Header + First + "list\tvorblylist-2.txt\tfr\ta\tb\n"
                                     << false << none << 0;
    QTest::newRow("name with surrounding spaces")
        << Header + First + "list\tvorblylist-2.txt\tfr\t x \n"
        << false << none << 0;
    // The current record must name a file that a list record also names.
    QTest::newRow("current not listed")
        << Header + "current\tvorblylist-9.txt\n" + First << false << none << 0;
    QTest::newRow("two current lines")
        << Header + "current\tvorblydictionary.txt\ncurrent\tvorblydictionary.txt\n" + First
        << false << none << 0;
    QTest::newRow("unknown record") << Header + First + "colour\tred\n" << false << none << 0;
    // A record cut off after its language field, with no name and no line end, makes the whole
    // file invalid.
    QTest::newRow("cut short in a record")
        << Header + First + "list\tvorblylist-2.txt\tfr" << false << none << 0;
}

void tst_ListIndex::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(QList<ListIndex::Entry>, entries);
    QFETCH(int, current);

    // parse returns std::nullopt for any invalid input rather than a partial index.
    const std::optional<ListIndex::Index> index = ListIndex::parse(bytes);
    QCOMPARE(index.has_value(), valid);
    if (index) {
        QCOMPARE(index->entries, entries);
        QCOMPARE(index->current, current);
    }
}

void tst_ListIndex::writtenIndexReadsBack()
{
    // Round trip: format to text, encode with TextFile, then parse back. The whole Index must
    // compare equal, so every entry and the current choice must survive.
    ListIndex::Index index = ListIndex::firstOnly();
    index.entries.append(entry("Week 12", "vorblylist-2.txt", "nl"));
    // Split for the same reason as in parse_data: "e" is a hex digit and would otherwise be read
    // as part of the escape.
    index.entries.append(entry("Stra\xc3\x9f"
                               "en",
                               "vorblylist-10.txt", "de"));
    index.current = 2;
    QCOMPARE(ListIndex::parse(TextFile::encode(ListIndex::format(index))), index);
}

void tst_ListIndex::fileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("number");

    // The dictionary's file counts as number 1. That is why vorblylist-1.txt gets 0, the value for
    // "not a list file".
    QTest::newRow("dictionary") << "vorblydictionary.txt" << 1;
    QTest::newRow("second") << "vorblylist-2.txt" << 2;
    QTest::newRow("large") << "vorblylist-123.txt" << 123;
    QTest::newRow("one is the dictionary's") << "vorblylist-1.txt" << 0;
    QTest::newRow("zero") << "vorblylist-0.txt" << 0;
    QTest::newRow("leading zero") << "vorblylist-07.txt" << 0;
    QTest::newRow("sign") << "vorblylist-+7.txt" << 0;
    QTest::newRow("no digits") << "vorblylist-.txt" << 0;
    // Only ASCII digits count. An Arabic-Indic digit gives 0.
    QTest::newRow("other digits") << QString::fromUtf16(u"vorblylist-\u0663.txt") << 0;
    // MaxListNumber equals the nine-digit number here, and ten or more digits give 0.
    QTest::newRow("the highest number") << "vorblylist-999999999.txt" << ListIndex::MaxListNumber;
    QTest::newRow("ten digits") << "vorblylist-1234567890.txt" << 0;
    QTest::newRow("too long") << "vorblylist-12345678901.txt" << 0;
    QTest::newRow("a file kept aside") << "vorblylist-2.txt.20261213-140000.bak" << 0;
    QTest::newRow("in a folder") << "sub/vorblylist-2.txt" << 0;
    QTest::newRow("other suffix") << "vorblylist-2.txt.bak" << 0;
}

void tst_ListIndex::fileNames()
{
    QFETCH(QString, fileName);
    QFETCH(int, number);

    // The three functions must agree: a positive number means a list file, and listFileName turns
    // that number back into the same name.
    QCOMPARE(ListIndex::listNumber(fileName), number);
    QCOMPARE(ListIndex::isListFileName(fileName), number > 0);
    if (number > 0)
        QCOMPARE(ListIndex::listFileName(number), fileName);
}

void tst_ListIndex::tidyName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tidy");

    QTest::newRow("as it is") << "French animals"
                              << "French animals";
    QTest::newRow("surrounding spaces") << "  Week 12 "
                                        << "Week 12";
    // Each tab or line break becomes one space.
    QTest::newRow("tab and line break") << "a\tb\nc"
                                        << "a b c";
    // U+2028 is treated as whitespace and becomes a space too.
    QTest::newRow("line separator") << QString::fromUtf16(u"a\u2028b") << "a b";
    // A name that is all whitespace tidies to an empty string.
    QTest::newRow("only spaces") << " \t "
                                 << "";
}

void tst_ListIndex::tidyName()
{
    QFETCH(QString, name);
    QFETCH(QString, tidy);

    QCOMPARE(ListIndex::tidyName(name), tidy);
}

QTEST_GUILESS_MAIN(tst_ListIndex)
#include "tst_listindex.moc"
