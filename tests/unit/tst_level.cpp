// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/level.h"

#include "core/words/wordlist.h"
#include "scriptedrandom.h"

#include <QTest>

class tst_Level : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void bands_data();
    void bands();
    void lowering();
    void probe_data();
    void probe();
    void pickDrawsUntilTheBandFits();
    void pickGivesUpOnEmptyListsAndMissingBands_data();
    void pickGivesUpOnEmptyListsAndMissingBands();
    void pickFindsARareWordWithoutEndlessDrawing();
    void bandsCountTheCharactersSeen_data();
    void bandsCountTheCharactersSeen();
};

void tst_Level::names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level"); // -1: none

    // Names match case-insensitively but exactly, with no trimming; -1 stands for no level.
    QTest::newRow("Easy") << "Easy" << int(Level::Easy);
    QTest::newRow("lower case") << "medium" << int(Level::Medium);
    QTest::newRow("upper case") << "HARDEST" << int(Level::Hardest);
    QTest::newRow("Hard is not Hardest") << "Hard" << int(Level::Hard);
    QTest::newRow("Mixed") << "mixed" << int(Level::Mixed);
    QTest::newRow("leading space") << " Easy" << -1;
    QTest::newRow("trailing space") << "Easy " << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("other") << "Expert" << -1;
}

void tst_Level::names()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    const auto found = Levels::fromName(text);
    QCOMPARE(found ? int(*found) : -1, level);
    // A found level's name must parse back to that same level.
    if (found)
        QCOMPARE(Levels::fromName(Levels::name(*found)), found);
}

void tst_Level::bands_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("picked"); // lengths "New Word" accepts, of 0..14
    QTest::addColumn<int>("letterCount");   // -1: never probed

    // Bands: Easy 0-3, Medium 4-6, Hard 7-9, Hardest 10 and up. Mixed takes every length and has
    // no probe length.
    QTest::newRow("Easy") << int(Level::Easy) << QList<int>{0, 1, 2, 3} << 3;
    QTest::newRow("Medium") << int(Level::Medium) << QList<int>{4, 5, 6} << 4;
    QTest::newRow("Hard") << int(Level::Hard) << QList<int>{7, 8, 9} << 7;
    QTest::newRow("Hardest") << int(Level::Hardest) << QList<int>{10, 11, 12, 13, 14} << 11;
    QTest::newRow("Mixed") << int(Level::Mixed)
                           << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} << -1;
}

void tst_Level::bands()
{
    QFETCH(int, level);
    QFETCH(QList<int>, picked);
    QFETCH(int, letterCount);

    QList<int> accepted;
    for (int length = 0; length <= 14; ++length) {
        if (Levels::inPickBand(Level(level), length))
            accepted.append(length);
    }
    QCOMPARE(accepted, picked);
    QCOMPARE(Levels::letterCount(Level(level)).value_or(-1), letterCount);
}

void tst_Level::lowering()
{
    QCOMPARE(Levels::lower(Level::Hardest), Level::Hard);
    QCOMPARE(Levels::lower(Level::Hard), Level::Medium);
    QCOMPARE(Levels::lower(Level::Medium), Level::Easy);
    // Lowering goes down one step and stops at Easy.
    QCOMPARE(Levels::lower(Level::Easy), Level::Easy);
}

void tst_Level::probe_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("letterCount");
    QTest::addColumn<bool>("found");
    // draws is how many random numbers the probe used: one when the first word fits, ProbeCount
    // when none do, none at all for an empty list.
    QTest::addColumn<int>("draws");

    const QStringList tens(5, QStringLiteral("abcdefghij"));
    QTest::newRow("one five-letter word at Medium")
        << QStringList{QStringLiteral("horse")} << 4 << true << 1;
    QTest::newRow("ten letters are below Hardest's probe") << tens << 11 << false << ProbeCount;
    QTest::newRow("ten letters are above Hard's probe") << tens << 7 << false << ProbeCount;
    // The probe accepts letterCount to letterCount+2 letters: at 4 it takes five and six letters,
    // not seven.
    QTest::newRow("probe band is three lengths wide")
        << QStringList{QStringLiteral("abcdef")} << 4 << true << 1;
    QTest::newRow("seven is past Medium's band")
        << QStringList{QStringLiteral("abcdefg")} << 4 << false << ProbeCount;
    QTest::newRow("Easy's probe looks at 3 to 5")
        << QStringList{QStringLiteral("abcde")} << 3 << true << 1;
    QTest::newRow("empty list is never probed") << QStringList() << 3 << false << 0;
}

void tst_Level::probe()
{
    QFETCH(QStringList, words);
    QFETCH(int, letterCount);
    QFETCH(bool, found);
    QFETCH(int, draws);

    ScriptedRandom random;
    QCOMPARE(probeFindsWords(words, letterCount, random), found);
    QCOMPARE(random.calls, draws);
}

void tst_Level::pickDrawsUntilTheBandFits()
{
    const QStringList words{QStringLiteral("cat"), QStringLiteral("horse"),
                            QStringLiteral("elephant"), QStringLiteral("dog")};
    ScriptedRandom random;
    // Draws 1 (horse, 5 letters) and 2 (elephant, 8) miss Easy's 0-3; draw 0 (cat) fits, after
    // three draws.
    random.draws = {1, 2, 0, 3};
    int draws = 0;
    QCOMPARE(pickRow(words, Level::Easy, random, &draws), 0);
    QCOMPARE(draws, 3);

    random.draws = {2};
    // Mixed takes the first draw; draws is overwritten with 1, not added to.
    QCOMPARE(pickRow(words, Level::Mixed, random, &draws), 2);
    QCOMPARE(draws, 1);
}

void tst_Level::pickGivesUpOnEmptyListsAndMissingBands_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("level");

    QTest::newRow("empty list") << QStringList() << int(Level::Mixed);
    // Fifty words that never fit still lead to -1 rather than endless drawing.
    QTest::newRow("only ten-letter words at Easy")
        << QStringList(50, QStringLiteral("abcdefghij")) << int(Level::Easy);
    QTest::newRow("nothing long enough for Hardest")
        << QStringList{QStringLiteral("cat"), QStringLiteral("horse")} << int(Level::Hardest);
}

void tst_Level::pickGivesUpOnEmptyListsAndMissingBands()
{
    QFETCH(QStringList, words);
    QFETCH(int, level);
    ScriptedRandom random;
    QCOMPARE(pickRow(words, Level(level), random), -1);
}

void tst_Level::pickFindsARareWordWithoutEndlessDrawing()
{
    // One Easy word among many long ones, and a generator that never lands on it: the pick
    // must still end, with that word.
    QStringList words(20000, QStringLiteral("abcdefghij"));
    words[12345] = QStringLiteral("owl");
    ScriptedRandom random;
    int draws = 0;
    QCOMPARE(pickRow(words, Level::Easy, random, &draws), 12345);
    // The bound shows the word was found without drawing anywhere near all 20000 rows.
    QVERIFY(draws < 2000);
}

void tst_Level::bandsCountTheCharactersSeen_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("picked");

    // Decomposed accents: more code units than characters.
    const QString ano = QString::fromUtf16(u"an\u0303o");
    const QString eleve = QString::fromUtf16(u"e\u0301le\u0300ve");
    const QString seven = QString::fromUtf16(u"Ma\u0308dchen");
    QTest::newRow("three characters in four units are Easy") << ano << int(Level::Easy) << true;
    QTest::newRow("three characters are not Medium") << ano << int(Level::Medium) << false;
    QTest::newRow("five characters in seven units are Medium")
        << eleve << int(Level::Medium) << true;
    QTest::newRow("five characters are not Hard") << eleve << int(Level::Hard) << false;
    QTest::newRow("seven characters in eight units are Hard") << seven << int(Level::Hard) << true;
    // "Straße" counts six characters, not seven as with "ss", so it stays Medium.
    QTest::newRow("sharp s is one character")
        << QString::fromUtf16(u"Stra\u00dfe") << int(Level::Medium) << true;
}

void tst_Level::bandsCountTheCharactersSeen()
{
    QFETCH(QString, word);
    QFETCH(int, level);
    QFETCH(bool, picked);

    // With twenty copies every draw lands on the word. The list overload, the WordList overload
    // and the probe must all agree.
    const QStringList words(20, word);
    ScriptedRandom random;
    QCOMPARE(pickRow(words, Level(level), random) >= 0, picked);
    WordList list;
    list.setWords(words);
    QCOMPARE(pickRow(list, Level(level), random) >= 0, picked);
    if (const auto letters = Levels::letterCount(Level(level)))
        QCOMPARE(probeFindsWords(words, *letters, random), picked);
}

QTEST_GUILESS_MAIN(tst_Level)
#include "tst_level.moc"
