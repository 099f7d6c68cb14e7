// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's named word lists: making, choosing, renaming, deleting and importing them,
// what the index and the list files hold after each step and after a restart, and a
// damaged or missing index that must never cost a list.

#include "core/game/game.h"

#include "core/words/builtinsets.h"
#include "core/words/listindex.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "scriptedrandom.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Compared word for word with what the game emits, so this text must match the game's own message
// exactly; it is expected once when an empty list is left.
const QString UsingDefault =
    QStringLiteral("Because you have no words in your list, the Default Dictionary will be used.");
// Expected once from importMakesANewList, whose imported file holds the two-letter word "ab".
const QString ShortRemoved = QStringLiteral("Words shorter than three letters have been removed.");

// A game on a folder, started as the program starts it, with what it said recorded.
struct Run {
    // Declared before game because members are built in declaration order and game is constructed
    // with a reference to it; swapping the two would hand Game an object not yet built.
    ScriptedRandom random;
    Game game;
    // Filled only by the connections made in the constructor, so only signals emitted after those
    // connect calls are seen.
    QStringList messages;
    QStringList languages;

    explicit Run(const QString &folder)
        : game(random, folder)
    {
        // Mixed: no level asks for three-letter words when a list is left.
        game.selectLevel(Level::Mixed);
        // Using game as the context object ties the connection to the game's lifetime, which ends
        // with this Run, so the lambda never outlives the captured this.
        QObject::connect(&game, &Game::message, &game,
                         [this](const QString &text) { messages.append(text); });
        QObject::connect(&game, &Game::languageChanged, &game,
                         [this](const QString &language) { languages.append(language); });
        // Called after both connections, so any message or language change from the first load is
        // recorded; dictionaryAloneIsOneList relies on this to show that loading says nothing.
        game.loadWordList();
    }
    QStringList words() const { return game.words().words(); }
    QStringList names() const
    {
        QStringList names;
        for (const ListIndex::Entry &list : game.wordLists().lists())
            names.append(list.name);
        return names;
    }
    // Indexes lists() with currentList() through at(), so it expects currentList to be a valid
    // position.
    QString currentName() const { return game.wordLists().lists().at(game.wordLists().currentList()).name; }
};

// Reads a list file from disk apart from the game, so tests see what was saved rather than what is
// held in memory; a failed read yields a single marker word, so a comparison fails visibly instead
// of matching an empty list.
QStringList wordsIn(const QString &path)
{
    const WordFiles::Loaded loaded = WordFiles::readDictionary(path);
    return loaded.ok() ? loaded.words : QStringList{QStringLiteral("<unreadable>")};
}

// Decodes each literal as UTF-8, so expected words such as "éléphant" compare equal to the game's
// QStrings.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList words;
    for (const char *word : list)
        words.append(QString::fromUtf8(word));
    return words;
}

} // namespace

class tst_GameLists : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dictionaryAloneIsOneList();
    void addChooseAndRestart();
    void leavingAListAppliesTheRulesOfLeavingTheWordList();
    void theWordAskedStaysAcrossAListChange();
    void renameKeepsTheFile();
    void deleteList_data();
    void deleteList();
    void importMakesANewList();
    void unreadableImportChangesNothing();
    void damagedIndexLosesNoList_data();
    void damagedIndexLosesNoList();
    void listFilesTheIndexMissesComeBack();

private:
    // Replaced by init before every test function and every data row, so each case starts in an
    // empty folder; QTemporaryDir removes the old folder when the unique_ptr drops it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
};

void tst_GameLists::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Stops the test here rather than letting it write into a folder that was never made.
    QVERIFY(m_dir->isValid());
}

void tst_GameLists::dictionaryAloneIsOneList()
{
    writeFile(path("vorblydictionary.txt"), "horse\ncat\n");
    Run run(m_dir->path());
    QCOMPARE(run.names(), QStringList{QStringLiteral("My words")});
    QCOMPARE(run.game.wordLists().currentList(), 0);
    QCOMPARE(run.game.language(), QStringLiteral("en-US"));
    // On reading, words keep the file's order (horse before cat); nothing is sorted until a save.
    QCOMPARE(run.words(), words({"horse", "cat"}));
    // Reading writes nothing.
    QVERIFY(!QFileInfo::exists(run.game.wordLists().indexPath()));
    QVERIFY(run.messages.isEmpty());
}

void tst_GameLists::addChooseAndRestart()
{
    writeFile(path("vorblydictionary.txt"), "horse\ncat\n");
    {
        Run run(m_dir->path());
        QVERIFY(run.game.wordLists().addWord(QStringLiteral("zebra")));
        // A name is text, never a path.
        QVERIFY(run.game.wordLists().addList(QStringLiteral("../French animals"), QStringLiteral("fr")));
        QCOMPARE(run.names(),
                 QStringList({QStringLiteral("My words"), QStringLiteral("../French animals")}));
        QCOMPARE(run.game.wordLists().currentList(), 1);
        QCOMPARE(run.game.wordLists().currentListPath(), path("vorblylist-2.txt"));
        QVERIFY(run.words().isEmpty());
        QCOMPARE(run.game.language(), QStringLiteral("fr"));
        // Only the switch to fr is recorded, so the first load in en-US emitted no
        // languageChanged.
        QCOMPARE(run.languages, QStringList{QStringLiteral("fr")});
        QVERIFY(run.game.wordLists().addWord(QString::fromUtf8("éléphant")));
        QVERIFY(run.game.wordLists().addWord(QStringLiteral("chat")));
        // Read back straight after addWord, so each added word is on disk at once, and sorted:
        // "chat" comes first though it was added second.
        QCOMPARE(wordsIn(path("vorblylist-2.txt")), words({"chat", "éléphant"}));

        QVERIFY(run.game.wordLists().addList(QStringLiteral("Week 12"), QStringLiteral("en-GB")));
        QVERIFY(run.game.wordLists().addWord(QStringLiteral("colour")));
        // Week 12 holds "colour", so leaving it triggers no default-set message, which 142
        // confirms.
        run.game.wordLists().chooseList(1);
        QCOMPARE(run.words(), words({"chat", "éléphant"}));
        QCOMPARE(run.game.language(), QStringLiteral("fr"));
        // Changes the language of the list in use and the game's language together.
        run.game.wordLists().setListLanguage(QStringLiteral("nl"));
        QCOMPARE(run.game.language(), QStringLiteral("nl"));
        QVERIFY(run.messages.isEmpty());
    }
    // Once the first Run is gone, the dictionary holds the zebra added at 121, now in sorted
    // order, unlike the horse-then-cat order it was written in.
    QCOMPARE(wordsIn(path("vorblydictionary.txt")), words({"cat", "horse", "zebra"}));
    QCOMPARE(wordsIn(path("vorblylist-3.txt")), words({"colour"}));
    // Exactly these four files: the dictionary, one numbered file per added list and the index; no
    // file is named after a list's text.
    QCOMPARE(
        QDir(m_dir->path()).entryList({QStringLiteral("*")}, QDir::Files),
        QStringList({QStringLiteral("vorblydictionary.txt"), QStringLiteral("vorblylist-2.txt"),
                     QStringLiteral("vorblylist-3.txt"), QStringLiteral("vorblylists.txt")}));

    // The next start finds the list in use, its words and its language.
    Run again(m_dir->path());
    QCOMPARE(again.names(),
             QStringList({QStringLiteral("My words"), QStringLiteral("../French animals"),
                          QStringLiteral("Week 12")}));
    QCOMPARE(again.game.wordLists().currentList(), 1);
    QCOMPARE(again.words(), words({"chat", "éléphant"}));
    QCOMPARE(again.game.language(), QStringLiteral("nl"));
    // The restart announces the remembered language once, the nl set at 140 rather than the fr the
    // list was made with.
    QCOMPARE(again.languages, QStringList{QStringLiteral("nl")});
    again.game.wordLists().chooseList(2);
    QCOMPARE(again.game.language(), QStringLiteral("en-GB"));
    QCOMPARE(again.words(), words({"colour"}));
    again.game.wordLists().chooseList(0);
    QCOMPARE(again.words(), words({"cat", "horse", "zebra"}));
    QCOMPARE(again.game.language(), QStringLiteral("en-US"));
}

void tst_GameLists::leavingAListAppliesTheRulesOfLeavingTheWordList()
{
    writeFile(path("vorblydictionary.txt"), "horse\ncat\n");
    Run run(m_dir->path());
    QVERIFY(run.game.wordLists().addList(QStringLiteral("Empty"), QStringLiteral("de")));
    QVERIFY(run.messages.isEmpty());
    // The new list is empty; leaving it fills it with the built-in set of its language, as
    // leaving the word list window does, and saves it before the other list is read.
    run.game.wordLists().chooseList(0);
    QCOMPARE(run.messages, QStringList{UsingDefault});
    QCOMPARE(wordsIn(path("vorblylist-2.txt")), BuiltInSets::words(QStringLiteral("de")));
    // The dictionary is read again in its file order, so leaving the empty list did not rewrite
    // it.
    QCOMPARE(run.words(), words({"horse", "cat"}));
}

void tst_GameLists::theWordAskedStaysAcrossAListChange()
{
    writeFile(path("vorblydictionary.txt"), "horse\ncat\n");
    Run run(m_dir->path());
    QStringList said;
    QObject::connect(&run.game, &Game::speak, &run.game,
                     [&said](const QString &word) { said.append(word); });
    // Scripted so that newWord picks "cat", the second word of the dictionary as read (horse,
    // cat).
    run.random.draws = {1};
    run.game.newWord();
    QVERIFY(run.game.wordLists().addList(QStringLiteral("Other"), QStringLiteral("en-US")));
    QVERIFY(run.game.wordLists().addWord(QStringLiteral("owl")));
    QVERIFY(run.game.wordLists().addWord(QStringLiteral("zebra")));
    run.game.sayAgain();
    run.game.wordLists().chooseList(0);
    run.game.sayAgain();
    // Three times "cat": once from newWord, once in a list that lacks it, once after returning;
    // changing lists never draws a new word.
    QCOMPARE(said, QStringList(3, QStringLiteral("cat")));
}

void tst_GameLists::renameKeepsTheFile()
{
    Run run(m_dir->path());
    QVERIFY(run.game.wordLists().addList(QStringLiteral("Week 12"), QStringLiteral("en-US")));
    // A name of only whitespace is refused and leaves the old name.
    QVERIFY(!run.game.wordLists().renameList(1, QStringLiteral("  \t")));
    // The name is trimmed and the tab becomes a space: " Week\t13 " is stored as "Week 13".
    QVERIFY(run.game.wordLists().renameList(1, QStringLiteral(" Week\t13 ")));
    // The first list can be renamed although deleteList refuses it.
    QVERIFY(run.game.wordLists().renameList(0, QStringLiteral("Mine")));
    QCOMPARE(run.names(), QStringList({QStringLiteral("Mine"), QStringLiteral("Week 13")}));
    QCOMPARE(run.game.wordLists().lists().at(1).fileName, QStringLiteral("vorblylist-2.txt"));

    Run again(m_dir->path());
    QCOMPARE(again.names(), QStringList({QStringLiteral("Mine"), QStringLiteral("Week 13")}));
}

void tst_GameLists::deleteList_data()
{
    // inUse is the list chosen before the restart, deleted the index passed to deleteList, and the
    // last three columns what must hold afterwards.
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("nowInUse");
    QTest::addColumn<QStringList>("words");

    const QStringList all{QStringLiteral("My words"), QStringLiteral("B"), QStringLiteral("C")};
    QTest::newRow("the list in use: the first takes its place")
        << 1 << 1 << true << QStringList{all[0], all[2]} << all[0] << words({"horse"});
    // Deleting index 1 while index 2 is in use shifts C down to index 1, yet C stays in use with
    // its word gamma.
    QTest::newRow("one before the list in use")
        << 2 << 1 << true << QStringList{all[0], all[2]} << all[2] << words({"gamma"});
    QTest::newRow("one after the list in use")
        << 1 << 2 << true << QStringList{all[0], all[1]} << all[1] << words({"beta"});
    QTest::newRow("the first cannot be deleted")
        << 2 << 0 << false << all << all[2] << words({"gamma"});
    // Index 3 is past the end of the three lists, so nothing changes.
    QTest::newRow("no such list") << 2 << 3 << false << all << all[2] << words({"gamma"});
}

void tst_GameLists::deleteList()
{
    QFETCH(int, inUse);
    QFETCH(int, deleted);
    QFETCH(bool, removed);
    QFETCH(QStringList, names);
    QFETCH(QString, nowInUse);
    QFETCH(QStringList, words);

    writeFile(path("vorblydictionary.txt"), "horse\n");
    {
        Run run(m_dir->path());
        QVERIFY(run.game.wordLists().addList(QStringLiteral("B"), QStringLiteral("de")));
        run.game.wordLists().addWord(QStringLiteral("beta"));
        QVERIFY(run.game.wordLists().addList(QStringLiteral("C"), QStringLiteral("fr")));
        run.game.wordLists().addWord(QStringLiteral("gamma"));
        // Chosen inside the scope so the restart at 255 begins with this list in use.
        run.game.wordLists().chooseList(inUse);
    }
    // Taken from a separate Run before the one under test; for index 3, value() returns a default
    // entry whose fileName is empty, which is why the file check below skips it.
    const QString file = Run(m_dir->path()).game.wordLists().lists().value(deleted).fileName;

    Run run(m_dir->path());
    QCOMPARE(run.game.wordLists().deleteList(deleted), removed);
    QCOMPARE(run.names(), names);
    QCOMPARE(run.currentName(), nowInUse);
    QCOMPARE(run.words(), words);
    // The game's language follows whichever list is in use after the deletion.
    QCOMPARE(run.game.language(), run.game.wordLists().lists().at(run.game.wordLists().currentList()).language);
    // Index 0 is skipped here because the dictionary must survive every row, which 263 checks.
    if (deleted > 0 && !file.isEmpty())
        QCOMPARE(QFileInfo::exists(m_dir->filePath(file)), !removed);
    QVERIFY(QFileInfo::exists(path("vorblydictionary.txt")));

    Run again(m_dir->path());
    QCOMPARE(again.names(), names);
    QCOMPARE(again.currentName(), nowInUse);
    // A silent restart shows the deletion left a readable index.
    QVERIFY(again.messages.isEmpty());
}

void tst_GameLists::importMakesANewList()
{
    writeFile(path("vorblydictionary.txt"), "horse\n");
    const QString file = m_dir->filePath(QStringLiteral("import/Tiere.txt"));
    // The literal is split because a hex escape takes every following hex digit: "\x9fe" would be
    // read as one escape, not ß followed by e.
    writeFile(file, "Hund\nKatze\nab\nStra\xc3\x9f"
                    "e\n");
    Run run(m_dir->path());
    // Set on the list in use before importing; the game is still in de afterwards, with the new
    // list in use.
    run.game.wordLists().setListLanguage(QStringLiteral("de"));
    QVERIFY(run.game.wordLists().importList(file));
    // The new list is named after the file's base name, without folder or extension.
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Tiere")}));
    QCOMPARE(run.game.wordLists().currentList(), 1);
    QCOMPARE(run.game.language(), QStringLiteral("de"));
    // "ab" is dropped as shorter than three letters; the rest keep their file order.
    QCOMPARE(run.words(), words({"Hund", "Katze", "Straße"}));
    QCOMPARE(wordsIn(run.game.wordLists().currentListPath()), run.words());
    QCOMPARE(run.messages, QStringList{ShortRemoved});
    // Importing leaves the dictionary file as it was.
    QCOMPARE(wordsIn(path("vorblydictionary.txt")), words({"horse"}));
}

void tst_GameLists::unreadableImportChangesNothing()
{
    writeFile(path("vorblydictionary.txt"), "horse\n");
    Run run(m_dir->path());
    QVERIFY(!run.game.wordLists().importList(m_dir->filePath(QStringLiteral("missing.txt"))));
    // A folder path fails like a missing file.
    QVERIFY(!run.game.wordLists().importList(m_dir->path()));
    QCOMPARE(run.names(), QStringList{QStringLiteral("My words")});
    // One message for each failed import.
    QCOMPARE(run.messages.size(), 2);
    QVERIFY(run.messages.at(0).startsWith(QStringLiteral("The file ")));
    // Neither failure writes the index or a list file.
    QVERIFY(!QFileInfo::exists(run.game.wordLists().indexPath()));
    QVERIFY(!QFileInfo::exists(path("vorblylist-2.txt")));
}

void tst_GameLists::damagedIndexLosesNoList_data()
{
    QTest::addColumn<QByteArray>("index");

    QTest::newRow("garbage") << QByteArray("\x01\x02garbage\xff");
    QTest::newRow("cut short") << QByteArray("vorbly word lists 1\ncurrent\tvorblylist-3.txt\nli");
    QTest::newRow("unknown header") << QByteArray("vorbly word lists 9\n");
    QTest::newRow("a path in it") << QByteArray(
        "vorbly word lists 1\nlist\tvorblydictionary.txt\ten-US\tMy words\n"
        "list\t/etc/passwd\tde\tOther\n");
    QTest::newRow("empty") << QByteArray();
    // The data is unused for this row; the test makes a folder named like the index instead,
    // chosen by the data tag.
    QTest::newRow("a folder") << QByteArray();
}

void tst_GameLists::damagedIndexLosesNoList()
{
    QFETCH(QByteArray, index);

    writeFile(path("vorblydictionary.txt"), "horse\n");
    writeFile(path("vorblylist-2.txt"), "Hund\n");
    writeFile(path("vorblylist-5.txt"), "chat\n");
    // Its name does not match the list files, so it must not show up as a list.
    writeFile(path("notes.txt"), "not a list\n");
    if (QByteArray(QTest::currentDataTag()) == "a folder")
        QVERIFY(QDir().mkdir(path("vorblylists.txt")));
    else
        writeFile(path("vorblylists.txt"), index);

    Run run(m_dir->path());
    // Lists the index cannot supply are rebuilt from the numbered files, named "Word list" plus
    // the file's number, after the dictionary.
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Word list 2"),
                                       QStringLiteral("Word list 5")}));
    QCOMPARE(run.game.wordLists().currentList(), 0);
    QCOMPARE(run.words(), words({"horse"}));
    // Exactly one message, for the unreadable index.
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.messages.first().startsWith(
        QStringLiteral("The index of your word lists could not be read from ")));

    // Editing words does not touch the index; nor does a list the learner did not change.
    QVERIFY(run.game.wordLists().addWord(QStringLiteral("zebra")));
    run.game.finishEditing();
    // Only when the index is a file; byte equality shows neither the edit nor finishEditing
    // rewrote it.
    if (QFileInfo(path("vorblylists.txt")).isFile())
        QCOMPARE(bytesOf(path("vorblylists.txt")), index);

    // A change of the lists makes the index whole again.
    if (QFileInfo(path("vorblylists.txt")).isDir())
        QVERIFY(QDir(path("vorblylists.txt")).removeRecursively());
    QVERIFY(run.game.wordLists().renameList(2, QStringLiteral("Chats")));
    const auto saved = ListIndex::parse(bytesOf(path("vorblylists.txt")));
    QVERIFY(saved);
    // The rewritten index holds all three lists, including both recovered ones.
    QCOMPARE(saved->entries.size(), 3);
    QCOMPARE(wordsIn(path("vorblylist-2.txt")), words({"Hund"}));
    QCOMPARE(wordsIn(path("vorblylist-5.txt")), words({"chat"}));

    Run again(m_dir->path());
    QCOMPARE(again.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Word list 2"),
                                         QStringLiteral("Chats")}));
    // A silent restart shows the index is readable again.
    QVERIFY(again.messages.isEmpty());
}

void tst_GameLists::listFilesTheIndexMissesComeBack()
{
    {
        Run run(m_dir->path());
        QVERIFY(run.game.wordLists().addList(QStringLiteral("Kept"), QStringLiteral("it")));
    }
    // A list file made when the index could not be saved after it.
    writeFile(path("vorblylist-4.txt"), "ciao\n");
    Run run(m_dir->path());
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Kept"),
                                       QStringLiteral("Word list 4")}));
    QVERIFY(run.messages.isEmpty());
    run.game.wordLists().chooseList(2);
    QCOMPARE(run.words(), words({"ciao"}));
    // A new list takes a file no other list has.
    QVERIFY(run.game.wordLists().addList(QStringLiteral("New"), QStringLiteral("it")));
    // The new list gets 5, above the 4 of the recovered file, so it cannot overwrite that file.
    QCOMPARE(run.game.wordLists().lists().last().fileName, QStringLiteral("vorblylist-5.txt"));
}

// Builds main on a QCoreApplication, with no GUI; the moc include is needed because this Q_OBJECT
// class is declared in the .cpp.
QTEST_GUILESS_MAIN(tst_GameLists)
#include "tst_gamelists.moc"
