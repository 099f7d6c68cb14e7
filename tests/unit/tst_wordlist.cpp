// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/level.h"
#include "core/words/spelling.h"
#include "core/words/wordlist.h"
#include "scriptedrandom.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

// How the list was last filled before the word is added.
enum class Filled { SetWords, AppendToEmpty, AppendToWords, RemovedFrom };
// Registered so that QTest columns can carry the enum.
Q_DECLARE_METATYPE(Filled)

enum class Change { AddRow, RemoveRow, SortWhole, SortOneMove, RemoveRowsIf, SetWords, Clear };
// Change names the single edit made between two rowsOfLengths queries.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Level)

class tst_WordList : public QObject {
    Q_OBJECT

private slots:
    // Checks of WordList as an item model: how adding and sorting choose between one row move and
    // a whole layout change, how removal resets, how cached length queries and picks stay current,
    // and how sentences stay attached to their words.
    void sentencesFollowTheirWords();
    void addSortsInAfterWholeListChanges_data();
    void addSortsInAfterWholeListChanges();
    void removeRowsIfKeepsOrderAndResetsOnce_data();
    void removeRowsIfKeepsOrderAndResetsOnce();
    void removeRowsIfLeavesASharedListAlone();
    void rowsOfLengthsFollowEveryChange_data();
    void rowsOfLengthsFollowEveryChange();
    void pickFromTheListDrawsAsFromItsWords_data();
    void pickFromTheListDrawsAsFromItsWords();
};

void tst_WordList::addSortsInAfterWholeListChanges_data()
{
    QTest::addColumn<Filled>("filled");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("expected");
    // A list in order takes the word with one row move, which keeps a view's selection;
    // any other list is sorted whole (one layout change); a word that belongs at the end
    // stays where it was added.
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("layouts");

    // The list is in order, so "dog" is moved by one row into place.
    QTest::newRow("sorted list set") << Filled::SetWords << QStringList{"ant", "cat", "emu"}
                                     << "dog" << QStringList{"ant", "cat", "dog", "emu"} << 1 << 0;
    QTest::newRow("unsorted list set")
        << Filled::SetWords << QStringList{"emu", "ant", "dog"} << "cat"
        << QStringList{"ant", "cat", "dog", "emu"} << 0 << 1;
    // One word out of order is enough to need a whole sort.
    QTest::newRow("sorted except its last word")
        << Filled::SetWords << QStringList{"ant", "cat", "bee"} << "dog"
        << QStringList{"ant", "bee", "cat", "dog"} << 0 << 1;
    // "dog" belongs at the end where add put it, so neither signal fires.
    QTest::newRow("added after the last word")
        << Filled::SetWords << QStringList{"ant", "cat"} << "dog"
        << QStringList{"ant", "cat", "dog"} << 0 << 0;
    // The duplicate goes after its twin at row 2, which takes one move.
    QTest::newRow("duplicate goes after its twin")
        << Filled::SetWords << QStringList{"ant", "cat", "dog"} << "cat"
        << QStringList{"ant", "cat", "cat", "dog"} << 1 << 0;
    // appendWords onto an empty list still leaves the words in order, so one move is enough.
    QTest::newRow("appended to an empty list")
        << Filled::AppendToEmpty << QStringList{"ant", "cat", "emu"} << "bee"
        << QStringList{"ant", "bee", "cat", "emu"} << 1 << 0;
    // Appending ant, cat and emu a second time puts the list out of order. Duplicates are kept,
    // and a whole sort follows.
    QTest::newRow("appended out of order")
        << Filled::AppendToWords << QStringList{"ant", "cat", "emu"} << "bee"
        << QStringList{"ant", "ant", "bee", "cat", "cat", "emu", "emu"} << 0 << 1;
    // Removing "bee" and "cat" leaves ant, dog and eel still in order, so "bat" takes one move.
    QTest::newRow("what is left of a sorted list")
        << Filled::RemovedFrom << QStringList{"ant", "bee", "cat", "dog", "eel"} << "bat"
        << QStringList{"ant", "bat", "dog", "eel"} << 1 << 0;
    // What is left, eel, dog and ant, is out of order, so a whole layout change follows.
    QTest::newRow("what is left of an unsorted list")
        << Filled::RemovedFrom << QStringList{"eel", "dog", "cat", "ant"} << "bat"
        << QStringList{"ant", "bat", "dog", "eel"} << 0 << 1;
}

void tst_WordList::addSortsInAfterWholeListChanges()
{
    QFETCH(Filled, filled);
    QFETCH(QStringList, words);
    QFETCH(QString, added);
    QFETCH(QStringList, expected);
    QFETCH(int, moves);
    QFETCH(int, layouts);

    WordList list;
    switch (filled) {
    case Filled::SetWords:
        list.setWords(words);
        break;
    case Filled::AppendToEmpty:
        list.appendWords(words);
        break;
    case Filled::AppendToWords:
        list.setWords(words);
        list.appendWords(words);
        break;
    case Filled::RemovedFrom:
        list.setWords(words);
        list.removeRowsIf([](const QString &w) { return w == u"bee" || w == u"cat"; });
        break;
    }

    // The spies are attached after filling, so only the add and the sort are counted.
    QSignalSpy moved(&list, &QAbstractItemModel::rowsMoved);
    QSignalSpy relaid(&list, &QAbstractItemModel::layoutChanged);
    list.add(added);
    list.sortAscending();

    QCOMPARE(list.words(), expected);
    QCOMPARE(list.rowCount(), expected.size());
    QCOMPARE(moved.size(), moves);
    QCOMPARE(relaid.size(), layouts);
    // The next word finds the list in order and moves one row.
    list.add(QStringLiteral("aardvark"));
    list.sort();
    // "aardvark" must reach row 0, and the whole list must be in order as QString compares it.
    QCOMPARE(list.words().constFirst(), QStringLiteral("aardvark"));
    QVERIFY(std::is_sorted(list.words().cbegin(), list.words().cend()));
}

// The predicate in the test removes words shorter than 3 code units.
void tst_WordList::removeRowsIfKeepsOrderAndResetsOnce_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("none removed") << QStringList{"owl", "yak"} << QStringList{"owl", "yak"};
    QTest::newRow("first and last")
        << QStringList{"ox", "owl", "yak", "gnu", "ax"} << QStringList{"owl", "yak", "gnu"};
    QTest::newRow("every other") << QStringList{"ox", "owl", "ax", "yak", "em", "gnu"}
                                 << QStringList{"owl", "yak", "gnu"};
    QTest::newRow("all") << QStringList{"ox", "ax"} << QStringList();
    QTest::newRow("empty list") << QStringList() << QStringList();
}

void tst_WordList::removeRowsIfKeepsOrderAndResetsOnce()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, kept);

    WordList list;
    list.setWords(words);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    // The predicate uses QString::size, which counts code units and not Spelling::length.
    const int removed = list.removeRowsIf([](const QString &w) { return w.size() < 3; });

    QCOMPARE(list.words(), kept);
    QCOMPARE(removed, int(words.size() - kept.size()));
    // Any number of removals causes exactly one model reset, and none when nothing matches.
    QCOMPARE(reset.size(), removed > 0 ? 1 : 0);
    QCOMPARE(list.rowCount(), kept.size());
}

void tst_WordList::removeRowsIfLeavesASharedListAlone()
{
    // The default set is shared between the shown list and the hidden one it is reset
    // from: removing words from one must leave the other whole.
    const QStringList words{"ox", "owl", "ax", "yak"};
    WordList defaults;
    defaults.setWords(words);
    WordList shown;
    shown.setWords(defaults.words());

    shown.removeRowsIf([](const QString &w) { return w.size() < 3; });
    QCOMPARE(shown.words(), (QStringList{"owl", "yak"}));
    // defaults still holds all four words after shown lost two.
    QCOMPARE(defaults.words(), words);
}

// One row per kind of edit that has to update the cached answers of rowsOfLengths.
void tst_WordList::rowsOfLengthsFollowEveryChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("add") << Change::AddRow;
    QTest::newRow("remove") << Change::RemoveRow;
    QTest::newRow("sort whole") << Change::SortWhole;
    QTest::newRow("sort by one move") << Change::SortOneMove;
    QTest::newRow("remove rows if") << Change::RemoveRowsIf;
    QTest::newRow("set words") << Change::SetWords;
    QTest::newRow("delete all") << Change::Clear;
}

void tst_WordList::rowsOfLengthsFollowEveryChange()
{
    QFETCH(Change, change);

    WordList list;
    list.setWords({"yak", "giraffe", "ox", "emu", "zebra"});
    // Asked once before the change, so that a stale answer would show.
    QCOMPARE(list.rowsOfLengths(3, 3), (QList<int>{0, 3}));
    // giraffe has 7 letters and zebra 5, so rows 1 and 4 fall between 5 and 9; yak and emu at rows
    // 0 and 3 are the three-letter ones.
    QCOMPARE(list.rowsOfLengths(5, 9), (QList<int>{1, 4}));

    switch (change) {
    case Change::AddRow:
        // Three characters in four code units: the lengths kept must be the characters'.
        list.add(QString::fromUtf16(u"o\u0301wl"));
        break;
    case Change::RemoveRow:
        // Removing row 0 shifts every later row up by one, so cached row numbers must shift too.
        list.removeRow(0);
        break;
    case Change::SortWhole:
        list.sortAscending();
        break;
    case Change::SortOneMove:
        // A fresh sorted list is queried first so that the answer is cached. Then a word with a
        // combining grave, four code units but three letters, is added and sorted to the front by
        // one move.
        list.setWords({"emu", "giraffe", "yak"});
        list.rowsOfLengths(3, 3);
        list.add(QString::fromUtf16(u"a\u0300nt"));
        list.sortAscending();
        break;
    case Change::RemoveRowsIf:
        list.removeRowsIf([](const QString &w) { return w.startsWith(u'g'); });
        break;
    case Change::SetWords:
        list.setWords({"cat", "dog"});
        break;
    case Change::Clear:
        list.clear();
        break;
    }

    // Expected rows are counted afresh with Spelling::length, so any stale cached answer would
    // differ.
    for (const auto &[shortest, longest] : {std::pair{3, 3}, std::pair{5, 9}}) {
        QList<int> expected;
        for (int row = 0; row < list.count(); ++row) {
            const qsizetype length = Spelling::length(list.word(row));
            if (length >= shortest && length <= longest)
                expected.append(row);
        }
        QCOMPARE(list.rowsOfLengths(shortest, longest), expected);
    }
}

// Each row feeds the same scripted draws to pickRow over a plain word list and over a WordList.
// The two calls must agree on the row picked and the draws used.
void tst_WordList::pickFromTheListDrawsAsFromItsWords_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QList<int>>("draws");

    // Three hundred ten-letter words, with two three-letter words at rows 7 and 250.
    QStringList rare(300, QStringLiteral("abcdefghij"));
    rare[7] = QStringLiteral("owl");
    rare[250] = QStringLiteral("cat");
    QTest::newRow("found by drawing") << rare << Level::Easy << QList<int>{3, 250};
    QTest::newRow("rare band, chosen among its rows") << rare << Level::Easy << QList<int>{};
    // Sixteen draws of 0 followed by a 1.
    QTest::newRow("rare band, second of its rows")
        << rare << Level::Easy << (QList<int>(16, 0) << 1);
    QTest::newRow("band missing") << rare << Level::Medium << QList<int>{};
    QTest::newRow("empty list") << QStringList() << Level::Mixed << QList<int>{};
    // Every word here is shorter than three letters.
    QTest::newRow("every word fits") << QStringList{"a", "bb"} << Level::Mixed << QList<int>{1};
}

void tst_WordList::pickFromTheListDrawsAsFromItsWords()
{
    QFETCH(QStringList, words);
    QFETCH(Level, level);
    QFETCH(QList<int>, draws);

    WordList list;
    list.setWords(words);
    // Two separate scripts with the same draws, so each overload consumes its own copy.
    ScriptedRandom fromWords;
    fromWords.draws = draws;
    ScriptedRandom fromList;
    fromList.draws = draws;
    int drawsFromWords = 0;
    int drawsFromList = 0;
    const int expected = pickRow(words, level, fromWords, &drawsFromWords);
    // Twice: the second pick uses what the first worked out.
    for (int i = 0; i < 2; ++i) {
        // The script and its call count are reset before each pick. The second pick, which reuses
        // what the first worked out, then starts from the same draws.
        fromList.draws = draws;
        fromList.calls = 0;
        // Over the WordList, pickRow must return the same row, report the same number of draws and
        // call the random source as often as over the plain words.
        QCOMPARE(pickRow(list, level, fromList, &drawsFromList), expected);
        QCOMPARE(drawsFromList, drawsFromWords);
        QCOMPARE(fromList.calls, fromWords.calls);
    }
    // No pick may use more than 17 draws, the length of the longest script here.
    QVERIFY(drawsFromWords <= 17);
}

void tst_WordList::sentencesFollowTheirWords()
{
    WordList list;
    // The map gives "cat" and "dog" a sentence each; "cat" appears twice in the list.
    list.setWords({"dog", "cat", "cat"}, {{"cat", "The cat sat."}, {"dog", "A dog barks."}});
    // The list shows the word alone.
    QCOMPARE(list.data(list.index(1), Qt::DisplayRole).toString(), QStringLiteral("cat"));
    QCOMPARE(list.data(list.index(1), Qt::AccessibleTextRole).toString(), QStringLiteral("cat"));
    list.sortAscending();
    QCOMPARE(list.words(), QStringList({"cat", "cat", "dog"}));
    // After sorting, both rows 0 and 1 are "cat", but only row 1, the last one, carries the
    // sentence. Row 3 is past the end and gives an empty string.
    QCOMPARE(list.sentence(1), QStringLiteral("The cat sat."));
    QCOMPARE(list.sentence(2), QStringLiteral("A dog barks."));
    QCOMPARE(list.sentence(3), QString());

    // The sentence goes with the last row of its word, whichever way it is removed.
    list.removeRow(0);
    // The first "cat" was removed, so the remaining one keeps the sentence.
    QCOMPARE(list.sentence(0), QStringLiteral("The cat sat."));
    // Removing the last "cat" drops its sentence, and adding the word again does not bring it
    // back.
    list.removeRow(0);
    list.add(QStringLiteral("cat"));
    QCOMPARE(list.sentence(list.count() - 1), QString());
    // Removing through removeRowsIf drops the sentence of "dog" as well, leaving the map empty.
    list.removeRowsIf([](const QString &word) { return word == QLatin1String("dog"); });
    list.add(QStringLiteral("dog"));
    QCOMPARE(list.sentence(list.count() - 1), QString());
    QVERIFY(list.sentences().isEmpty());
    list.setWords({"cat"}, {{"cat", "The cat sat."}});
    // clear drops sentences along with words, so a re-added "cat" has none.
    list.clear();
    list.add(QStringLiteral("cat"));
    QCOMPARE(list.sentence(0), QString());
}

QTEST_GUILESS_MAIN(tst_WordList)
#include "tst_wordlist.moc"
