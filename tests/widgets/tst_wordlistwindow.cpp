// SPDX-License-Identifier: GPL-3.0-or-later
// The word list window as the user works it: its controls hand each edit to the game, show
// the list and its count, and closing it applies the game's rules for a finished list. The
// rules themselves are tested through the game in tests/unit/tst_gamewordlist.cpp.
#include "ui/wordlistwindow.h"

#include "app/app.h"
#include "core/game/game.h"
#include "core/school/handedlist.h"
#include "core/words/builtinsets.h"
#include "core/words/defaultwords.h"
#include "core/words/listindex.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "fakes.h"
#include "testfiles.h"
#include "ui/mainwindow.h"
#include "ui/menus.h"
#include "ui/wordview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

// These are the exact texts the tests expect the fakes to receive, so any change to a message in
// the window or game must be copied here.
const QString TooShort = QStringLiteral("Words must have at least three letters.");
const QString ShortRemoved = QStringLiteral("Words shorter than three letters have been removed.");
const QString UsingDefault =
    QStringLiteral("Because you have no words in your list, the Default Dictionary will be used.");
const QString EasyAdded = QStringLiteral("No three letter words found.  Some will be added.");
const QString LastChance = QStringLiteral("Last chance - I'm going to clear the table!");

} // namespace

// Every test makes a new App on its own temporary folder and works the window through its
// accessors, the fakes' queues and the files on disk.
class tst_WordListWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLayout();
    void countFormat_data();
    void countFormat();
    void addWord_data();
    void addWord();
    void returnPressesTheDefaultButton();
    void listKeys();
    void deleteWord();
    void useDefaultWordSet();
    void clearTable_data();
    void clearTable();
    void editKeepsLongWords();
    void loadFile_data();
    void loadFile();
    void loadFileFailureKeepsList();
    void saveFile_data();
    void saveFile();
    void closingAppliesTheListRules();
    void firstRunUsesDefaultSetWithoutFile();
    void closedWindowIsMadeAgainWithTheGamesList();
    void menuShowsWindowAndQuitSaves();
    void quitWithTheWindowNeverOpenedAppliesTheRules();

    void listControlsShowTheGamesLists();
    void chooseListAndLanguage();
    void newList_data();
    void newList();
    void renameList_data();
    void renameList();
    void deleteList_data();
    void deleteList();
    void importList();

    void handedListsFollowTheLearnersOwn();
    void handedListCannotBeEdited_data();
    void handedListCannotBeEdited();
    void handedListsKeptFromALeftSchoolGoAtStart();

private:
    // This is the data folder handed to App; the dictionary, the list index and the list files are
    // all read and written inside it.
    QString folder() const { return m_home->filePath(QStringLiteral("vorbly")); }
    QString dictionaryPath() const
    {
        return QDir(folder()).filePath(QLatin1String(WordFiles::DictionaryFileName));
    }
    // Starts the game and opens the word list window as the menu does.
    WordListWindow *start();
    // The same, on a dictionary file holding these bytes.
    WordListWindow *openWith(const QByteArray &dictionary);
    // This is the game's word list, which is also the model the list view shows (windowLayout
    // checks this), so changes made through either one show in the other.
    WordList &list() const { return m_app->game().words(); }
    // Closes the window, then flushes deferred deletes, so a window that deletes itself on close
    // is really gone before the test checks.
    static void closeAndCollect(QWidget *window);
    // A window on a dictionary and two more lists, "Week 12" (en-GB) and "Tiere" (de),
    // with the first list in use; its name and language questions answered from the
    // queues (Cancel when empty), the questions' titles and starting texts recorded.
    WordListWindow *openWithThreeLists();
    QStringList listNames() const
    {
        QStringList names;
        for (const ListIndex::Entry &entry : m_app->game().wordLists().lists())
            names.append(entry.name);
        return names;
    }
    static QStringList chooserItems(const QComboBox *box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }
    // These are the answers the askName and askLanguage hooks hand out in order; m_asked records
    // each question as "title:text" or "language:current".
    QQueue<QString> m_names;
    QQueue<QString> m_languages;
    QStringList m_asked;
    QStringList shown() const { return m_fakes->messages.shown; }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<App> m_app;
};

// The queues are cleared because each data row of a data-driven test runs on the same test object.
void tst_WordListWindow::init()
{
    m_names.clear();
    m_languages.clear();
    m_asked.clear();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_fakes = std::make_unique<Fakes>();
}

void tst_WordListWindow::cleanup()
{
    // The App goes first and deferred deletes are flushed while the fakes still exist; only then
    // are the fakes and the temporary folder removed.
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fakes.reset();
    m_home.reset();
}

WordListWindow *tst_WordListWindow::start()
{
    // Each call replaces m_app, so calling start() a second time destroys the previous App and its
    // windows.
    m_app = std::make_unique<App>(std::make_unique<ScriptedRandom>(), folder());
    m_app->start();
    return m_app->showWordList();
}

WordListWindow *tst_WordListWindow::openWith(const QByteArray &dictionary)
{
    writeFile(dictionaryPath(), dictionary);
    return start();
}

void tst_WordListWindow::closeAndCollect(QWidget *window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- Layout -----------------------------------------------------------------------------

void tst_WordListWindow::windowLayout()
{
    // A one-word dictionary, so the count label should read "1".
    WordListWindow *window = openWith("cat\n");
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Word Maintenance"));

    QWidget *content = window->listView()->parentWidget();
    // A fixed content size together with equal minimum and maximum sizes means the window cannot
    // be resized.
    QCOMPARE(content->size(), QSize(300, 413));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    auto *menuBar = window->findChild<MenuBar *>();
    QVERIFY(menuBar);
    QVERIFY(menuBar->action(Command::Quit));

    // The window opens with no default button, so Return does nothing until the user types or
    // selects a word.
    QCOMPARE(window->defaultButton(), nullptr);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));

    // What lies outside the window can be neither seen nor reached with the keyboard.
    QVERIFY(!window->keepLongWordsButton()->isVisible());
    // Only direct, visible children are checked against the content rectangle; the hidden "keep
    // long words" button is skipped.
    for (QWidget *control : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            QVERIFY2(content->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
    }

    // One column, no headings, a row at a time, showing the game's list.
    QVERIFY(window->listView()->horizontalHeader()->isHidden());
    QVERIFY(window->listView()->verticalHeader()->isHidden());
    QCOMPARE(window->listView()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(window->listView()->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(window->listView()->model(), &list());
    QCOMPARE(window->countLabel()->text(), QStringLiteral("1"));
}

void tst_WordListWindow::countFormat_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("three digits") << 999 << "999";
    QTest::newRow("first comma") << 1000 << "1,000";
    QTest::newRow("default set size") << 47555 << "47,555";
    QTest::newRow("millions") << 1234567 << "1,234,567";
    // A comma goes between each group of three digits counted from the right: 47555 becomes
    // "47,555", and 999999999 becomes "999,999,999".
    QTest::newRow("whole pattern") << 999999999 << "999,999,999";
}

void tst_WordListWindow::countFormat()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(WordListWindow::formatCount(count), text);
}

// --- Adding, deleting, default button ---------------------------------------------------

void tst_WordListWindow::addWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");

    // "bee" sorts in ahead of "cat"; "ab" has only two letters and is refused with TooShort.
    QTest::newRow("added, sorted in") << "bee" << QStringList{"bee", "cat", "dog"} << QString();
    QTest::newRow("refused") << "ab" << QStringList{"cat", "dog"} << TooShort;
}

void tst_WordListWindow::addWord()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, words);
    QFETCH(QString, message);

    const QByteArray dictionary("cat\ndog\n");
    WordListWindow *window = openWith(dictionary);
    // Setting text in the field is enough to make "Add Word" the default button.
    window->newWordField()->setText(typed);
    QCOMPARE(window->defaultButton(), window->addButton());
    window->addButton()->click();

    QCOMPARE(list().words(), words);
    // The field is emptied both when a word is added and when it is refused.
    QCOMPARE(window->newWordField()->text(), QString());
    QCOMPARE(shown(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(window->countLabel()->text(), WordListWindow::formatCount(int(words.size())));
    // An added word is saved at once and leaves no default button; after a refused one the
    // emptied field keeps "Add Word" the default.
    if (message.isEmpty()) {
        // An added word is written to the file at once, unlike a deleted word, which waits for the
        // window to close.
        QCOMPARE(bytesOf(dictionaryPath()), QByteArray("bee\ncat\ndog\n"));
        QCOMPARE(window->defaultButton(), nullptr);
        QVERIFY(!window->addButton()->isDefault());
    } else {
        QCOMPARE(bytesOf(dictionaryPath()), dictionary);
        QCOMPARE(window->defaultButton(), window->addButton());
    }
}

void tst_WordListWindow::returnPressesTheDefaultButton()
{
    WordListWindow *window = openWith("cat\ndog\nemu\n");
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // No default button yet: Return does nothing.
    QTest::keyClick(window->listView(), Qt::Key_Return);
    QCOMPARE(list().words(), (QStringList{"cat", "dog", "emu"}));

    window->newWordField()->setFocus();
    QTest::keyClicks(window->newWordField(), QStringLiteral("owl"));
    QCOMPARE(window->defaultButton(), window->addButton());
    QVERIFY(window->addButton()->isDefault());
    QTest::keyClick(window->newWordField(), Qt::Key_Return);
    QCOMPARE(list().words(), (QStringList{"cat", "dog", "emu", "owl"}));
    QCOMPARE(window->defaultButton(), nullptr);

    // Row 1 is "dog"; clicking it makes "Delete" the default, so Return then deletes it.
    const QModelIndex dog = list().index(1, 0);
    QTest::mouseClick(window->listView()->viewport(), Qt::LeftButton, {},
                      window->listView()->visualRect(dog).center());
    QCOMPARE(window->defaultButton(), window->deleteButton());
    QVERIFY(window->deleteButton()->isDefault());
    QVERIFY(!window->addButton()->isDefault());
    QTest::keyClick(window->listView(), Qt::Key_Return);
    QCOMPARE(list().words(), (QStringList{"cat", "emu", "owl"}));
    QCOMPARE(window->defaultButton(), nullptr);
    QVERIFY(!window->deleteButton()->isDefault());

    // Typing after a click moves the default back to "Add Word".
    QTest::mouseClick(window->listView()->viewport(), Qt::LeftButton, {},
                      window->listView()->visualRect(list().index(0, 0)).center());
    window->newWordField()->setFocus();
    QTest::keyClicks(window->newWordField(), QStringLiteral("yak"));
    QCOMPARE(window->defaultButton(), window->addButton());
    QVERIFY(!window->deleteButton()->isDefault());
}

void tst_WordListWindow::listKeys()
{
    WordListWindow *window = openWith("cat\ndog\nemu\nyak\n");
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    WordView *view = window->listView();
    view->setFocus();
    auto current = [view] { return view->currentIndex().row(); };

    // End, Up and Home move through the four rows: 3, then 2, then 0.
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(current(), 3);
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(current(), 2);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(current(), 0);
    // Pressing D jumps to the first word after the current row that starts with that letter, which
    // is "dog" at row 1, and the selection follows it.
    QTest::keyClick(view, Qt::Key_D);
    QCOMPARE(current(), 1);
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{list().index(1, 0)});

    // Tab takes focus out of the list without changing its current row.
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(!view->hasFocus());
    QCOMPARE(current(), 1);
}

void tst_WordListWindow::deleteWord()
{
    // The file is not in sorted order, and the list keeps that order when loaded.
    const QByteArray dictionary("dog\ncat\nemu\nant\n");
    WordListWindow *window = openWith(dictionary);

    // Nothing selected: nothing happens.
    window->deleteButton()->click();
    QCOMPARE(list().words(), (QStringList{"dog", "cat", "emu", "ant"}));
    QCOMPARE(window->countLabel()->text(), QStringLiteral("4"));

    // Deleting from a list left unsorted by its file sorts the whole list.
    window->listView()->selectionModel()->select(list().index(1, 0),
                                                 QItemSelectionModel::ClearAndSelect);
    window->deleteButton()->click();
    QCOMPARE(list().words(), (QStringList{"ant", "dog", "emu"}));
    QCOMPARE(window->countLabel()->text(), QStringLiteral("3"));
    QVERIFY(!window->listView()->selectionModel()->hasSelection());
    QCOMPARE(shown(), QStringList());
    // Saved only when the window closes.
    QCOMPARE(bytesOf(dictionaryPath()), dictionary);

    // The selection was cleared by the last delete, so this click finds nothing to delete and the
    // count stays at 3.
    window->deleteButton()->click();
    QCOMPARE(list().count(), 3);
}

void tst_WordListWindow::useDefaultWordSet()
{
    // The duplicate "owl" plays no part here: the built-in set replaces the whole list, and the
    // file only changes on close.
    const QByteArray dictionary("zebra\nowl\nowl\n");
    WordListWindow *window = openWith(dictionary);
    window->builtInSetButton()->click();

    QCOMPARE(list().words(), defaultWordSet());
    QCOMPARE(window->countLabel()->text(),
             WordListWindow::formatCount(int(defaultWordSet().size())));
    QCOMPARE(bytesOf(dictionaryPath()), dictionary);
    QCOMPARE(shown(), QStringList());
}

void tst_WordListWindow::clearTable_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void tst_WordListWindow::clearTable()
{
    QFETCH(bool, confirmed);

    const QByteArray dictionary("cat\ndog\n");
    WordListWindow *window = openWith(dictionary);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->listView()->setFocus();

    // The fake answers the confirmation with the queued value; either way the question is asked
    // exactly once.
    m_fakes->messages.confirmAnswers.enqueue(confirmed);
    window->clearButton()->click();

    QCOMPARE(m_fakes->messages.confirmations, QStringList{LastChance});
    QCOMPARE(list().words(), confirmed ? QStringList() : (QStringList{"cat", "dog"}));
    QCOMPARE(window->countLabel()->text(), confirmed ? QStringLiteral("0") : QStringLiteral("2"));
    // Focus ends in the new-word field whether the table was cleared or not.
    QVERIFY(window->newWordField()->hasFocus());
    QCOMPARE(bytesOf(dictionaryPath()), dictionary);
}

void tst_WordListWindow::editKeepsLongWords()
{
    // The entries have 7, 2, 10, 6 and 7 characters; only those with 7 or more are kept, so
    // "sixsix" goes along with "ab".
    const QByteArray dictionary("abcdefg\nab\nlong words\nsixsix\nseven77\n");
    WordListWindow *window = openWith(dictionary);
    window->keepLongWordsButton()->click();

    QCOMPARE(list().words(), (QStringList{"abcdefg", "long words", "seven77"}));
    QCOMPARE(window->countLabel()->text(), QStringLiteral("3"));
    QCOMPARE(bytesOf(dictionaryPath()), dictionary);
}

// --- Word files -------------------------------------------------------------------------

void tst_WordListWindow::loadFile_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("a file: its words, short ones removed")
        << false << QStringList{"cat", "dog"} << QStringList{ShortRemoved};
    QTest::newRow("cancel: the short words removed from the list")
        << true << QStringList{"owl", "yak"} << QStringList{ShortRemoved};
}

void tst_WordListWindow::loadFile()
{
    QFETCH(bool, cancel);
    QFETCH(QStringList, words);
    QFETCH(QStringList, messages);

    // "ox" is the only short word in the current list, which shows what happens to the list when
    // the dialog is cancelled.
    const QByteArray dictionary("owl\nox\nyak\n");
    WordListWindow *window = openWith(dictionary);
    const QString path = m_home->filePath(QStringLiteral("chosen.txt"));
    // "at" and "a" are too short, so loading this file leaves cat and dog and shows ShortRemoved.
    writeFile(path, "cat\nat\ndog\na\n");
    m_fakes->files.answers.enqueue(cancel ? QString() : path);
    window->loadButton()->click();

    // The fake records the dialog's title and the folder it opened in, which is the Documents
    // location.
    QCOMPARE(m_fakes->files.openTitles, QStringList{"Select a Text file"});
    QCOMPARE(m_fakes->files.folders,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    QCOMPARE(list().words(), words);
    QCOMPARE(shown(), messages);
    QCOMPARE(window->countLabel()->text(), WordListWindow::formatCount(int(words.size())));
    // Kept in the dictionary file only when the window closes.
    QCOMPARE(bytesOf(dictionaryPath()), dictionary);
}

// The readers refuse what is not a text file (tested with them); here the window tells the
// user and keeps the list, without blocking on a FIFO.
void tst_WordListWindow::loadFileFailureKeepsList()
{
    WordListWindow *window = openWith("owl\nox\nyak\n");
    const QString path = m_home->filePath(QStringLiteral("chosen fifo"));
    // A named pipe stands at the chosen path.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    m_fakes->files.answers.enqueue(path);
    window->loadButton()->click();

    // Unlike a cancelled load, a failed load does not even remove the short "ox".
    QCOMPARE(list().words(), (QStringList{"owl", "ox", "yak"}));
    QCOMPARE(window->countLabel()->text(), QStringLiteral("3"));
    QCOMPARE(shown().size(), 1);
    // Only the opening of the message is fixed: the native-form path followed by two spaces.
    QVERIFY2(shown().constFirst().startsWith(QStringLiteral("The file %1 could not be loaded.  ")
                                                 .arg(QDir::toNativeSeparators(path))),
             qPrintable(shown().constFirst()));
}

void tst_WordListWindow::saveFile_data()
{
    QTest::addColumn<QString>("target"); // "" cancels
    QTest::addColumn<bool>("written");

    QTest::newRow("saved") << "export.txt" << true;
    QTest::newRow("old file replaced") << "existing.txt" << true;
    QTest::newRow("cancel") << "" << false;
    QTest::newRow("a folder in the way") << "folder" << false;
}

void tst_WordListWindow::saveFile()
{
    QFETCH(QString, target);
    QFETCH(bool, written);

    // The list holds a duplicate, an entry with leading spaces and a capital letter; saving must
    // write all of them unchanged and in this order.
    const QStringList words{"zebra", "ant", "ant", "  x", "Cat"};
    WordListWindow *window = openWith("zebra\nant\nant\n  x\nCat\n");
    const QString path = target.isEmpty() ? QString() : m_home->filePath(target);
    // A folder at the target path leaves nowhere to write the file.
    if (target == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    if (target == QLatin1String("existing.txt"))
        writeFile(path, "old\nwords\nthat\nare\nlonger\n");
    m_fakes->files.answers.enqueue(path);

    window->saveButton()->click();

    QCOMPARE(m_fakes->files.folders,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    QCOMPARE(list().words(), words);
    if (written) {
        QCOMPARE(shown(), QStringList());
        QCOMPARE(bytesOf(path), QByteArray("zebra\nant\nant\n  x\nCat\n"));
        // What was saved loads back unchanged.
        m_fakes->files.answers.enqueue(path);
        // The built-in set is loaded first, so that loading the file back visibly replaces the
        // list rather than leaving it as it was.
        window->builtInSetButton()->click();
        window->loadButton()->click();
        QCOMPARE(list().words(), words);
    } else if (target.isEmpty()) {
        QCOMPARE(shown(), QStringList());
        // Cancelling creates no file anywhere in the home folder.
        QCOMPARE(QDir(m_home->path()).entryList(QDir::Files), QStringList());
    } else {
        QCOMPARE(shown().size(), 1);
        QVERIFY(shown().constFirst().contains(QDir::toNativeSeparators(path)));
        // The failure shows one message naming the path, and the folder is left in place.
        QVERIFY(QFileInfo(path).isDir());
    }
}

// --- Closing and the dictionary file ----------------------------------------------------

void tst_WordListWindow::closingAppliesTheListRules()
{
    WordListWindow *window = openWith("cat\ndog\n");
    m_fakes->messages.confirmAnswers.enqueue(true);
    window->clearButton()->click();
    QCOMPARE(window->countLabel()->text(), QStringLiteral("0"));

    // The QPointer becomes null once the window is destroyed, which shows that closing deletes the
    // window.
    QPointer<WordListWindow> closing = window;
    closeAndCollect(window);
    QVERIFY(!closing);
    QCOMPARE(m_app->wordListWindow(), nullptr);

    // The emptied list was replaced by the built-in set when the window closed, and the file now
    // holds that set.
    QCOMPARE(shown(), QStringList{UsingDefault});
    QCOMPARE(WordFiles::readDictionary(dictionaryPath()).words, defaultWordSet());
    // Opened again, the window shows the list the rules made.
    window = m_app->showWordList();
    QCOMPARE(list().words(), defaultWordSet());
    QCOMPARE(window->countLabel()->text(),
             WordListWindow::formatCount(int(defaultWordSet().size())));
    // Opening the window again shows no second message: the rules ran only at the close.
    QCOMPARE(shown(), QStringList{UsingDefault});
}

void tst_WordListWindow::firstRunUsesDefaultSetWithoutFile()
{
    WordListWindow *window = start();
    // With no dictionary file, the game starts on the built-in set without a message and writes no
    // file until the window closes.
    QCOMPARE(list().words(), defaultWordSet());
    QCOMPARE(window->countLabel()->text(),
             WordListWindow::formatCount(int(defaultWordSet().size())));
    QCOMPARE(shown(), QStringList());
    QVERIFY(!QFileInfo::exists(dictionaryPath()));

    closeAndCollect(window);
    QCOMPARE(shown(), QStringList());
    QCOMPARE(WordFiles::readDictionary(dictionaryPath()).words, defaultWordSet());
}

void tst_WordListWindow::closedWindowIsMadeAgainWithTheGamesList()
{
    WordListWindow *window = openWith("cat\ndog\nemu\n");
    // While the window is open, asking for it again returns the same window.
    QCOMPARE(m_app->showWordList(), window);
    window->newWordField()->setText(QStringLiteral("owl"));
    window->addButton()->click();
    window->listView()->selectionModel()->select(list().index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect);
    // Adding "owl" and then deleting row 0, "cat", leaves dog, emu and owl, which is what the
    // close writes.
    window->deleteButton()->click();
    closeAndCollect(window);
    QCOMPARE(m_app->wordListWindow(), nullptr);

    const QByteArray expected("dog\nemu\nowl\n");
    QCOMPARE(bytesOf(dictionaryPath()), expected);
    WordListWindow *next = m_app->showWordList();
    QVERIFY(next);
    QCOMPARE(list().words(), (QStringList{"dog", "emu", "owl"}));
    QCOMPARE(next->listView()->model()->rowCount(), 3);
    QCOMPARE(next->countLabel()->text(), QStringLiteral("3"));
    QVERIFY(next->isVisible());
}

void tst_WordListWindow::menuShowsWindowAndQuitSaves()
{
    writeFile(dictionaryPath(), "cat\ndog\n");
    m_app = std::make_unique<App>(std::make_unique<ScriptedRandom>(), folder());
    m_app->start();
    MainWindow *main = m_app->mainWindow();
    QCOMPARE(m_app->wordListWindow(), nullptr);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // The menu command makes the window and places it at (485, 70).
    main->menus()->action(Command::ShowMaintenance)->trigger();
    WordListWindow *window = m_app->wordListWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(485, 70));

    window->newWordField()->setText(QStringLiteral("zzyzx"));
    window->addButton()->click();
    window->listView()->selectionModel()->select(list().index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect);
    // "zzyzx" sorts in after "dog"; deleting row 0 removes "cat".
    window->deleteButton()->click();
    // Closing the main window ends the run, and the word list is saved on the way.
    main->close();
    QCOMPARE(bytesOf(dictionaryPath()), QByteArray("dog\nzzyzx\n"));
}

void tst_WordListWindow::quitWithTheWindowNeverOpenedAppliesTheRules()
{
    // The file has CRLF line endings and no three-letter words.
    writeFile(dictionaryPath(), "abcd\r\nlonger\r\n");
    m_app = std::make_unique<App>(std::make_unique<ScriptedRandom>(), folder());
    m_app->start();
    // Nothing is shown at start; the rules for a finished list run only at quit.
    QCOMPARE(shown(), QStringList());

    m_app->quit();
    QCOMPARE(m_app->wordListWindow(), nullptr);
    QCOMPARE(shown(), QStringList{EasyAdded});
    // Quitting adds six three-letter words after the existing ones and writes every line with LF
    // endings.
    QCOMPARE(bytesOf(dictionaryPath()), QByteArray("abcd\nlonger\ncat\nhat\nmom\ndad\none\ntwo\n"));
}

// --- The learner's word lists ----------------------------------------------------------

WordListWindow *tst_WordListWindow::openWithThreeLists()
{
    writeFile(dictionaryPath(), "cat\nhorse\n");
    writeFile(QDir(folder()).filePath(QStringLiteral("vorblylist-2.txt")), "owl\ncolour\n");
    writeFile(QDir(folder()).filePath(QStringLiteral("vorblylist-3.txt")), "Hund\nKuh\n");
    // After the header line, each tab-separated line gives a list's file name, its language code
    // and its shown name; the first entry is the dictionary.
    writeFile(QDir(folder()).filePath(QLatin1String(ListIndex::FileName)),
              "vorbly word lists 1\n"
              "list\tvorblydictionary.txt\ten-US\tMy words\n"
              "list\tvorblylist-2.txt\ten-GB\tWeek 12\n"
              "list\tvorblylist-3.txt\tde\tTiere\n");
    WordListWindow *window = start();
    // Each name question is logged as "title:text" before it is answered from m_names.
    window->askName = [this](const QString &title, const QString &text) -> std::optional<QString> {
        m_asked.append(title + u':' + text);
        if (m_names.isEmpty())
            return std::nullopt;
        return m_names.dequeue();
    };
    window->askLanguage = [this](const QString &current) -> std::optional<QString> {
        m_asked.append(QStringLiteral("language:") + current);
        if (m_languages.isEmpty())
            return std::nullopt;
        return m_languages.dequeue();
    };
    return window;
}

void tst_WordListWindow::listControlsShowTheGamesLists()
{
    WordListWindow *window = openWithThreeLists();
    // The chooser lists the names in index order, and the language chooser shows a fixed set of
    // eight languages by their display names.
    QCOMPARE(chooserItems(window->listChooser()),
             QStringList(
                 {QStringLiteral("My words"), QStringLiteral("Week 12"), QStringLiteral("Tiere")}));
    QCOMPARE(window->listChooser()->currentIndex(), 0);
    QCOMPARE(chooserItems(window->languageChooser()),
             QStringList({QStringLiteral("English (US)"), QStringLiteral("English (UK)"),
                          QStringLiteral("German"), QStringLiteral("French"),
                          QStringLiteral("Spanish"), QStringLiteral("Italian"),
                          QStringLiteral("Portuguese"), QStringLiteral("Dutch")}));
    QCOMPARE(window->languageChooser()->currentText(), QStringLiteral("English (US)"));
    // "Delete List" is off while the first list is in use.
    QVERIFY(!window->deleteListButton()->isEnabled());
    // The window opens with its first control in focus: the list chooser at the top.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->listChooser());
    // The word list part of the window is as it was, below the lists.
    QCOMPARE(window->listView()->parentWidget()->size(), QSize(300, 413));
    // These controls are not inside the content widget, so each one is mapped to window
    // coordinates before the containment check.
    for (QWidget *control : {static_cast<QWidget *>(window->listChooser()),
                             static_cast<QWidget *>(window->languageChooser()),
                             static_cast<QWidget *>(window->newListButton()),
                             static_cast<QWidget *>(window->renameListButton()),
                             static_cast<QWidget *>(window->deleteListButton()),
                             static_cast<QWidget *>(window->importListButton())}) {
        QVERIFY(control->isVisible());
        QVERIFY2(window->rect().contains(QRect(control->mapTo(window, QPoint()), control->size())),
                 qPrintable(control->objectName()));
    }
}

void tst_WordListWindow::chooseListAndLanguage()
{
    WordListWindow *window = openWithThreeLists();
    // The added word is written to the dictionary at once, and switching lists afterwards leaves
    // it there.
    window->newWordField()->setText(QStringLiteral("zebra"));
    window->addButton()->click();

    // Choosing as the user does: the combo box reports the row activated.
    emit window->listChooser()->activated(2);
    QCOMPARE(m_app->game().wordLists().currentList(), 2);
    QCOMPARE(list().words(), (QStringList{"Hund", "Kuh"}));
    QCOMPARE(window->countLabel()->text(), QStringLiteral("2"));
    QCOMPARE(m_app->game().language(), QStringLiteral("de"));
    QCOMPARE(window->languageChooser()->currentText(), QStringLiteral("German"));
    QVERIFY(window->deleteListButton()->isEnabled());
    QCOMPARE(bytesOf(dictionaryPath()), QByteArray("cat\nhorse\nzebra\n"));

    // Index 7 is Dutch, code "nl"; the box is moved and then activated, as a user's choice would
    // do.
    window->languageChooser()->setCurrentIndex(7);
    emit window->languageChooser()->activated(7);
    QCOMPARE(m_app->game().language(), QStringLiteral("nl"));
    // The language is stored on the list entry, at index 2, not only on the game.
    QCOMPARE(m_app->game().wordLists().lists().at(2).language, QStringLiteral("nl"));
    QCOMPARE(shown(), QStringList());

    // The list in use and its language come back at the next start.
    closeAndCollect(window);
    // A new App reads the index back, including which list is in use and its language.
    m_app.reset();
    WordListWindow *again = start();
    QCOMPARE(again->listChooser()->currentText(), QStringLiteral("Tiere"));
    QCOMPARE(again->languageChooser()->currentText(), QStringLiteral("Dutch"));
    QCOMPARE(list().words(), (QStringList{"Hund", "Kuh"}));
}

void tst_WordListWindow::newList_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("messages");

    const QStringList three{"My words", "Week 12", "Tiere"};
    QTest::newRow("added") << QStringList{"French animals"} << QStringList{"fr"}
                           << three + QStringList{"French animals"} << QStringList();
    QTest::newRow("cancelled at the name")
        << QStringList() << QStringList() << three << QStringList();
    QTest::newRow("cancelled at the language")
        << QStringList{"French animals"} << QStringList() << three << QStringList();
    // A name that is only spaces is dropped without a message, and the language is never asked.
    QTest::newRow("an empty name")
        << QStringList{"  "} << QStringList{"fr"} << three << QStringList();
    // The name is trimmed and compared without regard to letter case, and the message quotes the
    // name without its leading space.
    QTest::newRow("a name taken, in another letter case")
        << QStringList{" WEEK 12"} << QStringList{"fr"} << three
        << QStringList{"There is already a word list named \"WEEK 12\".  Choose another name."};
}

void tst_WordListWindow::newList()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, languages);
    QFETCH(QStringList, lists);
    QFETCH(QStringList, messages);

    WordListWindow *window = openWithThreeLists();
    m_names.append(names);
    m_languages.append(languages);
    window->newListButton()->click();

    QCOMPARE(listNames(), lists);
    QCOMPARE(chooserItems(window->listChooser()), lists);
    // A fourth list means the new list was added; in every other case the first list stays in use.
    const bool added = lists.size() == 4;
    QCOMPARE(window->listChooser()->currentIndex(), added ? 3 : 0);
    QCOMPARE(m_app->game().language(), added ? QStringLiteral("fr") : QStringLiteral("en-US"));
    QCOMPARE(window->languageChooser()->currentText(),
             added ? QStringLiteral("French") : QStringLiteral("English (US)"));
    // A new list starts empty.
    QCOMPARE(window->countLabel()->text(), added ? QStringLiteral("0") : QStringLiteral("2"));
    // The first question has the title "New Word List" and an empty starting text.
    QCOMPARE(m_asked.value(0), QStringLiteral("New Word List:"));
    // The language is asked for a name that may be given.
    const bool nameGiven = !names.isEmpty() && !names.first().trimmed().isEmpty();
    QCOMPARE(m_asked.value(1),
             nameGiven && messages.isEmpty() ? QStringLiteral("language:en-US") : QString());
    QCOMPARE(shown(), messages);

    // A list the learner named is left as it is: empty, not filled with a built-in set.
    if (added) {
        closeAndCollect(window);
        QCOMPARE(shown(), QStringList());
        // At close the new list's file is written empty; the built-in set is not put into it the
        // way it is for the dictionary.
        QCOMPARE(bytesOf(QDir(folder()).filePath(QStringLiteral("vorblylist-4.txt"))),
                 QByteArray());
    }
}

void tst_WordListWindow::renameList_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("name");

    QTest::newRow("renamed") << QStringList{"Week 13"} << "Week 13";
    QTest::newRow("cancelled") << QStringList() << "Week 12";
    QTest::newRow("an empty name") << QStringList{""} << "Week 12";
}

void tst_WordListWindow::renameList()
{
    QFETCH(QStringList, names);
    QFETCH(QString, name);

    WordListWindow *window = openWithThreeLists();
    emit window->listChooser()->activated(1);
    m_names.append(names);
    window->renameListButton()->click();

    // The rename question starts from the list's current name.
    QCOMPARE(m_asked, QStringList{QStringLiteral("Rename Word List:Week 12")});
    QCOMPARE(m_app->game().wordLists().lists().at(1).name, name);
    QCOMPARE(window->listChooser()->currentText(), name);
    // The entry keeps its file name whatever happens to its shown name.
    QCOMPARE(m_app->game().wordLists().lists().at(1).fileName, QStringLiteral("vorblylist-2.txt"));
}

void tst_WordListWindow::deleteList_data()
{
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void tst_WordListWindow::deleteList()
{
    QFETCH(bool, confirmed);

    WordListWindow *window = openWithThreeLists();
    emit window->listChooser()->activated(1);
    m_fakes->messages.confirmAnswers.enqueue(confirmed);
    window->deleteListButton()->click();

    // The confirmation quotes the name of the list about to be deleted.
    QCOMPARE(
        m_fakes->messages.confirmations,
        QStringList{QStringLiteral("The word list \"Week 12\" and its words will be deleted.")});
    const QString file = QDir(folder()).filePath(QStringLiteral("vorblylist-2.txt"));
    if (confirmed) {
        // Once the list is deleted, its file is removed and the first list comes back into use
        // with its own language.
        QCOMPARE(listNames(), (QStringList{"My words", "Tiere"}));
        QCOMPARE(window->listChooser()->currentText(), QStringLiteral("My words"));
        QCOMPARE(list().words(), (QStringList{"cat", "horse"}));
        QCOMPARE(window->languageChooser()->currentText(), QStringLiteral("English (US)"));
        QVERIFY(!window->deleteListButton()->isEnabled());
        QVERIFY(!QFileInfo::exists(file));
    } else {
        QCOMPARE(listNames(), (QStringList{"My words", "Week 12", "Tiere"}));
        QCOMPARE(window->listChooser()->currentText(), QStringLiteral("Week 12"));
        QCOMPARE(list().words(), (QStringList{"owl", "colour"}));
        QVERIFY(QFileInfo::exists(file));
    }
}

void tst_WordListWindow::importList()
{
    WordListWindow *window = openWithThreeLists();
    const QString file = m_home->filePath(QStringLiteral("Animals.txt"));
    writeFile(file, "ant\nox\nbeetle\n");
    m_fakes->files.answers.enqueue(file);
    window->importListButton()->click();

    QCOMPARE(m_fakes->files.openTitles, QStringList{QStringLiteral("Select a Text file")});
    // The new list takes its name from the file name without ".txt", and "ox" is dropped as too
    // short.
    QCOMPARE(window->listChooser()->currentText(), QStringLiteral("Animals"));
    QCOMPARE(list().words(), (QStringList{"ant", "beetle"}));
    QCOMPARE(shown(), QStringList{ShortRemoved});
    // Importing makes a new list and leaves the dictionary file alone.
    QCOMPARE(bytesOf(dictionaryPath()), QByteArray("cat\nhorse\n"));

    // Cancelling the file dialog makes no list.
    window->importListButton()->click();
    QCOMPARE(listNames().size(), 4);
}

// --- The lists a teacher handed out ----------------------------------------------------

namespace {

// Two handed-out lists, ids 7 and 8, both German with the same three words; the second is a
// renamed copy of the first.
QVector<HandedList> handedOut()
{
    HandedList fruit;
    fruit.id = 7;
    fruit.name = QStringLiteral("Week 12");
    fruit.language = QStringLiteral("de");
    fruit.words = QStringList{"Apfel", "Birne", "Kirsche"};
    HandedList extra = fruit;
    extra.id = 8;
    extra.name = QStringLiteral("Extra");
    return {fruit, extra};
}

} // namespace

void tst_WordListWindow::handedListsFollowTheLearnersOwn()
{
    WordListWindow *window = openWithThreeLists();
    // As the school's sender hands them over while the window is open.
    m_app->game().wordLists().setHandedLists(handedOut());
    // The learner's own "Week 12" and the teacher's of the same name stay apart.
    QCOMPARE(chooserItems(window->listChooser()),
             QStringList({"My words", "Week 12", "Tiere", "Week 12 (from your teacher)",
                          "Extra (from your teacher)"}));
    // Teacher lists follow the learner's own, each with a suffix added to its name.
    QCOMPARE(window->listChooser()->accessibleName(), QStringLiteral("Word list in use"));
    QCOMPARE(window->listChooser()->currentIndex(), 0);

    // Row 3 is the first teacher list; its words and its language come into use, and no message is
    // shown.
    emit window->listChooser()->activated(3);
    QCOMPARE(window->listChooser()->currentText(), QStringLiteral("Week 12 (from your teacher)"));
    QCOMPARE(list().words(), (QStringList{"Apfel", "Birne", "Kirsche"}));
    QCOMPARE(window->countLabel()->text(), QStringLiteral("3"));
    QCOMPARE(window->languageChooser()->currentText(), QStringLiteral("German"));
    QCOMPARE(shown(), QStringList());

    emit window->listChooser()->activated(1);
    QCOMPARE(window->listChooser()->currentText(), QStringLiteral("Week 12"));
    QCOMPARE(list().words(), (QStringList{"owl", "colour"}));
    QCOMPARE(window->languageChooser()->currentText(), QStringLiteral("English (UK)"));
}

void tst_WordListWindow::handedListCannotBeEdited_data()
{
    using Control = std::function<QWidget *(WordListWindow *)>;
    QTest::addColumn<Control>("control");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("new word") << Control([](auto *w) { return w->newWordField(); }) << false;
    QTest::newRow("add word") << Control([](auto *w) { return w->addButton(); }) << false;
    QTest::newRow("delete word") << Control([](auto *w) { return w->deleteButton(); }) << false;
    QTest::newRow("use default set")
        << Control([](auto *w) { return w->builtInSetButton(); }) << false;
    QTest::newRow("keep long words")
        << Control([](auto *w) { return w->keepLongWordsButton(); }) << false;
    QTest::newRow("load file") << Control([](auto *w) { return w->loadButton(); }) << false;
    QTest::newRow("clear table") << Control([](auto *w) { return w->clearButton(); }) << false;
    QTest::newRow("language") << Control([](auto *w) { return w->languageChooser(); }) << false;
    QTest::newRow("rename list") << Control([](auto *w) { return w->renameListButton(); }) << false;
    QTest::newRow("delete list") << Control([](auto *w) { return w->deleteListButton(); }) << false;
    // Leaving the list, or keeping its words in a file of the learner's, stays open.
    QTest::newRow("list chooser") << Control([](auto *w) { return w->listChooser(); }) << true;
    QTest::newRow("new list") << Control([](auto *w) { return w->newListButton(); }) << true;
    QTest::newRow("import list") << Control([](auto *w) { return w->importListButton(); }) << true;
    QTest::newRow("save file") << Control([](auto *w) { return w->saveButton(); }) << true;
}

void tst_WordListWindow::handedListCannotBeEdited()
{
    QFETCH(std::function<QWidget *(WordListWindow *)>, control);
    QFETCH(bool, enabled);

    WordListWindow *window = openWithThreeLists();
    // On the learner's second list every control works, "Delete List" too.
    emit window->listChooser()->activated(1);
    // Each control is first shown to be enabled on a list the learner owns, so a disabled control
    // later on comes from the teacher list and not from the control itself.
    QVERIFY(control(window)->isEnabled());

    m_app->game().wordLists().setHandedLists(handedOut());
    emit window->listChooser()->activated(4);
    QCOMPARE(window->listChooser()->currentText(), QStringLiteral("Extra (from your teacher)"));
    QCOMPARE(control(window)->isEnabled(), enabled);

    // A list the server changes stays the teacher's; a list the server takes away gives way
    // to the learner's first list, and every control works again.
    QVector<HandedList> changed = handedOut();
    // Index 1 is "Extra", the list in use; with one more word its count becomes 4 while it stays
    // in use.
    changed[1].words.append(QStringLiteral("Pflaume"));
    m_app->game().wordLists().setHandedLists(changed);
    QCOMPARE(window->countLabel()->text(), QStringLiteral("4"));
    QCOMPARE(control(window)->isEnabled(), enabled);
    // Only the first list is kept, so "Extra" is taken away; the window falls back to "My words"
    // and shows one message, whose text is not checked.
    m_app->game().wordLists().setHandedLists({changed.at(0)});
    QCOMPARE(window->listChooser()->currentText(), QStringLiteral("My words"));
    QCOMPARE(shown().size(), 1);
    // The first list stays: it is never deleted.
    QCOMPARE(control(window)->isEnabled(),
             QByteArray(QTest::currentDataTag()) != QByteArray("delete list"));
}

void tst_WordListWindow::handedListsKeptFromALeftSchoolGoAtStart()
{
    writeFile(dictionaryPath(), "cat\nhorse\n");
    const QString kept = QDir(folder()).filePath(QLatin1String(HandedLists::CacheFileName));
    // The kept file names list 7 as in use; at start the window shows only the learner's own list.
    writeFile(kept, "vorbly handed lists 1\nin use\t7\nlist\t7\tde\t\tWeek 12\nApfel\n");
    WordListWindow *window = start();
    QCOMPARE(chooserItems(window->listChooser()), QStringList{"My words"});
    QCOMPARE(list().words(), (QStringList{"cat", "horse"}));
    // The test waits for the kept lists to be handled, and by then the file is gone and no message
    // has been shown.
    m_app->game().wordLists().waitForHandedListsKept();
    QVERIFY(!QFile::exists(kept));
    QCOMPARE(shown(), QStringList());
}

QTEST_MAIN(tst_WordListWindow)
#include "tst_wordlistwindow.moc"
