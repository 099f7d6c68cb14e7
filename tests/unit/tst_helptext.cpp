// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/help/helptext.h"

#include <QRegularExpression>
#include <QTest>

class tst_HelpText : public QObject {
    Q_OBJECT

private slots:
    void paragraphsWithCarriageReturns();
    void quotedSentences_data();
    void quotedSentences();
    void listsAreIndentedAndLettered();
    void sentencesAreSeparatedByTwoSpaces();
    void displayConversion_data();
    void displayConversion();
};

void tst_HelpText::paragraphsWithCarriageReturns()
{
    const QString text = HelpText::stored();
    QVERIFY(!text.contains(u'\n'));
    QVERIFY(!text.contains(QLatin1String("\r\r\r")));
    QVERIFY(!text.startsWith(u'\r'));
    QVERIFY(!text.endsWith(u'\r'));
    const QStringList paragraphs = text.split(QLatin1String("\r\r"));
    QCOMPARE(paragraphs.size(), 14);
    QVERIFY(paragraphs.at(0).startsWith(QLatin1String("Vorbly was developed")));
    QVERIFY(paragraphs.at(2).startsWith(QLatin1String("There are five levels")));
    QVERIFY(paragraphs.at(5).startsWith(QLatin1String("Three keyboard shortcuts")));
    QVERIFY(paragraphs.at(6).startsWith(QLatin1String("Vorbly keeps a record")));
    QVERIFY(paragraphs.at(7).startsWith(QLatin1String("Choose Progress")));
    QVERIFY(paragraphs.at(8).startsWith(QLatin1String("Several learners")));
    QVERIFY(paragraphs.at(9).startsWith(QLatin1String("Choose Practice Missed Words")));
    QVERIFY(paragraphs.at(10).startsWith(QLatin1String("Words are easier to follow")));
    QVERIFY(paragraphs.at(11).startsWith(QLatin1String("Choose Say It Slowly")));
    QVERIFY(paragraphs.at(12).startsWith(QLatin1String("Vorbly's default word set")));
    QVERIFY(paragraphs.at(13).startsWith(QLatin1String("The difficulty level")));
}

void tst_HelpText::quotedSentences_data()
{
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("purpose")
        << 0 << "Vorbly was developed to help you practice your spelling abilities.";
    QTest::newRow("dictionary size") << 1 << "of over 47,000 words";
    QTest::newRow("word file suffix") << 1 << "\".txt\"";
    QTest::newRow("levels") << 2
                            << "There are five levels of difficulty:\r"
                               "    a.  Easy - Uses only words with three letters\r"
                               "    b.  Medium - Uses words with four to six letters\r"
                               "    c.  Hard - Uses words with seven to ten letters\r"
                               "    d.  Hardest - Uses words with more than ten letters\r"
                               "    e.  Mixed - Uses all dictionary words";
    QTest::newRow("button names") << 3 << "\"Get New Word\"";
    QTest::newRow("shown word") << 3 << "word disappears after three seconds";
    QTest::newRow("applause off") << 4 << "\"Correct\"";
    QTest::newRow("shortcuts") << 5
                               << "Three keyboard shortcuts are provided:\r"
                                  "    a.  Command-N for New Word\r"
                                  "    b.  Command-A for Say it Again\r"
                                  "    c.  Command-S for Show Word";
    QTest::newRow("what is kept") << 6 << "Vorbly keeps a record of every word you finish";
    QTest::newRow("progress") << 7 << "(Command-R)";
    QTest::newRow("export") << 7 << "\"Export...\"";
    QTest::newRow("learners") << 8 << "Each learner has a record of their own";
    QTest::newRow("practice") << 9 << "(Command-M)";
    // Voices a user of this program can really pick, and how.
    QTest::newRow("voice slt") << 10 << "VORBLY_SPEECH_VOICE=slt";
    QTest::newRow("voice kal16") << 10 << "VORBLY_SPEECH_VOICE=kal16";
    QTest::newRow("engine") << 10 << "VORBLY_SPEECH_ENGINE=flite";
    QTest::newRow("rate in the program") << 10 << "Choose Preferences in the Edit menu";
    QTest::newRow("variables win") << 10 << "these environment variables win";
    QTest::newRow("say it slowly") << 11 << "Say It Slowly in the Shortcuts menu (Command-L)";
    QTest::newRow("lists and languages") << 12 << "several word lists, each in a language of its own";
    QTest::newRow("saved") << 13
                           << "The difficulty level, the applause setting (on/off) and the "
                              "Dictionary Word set are saved between sessions.";
}

void tst_HelpText::quotedSentences()
{
    QFETCH(int, paragraph);
    QFETCH(QString, sentence);
    const QStringList paragraphs = HelpText::stored().split(QLatin1String("\r\r"));
    QVERIFY2(paragraphs.value(paragraph).contains(sentence), qPrintable(sentence));
}

void tst_HelpText::listsAreIndentedAndLettered()
{
    const QRegularExpression item(QStringLiteral("^    ([a-e])\\.  \\S"));
    int lists = 0;
    for (const QString &paragraph : HelpText::stored().split(QLatin1String("\r\r"))) {
        const QStringList lines = paragraph.split(u'\r');
        if (lines.size() == 1)
            continue;
        ++lists;
        QVERIFY(lines.first().endsWith(u':'));
        for (int i = 1; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = item.match(lines.at(i));
            QVERIFY2(match.hasMatch(), qPrintable(lines.at(i)));
            QCOMPARE(match.captured(1), QString(QChar(u'a' + (i - 1))));
        }
    }
    QCOMPARE(lists, 2);
}

void tst_HelpText::sentencesAreSeparatedByTwoSpaces()
{
    const QString text = HelpText::stored();
    const QRegularExpression oneSpace(QStringLiteral("[.!?:] [A-Z]"));
    QVERIFY2(!oneSpace.match(text).hasMatch(), qPrintable(oneSpace.match(text).captured()));
    const QRegularExpression threeSpaces(QStringLiteral("\\S   +"));
    QVERIFY(!threeSpaces.match(text).hasMatch());
}

void tst_HelpText::displayConversion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("back");

    QTest::newRow("CR") << "a\r\rb"
                        << "a\n\nb"
                        << "a\r\rb";
    QTest::newRow("CRLF") << "a\r\nb"
                          << "a\nb"
                          << "a\rb";
    QTest::newRow("no breaks") << "a b"
                               << "a b"
                               << "a b";
    QTest::newRow("help text") << HelpText::stored()
                               << QString(HelpText::stored()).replace(u'\r', u'\n')
                               << HelpText::stored();
}

void tst_HelpText::displayConversion()
{
    QFETCH(QString, stored);
    QFETCH(QString, display);
    QFETCH(QString, back);
    QCOMPARE(HelpText::toDisplay(stored), display);
    QCOMPARE(HelpText::fromDisplay(display), back);
}

QTEST_GUILESS_MAIN(tst_HelpText)
#include "tst_helptext.moc"
