// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's named word lists: making, choosing, renaming, deleting and importing them,
// what the index and the list files hold after each step and after a restart, and a
// damaged or missing index that must never cost a list.

#include "core/words/builtinsets.h"
#include "core/words/listindex.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

// The exact text expected when an import drops words shorter than three letters;
// importMakesANewList requires it to be the only message of the import.
const QString ShortRemoved = QStringLiteral("Words shorter than three letters have been removed.");

// The lists of a folder, loaded as the program loads them, with what they said recorded.
struct Run {
    // Declared first so it is built before the constructor body connects to it; it is pointed at
    // the test folder and later loaded there.
    WordLists lists;
    // Every text sent by the message signal, in order; several tests count these, so any extra
    // message during a step makes them fail.
    QStringList messages;
    // Each language reported by languageChanged, in order, so a test can tell how many changes
    // were announced and which.
    QStringList languages;

    // Connects before loading so that what load() reports is recorded too; using the lists object
    // as the context ties both connections to its lifetime.
    explicit Run(const QString &folder)
        : lists(folder)
    {
        QObject::connect(&lists, &WordLists::message, &lists,
                         [this](const QString &text) { messages.append(text); });
        QObject::connect(&lists, &WordLists::languageChanged, &lists,
                         [this](const QString &language) { languages.append(language); });
        // Loading happens only after both connections exist; a damaged index or a bad file is
        // reported here, and the tests expect to find that message already recorded.
        lists.load();
    }
    // The words of the list in use, in the order the list object holds them.
    QStringList words() const { return lists.words().words(); }
    // The names in index order, which is the order every index passed to chooseList, renameList
    // and deleteList refers to.
    QStringList names() const
    {
        QStringList names;
        for (const ListIndex::Entry &list : lists.lists())
            names.append(list.name);
        return names;
    }
    // Relies on currentList() being a valid index; at() does not check it in release builds.
    QString currentName() const { return lists.lists().at(lists.currentList()).name; }
};

// Reads a file with the program's own dictionary reader, apart from any WordLists, to see what was
// really written; an unreadable file yields a marker word so that the comparison fails instead of
// matching an empty list.
QStringList wordsIn(const QString &path)
{
    const WordFiles::Loaded loaded = WordFiles::readDictionary(path);
    return loaded.ok() ? loaded.words : QStringList{QStringLiteral("<unreadable>")};
}

// Builds the expected lists from literals decoded as UTF-8, so expectations such as "éléphant"
// compare equal to what the reader returns.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList words;
    for (const char *word : list)
        words.append(QString::fromUtf8(word));
    return words;
}

} // namespace

// Each test gets a fresh empty temporary folder from init, and that folder is the one the word
// lists live in.
class tst_WordLists : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dictionaryAloneIsOneList();
    void addChooseAndRestart();
    void sentencesAreKeptThroughEditingAndSaving();
    void leavingAListWritesItOnlyWhenChanged();
    void renameKeepsTheFile();
    void deleteList_data();
    void deleteList();
    void importMakesANewList();
    void unreadableImportChangesNothing();
    void damagedIndexLosesNoList_data();
    void damagedIndexLosesNoList();
    void listFilesTheIndexMissesComeBack();
    void fileNotReadWholeIsKeptAside_data();
    void fileNotReadWholeIsKeptAside();
    void linksAreNeitherReadNorWrittenThrough();
    void linkedIndexIsNotFollowed();
    void numberingStaysWithinNineDigits();
    void namesAreUnique();
    void changedListThatCannotBeSavedStaysInUse();

private:
    // Replaced before each test, which deletes the previous folder, so no file carries over from
    // one test or data row to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Absolute path of a file directly inside the test folder.
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
};

// A folder that could not be made fails the test here, instead of letting the test run against a
// bad path.
void tst_WordLists::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// With only the dictionary file and no index, load shows it as a single list named "My words" in
// en-US, and keeps the file's own order: horse before cat.
void tst_WordLists::dictionaryAloneIsOneList()
{
    writeFile(path("vorblydictionary.txt"), "horse\ncat\n");
    Run run(m_dir->path());
    QCOMPARE(run.names(), QStringList{QStringLiteral("My words")});
    QCOMPARE(run.lists.currentList(), 0);
    QCOMPARE(run.lists.language(), QStringLiteral("en-US"));
    // Reading does not sort; the lists are sorted only when they are written, as the next test
    // shows.
    QCOMPARE(run.words(), words({"horse", "cat"}));
    // Reading writes nothing.
    QVERIFY(!QFileInfo::exists(run.lists.indexPath()));
    // A well-formed dictionary read without an index produces no message.
    QVERIFY(run.messages.isEmpty());
}

// A line "word<TAB>sentence" gives the word and its example sentence; sentence(0) belongs to
// "their", the first line of the file.
void tst_WordLists::sentencesAreKeptThroughEditingAndSaving()
{
    writeFile(path("vorblydictionary.txt"), "their\tThey packed their bags.\nhorse\n");
    Run run(m_dir->path());
    QCOMPARE(run.words(), words({"their", "horse"}));
    QCOMPARE(run.lists.words().sentence(0), QStringLiteral("They packed their bags."));
    // A word added by hand comes without one; adding saves the list.
    QVERIFY(run.lists.addWord(QStringLiteral("zebra")));
    // The list is written sorted (horse, their, zebra); their keeps its tab and sentence, and the
    // words without a sentence get no tab.
    QCOMPARE(bytesOf(path("vorblydictionary.txt")),
             QByteArray("horse\ntheir\tThey packed their bags.\nzebra\n"));
}

// New lists are numbered from 2, with the dictionary counting as the first: "../French animals"
// gets vorblylist-2.txt and "Week 12" gets vorblylist-3.txt.
void tst_WordLists::addChooseAndRestart()
{
    writeFile(path("vorblydictionary.txt"), "horse\ncat\n");
    {
        Run run(m_dir->path());
        QVERIFY(run.lists.addWord(QStringLiteral("zebra")));
        // A name is text, never a path.
        QVERIFY(run.lists.addList(QStringLiteral("../French animals"), QStringLiteral("fr")));
        QCOMPARE(run.names(),
                 QStringList({QStringLiteral("My words"), QStringLiteral("../French animals")}));
        QCOMPARE(run.lists.currentList(), 1);
        QCOMPARE(run.lists.currentListPath(), path("vorblylist-2.txt"));
        QVERIFY(run.words().isEmpty());
        QCOMPARE(run.lists.language(), QStringLiteral("fr"));
        // At this point only the switch to the new list has been announced; loading the dictionary
        // announced no language.
        QCOMPARE(run.languages, QStringList{QStringLiteral("fr")});
        QVERIFY(run.lists.addWord(QString::fromUtf8("éléphant")));
        QVERIFY(run.lists.addWord(QStringLiteral("chat")));
        // Each addWord saves at once, and the writing sorts the words: chat comes before éléphant.
        QCOMPARE(wordsIn(path("vorblylist-2.txt")), words({"chat", "éléphant"}));

        QVERIFY(run.lists.addList(QStringLiteral("Week 12"), QStringLiteral("en-GB")));
        QVERIFY(run.lists.addWord(QStringLiteral("colour")));
        // Going back to list 1 shows the words it had when "Week 12" was added.
        run.lists.chooseList(1);
        QCOMPARE(run.words(), words({"chat", "éléphant"}));
        QCOMPARE(run.lists.language(), QStringLiteral("fr"));
        // Changes the language of the list in use only; the change is kept in the index and read
        // again at the restart below.
        run.lists.setListLanguage(QStringLiteral("nl"));
        QCOMPARE(run.lists.language(), QStringLiteral("nl"));
        // None of these steps produced a message.
        QVERIFY(run.messages.isEmpty());
    }
    // The Run has been destroyed; the dictionary now holds zebra as well, sorted, and list 3 holds
    // the word added to it.
    QCOMPARE(wordsIn(path("vorblydictionary.txt")), words({"cat", "horse", "zebra"}));
    QCOMPARE(wordsIn(path("vorblylist-3.txt")), words({"colour"}));
    // Exactly four files: the index vorblylists.txt has been written, and no backup or temporary
    // file is left behind.
    QCOMPARE(
        QDir(m_dir->path()).entryList({QStringLiteral("*")}, QDir::Files),
        QStringList({QStringLiteral("vorblydictionary.txt"), QStringLiteral("vorblylist-2.txt"),
                     QStringLiteral("vorblylist-3.txt"), QStringLiteral("vorblylists.txt")}));

    // The next start finds the list in use, its words and its language.
    Run again(m_dir->path());
    QCOMPARE(again.names(),
             QStringList({QStringLiteral("My words"), QStringLiteral("../French animals"),
                          QStringLiteral("Week 12")}));
    // The list in use when the first run ended is saved in the index and chosen again.
    QCOMPARE(again.lists.currentList(), 1);
    QCOMPARE(again.words(), words({"chat", "éléphant"}));
    QCOMPARE(again.lists.language(), QStringLiteral("nl"));
    // The restart announces the language of the list in use once.
    QCOMPARE(again.languages, QStringList{QStringLiteral("nl")});
    // Each list keeps its own language, and the dictionary goes back to en-US.
    again.lists.chooseList(2);
    QCOMPARE(again.lists.language(), QStringLiteral("en-GB"));
    QCOMPARE(again.words(), words({"colour"}));
    again.lists.chooseList(0);
    QCOMPARE(again.words(), words({"cat", "horse", "zebra"}));
    QCOMPARE(again.lists.language(), QStringLiteral("en-US"));
}

// vorblylist-2.txt has no final newline and is not sorted, so unchanged bytes show it was never
// rewritten; a rewrite would sort it and end it with a newline.
void tst_WordLists::leavingAListWritesItOnlyWhenChanged()
{
    writeFile(path("vorblydictionary.txt"), "horse\ncat\n");
    writeFile(path("vorblylist-2.txt"), "elephant\ngiraffe");
    writeFile(path("vorblylists.txt"), "vorbly word lists 1\n"
                                       "list\tvorblydictionary.txt\ten-US\tMy words\n"
                                       "list\tvorblylist-2.txt\ten-US\tLong words\n");
    Run run(m_dir->path());
    // Passing through every list, as arrowing through the chooser does.
    run.lists.chooseList(1);
    run.lists.chooseList(0);
    run.lists.chooseList(1);
    // New List twice: the first new list is left empty.
    QVERIFY(run.lists.addList(QStringLiteral("Empty"), QStringLiteral("de")));
    QVERIFY(run.lists.addList(QStringLiteral("Also empty"), QStringLiteral("de")));
    run.lists.chooseList(0);
    // With nothing changed, save() returns false, sends no message and leaves every file as it
    // was.
    QVERIFY(!run.lists.save());
    QCOMPARE(run.messages, QStringList());
    QCOMPARE(bytesOf(path("vorblydictionary.txt")), QByteArray("horse\ncat\n"));
    QCOMPARE(bytesOf(path("vorblylist-2.txt")), QByteArray("elephant\ngiraffe"));
    // Neither of the two new lists got any content, although the first was left for the second.
    QCOMPARE(bytesOf(path("vorblylist-3.txt")), QByteArray());
    QCOMPARE(bytesOf(path("vorblylist-4.txt")), QByteArray());

    // A change is saved when the list is left, and only the list changed.
    run.lists.chooseList(1);
    // removeWord(0) removes elephant, the first word in the order read; leaving the list writes
    // "giraffe\n" with a newline added.
    run.lists.removeWord(0);
    run.lists.chooseList(2);
    QCOMPARE(bytesOf(path("vorblylist-2.txt")), QByteArray("giraffe\n"));
    QCOMPARE(bytesOf(path("vorblydictionary.txt")), QByteArray("horse\ncat\n"));
}

// No dictionary file is written here; the first list still exists as "My words".
void tst_WordLists::renameKeepsTheFile()
{
    Run run(m_dir->path());
    QVERIFY(run.lists.addList(QStringLiteral("Week 12"), QStringLiteral("en-US")));
    // A name of only whitespace is refused.
    QVERIFY(!run.lists.renameList(1, QStringLiteral("  \t")));
    // The spaces around the name are dropped and the inner tab becomes one space, so it is stored
    // as "Week 13".
    QVERIFY(run.lists.renameList(1, QStringLiteral(" Week\t13 ")));
    // The first list may be renamed even though it may not be deleted.
    QVERIFY(run.lists.renameList(0, QStringLiteral("Mine")));
    QCOMPARE(run.names(), QStringList({QStringLiteral("Mine"), QStringLiteral("Week 13")}));
    // Renaming changes the index only; the list keeps its numbered file.
    QCOMPARE(run.lists.lists().at(1).fileName, QStringLiteral("vorblylist-2.txt"));

    Run again(m_dir->path());
    QCOMPARE(again.names(), QStringList({QStringLiteral("Mine"), QStringLiteral("Week 13")}));
}

// The setup makes list 0 "My words" (horse), list 1 "B" (beta, de) and list 2 "C" (gamma, fr);
// inUse is chosen before a restart, and the other columns are what must hold after
// deleteList(deleted).
void tst_WordLists::deleteList_data()
{
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("nowInUse");
    QTest::addColumn<QStringList>("words");

    const QStringList all{QStringLiteral("My words"), QStringLiteral("B"), QStringLiteral("C")};
    // Deleting the list in use makes list 0 the list in use, so its words become horse.
    QTest::newRow("the list in use: the first takes its place")
        << 1 << 1 << true << QStringList{all[0], all[2]} << all[0] << words({"horse"});
    // With list 2 in use, deleting list 1 moves C to index 1, and C stays in use.
    QTest::newRow("one before the list in use")
        << 2 << 1 << true << QStringList{all[0], all[2]} << all[2] << words({"gamma"});
    QTest::newRow("one after the list in use")
        << 1 << 2 << true << QStringList{all[0], all[1]} << all[1] << words({"beta"});
    // deleteList(0) returns false and changes nothing.
    QTest::newRow("the first cannot be deleted")
        << 2 << 0 << false << all << all[2] << words({"gamma"});
    // Index 3 is past the end, so nothing is removed.
    QTest::newRow("no such list") << 2 << 3 << false << all << all[2] << words({"gamma"});
}

void tst_WordLists::deleteList()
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
        QVERIFY(run.lists.addList(QStringLiteral("B"), QStringLiteral("de")));
        // Only setup; the return value is not what is under test here.
        run.lists.addWord(QStringLiteral("beta"));
        QVERIFY(run.lists.addList(QStringLiteral("C"), QStringLiteral("fr")));
        run.lists.addWord(QStringLiteral("gamma"));
        // Chosen before the Run ends, so the index records it as the list in use for the next
        // start.
        run.lists.chooseList(inUse);
    }
    // A separate load reads the file name of the list to be deleted; value() gives an entry with
    // an empty file name for index 3, which skips the file check below.
    const QString file = Run(m_dir->path()).lists.lists().value(deleted).fileName;

    Run run(m_dir->path());
    QCOMPARE(run.lists.deleteList(deleted), removed);
    QCOMPARE(run.names(), names);
    QCOMPARE(run.currentName(), nowInUse);
    QCOMPARE(run.words(), words);
    // The language shown follows whichever list is in use after the deletion.
    QCOMPARE(run.lists.language(), run.lists.lists().at(run.lists.currentList()).language);
    // List 0's file is the dictionary, which is checked on its own below.
    if (deleted > 0 && !file.isEmpty())
        QCOMPARE(QFileInfo::exists(m_dir->filePath(file)), !removed);
    // The dictionary file stays in every row, whether or not something was deleted.
    QVERIFY(QFileInfo::exists(path("vorblydictionary.txt")));

    // The deletion and the new list in use are both kept in the index.
    Run again(m_dir->path());
    QCOMPARE(again.names(), names);
    QCOMPARE(again.currentName(), nowInUse);
    QVERIFY(again.messages.isEmpty());
}

void tst_WordLists::importMakesANewList()
{
    writeFile(path("vorblydictionary.txt"), "horse\n");
    const QString file = m_dir->filePath(QStringLiteral("import/Tiere.txt"));
    // The literal is split right after the escape so the following e is not read as part of the
    // hex escape.
    writeFile(file, "Hund\nKatze\nab\nStra\xc3\x9f"
                    "e\n");
    Run run(m_dir->path());
    // The import runs after this language is set on the list in use, and the new list is expected
    // to have de as its language.
    run.lists.setListLanguage(QStringLiteral("de"));
    // The new list is named after the file's base name and becomes the list in use; "ab" is
    // dropped for being shorter than three letters.
    QVERIFY(run.lists.importList(file));
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Tiere")}));
    QCOMPARE(run.lists.currentList(), 1);
    QCOMPARE(run.lists.language(), QStringLiteral("de"));
    QCOMPARE(run.words(), words({"Hund", "Katze", "Straße"}));
    // The imported list is written to its own file at once.
    QCOMPARE(wordsIn(run.lists.currentListPath()), run.words());
    QCOMPARE(run.messages, QStringList{ShortRemoved});
    // Importing leaves the dictionary unchanged.
    QCOMPARE(wordsIn(path("vorblydictionary.txt")), words({"horse"}));
}

void tst_WordLists::unreadableImportChangesNothing()
{
    writeFile(path("vorblydictionary.txt"), "horse\n");
    Run run(m_dir->path());
    // A missing file and a folder are both refused, with one message each.
    QVERIFY(!run.lists.importList(m_dir->filePath(QStringLiteral("missing.txt"))));
    QVERIFY(!run.lists.importList(m_dir->path()));
    QCOMPARE(run.names(), QStringList{QStringLiteral("My words")});
    QCOMPARE(run.messages.size(), 2);
    QVERIFY(run.messages.at(0).startsWith(QStringLiteral("The file ")));
    // A failed import creates neither an index nor a list file.
    QVERIFY(!QFileInfo::exists(run.lists.indexPath()));
    QVERIFY(!QFileInfo::exists(path("vorblylist-2.txt")));
}

void tst_WordLists::damagedIndexLosesNoList_data()
{
    // Each row is a different index that cannot be used; in every case the lists must be rebuilt
    // from the list files themselves.
    QTest::addColumn<QByteArray>("index");

    QTest::newRow("garbage") << QByteArray("\x01\x02garbage\xff");
    QTest::newRow("cut short") << QByteArray("vorbly word lists 1\ncurrent\tvorblylist-3.txt\nli");
    QTest::newRow("unknown header") << QByteArray("vorbly word lists 9\n");
    // An entry naming a file outside the folder makes the whole index rejected, not just that
    // entry.
    QTest::newRow("a path in it") << QByteArray(
        "vorbly word lists 1\nlist\tvorblydictionary.txt\ten-US\tMy words\n"
        "list\t/etc/passwd\tde\tOther\n");
    QTest::newRow("empty") << QByteArray();
    // Its bytes are unused; the test puts a folder where the index should be.
    QTest::newRow("a folder") << QByteArray();
}

void tst_WordLists::damagedIndexLosesNoList()
{
    QFETCH(QByteArray, index);

    writeFile(path("vorblydictionary.txt"), "horse\n");
    writeFile(path("vorblylist-2.txt"), "Hund\n");
    writeFile(path("vorblylist-5.txt"), "chat\n");
    // notes.txt is not named like a list file, so it is never taken as a list.
    writeFile(path("notes.txt"), "not a list\n");
    if (QByteArray(QTest::currentDataTag()) == "a folder")
        QVERIFY(QDir().mkdir(path("vorblylists.txt")));
    else
        writeFile(path("vorblylists.txt"), index);

    Run run(m_dir->path());
    // Rebuilt from the files: the dictionary as "My words", the others as "Word list N" after
    // their number, with list 0 in use.
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Word list 2"),
                                       QStringLiteral("Word list 5")}));
    QCOMPARE(run.lists.currentList(), 0);
    QCOMPARE(run.words(), words({"horse"}));
    // Exactly one message, about the index, however it was damaged.
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.messages.first().startsWith(
        QStringLiteral("The index of your word lists could not be read from ")));

    // Editing words does not touch the index; nor does a list the learner did not change.
    QVERIFY(run.lists.addWord(QStringLiteral("zebra")));
    // The damaged index is left byte for byte as it was, so a file that might still be mended by
    // hand is not overwritten.
    run.lists.save();
    if (QFileInfo(path("vorblylists.txt")).isFile())
        QCOMPARE(bytesOf(path("vorblylists.txt")), index);

    // A change of the lists makes the index whole again.
    if (QFileInfo(path("vorblylists.txt")).isDir())
        QVERIFY(QDir(path("vorblylists.txt")).removeRecursively());
    // Renaming list 2, which is vorblylist-5.txt, writes a whole new index with all three entries
    // and leaves the list files unchanged.
    QVERIFY(run.lists.renameList(2, QStringLiteral("Chats")));
    const auto saved = ListIndex::parse(bytesOf(path("vorblylists.txt")));
    QVERIFY(saved);
    QCOMPARE(saved->entries.size(), 3);
    QCOMPARE(wordsIn(path("vorblylist-2.txt")), words({"Hund"}));
    QCOMPARE(wordsIn(path("vorblylist-5.txt")), words({"chat"}));

    // The restart reads the new index with no message; list 2 keeps the name given to it when the
    // lists were rebuilt.
    Run again(m_dir->path());
    QCOMPARE(again.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Word list 2"),
                                         QStringLiteral("Chats")}));
    QVERIFY(again.messages.isEmpty());
}

void tst_WordLists::listFilesTheIndexMissesComeBack()
{
    {
        Run run(m_dir->path());
        // The index now knows the dictionary and vorblylist-2.txt.
        QVERIFY(run.lists.addList(QStringLiteral("Kept"), QStringLiteral("it")));
    }
    // A list file made when the index could not be saved after it.
    writeFile(path("vorblylist-4.txt"), "ciao\n");
    Run run(m_dir->path());
    // The file the index does not list comes back as "Word list 4", without any message.
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Kept"),
                                       QStringLiteral("Word list 4")}));
    QVERIFY(run.messages.isEmpty());
    run.lists.chooseList(2);
    QCOMPARE(run.words(), words({"ciao"}));
    // A new list takes a file no other list has.
    QVERIFY(run.lists.addList(QStringLiteral("New"), QStringLiteral("it")));
    // Numbering goes on above the highest number in use: after 2 and 4 the new list gets 5, not 3.
    QCOMPARE(run.lists.lists().last().fileName, QStringLiteral("vorblylist-5.txt"));
}

void tst_WordLists::fileNotReadWholeIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("read");
    // The rows cover an encoding fallback, lines cut off after an empty line, a word over 100
    // letters, and both byte orders of UTF-16.
    QTest::addColumn<QString>("told"); // part of the one message at the start

    // "café" in UTF-8, then one line in Latin-1.
    QTest::newRow("a stray byte") << QByteArray("caf\xc3\xa9\nna\xefve\nzebra\n")
                                  << words({"café", "naïve", "zebra"}) << "read as Latin-1";
    QTest::newRow("words after an empty line")
        << QByteArray("owl\n\nlater\nwords\n") << words({"owl"}) << "first empty line";
    // The line of 101 letters is dropped, while the words before and after it are read.
    QTest::newRow("a word too long") << QByteArray("owl\n" + QByteArray(101, 'x') + "\nyak\n")
                                     << words({"owl", "yak"}) << "a word longer than 100";
    // The length is given because the bytes contain zeros; without it QByteArray would stop at the
    // first zero byte.
    QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe\x63\x00\x61\x00\x66\x00\xe9\x00\n\x00", 12)
                               << words({"café"}) << "UTF-16";
    QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\x00\x63\x00\x61\x00\x66\x00\xe9\x00\n", 12)
                               << words({"café"}) << "UTF-16";
}

void tst_WordLists::fileNotReadWholeIsKeptAside()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, read);
    QFETCH(QString, told);

    // Both files get the same bytes, and the index makes vorblylist-2.txt the list in use, so only
    // that one is read at load.
    for (const char *name : {"vorblydictionary.txt", "vorblylist-2.txt"})
        writeFile(path(name), file);
    writeFile(path("vorblylists.txt"), "vorbly word lists 1\n"
                                       "current\tvorblylist-2.txt\n"
                                       "list\tvorblydictionary.txt\tfr\tMy words\n"
                                       "list\tvorblylist-2.txt\tfr\tMots\n");
    Run run(m_dir->path());
    QCOMPARE(run.words(), read);
    // Only the list in use has been read, so there is one message.
    QCOMPARE(run.messages.size(), 1);
    QVERIFY2(run.messages.first().contains(told), qPrintable(run.messages.first()));

    // Left without a change, and read again: the files stay as they are, told once.
    run.lists.chooseList(0);
    // Reading the dictionary adds its own message, the second; returning to list 1 adds none.
    QCOMPARE(run.words(), read);
    run.lists.chooseList(1);
    // Nothing changed, so save() returns false and both files keep their original bytes.
    QVERIFY(!run.lists.save());
    QCOMPARE(bytesOf(path("vorblydictionary.txt")), file);
    QCOMPARE(bytesOf(path("vorblylist-2.txt")), file);
    QCOMPARE(run.messages.size(), 2);

    // A change makes the list the learner's: it is written, and the old file kept aside.
    QVERIFY(run.lists.addWord(QStringLiteral("zoo")));
    QCOMPARE(run.messages.size(), 3);
    QVERIFY(run.messages.last().startsWith(QStringLiteral("The file ")));
    // The written list holds what was read plus zoo, sorted, because writing sorts.
    read.append(QStringLiteral("zoo"));
    read.sort();
    QCOMPARE(wordsIn(path("vorblylist-2.txt")), read);
    const QStringList kept = QDir(m_dir->path()).entryList({QStringLiteral("*.bak")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    // The kept file is named after the list file, followed by more text and ending in .bak, and
    // holds the original bytes.
    QVERIFY(kept.first().startsWith(QStringLiteral("vorblylist-2.txt.")));
    QCOMPARE(bytesOf(m_dir->filePath(kept.first())), file);
    // The dictionary, read but never changed, is still not written.
    QCOMPARE(bytesOf(path("vorblydictionary.txt")), file);

    // The kept file is no list at the next start.
    Run again(m_dir->path());
    // The .bak file does not match the list-file names, so it does not come back as a list.
    QCOMPARE(again.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Mots")}));
    QCOMPARE(again.words(), read);
}

void tst_WordLists::linksAreNeitherReadNorWrittenThrough()
{
    // The link leads out of the folder, to a file that must stay as it is.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("shared.txt"));
    writeFile(target, "zqxjvk\nwords\n");
    // symlink returns 0 on success; the list file becomes a link that points out of the folder.
    QCOMPARE(::symlink(QFile::encodeName(target).constData(),
                       QFile::encodeName(path("vorblylist-2.txt")).constData()),
             0);
    writeFile(path("vorblydictionary.txt"), "horse\n");
    writeFile(path("vorblylists.txt"), "vorbly word lists 1\n"
                                       "current\tvorblylist-2.txt\n"
                                       "list\tvorblydictionary.txt\ten-US\tMy words\n"
                                       "list\tvorblylist-2.txt\ten-US\tLinked\n");
    Run run(m_dir->path());
    QCOMPARE(run.messages.size(), 1);
    QVERIFY2(run.messages.first().contains(QStringLiteral("link")),
             qPrintable(run.messages.first()));
    // None of the target's words may appear, which shows the link was not read through.
    QVERIFY2(!run.words().contains(QStringLiteral("zqxjvk")), qPrintable(run.messages.first()));

    // Leaving and coming back without a change must not touch the link either; only the word added
    // next counts as a change.
    run.lists.chooseList(0);
    run.lists.chooseList(1);
    QVERIFY(run.lists.addWord(QStringLiteral("zebra")));
    run.lists.chooseList(0);
    // Writing after the change leaves the link's target exactly as it was.
    QCOMPARE(bytesOf(target), QByteArray("zqxjvk\nwords\n"));
    // The link itself is kept aside; the list is a file of the folder's own.
    const QFileInfo list(path("vorblylist-2.txt"));
    QVERIFY(!list.isSymLink());
    QVERIFY(wordsIn(list.filePath()).contains(QStringLiteral("zebra")));
    const QStringList kept =
        QDir(m_dir->path()).entryList({QStringLiteral("*.bak")}, QDir::Files | QDir::System);
    QCOMPARE(kept.size(), 1);
    QVERIFY(QFileInfo(m_dir->filePath(kept.first())).isSymLink());

    // Deleting a list that is a link removes the link, never what it leads to.
    QVERIFY(QFile::remove(path("vorblylist-2.txt")));
    QCOMPARE(::symlink(QFile::encodeName(target).constData(),
                       QFile::encodeName(path("vorblylist-2.txt")).constData()),
             0);
    QVERIFY(run.lists.deleteList(1));
    // deleteList removes the link itself, and its target keeps its bytes.
    QVERIFY(!QFileInfo(path("vorblylist-2.txt")).isSymLink());
    QCOMPARE(bytesOf(target), QByteArray("zqxjvk\nwords\n"));
}

void tst_WordLists::linkedIndexIsNotFollowed()
{
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("index.txt"));
    const QByteArray index("vorbly word lists 1\nlist\tvorblydictionary.txt\ten-US\tMy words\n");
    writeFile(target, index);
    QCOMPARE(::symlink(QFile::encodeName(target).constData(),
                       QFile::encodeName(path("vorblylists.txt")).constData()),
             0);
    Run run(m_dir->path());
    // The linked index is refused, with one message.
    QCOMPARE(run.messages.size(), 1);
    // Adding a list writes a real index file where the link was, leaving the target's bytes
    // unchanged.
    QVERIFY(run.lists.addList(QStringLiteral("Week 12"), QStringLiteral("en-GB")));
    QCOMPARE(bytesOf(target), index);
    QVERIFY(!QFileInfo(path("vorblylists.txt")).isSymLink());

    // The restart reads the new index without a message, with both lists in it.
    Run again(m_dir->path());
    QCOMPARE(again.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Week 12")}));
    QVERIFY(again.messages.isEmpty());
}

void tst_WordLists::numberingStaysWithinNineDigits()
{
    // A nine-digit number is still a list file; the ten-digit one is not taken as a list.
    writeFile(path("vorblylist-999999999.txt"), "last\n");
    writeFile(path("vorblylist-1234567890.txt"), "not a list\n");
    {
        Run run(m_dir->path());
        QCOMPARE(run.names(),
                 QStringList({QStringLiteral("My words"), QStringLiteral("Word list 999999999")}));
        QVERIFY(run.lists.addList(QStringLiteral("Next"), QStringLiteral("en-US")));
        // The number given after 999999999 must still form a valid list-file name.
        QVERIFY(ListIndex::isListFileName(run.lists.lists().last().fileName));
        QVERIFY(run.lists.addWord(QStringLiteral("zebra")));
    }
    Run again(m_dir->path());
    // All messages are joined into the failure text to show what was reported.
    QVERIFY2(again.messages.isEmpty(), qPrintable(again.messages.join(u'\n')));
    QCOMPARE(again.names(),
             QStringList({QStringLiteral("My words"), QStringLiteral("Word list 999999999"),
                          QStringLiteral("Next")}));
    QCOMPARE(again.words(), words({"zebra"}));
    // The ten-digit file is never read as a list or written.
    QCOMPARE(bytesOf(path("vorblylist-1234567890.txt")), QByteArray("not a list\n"));
}

void tst_WordLists::namesAreUnique()
{
    Run run(m_dir->path());
    QVERIFY(run.lists.addList(QStringLiteral("Week 12"), QStringLiteral("en-US")));
    // Names are compared ignoring letter case and the spaces around them, so both attempts are
    // refused, with one message each.
    QVERIFY(!run.lists.addList(QStringLiteral("my WORDS"), QStringLiteral("en-US")));
    QVERIFY(!run.lists.renameList(1, QStringLiteral(" My Words ")));
    QCOMPARE(run.messages.size(), 2);
    // The message quotes the name as typed.
    QCOMPARE(run.messages.first(),
             QStringLiteral("There is already a word list named \"my WORDS\".  Choose another "
                            "name."));
    // A list may change the letter case of its own name.
    QVERIFY(run.lists.renameList(1, QStringLiteral("WEEK 12")));
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("WEEK 12")}));

    // The same file imported twice: the second gets a number.
    const QString file = m_dir->filePath(QStringLiteral("import/Tiere.txt"));
    writeFile(file, "Hund\nKatze\n");
    QVERIFY(run.lists.importList(file));
    QVERIFY(run.lists.importList(file));
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("WEEK 12"),
                                       QStringLiteral("Tiere"), QStringLiteral("Tiere (2)")}));

    // An index written when names could be the same: each shown apart.
    writeFile(path("vorblylists.txt"), "vorbly word lists 1\n"
                                       "list\tvorblydictionary.txt\ten-US\tMy words\n"
                                       "list\tvorblylist-2.txt\ten-US\tMy words\n"
                                       "list\tvorblylist-3.txt\ten-US\tmy words\n");
    Run again(m_dir->path());
    // Repeated names get " (2)", " (3)" after their own spelling, and the unlisted file comes back
    // as "Word list 4".
    QCOMPARE(again.names(),
             QStringList({QStringLiteral("My words"), QStringLiteral("My words (2)"),
                          QStringLiteral("my words (3)"), QStringLiteral("Word list 4")}));
}

void tst_WordLists::changedListThatCannotBeSavedStaysInUse()
{
    Run run(m_dir->path());
    QVERIFY(run.lists.addList(QStringLiteral("Week 12"), QStringLiteral("en-US")));
    QVERIFY(run.lists.addWord(QStringLiteral("owl")));
    QVERIFY(run.lists.addWord(QStringLiteral("yak")));
    // The list is sorted, so removeWord(0) removes owl and leaves yak.
    run.lists.removeWord(0);
    // A folder in the list file's place: nothing can be written there, even by root.
    QVERIFY(QFile::remove(path("vorblylist-2.txt")));
    // With the list file removed and a folder put in its place, the pending change cannot be
    // written.
    QVERIFY(QDir().mkdir(path("vorblylist-2.txt")));

    // Both leaving the list and adding a new one need the changed list saved first, so both
    // attempts fail.
    run.lists.chooseList(0);
    QVERIFY(!run.lists.addList(QStringLiteral("Week 13"), QStringLiteral("en-US")));
    // The list in use stays 1, with its unsaved change, and no new list was added.
    QCOMPARE(run.lists.currentList(), 1);
    QCOMPARE(run.words(), words({"yak"}));
    QCOMPARE(run.names(), QStringList({QStringLiteral("My words"), QStringLiteral("Week 12")}));
    // Why, once; that the list stays, each time.
    QCOMPARE(run.messages.size(), 3);
    QVERIFY(run.messages.at(0).startsWith(QStringLiteral("Your word list could not be saved")));
    QCOMPARE(run.messages.at(1), run.messages.at(2));

    // Once the folder is gone, choosing list 0 succeeds and first writes the pending change as
    // "yak\n".
    QVERIFY(QDir().rmdir(path("vorblylist-2.txt")));
    run.lists.chooseList(0);
    QCOMPARE(run.lists.currentList(), 0);
    QCOMPARE(bytesOf(path("vorblylist-2.txt")), QByteArray("yak\n"));
}

// Runs the tests with a QCoreApplication and no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_WordLists)
#include "tst_wordlists.moc"
