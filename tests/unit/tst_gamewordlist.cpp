// SPDX-License-Identifier: GPL-3.0-or-later
// The word list rules of the game: what each edit does to the list and to the dictionary
// file, what leaving the list does, and how failed reads and saves are told.

#include "core/game/game.h"

#include "core/io/textfile.h"
#include "core/words/builtinsets.h"
#include "core/words/defaultwords.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "localeenvironment.h"
#include "scriptedrandom.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Unit tests drive a Game on a throwaway folder and check how word list edits, imports, leaving
// the list, failing reads and saves, switching between several lists and the list's language
// change the words in memory, the dictionary file on disk, and the messages and level changes the
// game emits. Each test builds a Run, which owns the scripted random source and the Game and
// records every message and levelChanged signal. startOn writes the dictionary bytes first and
// then calls loadWordList, so each case begins from a known file. Data-driven tests pair a _data
// table with a function that fetches its columns, performs one action and compares words, messages
// and the file's bytes. init gives each test a fresh temporary directory, so no file written by
// one case is seen by the next.
const QString TooShort = QStringLiteral("Words must have at least three letters.");
const QString NoLineBreaks = QStringLiteral("Words cannot contain line breaks.");
// Expected after an import, or a cancelled import, that dropped words under three characters; one
// message covers however many words were dropped.
const QString ShortRemoved = QStringLiteral("Words shorter than three letters have been removed.");
// Expected when the list is left empty: the built-in set replaces it and is saved.
const QString UsingDefault =
    QStringLiteral("Because you have no words in your list, the Default Dictionary will be used.");
// Expected when the list is left at Easy with no three-letter word; the double space is part of
// the text, since messages are compared exactly.
const QString EasyAdded = QStringLiteral("No three letter words found.  Some will be added.");
// Emitted once for each step down, so a list that ends up served at Easy after starting at Hard
// yields two copies.
const QString LevelLowered =
    QStringLiteral("Not enough words at this level of difficulty.  I will reduce difficulty.");

// Stands for the built-in set in a row's expected words.
const QStringList BuiltIn{QStringLiteral("<built-in set>")};

// Swaps the BuiltIn marker for defaultWordSet() so a table row can expect the built-in words
// without spelling them out. The whole list is compared, so a list that merely holds the marker
// beside other words is returned unchanged.
QStringList expanded(const QStringList &words)
{
    return words == BuiltIn ? defaultWordSet() : words;
}

// A game on a folder of its own, with what it said recorded.
struct Run {
    // The game is built from random, and members are built in declaration order, so random stays
    // declared above game.
    ScriptedRandom random;
    Game game;
    // Every text the game emitted, in order; tests clear it after setup to compare only what one
    // step said.
    QStringList messages;
    // Each level passed by levelChanged, in order.
    QList<Level> levels;

    // Both lambdas capture this and use the game as their context object, so they are disconnected
    // when the game is destroyed.
    explicit Run(const QString &folder)
        : game(random, folder)
    {
        QObject::connect(&game, &Game::message, &game,
                         [this](const QString &text) { messages.append(text); });
        QObject::connect(&game, &Game::levelChanged, &game,
                         [this](Level level) { levels.append(level); });
    }
    // The list in memory, as opposed to saved(), which rereads the file.
    QStringList words() const { return game.words().words(); }
    // Rereads the dictionary file from the path the game's WordLists reports. A failed read
    // returns the single word "<unreadable>", which no expected list holds, so the comparison
    // fails instead of matching an empty list.
    QStringList saved() const
    {
        const WordFiles::Loaded loaded =
            WordFiles::readDictionary(game.wordLists().dictionaryPath());
        return loaded.ok() ? loaded.words : QStringList{QStringLiteral("<unreadable>")};
    }
};

} // namespace

// Each slot with a matching _data slot runs once per row of that table; init runs before each
// test.
class tst_GameWordList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void edits_data();
    void edits();
    void importWords_data();
    void importWords();
    void finishEditing_data();
    void finishEditing();
    void unreadableDictionaryIsKeptUntilTheListChanges_data();
    void unreadableDictionaryIsKeptUntilTheListChanges();
    void failedSaveIsToldOnceAndTheListKept();
    void theWordAskedStaysAcrossAListChange();
    void leavingANamedListLeavesItAsItWas_data();
    void leavingANamedListLeavesItAsItWas();
    void firstStartFollowsTheDesktopLanguage_data();
    void firstStartFollowsTheDesktopLanguage();
    void builtInAndEasyWordsAreTheListLanguages_data();
    void builtInAndEasyWordsAreTheListLanguages();

private:
    // A subfolder that is not created here; the game is given this path, and
    // failedSaveIsToldOnceAndTheListKept blocks it with a plain file.
    QString folder() const { return m_dir->filePath(QStringLiteral("vorbly")); }
    // Tests write and read this file directly to see what the game loaded and saved.
    QString dictionaryPath() const
    {
        return QDir(folder()).filePath(QLatin1String(WordFiles::DictionaryFileName));
    }
    // A game whose word list was loaded from a dictionary file holding these bytes.
    std::unique_ptr<Run> startOn(const QByteArray &dictionary);

    // Replaced in init; the previous QTemporaryDir is destroyed then, which by default removes its
    // folder and everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_GameWordList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Fails the test at once if no temporary folder could be made, before any path from it is
    // used.
    QVERIFY(m_dir->isValid());
}

// The bytes are written before the Run exists so that the first loadWordList reads them; anything
// the load says stays in run->messages.
std::unique_ptr<Run> tst_GameWordList::startOn(const QByteArray &dictionary)
{
    writeFile(dictionaryPath(), dictionary);
    auto run = std::make_unique<Run>(folder());
    run->game.loadWordList();
    return run;
}

// --- Edits --------------------------------------------------------------------------------

void tst_GameWordList::edits_data()
{
    // One row is one edit on a freshly loaded dictionary; "edit" picks which WordLists call
    // edits() makes.
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("argument"); // the word to add, the row to remove
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved"); // the dictionary file now holds the list

    const QByteArray catDog("cat\ndog\n");
    const QStringList catDogWords{"cat", "dog"};
    // Each add row expects one message when refused and none when accepted, and "saved" is true
    // exactly when no message is expected, because an accepted word is written to the file at
    // once. For example "ab" gives messages {TooShort} and saved false, so the file must still
    // hold "cat\ndog\n".
    auto add = [&](const char *name, const QByteArray &dictionary, const QString &word,
                   const QStringList &words, const QString &message) {
        QTest::newRow(name) << dictionary << "add" << word << words
                            << (message.isEmpty() ? QStringList() : QStringList{message})
                            << message.isEmpty();
    };
    // Two characters, one under the three-letter minimum.
    add("add: two letters refused", catDog, "ab", catDogWords, TooShort);
    // An empty word gets the same message as a short one.
    add("add: empty word refused", catDog, "", catDogWords, TooShort);
    add("add: pasted line break refused", catDog, "owl\n\nyak", catDogWords, NoLineBreaks);
    add("add: carriage return refused", catDog, "owl\ryak", catDogWords, NoLineBreaks);
    add("add: tab refused", catDog, "owl\tyak", catDogWords,
        QStringLiteral("Words cannot contain tabs."));
    add("add: three letters sorted in, saved at once", catDog, "bee", {"bee", "cat", "dog"}, {});
    // Length counts characters, spaces included: "  x" is three and is accepted untrimmed.
    add("add: spaces count as letters", catDog, "  x", {"  x", "cat", "dog"}, {});
    // Duplicates are allowed, so "cat" then appears twice.
    add("add: a listed word is added again", catDog, "cat", {"cat", "cat", "dog"}, {});
    // The expected order puts "Cat" ahead of "cat", and both are kept.
    add("add: capitals kept beside lower case", catDog, "Cat", {"Cat", "cat", "dog"}, {});
    add("add: 101 letters refused", catDog, QString(101, u'x'), catDogWords,
        QStringLiteral("Words can have at most 100 letters."));
    // Exactly 100 characters is accepted; it sorts after "dog" because 'x' follows 'd'.
    add("add: 100 letters sorted in", catDog, QString(100, u'x'),
        {"cat", "dog", QString(100, u'x')}, {});
    // The file's order is not sorted; one add sorts the whole list, not only the new word.
    add("add: an unsorted list is sorted whole", "dog\nemu\ncat\n", "ant",
        {"ant", "cat", "dog", "emu"}, {});

    // The other edits change the list only; it is saved when the user leaves it.
    const QByteArray unsorted("dog\ncat\nemu\nant\n");
    // Rows index the list as loaded: row 1 of dog, cat, emu, ant is "cat", and the three left are
    // sorted to ant, dog, emu.
    QTest::newRow("remove: the rest sorted")
        << unsorted << "remove"
        << "1" << QStringList{"ant", "dog", "emu"} << QStringList() << false;
    // Rows run 0 to 3 here, so 4 is past the end; it and -1 leave the list in file order,
    // unsorted, with no message.
    QTest::newRow("remove: no such row")
        << unsorted << "remove"
        << "4" << QStringList{"dog", "cat", "emu", "ant"} << QStringList() << false;
    QTest::newRow("remove: no row selected")
        << unsorted << "remove"
        << "-1" << QStringList{"dog", "cat", "emu", "ant"} << QStringList() << false;
    // The file's words play no part: the whole list becomes the built-in set, and the file is not
    // written.
    QTest::newRow("built-in set") << QByteArray("zebra\nowl\nowl\n") << "built-in"
                                  << "" << BuiltIn << QStringList() << false;
    QTest::newRow("clear") << catDog << "clear"
                           << "" << QStringList() << QStringList() << false;
    // "ab" (two) and "sixsix" (six) are dropped while "abcdefg", "seven77" and "long words" (seven
    // or more, spaces counted) stay, which fixes the boundary between six and seven characters.
    QTest::newRow("keep long words")
        << QByteArray("abcdefg\nab\nlong words\nsixsix\nseven77\n") << "keep long"
        << "" << QStringList{"abcdefg", "long words", "seven77"} << QStringList() << false;
}

// Runs one edit, then checks the list, the messages, and either the reread file or the untouched
// original bytes.
void tst_GameWordList::edits()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(QString, edit);
    QFETCH(QString, argument);
    QFETCH(QStringList, words);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    words = expanded(words);

    const std::unique_ptr<Run> run = startOn(dictionary);
    if (edit == QLatin1String("add"))
        QCOMPARE(run->game.wordLists().addWord(argument), messages.isEmpty());
    else if (edit == QLatin1String("remove"))
        run->game.wordLists().removeWord(argument.toInt());
    else if (edit == QLatin1String("built-in"))
        run->game.wordLists().useBuiltInWords();
    else if (edit == QLatin1String("clear"))
        run->game.wordLists().clearWords();
    else
        run->game.wordLists().keepLongWords();

    QCOMPARE(run->words(), words);
    QCOMPARE(run->messages, messages);
    // When no save is expected, the file must be byte-for-byte what startOn wrote, which proves
    // nothing was written to it.
    if (saved)
        QCOMPARE(run->saved(), words);
    else
        QCOMPARE(bytesOf(dictionaryPath()), dictionary);
}

// --- Importing a word file ----------------------------------------------------------------

void tst_GameWordList::importWords_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    // "folder" makes a directory at the chosen path, and "gone" writes nothing, so the path does
    // not exist.
    QTest::addColumn<QString>("kind"); // "file", "cancel", or a file that cannot be read
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("messages"); // "<not loaded>": the could-not-load message

    const QByteArray start("owl\nyak\n");
    // A marker, not a real message: importWords() then checks only the start and end of the single
    // could-not-load text.
    const QStringList notLoaded{"<not loaded>"};
    // Both "at" and "a" are dropped, yet only one message is shown.
    QTest::newRow("short words removed, one message")
        << start << "file" << QByteArray("cat\nat\ndog\na\n") << QStringList{"cat", "dog"}
        << QStringList{ShortRemoved};
    // Reading stops at the first empty line, so "dog" after it is lost.
    QTest::newRow("empty line ends the import")
        << start << "file" << QByteArray("cat\n\ndog\n") << QStringList{"cat"} << QStringList();
    // Spaces are not trimmed, so a line of three spaces counts as a three-letter word.
    QTest::newRow("spaces kept, three spaces a word")
        << start << "file" << QByteArray(" cat\ndog \n   \n") << QStringList{" cat", "dog ", "   "}
        << QStringList();
    // Unlike add, an import keeps file order and duplicates; the "\r\n" ending still yields plain
    // "dog".
    QTest::newRow("unsorted, duplicates kept") << start << "file" << QByteArray("dog\ncat\ndog\r\n")
                                               << QStringList{"dog", "cat", "dog"} << QStringList();
    // A single line of 1048576 x's is over 100 letters; it is left out with its own message and
    // reading goes on to "cat".
    QTest::newRow("a one-line megabyte left out, told")
        << start << "file" << QByteArray(1024 * 1024, 'x') + "\ncat\n"
        << QStringList{"cat"}
        << QStringList{QStringLiteral("Words longer than 100 letters have been left out.")};
    // The bytes FF FE open little-endian UTF-16; the length 8 is given because the QByteArray
    // constructor from a bare C string stops at the first zero byte.
    QTest::newRow("UTF-16 file read") << start << "file" << QByteArray("\xFF\xFEo\0w\0l\0", 8)
                                      << QStringList{"owl"} << QStringList();
    // An empty file empties the list without a message.
    QTest::newRow("empty file: an empty list")
        << start << "file" << QByteArray() << QStringList() << QStringList();
    QTest::newRow("cancel keeps an ordinary list")
        << start << "cancel" << QByteArray() << QStringList{"owl", "yak"} << QStringList();
    // Even a cancelled import drops "ox" and says so.
    QTest::newRow("cancel still removes short words")
        << QByteArray("owl\nox\nyak\n") << "cancel" << QByteArray() << QStringList{"owl", "yak"}
        << QStringList{ShortRemoved};
    // The short word would go at any import or cancel: a failed import leaves it.
    QTest::newRow("not text: list kept")
        << QByteArray("owl\nox\nyak\n") << "file" << QByteArray("cat\0dog\n", 8)
        << QStringList{"owl", "ox", "yak"} << notLoaded;
    QTest::newRow("a folder: list kept") << QByteArray("owl\nox\nyak\n") << "folder" << QByteArray()
                                         << QStringList{"owl", "ox", "yak"} << notLoaded;
    QTest::newRow("gone: list kept") << QByteArray("owl\nox\nyak\n") << "gone" << QByteArray()
                                     << QStringList{"owl", "ox", "yak"} << notLoaded;
}

// Imports from the row's path, then checks the list, the messages, and that the dictionary file is
// still as it was written.
void tst_GameWordList::importWords()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(QString, kind);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, words);
    QFETCH(QStringList, messages);

    const std::unique_ptr<Run> run = startOn(dictionary);
    // The chosen file sits in the temporary folder, beside the game's folder rather than in it.
    const QString path = m_dir->filePath(QStringLiteral("chosen.txt"));
    if (kind == QLatin1String("file"))
        writeFile(path, file);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    // A cancelled choice reaches importWords as an empty QString.
    run->game.wordLists().importWords(kind == QLatin1String("cancel") ? QString() : path);

    QCOMPARE(run->words(), words);
    // Only the start, with the native path, and the fixed ending are compared, so the reason
    // between them may differ by case.
    if (messages == QStringList{"<not loaded>"}) {
        QCOMPARE(run->messages.size(), 1);
        const QString &shown = run->messages.constFirst();
        QVERIFY2(shown.startsWith(QStringLiteral("The file %1 could not be loaded.  ")
                                      .arg(QDir::toNativeSeparators(path))),
                 qPrintable(shown));
        QVERIFY2(shown.endsWith(QLatin1String(".  Your word list has not been changed.")),
                 qPrintable(shown));
    } else {
        QCOMPARE(run->messages, messages);
    }
    // Kept in the dictionary file only when the user leaves the list.
    QCOMPARE(bytesOf(dictionaryPath()), dictionary);
}

// --- Leaving the word list ----------------------------------------------------------------

void tst_GameWordList::finishEditing_data()
{
    // Each row loads the dictionary, may select a level and import a file, then leaves the list;
    // only what leaving says, signals and saves is compared.
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QByteArray>("imported"); // a word file loaded at that level, if any
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<Level>>("levels"); // the levels the rules selected

    // No levelChanged is expected in these rows.
    const QList<Level> none;
    // Empty bytes load an empty list, so leaving replaces it with the built-in set;
    // finishEditing() selects no level for this row.
    QTest::newRow("empty list: the built-in set") << QByteArray() << Level::Easy << QByteArray()
                                                  << BuiltIn << QStringList{UsingDefault} << none;
    // The six easy words are appended after the existing words in this order, not sorted in.
    QTest::newRow("no three-letter word at Easy: six added")
        << QByteArray("abcd\nlonger\n") << Level::Easy << QByteArray()
        << QStringList{"abcd", "longer", "cat", "hat", "mom", "dad", "one", "two"}
        << QStringList{EasyAdded} << none;
    // Neither two nor four letters counts as an easy word, and the short "ab" is kept rather than
    // removed at leaving.
    QTest::newRow("two and four letters are not easy words")
        << QByteArray("ab\nabcd\n") << Level::Easy << QByteArray()
        << QStringList{"ab", "abcd", "cat", "hat", "mom", "dad", "one", "two"}
        << QStringList{EasyAdded} << none;
    // Easy words are added only at Easy.
    QTest::newRow("no three-letter word at Medium: nothing added")
        << QByteArray("abcd\nlonger\n") << Level::Medium << QByteArray()
        << QStringList{"abcd", "longer"} << QStringList() << none;
    QTest::newRow("a three-letter word at Easy: nothing added")
        << QByteArray("abcd\nowl\n") << Level::Easy << QByteArray() << QStringList{"abcd", "owl"}
        << QStringList() << none;
    // The easy words come first, still at Hard, so none are added; the level check then
    // finds nothing at Hard or Medium and lowers the level twice.
    QTest::newRow("three-letter words only at Hard: lowered to Easy, nothing added")
        << QByteArray("abcdefg\nhijklmn\n") << Level::Hard << QByteArray("cat\ndog\n")
        << QStringList{"cat", "dog"} << QStringList{LevelLowered, LevelLowered}
        << QList<Level>{Level::Medium, Level::Easy};
    // The load reads only "cat", so leaving saves "cat" alone and "dog" is lost from the file too.
    QTest::newRow("empty line in the file: later words dropped")
        << QByteArray("cat\n\ndog\n") << Level::Easy << QByteArray() << QStringList{"cat"}
        << QStringList() << none;
    // Leaving keeps the short "at", the repeated "owl" and the file's order: the saved list
    // matches the loaded one.
    QTest::newRow("short words in the file kept as they are")
        << QByteArray("at\nowl\nCat\nowl\n") << Level::Easy << QByteArray()
        << QStringList{"at", "owl", "Cat", "owl"} << QStringList() << none;
}

// Builds the row's starting state, forgets everything said so far, then leaves the list once and
// checks messages, levels, the list and the file.
void tst_GameWordList::finishEditing()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(Level, level);
    QFETCH(QByteArray, imported);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, messages);
    QFETCH(QList<Level>, levels);
    saved = expanded(saved);

    const std::unique_ptr<Run> run = startOn(dictionary);
    // An empty list would be told at once: only a list with words is checked here.
    if (!dictionary.isEmpty())
        run->game.selectLevel(level);
    // The import, when the row has one, happens after the level is chosen, so the easy-word and
    // level checks see the imported words.
    if (!imported.isEmpty()) {
        const QString path = m_dir->filePath(QStringLiteral("imported.txt"));
        writeFile(path, imported);
        run->game.wordLists().importWords(path);
    }
    // Clearing here leaves out anything said or signalled by loading, selecting the level or
    // importing.
    run->messages.clear();
    run->levels.clear();

    run->game.finishEditing();

    QCOMPARE(run->messages, messages);
    QCOMPARE(run->levels, levels);
    // Both the list in memory and the reread file must match.
    QCOMPARE(run->words(), saved);
    QCOMPARE(run->saved(), saved);
}

// --- Files that fail ----------------------------------------------------------------------

void tst_GameWordList::unreadableDictionaryIsKeptUntilTheListChanges_data()
{
    QTest::addColumn<QString>("kind");
    // Whether the first save after an edit takes the unreadable file's place: true for a file,
    // false for a directory, where the save fails.
    QTest::addColumn<bool>("replacedAfterChange");
    QTest::newRow("not text") << "binary" << true;
    QTest::newRow("a folder") << "folder" << false;
}

// Loads an unreadable dictionary, checks that nothing touches it until the user edits, then checks
// what the first edit's save does.
void tst_GameWordList::unreadableDictionaryIsKeptUntilTheListChanges()
{
    QFETCH(QString, kind);
    QFETCH(bool, replacedAfterChange);

    const QString path = dictionaryPath();
    // The zero byte makes the file count as not text; the length 8 keeps it in the QByteArray.
    const QByteArray binary("cat\0dog\n", 8);
    if (kind == QLatin1String("binary"))
        writeFile(path, binary);
    else
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    // True while the original file or directory is still as this test made it.
    auto untouched = [&] {
        return kind == QLatin1String("binary") ? bytesOf(path) == binary : QFileInfo(path).isDir();
    };

    Run run(folder());
    run.game.loadWordList();
    QCOMPARE(run.messages.size(), 1);
    QVERIFY2(run.messages.constFirst().startsWith(
                 QStringLiteral("Your word list could not be read from %1.  ")
                     .arg(QDir::toNativeSeparators(path))),
             qPrintable(run.messages.constFirst()));
    // After the failed read the game plays the default set.
    QCOMPARE(run.words(), defaultWordSet());

    // Reading again and leaving the list without a change of the user's own leave the file
    // alone, and the failure is told once.
    run.game.loadWordList();
    run.game.finishEditing();
    // save() reports false while the list is still the fallback, yet adds no message, as the count
    // check below shows.
    QVERIFY(!run.game.wordLists().save());
    run.game.finishEditing();
    QVERIFY(untouched());
    QCOMPARE(run.messages.size(), 1);

    // A word the user adds makes the list theirs: it is saved in the file's place, and the
    // file is kept beside it.
    QVERIFY(run.game.wordLists().addWord(QStringLiteral("zzyzx")));
    if (replacedAfterChange) {
        // The second message tells where the old file was kept, and a single *.bak file holds its
        // original bytes.
        QCOMPARE(run.messages.size(), 2);
        QVERIFY(run.messages.constLast().startsWith(
            QStringLiteral("The file %1 is kept as ").arg(QDir::toNativeSeparators(path))));
        QVERIFY(run.words().contains(QStringLiteral("zzyzx")));
        QCOMPARE(run.saved(), run.words());
        const QStringList kept = QDir(folder()).entryList({QStringLiteral("*.bak")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(bytesOf(QDir(folder()).filePath(kept.first())), binary);
    } else {
        // The save fails with its own message, and the directory is left as it was.
        QCOMPARE(run.messages.size(), 2);
        QVERIFY(run.messages.constLast().startsWith(
            QStringLiteral("Your word list could not be saved to %1.  ")
                .arg(QDir::toNativeSeparators(path))));
        QVERIFY(untouched());
    }
}

// Blocks the game's folder with a plain file and checks that automatic saves are told once, files
// the user chose are told every time, and the list survives until a save can succeed.
void tst_GameWordList::failedSaveIsToldOnceAndTheListKept()
{
    // A plain file where the folder should be: nothing can be written there.
    writeFile(folder(), "in the way\n");
    Run run(folder());
    run.game.loadWordList();
    // The test expects loading to say nothing here, unlike the unreadable dictionary file above.
    QCOMPARE(run.messages, QStringList());

    // clearWords does not save; each of the three adds below tries to save and fails.
    run.game.wordLists().clearWords();
    for (const char *word : {"zzyzx", "cat", "zzyzy"})
        QVERIFY(run.game.wordLists().addWord(QLatin1String(word)));
    const QStringList words{"cat", "zzyzx", "zzyzy"};
    QCOMPARE(run.words(), words);
    // Three failed saves, but one message.
    QCOMPARE(run.messages.size(), 1);
    const QString failed = QStringLiteral("Your word list could not be saved to %1.  ")
                               .arg(QDir::toNativeSeparators(dictionaryPath()));
    QVERIFY2(run.messages.constFirst().startsWith(failed), qPrintable(run.messages.constFirst()));
    // Some reason follows the fixed prefix.
    QVERIFY(run.messages.constFirst().size() > failed.size());

    // Leaving the list cannot save it either, and says nothing new.
    run.game.finishEditing();
    QCOMPARE(run.messages.size(), 1);
    // The blocking file still holds its original bytes.
    QCOMPARE(bytesOf(folder()), QByteArray("in the way\n"));
    QCOMPARE(run.words(), words);

    // A file the user chose is told every time it fails.
    const QString blocked = folder() + QStringLiteral("/export.txt");
    QVERIFY(!run.game.wordLists().exportWords(blocked));
    QVERIFY(!run.game.wordLists().exportWords(blocked));
    // One old message plus one for each failed export makes three.
    QCOMPARE(run.messages.size(), 3);

    // Once the folder can be made, the next save keeps the words, and nothing is told.
    QVERIFY(QFile::remove(folder()));
    run.game.finishEditing();
    QCOMPARE(run.saved(), words);
    QCOMPARE(run.messages.size(), 3);
}

// --- Several lists ---------------------------------------------------------------------------

void tst_GameWordList::theWordAskedStaysAcrossAListChange()
{
    // Checks that the word asked is kept while another list is made, filled and left.
    writeFile(dictionaryPath(), "horse\ncat\n");
    Run run(folder());
    run.game.loadWordList();
    QStringList said;
    QObject::connect(&run.game, &Game::speak, &run.game,
                     [&said](const QString &word) { said.append(word); });
    // With the draw scripted to 1, the word expected to be asked is "cat", the file's second line.
    run.random.draws = {1};
    run.game.newWord();
    WordLists &lists = run.game.wordLists();
    // The two words that follow go into the new list, which does not hold "cat".
    QVERIFY(lists.addList(QStringLiteral("Other"), QStringLiteral("en-US")));
    QVERIFY(lists.addWord(QStringLiteral("owl")));
    QVERIFY(lists.addWord(QStringLiteral("zebra")));
    run.game.sayAgain();
    lists.chooseList(0);
    run.game.sayAgain();
    // newWord said "cat" once and each sayAgain repeated it, once from the other list and once
    // after returning to list 0.
    QCOMPARE(said, QStringList(3, QStringLiteral("cat")));
}

// Each row starts on a named second list, not the dictionary, and checks what leaving and moving
// through the chooser do to it.
void tst_GameWordList::leavingANamedListLeavesItAsItWas_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("edit"); // the learner adds "cat" and deletes the long words
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Level>("levelAfter");
    QTest::addColumn<QByteArray>("saved");

    const QByteArray teachers("elephant\ngiraffe\n");
    // Unlike the dictionary in finishEditing(), this named list gets no easy words at Easy.
    QTest::newRow("Easy, no three-letter word: none added")
        << Level::Easy << false << QStringList() << Level::Easy << teachers;
    QTest::newRow("Hard, served") << Level::Hard << false << QStringList() << Level::Hard
                                  << teachers;
    // Adding sorts the list to cat, elephant, giraffe; removing row 1 twice drops elephant and
    // then giraffe, so only "cat" is left, and at Hard the level is lowered twice.
    QTest::newRow("Hard, long words deleted: lowered, nothing added")
        << Level::Hard << true << QStringList{LevelLowered, LevelLowered} << Level::Easy
        << QByteArray("cat\n");
}

void tst_GameWordList::leavingANamedListLeavesItAsItWas()
{
    QFETCH(Level, level);
    QFETCH(bool, edit);
    QFETCH(QStringList, messages);
    QFETCH(Level, levelAfter);
    QFETCH(QByteArray, saved);

    const QByteArray dictionary("horse\nowl\n");
    // The named list's file, which the index file below marks as current.
    const QString teachersPath = QDir(folder()).filePath(QStringLiteral("vorblylist-2.txt"));
    writeFile(dictionaryPath(), dictionary);
    writeFile(teachersPath, "elephant\ngiraffe\n");
    // Header line, then the current list's file, then one tab-separated line per list giving its
    // file, language and name.
    writeFile(QDir(folder()).filePath(QStringLiteral("vorblylists.txt")),
              "vorbly word lists 1\ncurrent\tvorblylist-2.txt\n"
              "list\tvorblydictionary.txt\ten-US\tMy words\n"
              "list\tvorblylist-2.txt\ten-US\tLong words\n");
    Run run(folder());
    run.game.loadWordList();
    // The level is chosen before the edits, so leaving judges the edited list at that level.
    run.game.selectLevel(level);
    WordLists &lists = run.game.wordLists();
    if (edit) {
        QVERIFY(lists.addWord(QStringLiteral("cat")));
        lists.removeWord(1);
        lists.removeWord(1);
    }
    // Clears messages after setup so only what leaving says is compared.
    run.messages.clear();

    // Closing the word list window, then passing through the lists in the chooser.
    run.game.finishEditing();
    QCOMPARE(run.messages, messages);
    QCOMPARE(run.game.level(), levelAfter);
    // Moving through the lists in the chooser must not add messages, change files or lower the
    // level again.
    lists.chooseList(0);
    lists.chooseList(1);
    lists.chooseList(0);
    // New List twice: the first stays empty.
    QVERIFY(lists.addList(QStringLiteral("New"), QStringLiteral("en-US")));
    QVERIFY(lists.addList(QStringLiteral("Newer"), QStringLiteral("en-US")));
    // Back on the named list, leaving a second time is expected to say nothing new, since messages
    // were not cleared.
    lists.chooseList(1);
    run.game.finishEditing();
    QCOMPARE(run.messages, messages);
    // Only the named list's file may change; the dictionary was never edited and keeps its bytes.
    QCOMPARE(bytesOf(teachersPath), saved);
    // The first new list was left empty, and its file is expected to read as empty.
    QCOMPARE(bytesOf(QDir(folder()).filePath(QStringLiteral("vorblylist-3.txt"))), QByteArray());
    QCOMPARE(bytesOf(dictionaryPath()), dictionary);
}

// --- The list's language -------------------------------------------------------------------

void tst_GameWordList::firstStartFollowsTheDesktopLanguage_data()
{
    // Each row sets the desktop locale, may write a dictionary file, and expects the game's
    // language after loading.
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("dictionary"); // "none", "words" or "unreadable"
    QTest::addColumn<QString>("language");

    // The German row expects plain "de", while the British one keeps its region as "en-GB".
    QTest::newRow("first start, German desktop") << QByteArray("de_DE.UTF-8") << "none"
                                                 << "de";
    QTest::newRow("first start, British desktop") << QByteArray("en_GB.UTF-8") << "none"
                                                  << "en-GB";
    QTest::newRow("first start, C locale") << QByteArray("C") << "none"
                                           << "en-US";
    // Any existing dictionary file, readable or not, keeps en-US whatever the desktop says.
    QTest::newRow("a dictionary file keeps en-US") << QByteArray("de_DE.UTF-8") << "words"
                                                   << "en-US";
    QTest::newRow("an unreadable dictionary keeps en-US")
        << QByteArray("de_DE.UTF-8") << "unreadable"
        << "en-US";
}

void tst_GameWordList::firstStartFollowsTheDesktopLanguage()
{
    QFETCH(QByteArray, lang);
    QFETCH(QString, dictionary);
    QFETCH(QString, language);

    // A const local, so it lives to the end of the function and covers loadWordList below.
    const LocaleEnvironment environment(lang);
    if (dictionary == QLatin1String("words"))
        writeFile(dictionaryPath(), "owl\nyak\n");
    else if (dictionary == QLatin1String("unreadable"))
        writeFile(dictionaryPath(), QByteArray("owl\0yak\n", 8));
    Run run(folder());
    QStringList changes;
    QObject::connect(&run.game, &Game::languageChanged, &run.game,
                     [&changes](const QString &to) { changes.append(to); });
    run.game.loadWordList();

    QCOMPARE(run.game.language(), language);
    // languageChanged is expected once, with the new language, only when it differs from en-US.
    QCOMPARE(changes, language == QLatin1String("en-US") ? QStringList() : QStringList{language});
    if (dictionary == QLatin1String("words"))
        QCOMPARE(run.words(), (QStringList{"owl", "yak"}));
    else
        QCOMPARE(run.words(), BuiltInSets::words(language));
}

void tst_GameWordList::builtInAndEasyWordsAreTheListLanguages_data()
{
    QTest::addColumn<QString>("language");
    // The six words expected to be added at Easy for that language, in the order they are
    // appended.
    QTest::addColumn<QStringList>("easyWords");

    QTest::newRow("German") << "de" << QStringList{"Hut", "Tag", "Zug", "Eis", "Bus", "Ohr"};
    QTest::newRow("Portuguese") << "pt" << QStringList{"sol", "mar", "pai", "mãe", "tio", "céu"};
    QTest::newRow("British English")
        << "en-GB" << QStringList{"cat", "hat", "mum", "dad", "one", "two"};
}

// Checks that easy words, the built-in set and the empty-list fallback all follow the list's
// language.
void tst_GameWordList::builtInAndEasyWordsAreTheListLanguages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, easyWords);

    // No level is selected, yet EasyAdded is expected below, so the game starts at a level where
    // easy words are added.
    const std::unique_ptr<Run> run = startOn("abcd\nlonger\n");
    run->game.wordLists().setLanguage(language);
    run->game.finishEditing();
    QCOMPARE(run->messages, QStringList{EasyAdded});
    // The language's easy words follow the existing words, unsorted.
    QCOMPARE(run->saved(), QStringList({"abcd", "longer"}) + easyWords);

    run->game.wordLists().useBuiltInWords();
    QCOMPARE(run->words(), BuiltInSets::words(language));

    // Clearing and leaving saves the built-in set of this language, not the default one.
    run->game.wordLists().clearWords();
    run->game.finishEditing();
    QCOMPARE(run->saved(), BuiltInSets::words(language));
}

// Builds main with a non-GUI application object and runs every test slot in turn.
QTEST_GUILESS_MAIN(tst_GameWordList)
#include "tst_gamewordlist.moc"
