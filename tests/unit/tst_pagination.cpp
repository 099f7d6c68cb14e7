// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/help/helptext.h"
#include "core/help/pagination.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Fake metrics: every UTF-16 code unit is 6 points wide, a line is 12 points high, so the
// printed block of 492 x 672 holds 82 characters by 56 lines.
constexpr qreal CharWidth = 6;
constexpr qreal LineHeight = 12;
const Pagination::Block PrintBlock{492, 672};

// Width measure handed to wrap() and paginate(): it counts UTF-16 code units, so a character
// outside the Basic Multilingual Plane is two units and measures 12 points.
qreal fakeAdvance(const QString &text)
{
    return CharWidth * text.size();
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines.join(u'\r');
}

// Flattens the pages in order, so tests can look at the printed lines without caring where the
// page breaks fall.
QStringList allLines(const QList<QStringList> &pages)
{
    QStringList lines;
    for (const QStringList &page : pages)
        lines += page;
    return lines;
}

// Reduces each page to its line count, so a whole split compares as a short list such as {56, 1}.
QList<int> pageSizes(const QList<QStringList> &pages)
{
    QList<int> sizes;
    for (const QStringList &page : pages)
        sizes.append(int(page.size()));
    return sizes;
}

} // namespace

class tst_Pagination : public QObject {
    Q_OBJECT

private slots:
    void wrap_data();
    void wrap();
    void pages_data();
    void pages();
    void hugeWordIsBrokenIntoFullLines();
    void helpTextWrapsWithinTheBlockAndKeepsEveryWord_data();
    void helpTextWrapsWithinTheBlockAndKeepsEveryWord();
};

void tst_Pagination::wrap_data()
{
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty paragraph is one empty line") << "" << 492.0 << QStringList{""};
    QTest::newRow("only spaces") << "     " << 492.0 << QStringList{""};
    // "aaaa bbbb" is 9 units, 9 × 6 = 54 points, so a width of 54 fits; the next row's 53 forces
    // the break, which shows that a line whose width equals the limit still fits.
    QTest::newRow("fits exactly") << "aaaa bbbb" << 54.0 << QStringList{"aaaa bbbb"};
    QTest::newRow("one point short breaks at the space")
        << "aaaa bbbb" << 53.0 << QStringList{"aaaa", "bbbb"};
    QTest::newRow("two spaces kept inside a line")
        << "One.  Two." << 492.0 << QStringList{"One.  Two."};
    QTest::newRow("spaces at a break are dropped")
        << "aaaa   bbbb" << 30.0 << QStringList{"aaaa", "bbbb"};
    QTest::newRow("indent of a list line kept")
        << "    a.  Easy - Uses only" << 492.0 << QStringList{"    a.  Easy - Uses only"};
    QTest::newRow("trailing spaces dropped") << "abc   " << 492.0 << QStringList{"abc"};
    // At 60 points a line holds 10 characters: "ab" stays alone, and the 25-character word starts
    // a new line and is cut into 10, 10 and 5.
    QTest::newRow("word wider than the line after a short word")
        << "ab xxxxxxxxxxxxxxxxxxxxxxxxx" << 60.0
        << QStringList{"ab", "xxxxxxxxxx", "xxxxxxxxxx", "xxxxx"};
    // Three points is half a character, yet each line still takes one character instead of looping
    // without output.
    QTest::newRow("width below one character still makes progress")
        << "abc" << 3.0 << QStringList{"a", "b", "c"};
    // Each 4-byte UTF-8 character becomes two UTF-16 units, 12 points; at 18 points one fits but
    // two (24) do not, and a cut after 18 / 6 = 3 units would fall inside the second pair.
    QTest::newRow("surrogate pairs are not split")
        << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80") << 18.0
        << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xF0\x9F\x98\x80"),
                       QString::fromUtf8("\xF0\x9F\x98\x80")};
}

void tst_Pagination::wrap()
{
    QFETCH(QString, paragraph);
    QFETCH(qreal, width);
    QFETCH(QStringList, lines);
    QCOMPARE(Pagination::wrap(paragraph, width, fakeAdvance), lines);
}

void tst_Pagination::pages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("lineHeight");
    QTest::addColumn<QList<int>>("linesPerPage");

    // Empty text still yields one page, with no lines on it, rather than no pages at all.
    QTest::newRow("empty text prints one page") << "" << LineHeight << QList<int>{0};
    // Blank lines with nothing after them are dropped, so this gives the same single empty page as
    // empty text.
    QTest::newRow("blank lines only") << "\r\r\r" << LineHeight << QList<int>{0};
    QTest::newRow("one line") << "word" << LineHeight << QList<int>{1};
    QTest::newRow("exactly one block") << numberedLines(56) << LineHeight << QList<int>{56};
    QTest::newRow("57 lines") << numberedLines(57) << LineHeight << QList<int>{56, 1};
    QTest::newRow("exactly two blocks, no third")
        << numberedLines(112) << LineHeight << QList<int>{56, 56};
    QTest::newRow("closing carriage return starts no line")
        << numberedLines(56) + "\r" << LineHeight << QList<int>{56};
    QTest::newRow("blank lines at the end make no page")
        << numberedLines(56) + "\r\r\r" << LineHeight << QList<int>{56};
    // "a\r\r\rb" is four paragraphs, and the two blank ones between the words stay as empty lines.
    QTest::newRow("blank lines inside are kept") << "a\r\r\rb" << LineHeight << QList<int>{4};
    // A single word of 82 × 56 = 4592 units fills exactly 56 lines of 82; " y" puts "y" on a 57th
    // line, which opens a second page.
    QTest::newRow("a wrapped paragraph fills the block")
        << QString(82 * 56, u'x') + " y" << LineHeight << QList<int>{56, 1};
    // A 700-point line is taller than the 672-point block, yet each line still gets a page of its
    // own instead of none.
    QTest::newRow("line taller than the block gets a page each")
        << "a\rb\rc" << 700.0 << QList<int>{1, 1, 1};
    // A line height of zero sets no limit on lines per page, so all 100 lines share one page.
    QTest::newRow("no line height puts everything on one page")
        << numberedLines(100) << 0.0 << QList<int>{100};
}

void tst_Pagination::pages()
{
    QFETCH(QString, text);
    QFETCH(qreal, lineHeight);
    QFETCH(QList<int>, linesPerPage);
    const QList<QStringList> pages =
        Pagination::paginate(text, PrintBlock, lineHeight, fakeAdvance);
    QCOMPARE(pageSizes(pages), linesPerPage);
    // Only the numberedLines() rows have lines whose text is known in advance, so only those rows
    // check the order.
    if (text.startsWith(QLatin1String("line 1"))) {
        // Lines keep their order across the page break.
        const QStringList all = allLines(pages);
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i), QStringLiteral("line %1").arg(i + 1));
    }
}

void tst_Pagination::hugeWordIsBrokenIntoFullLines()
{
    const QString word(100000, u'w');
    int measured = 0;
    // The measure is wrapped in a counting lambda so the test can bound how often paginate()
    // measures text.
    const QList<QStringList> pages = Pagination::paginate(
        "start " + word + " end", PrintBlock, LineHeight, [&measured](const QString &text) {
            ++measured;
            return fakeAdvance(text);
        });

    const QStringList lines = allLines(pages);
    QCOMPARE(lines.first(), QStringLiteral("start"));
    // The word's last piece goes on with the words after it.
    const QStringList pieces = lines.mid(1);
    // 100000 = 82 × 1219 + 42, so there are 1219 full pieces; the last 42 w's share a line with "
    // end", which makes 46 units, and joining the pieces without a separator rebuilds the word and
    // its tail.
    QCOMPARE(pieces.join(QString()), word + " end");
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        QCOMPARE(pieces.at(i).size(), 82);
    // A ceiling division: 1 + 1219 + 1 = 1221 lines need (1221 + 55) / 56 = 22 pages.
    QCOMPARE(pages.size(), (lines.size() + 55) / 56);
    // Each line costs a handful of measurements, not one per character.
    QVERIFY2(measured < 40 * lines.size(), qPrintable(QString::number(measured)));
}

void tst_Pagination::helpTextWrapsWithinTheBlockAndKeepsEveryWord_data()
{
    QTest::addColumn<QString>("language");
    // One data row for each language that HelpText::languages() returns.
    for (const QString &language : HelpText::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Pagination::helpTextWrapsWithinTheBlockAndKeepsEveryWord()
{
    QFETCH(QString, language);
    const QString text = HelpText::stored(language);
    // A 30-character line, 180 points, narrow enough to force many breaks in every help text.
    const qreal narrow = 30 * CharWidth;
    QStringList printed;
    for (const QString &paragraph : text.split(u'\r')) {
        const QStringList lines = Pagination::wrap(paragraph, narrow, fakeAdvance);
        for (const QString &line : lines)
            QVERIFY2(fakeAdvance(line) <= narrow, qPrintable(line));
        printed += lines;
    }
    const QRegularExpression spaces(QStringLiteral(" +"));
    // The words of the printed lines, split at spaces, must equal the stored text's words split at
    // spaces and carriage returns, so wrapping drops, splits and merges no words.
    QCOMPARE(printed.join(u' ').split(spaces, Qt::SkipEmptyParts),
             text.split(QRegularExpression(QStringLiteral("[ \r]+")), Qt::SkipEmptyParts));
}

QTEST_GUILESS_MAIN(tst_Pagination)
#include "tst_pagination.moc"
