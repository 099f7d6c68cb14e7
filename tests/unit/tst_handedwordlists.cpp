// SPDX-License-Identifier: GPL-3.0-or-later
// The lists a teacher handed out, beside the learner's own: choosing one, every change to it
// refused, the server changing or taking it away while it is in use, and the file that keeps
// them for a start without the server, which may be damaged and must never cost a list.

#include "core/school/handedlist.h"
#include "core/words/listindex.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The lists of a folder, loaded as the program loads them, with what they said recorded.
struct Run {
    WordLists lists;
    QStringList messages;

    // Connects before calling load() so that messages emitted while the folder is read are
    // recorded too; connecting afterwards would miss them. The lambda has lists as its context
    // object, so the connection ends when the Run that owns both is destroyed.
    explicit Run(const QString &folder)
        : lists(folder)
    {
        QObject::connect(&lists, &WordLists::message, &lists,
                         [this](const QString &text) { messages.append(text); });
        lists.load();
    }
    // The words of whichever list is in use, a handed one or one of the learner's own, as plain
    // strings for comparison.
    QStringList words() const { return lists.words().words(); }
};

// Fills a HandedList field by field; the tests compare whole lists, so every field set here takes
// part in those comparisons.
HandedList handed(qint64 id, const QString &name, const QString &language, const QStringList &words)
{
    HandedList list;
    list.id = id;
    list.name = name;
    list.language = language;
    list.words = words;
    return list;
}

// The two handed lists used throughout: ids 7 and 9, German and French, two words each. The
// damaged-file rows rely on Fruit's id of 7.
const HandedList Fruit = handed(7, QStringLiteral("Fruit"), QStringLiteral("de"),
                                {QStringLiteral("Apfel"), QStringLiteral("Birne")});
const HandedList Colours = handed(9, QStringLiteral("Colours"), QStringLiteral("fr"),
                                  {QStringLiteral("rouge"), QStringLiteral("vert")});

// The exact refusal text that WordLists is expected to emit, with two spaces between its
// sentences; changesAreRefused compares the whole message list against one copy of it.
QString refused(const QString &name)
{
    return QStringLiteral("The word list \"%1\" is from your teacher and cannot be changed.  "
                          "Choose one of your own word lists to make changes.")
        .arg(name);
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    // Keyed by file name so that two snapshots compare with QCOMPARE. QDir::Hidden also takes in
    // files whose names start with a dot.
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, bytesOf(QDir(folder).filePath(name)));
    return files;
}

} // namespace

class tst_HandedWordLists : public QObject {
    Q_OBJECT

private slots:
    void init();
    void choosingOneKeepsItApartAndComesBack();
    void ownListThatCannotBeSavedStaysInUse();
    void changesAreRefused_data();
    void changesAreRefused();
    void serverChangesWhileInUse_data();
    void serverChangesWhileInUse();
    void leavingTheSchoolDropsThem();
    void damagedKeptFileIsIgnored_data();
    void damagedKeptFileIsIgnored();
    void bigAndDirtyListsAreCleaned();

private:
    QString folder() const { return m_dir->path(); }
    QString path(const char *name) const { return QDir(folder()).filePath(QLatin1String(name)); }
    // The file that keeps handed lists for a start without the server; its name comes from
    // HandedLists::CacheFileName.
    QString keptPath() const { return path(HandedLists::CacheFileName); }
    // A dictionary and a second list, "Week 12", in use; Fruit and Colours handed out.
    std::unique_ptr<Run> startWithTwoLists();

    // A new one is made in init() before every test function and every data row, so each case
    // starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_HandedWordLists::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, and with it that case's folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

std::unique_ptr<Run> tst_HandedWordLists::startWithTwoLists()
{
    // The index makes vorblylist-2.txt current. It is the second entry, so currentList() is 1
    // after loading.
    writeFile(path("vorblydictionary.txt"), "cat\nhorse\n");
    writeFile(path("vorblylist-2.txt"), "colour\nowl\n");
    writeFile(path(ListIndex::FileName), "vorbly word lists 1\n"
                                         "current\tvorblylist-2.txt\n"
                                         "list\tvorblydictionary.txt\ten-US\tMy words\n"
                                         "list\tvorblylist-2.txt\ten-GB\tWeek 12\n");
    // The folder is loaded before any handed lists exist; setHandedLists then adds Fruit at 0 and
    // Colours at 1, the way the server's lists arrive after the start.
    auto run = std::make_unique<Run>(folder());
    run->lists.setHandedLists({Fruit, Colours});
    return run;
}

// Follows one handed list through choosing it, switching to the other, a restart from the kept
// file alone and a return to the learner's own list.
void tst_HandedWordLists::choosingOneKeepsItApartAndComesBack()
{
    std::unique_ptr<Run> run = startWithTwoLists();
    QCOMPARE(run->lists.currentList(), 1);
    QCOMPARE(run->lists.handedInUse(), -1);
    // A change not yet saved: the handed list must not take the place of unsaved words.
    run->lists.removeWord(0);
    // Taken after removeWord, so that only the current line may differ from the index written once
    // the handed list is chosen.
    const QByteArray index = bytesOf(path(ListIndex::FileName));

    QSignalSpy language(&run->lists, &WordLists::languageChanged);
    // Choosing saves the unsaved removal first: "colour" is gone from vorblylist-2.txt on disk,
    // which leaves "owl\n".
    run->lists.chooseHandedList(0);
    QCOMPARE(run->lists.handedInUse(), 0);
    QCOMPARE(run->words(), Fruit.words);
    QCOMPARE(run->lists.language(), QStringLiteral("de"));
    QCOMPARE(language.size(), 1);
    QCOMPARE(run->lists.listInUseName(), QStringLiteral("Fruit"));
    QCOMPARE(bytesOf(path("vorblylist-2.txt")), QByteArray("owl\n"));
    // The learner's lists and their files know nothing of it; the index starts at the first
    // list should the handed one be gone at the next start.
    const std::optional<ListIndex::Index> saved =
        ListIndex::parse(bytesOf(path(ListIndex::FileName)));
    QVERIFY(saved);
    // The saved index points at entry 0, the dictionary, while its list entries stay as they were.
    QCOMPARE(saved->current, 0);
    QCOMPARE(saved->entries, ListIndex::parse(index)->entries);
    QCOMPARE(bytesOf(path("vorblydictionary.txt")), QByteArray("cat\nhorse\n"));
    // The kept file is written apart from the call, so each check of the folder, and each new Run,
    // waits for it first.
    run->lists.waitForHandedListsKept();
    // Four files that are not hidden: the dictionary, vorblylist-2.txt, the index and whatever
    // else the handed lists leave, counted after the wait.
    QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 4);
    QCOMPARE(run->messages, QStringList());

    // Choosing the other handed list, and a start without the server.
    run->lists.chooseHandedList(1);
    QCOMPARE(run->words(), Colours.words);
    run->lists.waitForHandedListsKept();
    // A new Run with no call to setHandedLists stands for a start without the server, so the lists
    // and the choice can only come from the kept file.
    run = std::make_unique<Run>(folder());
    QCOMPARE(run->lists.handedLists(), (QVector<HandedList>{Fruit, Colours}));
    QCOMPARE(run->lists.handedInUse(), 1);
    QCOMPARE(run->words(), Colours.words);
    QCOMPARE(run->lists.language(), QStringLiteral("fr"));
    QCOMPARE(run->messages, QStringList());

    // Back to one of the learner's own, also the one it was before.
    run->lists.chooseList(0);
    QCOMPARE(run->lists.handedInUse(), -1);
    QCOMPARE(run->words(), (QStringList{"cat", "horse"}));
    QCOMPARE(run->lists.language(), QStringLiteral("en-US"));
    run->lists.addWord(QStringLiteral("zebra"));
    // Adding a word to the learner's list writes it at once, with no save() call.
    QCOMPARE(bytesOf(path("vorblydictionary.txt")), QByteArray("cat\nhorse\nzebra\n"));
    run->lists.waitForHandedListsKept();
    // The restart shows that leaving the handed list was also kept, with the dictionary as
    // current.
    run = std::make_unique<Run>(folder());
    QCOMPARE(run->lists.handedInUse(), -1);
    QCOMPARE(run->lists.currentList(), 0);
    QCOMPARE(run->lists.handedLists().size(), 2);
}

// Makes saving the current list impossible, then expects the handed list to be refused rather than
// lose the unsaved change.
void tst_HandedWordLists::ownListThatCannotBeSavedStaysInUse()
{
    std::unique_ptr<Run> run = startWithTwoLists();
    run->lists.removeWord(0);
    // A folder put in place of the list file means the pending removal cannot be written there.
    QVERIFY(QFile::remove(path("vorblylist-2.txt")));
    QVERIFY(QDir(folder()).mkdir(QStringLiteral("vorblylist-2.txt")));

    run->lists.chooseHandedList(0);
    QCOMPARE(run->lists.handedInUse(), -1);
    QCOMPARE(run->lists.currentList(), 1);
    // The removal of "colour" is still in memory, so the list shows "owl" even though the file
    // could not be saved.
    QCOMPARE(run->words(), QStringList{"owl"});
    // Two messages are expected, and only the last is checked for its wording.
    QCOMPARE(run->messages.size(), 2);
    QVERIFY2(run->messages.last().contains(QStringLiteral("stays in use")),
             qPrintable(run->messages.join(u'\n')));
}

void tst_HandedWordLists::changesAreRefused_data()
{
    using Change = std::function<void(WordLists &)>;
    // Each row gives one action on the lists and whether the learner should see the refusal
    // message for it.
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("told");

    QTest::newRow("add a word") << Change([](WordLists &l) {
        l.addWord(QStringLiteral("Kirsche"));
    }) << true;
    QTest::newRow("remove a word") << Change([](WordLists &l) { l.removeWord(0); }) << true;
    QTest::newRow("clear") << Change([](WordLists &l) { l.clearWords(); }) << true;
    QTest::newRow("keep long words") << Change([](WordLists &l) { l.keepLongWords(); }) << true;
    QTest::newRow("use the built-in set")
        << Change([](WordLists &l) { l.useBuiltInWords(); }) << true;
    QTest::newRow("import into, a file") << Change([](WordLists &l) {
        // The new file goes beside the index, in the test folder. The test later leaves new.txt
        // out of both snapshots because the row itself creates it.
        const QString file = QDir(QFileInfo(l.indexPath()).path()).filePath("new.txt");
        writeFile(file, "Pflaume\n");
        l.importWords(file);
    }) << true;
    // The dialog cancelled still removes short words from a list of the learner's.
    QTest::newRow("import into, cancelled")
        << Change([](WordLists &l) { l.importWords({}); }) << true;
    QTest::newRow("rename") << Change([](WordLists &l) { l.renameList(0, "Obst"); }) << true;
    // Index 1 is the learner's own "Week 12", which is refused too while a handed list is in use.
    QTest::newRow("delete") << Change([](WordLists &l) { l.deleteList(1); }) << true;
    QTest::newRow("language of the list")
        << Change([](WordLists &l) { l.setListLanguage(QStringLiteral("en-GB")); }) << true;
    QTest::newRow("language") << Change([](WordLists &l) { l.setLanguage(QStringLiteral("it")); })
                              << true;
    // The game's rules for leaving the first list; no learner asked for it.
    QTest::newRow("fill the first list at Easy")
        << Change([](WordLists &l) { l.fillFirstList(true); }) << false;
}

void tst_HandedWordLists::changesAreRefused()
{
    // Runs each change with Fruit in use and checks that nothing moved: the words, the language,
    // the learner's lists, the choice, the files and the signals.
    QFETCH(std::function<void(WordLists &)>, change);
    QFETCH(bool, told);

    std::unique_ptr<Run> run = startWithTwoLists();
    run->lists.chooseHandedList(0);
    const QList<ListIndex::Entry> lists = run->lists.lists();
    // The spies are made after chooseHandedList, so the signals from choosing do not count; only
    // signals caused by the change do.
    QSignalSpy changing(&run->lists, &WordLists::listInUseChanging);
    QSignalSpy language(&run->lists, &WordLists::languageChanged);
    // The files are captured after the kept file is written, so a late write from the choice
    // cannot look like a change made by the row.
    run->lists.waitForHandedListsKept();
    QMap<QString, QByteArray> files = filesIn(folder());

    change(run->lists);
    QCOMPARE(run->words(), Fruit.words);
    QCOMPARE(run->lists.language(), QStringLiteral("de"));
    QCOMPARE(run->lists.lists(), lists);
    QCOMPARE(run->lists.handedInUse(), 0);
    QVERIFY(!run->lists.changed());
    // save() must report false while a handed list is in use, because there is nothing of the
    // learner's to write.
    QVERIFY(!run->lists.save());
    QCOMPARE(changing.size(), 0);
    QCOMPARE(language.size(), 0);
    // Refused changes produce exactly one message; the Easy fill produces none.
    QCOMPARE(run->messages, told ? QStringList{refused("Fruit")} : QStringList());
    run->lists.waitForHandedListsKept();
    files.remove(QStringLiteral("new.txt"));
    QMap<QString, QByteArray> after = filesIn(folder());
    after.remove(QStringLiteral("new.txt"));
    QCOMPARE(after, files);
}

void tst_HandedWordLists::serverChangesWhileInUse_data()
{
    // Each row is the new set of lists from the server while Fruit is in use, together with what
    // should then be shown and said.
    QTest::addColumn<QVector<HandedList>>("now");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("messages");

    // Each variant keeps Fruit's id of 7 and changes one thing: its words, its name or its
    // language. moreColours changes a different list.
    HandedList moreFruit = Fruit;
    moreFruit.words.append(QStringLiteral("Kirsche"));
    HandedList renamed = Fruit;
    renamed.name = QStringLiteral("Obst");
    HandedList french = Fruit;
    french.language = QStringLiteral("fr");
    HandedList moreColours = Colours;
    moreColours.words.append(QStringLiteral("bleu"));
    // The fallback named here is "My words", because choosing Fruit already made entry 0 current
    // in the learner's index.
    const QString gone = QStringLiteral("Your teacher's word list \"Fruit\" is no longer there.  "
                                        "Your word list \"My words\" is used in its place.");
    const QStringList dictionary{"cat", "horse"};

    QTest::newRow("its words changed") << QVector<HandedList>{moreFruit, Colours} << moreFruit.words
                                       << "de" << 0 << true << QStringList();
    QTest::newRow("its language changed") << QVector<HandedList>{french, Colours} << Fruit.words
                                          << "fr" << 0 << true << QStringList();
    // A new name alone does not take the list away, so listInUseChanging is not emitted; taken is
    // false.
    QTest::newRow("renamed") << QVector<HandedList>{renamed, Colours} << Fruit.words << "de" << 0
                             << false << QStringList();
    // Fruit is unchanged but now second, so the list in use follows it to index 1.
    QTest::newRow("another changed and moved before it")
        << QVector<HandedList>{moreColours, Fruit} << Fruit.words << "de" << 1 << false
        << QStringList();
    QTest::newRow("gone") << QVector<HandedList>{Colours} << dictionary << "en-US" << -1 << true
                          << QStringList{gone};
    QTest::newRow("all gone") << QVector<HandedList>() << dictionary << "en-US" << -1 << true
                              << QStringList{gone};
}

void tst_HandedWordLists::serverChangesWhileInUse()
{
    QFETCH(QVector<HandedList>, now);
    QFETCH(QStringList, words);
    QFETCH(QString, language);
    QFETCH(int, inUse);
    QFETCH(bool, taken);
    QFETCH(QStringList, messages);

    std::unique_ptr<Run> run = startWithTwoLists();
    run->lists.chooseHandedList(0);
    // The spies start after chooseHandedList, so they count only what setHandedLists causes.
    QSignalSpy changing(&run->lists, &WordLists::listInUseChanging);
    QSignalSpy listsChanged(&run->lists, &WordLists::listsChanged);

    run->lists.setHandedLists(now);
    QCOMPARE(run->lists.handedLists(), now);
    QCOMPARE(run->words(), words);
    QCOMPARE(run->lists.language(), language);
    QCOMPARE(run->lists.handedInUse(), inUse);
    QCOMPARE(changing.size(), taken ? 1 : 0);
    // Every row, including an empty set, emits listsChanged exactly once.
    QCOMPARE(listsChanged.size(), 1);
    QCOMPARE(run->messages, messages);
    // Told once: the same lists again change nothing.
    run->lists.setHandedLists(now);
    QCOMPARE(run->messages, messages);

    run->lists.waitForHandedListsKept();
    // After a restart from the kept file the result of the row holds, and no message is repeated,
    // not even in the "gone" rows.
    run = std::make_unique<Run>(folder());
    QCOMPARE(run->lists.handedLists(), now);
    QCOMPARE(run->lists.handedInUse(), inUse);
    QCOMPARE(run->words(), words);
    QCOMPARE(run->messages, QStringList());
}

// Dropping the handed lists while one is in use falls back to the learner's current list and
// removes the kept file.
void tst_HandedWordLists::leavingTheSchoolDropsThem()
{
    std::unique_ptr<Run> run = startWithTwoLists();
    run->lists.chooseHandedList(1);
    // Waiting first means the kept file exists, so its removal later is what the test observes.
    run->lists.waitForHandedListsKept();
    QVERIFY(QFile::exists(keptPath()));
    QSignalSpy listsChanged(&run->lists, &WordLists::listsChanged);

    run->lists.dropHandedLists();
    QCOMPARE(run->lists.handedLists(), QVector<HandedList>());
    QCOMPARE(run->lists.handedInUse(), -1);
    QCOMPARE(run->words(), (QStringList{"cat", "horse"}));
    QCOMPARE(run->lists.language(), QStringLiteral("en-US"));
    // One listsChanged emission; dropping the lists gives the learner no message.
    QCOMPARE(listsChanged.size(), 1);
    QCOMPARE(run->messages, QStringList());
    run->lists.waitForHandedListsKept();
    QVERIFY(!QFile::exists(keptPath()));
    run->lists.waitForHandedListsKept();
    run = std::make_unique<Run>(folder());
    QCOMPARE(run->lists.handedLists(), QVector<HandedList>());
    QCOMPARE(run->words(), (QStringList{"cat", "horse"}));
}

void tst_HandedWordLists::damagedKeptFileIsIgnored_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A valid kept file: the header, the id in use, then "list", the id, the language, an empty
    // field and the name, followed by one word per line. Each row below breaks this file in one
    // place.
    const QByteArray good = "vorbly handed lists 1\nin use\t7\nlist\t7\tde\t\tFruit\nApfel\n";
    QTest::newRow("intact, for comparison") << good;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another header") << QByteArray(good).replace("lists 1", "lists 2");
    QTest::newRow("no list in use") << QByteArray("vorbly handed lists 1\n");
    QTest::newRow("list in use not a number") << QByteArray(good).replace("use\t7", "use\tseven");
    QTest::newRow("list id not a number") << QByteArray(good).replace("list\t7", "list\tx");
    QTest::newRow("a field missing") << QByteArray(good).replace("de\t\t", "de\t");
    QTest::newRow("due not a date") << QByteArray(good).replace("de\t\t", "de\tsoon\t");
    QTest::newRow("a word before any list") << QByteArray(good).replace("\nlist", "\nApfel\nlist");
    // The length of 34 is given because QByteArray would stop at the first NUL. The header is 22
    // bytes, "in use\t0\n" is 9, and three NULs follow.
    QTest::newRow("binary") << QByteArray("vorbly handed lists 1\nin use\t0\n\0\0\0", 34);
}

void tst_HandedWordLists::damagedKeptFileIsIgnored()
{
    QFETCH(QByteArray, bytes);
    // The "intact" row is recognised by its tag, since it is the only row expected to load a list.
    const bool intact = QByteArray(QTest::currentDataTag()).startsWith("intact");

    // No index is written, so the dictionary file alone supplies the learner's words when the kept
    // file is rejected.
    writeFile(path("vorblydictionary.txt"), "cat\nhorse\n");
    writeFile(keptPath(), bytes);
    Run run(folder());
    // A damaged kept file is ignored silently: no message, no handed lists, and the dictionary is
    // in use.
    QCOMPARE(run.messages, QStringList());
    QCOMPARE(run.lists.handedLists().size(), intact ? 1 : 0);
    QCOMPARE(run.words(), intact ? QStringList({"Apfel"}) : QStringList({"cat", "horse"}));
    // The next lists from the server take its place.
    run.lists.setHandedLists({Colours});
    run.lists.waitForHandedListsKept();
    QCOMPARE(Run(folder()).lists.handedLists(), QVector<HandedList>{Colours});
}

// Checks HandedLists::cleaned on a list with 100,000 words and several dirty strings, then keeps
// it and reads it back.
void tst_HandedWordLists::bigAndDirtyListsAreCleaned()
{
    HandedList big = handed(3, QStringLiteral("Big\x01 list\n"), QStringLiteral("en-GB"), {});
    for (int i = 0; i < 100000; ++i)
        big.words.append(QStringLiteral("word%1").arg(i));
    // Each of these holds a control, separator or invisible character: BEL, tab, newline,
    // zero-width space, line separator and DEL. All are expected to be dropped, leaving only the
    // words from word0 to word99999 in order.
    const QStringList dirty{QStringLiteral("bell\x07"),      QStringLiteral("tab\tbed"),
                            QStringLiteral("two\nlines"),    QStringLiteral("zero\u200bwidth"),
                            QStringLiteral("line\u2028end"), QStringLiteral("del\x7f")};
    HandedList sent = big;
    sent.words.append(dirty);
    // An escape character in the language makes it empty, not stripped to "en".
    sent.language = QStringLiteral("en\x1b");
    const HandedList clean = HandedLists::cleaned(sent);
    // "Big\x01 list\n" loses the \x01 and the newline, which gives "Big list".
    QCOMPARE(clean.name, QStringLiteral("Big list"));
    QCOMPARE(clean.language, QString());
    QCOMPARE(clean.words.size(), 100000);
    QCOMPARE(clean.words, big.words);

    // Kept and read again whole; a hand-edited file is cleaned as the server's lists are.
    writeFile(path("vorblydictionary.txt"), "cat\nhorse\n");
    // The index has no current line, and its one list is in Dutch.
    writeFile(path(ListIndex::FileName), "vorbly word lists 1\n"
                                         "list\tvorblydictionary.txt\tnl\tMy words\n");
    {
        // This Run is destroyed at the end of the block, before the second Run reads the folder.
        Run run(folder());
        run.lists.setHandedLists({clean});
        run.lists.chooseHandedList(0);
        QCOMPARE(run.lists.words().count(), 100000);
        // A list without a language is spoken in the first list's.
        QCOMPARE(run.lists.language(), QStringLiteral("nl"));
    }
    Run run(folder());
    // The cleaned list comes back whole from the kept file, with all 100,000 words.
    QCOMPARE(run.lists.handedLists(), QVector<HandedList>{clean});
    QCOMPARE(run.lists.words().count(), 100000);
    // A hand-written kept file with id 3 in use and an empty language. "word\x01" is dropped while
    // the plain "word" is kept, just as cleaned() treats the server's lists.
    writeFile(keptPath(), "vorbly handed lists 1\nin use\t3\nlist\t3\t\t\tBig\nword\x01\nword\n");
    QCOMPARE(Run(folder()).words(), QStringList{"word"});
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which is enough for the signals and file work
// here without a display.
QTEST_GUILESS_MAIN(tst_HandedWordLists)
#include "tst_handedwordlists.moc"
