// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wordlistwindow.h"

#include "core/game/module1.h"
#include "fakes.h"
#include "ui/mainwindow.h"
#include "ui/menus.h"
#include "tinydisk.h"
#include "core/words/defaultwords.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlist.h"
#include "ui/wordview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

const QString TooShort = QStringLiteral("Words must have at least three letters.");
const QString NoLineBreaks = QStringLiteral("Words cannot contain line breaks.");
const QString ShortRemoved = QStringLiteral("Words shorter than three letters have been removed.");
const QString UsingDefault =
    QStringLiteral("Because you have no words in your list, the Default Dictionary will be used.");
const QString EasyAdded = QStringLiteral("No three letter words found.  Some will be added.");
const QString LevelLowered =
    QStringLiteral("Not enough words at this level of difficulty.  I will reduce difficulty.");
const QString LastChance = QStringLiteral("Last chance - I'm going to clear the table!");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Makes the parent folders first, so a path under a fresh temporary home can be written. A failed
// open or a short write aborts the whole run with qFatal rather than letting a test go on with a
// half-written fixture.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Reads the dictionary through WordFiles::readDictionary on the window's own path, so the result
// is what a later instance would load. A failed read gives the single entry "<unreadable>", which
// can never equal an expected list.
QStringList savedWords()
{
    const WordFiles::Loaded loaded = WordFiles::readDictionary(Maintenance::dictionaryPath());
    return loaded.ok() ? loaded.words : QStringList{QStringLiteral("<unreadable>")};
}

} // namespace

// Qt Test runs each private slot as a test, calling init before it and cleanup after it. A slot
// ending in _data supplies the rows for the slot of the same name.
class tst_Maintenance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLayout();
    void controls_data();
    void controls();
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
    void loadFileFailureKeepsList_data();
    void loadFileFailureKeepsList();
    void saveFile_data();
    void saveFile();
    void closing_data();
    void closing();
    void closeRunsTheLevelCheckAfterTheEasyWords();
    void firstRunUsesDefaultSetWithoutFile();
    void closedWindowIsRecreatedFromTheFile();
    void unreadableDictionaryIsKept_data();
    void unreadableDictionaryIsKept();
    void failedSaveKeepsTheList();
    void fullDiskKeepsOldDictionary();
    void menuShowsWindowAndQuitSaves();

private:
    // Writes the bytes as the dictionary file, then asks for the window, so its list comes from
    // exactly those bytes. cleanup deletes any earlier window, so each test gets a fresh load.
    Maintenance *openWith(const QByteArray &dictionary);
    // Selecting a level can itself raise messages. Clearing them afterwards lets a test see only
    // what its own steps show.
    Window1 *mainWindowAt(Level level);
    // Closing does not free the window at once. Flushing the posted DeferredDelete events deletes
    // it, which closing() checks through a QPointer.
    static void closeAndCollect(Maintenance *window);
    QStringList shown() const { return m_fakes->messages.shown; }

    // Each test gets its own temporary home, so dictionary files never carry from one test to the
    // next. m_fakes answers dialogs from queues and records what is shown.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Fakes> m_fakes;
};

void tst_Maintenance::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // Points the configuration location at the temporary folder, so Maintenance::dictionaryPath()
    // resolves inside it where QStandardPaths follows XDG_CONFIG_HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path()));
    // Game state is reset and given a ScriptedRandom before each test, so nothing from an earlier
    // test's level or word count leaks in.
    Module1.reset();
    Module1.R = std::make_unique<ScriptedRandom>();
    m_fakes = std::make_unique<Fakes>();
}

void tst_Maintenance::cleanup()
{
    // The windows are deleted, and their deferred deletions flushed, before the fakes they report
    // into are reset. The temporary home is removed last.
    delete Window1::existing();
    delete Maintenance::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fakes.reset();
    Module1.reset();
    m_home.reset();
}

Maintenance *tst_Maintenance::openWith(const QByteArray &dictionary)
{
    writeFile(Maintenance::dictionaryPath(), dictionary);
    return Maintenance::instance();
}

Window1 *tst_Maintenance::mainWindowAt(Level level)
{
    Window1 *main = Window1::instance();
    main->selectLevel(level);
    m_fakes->messages.shown.clear();
    return main;
}

void tst_Maintenance::closeAndCollect(Maintenance *window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- Layout -----------------------------------------------------------------------------

void tst_Maintenance::windowLayout()
{
    Maintenance *window = openWith("cat\n");
    // instance() creates the window hidden; showing it is up to the caller.
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Word Maintenance"));

    // The content area is the parent of the word view. Its width of 300 is the edge that
    // controls() measures visible controls against.
    QWidget *content = window->Wordwell->parentWidget();
    QCOMPARE(content->size(), QSize(300, 413));
    window->show();
    // The fixed size is checked after show(). Equal minimum and maximum sizes mean the window
    // cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    QVERIFY(window->menuBar1);
    QVERIFY(window->menuBar1->item(QStringLiteral("FileQuit")));

    // No button is default when the window opens, so Return does nothing until typing or a
    // selection makes one default.
    QCOMPARE(window->defaultButton(), nullptr);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));

    // One column, no headings, a row at a time.
    QVERIFY(window->Wordwell->horizontalHeader()->isHidden());
    QVERIFY(window->Wordwell->verticalHeader()->isHidden());
    QCOMPARE(window->Wordwell->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(window->Wordwell->selectionBehavior(), QAbstractItemView::SelectRows);
    // The view shows the window's list() model directly, so a change to the list appears without
    // copying.
    QCOMPARE(window->Wordwell->model(), &window->list());

    // The default set is kept behind the hidden list, as a model, not as widgets.
    QVERIFY(!window->Wordwell2->isVisible());
    // The default set is compared row by row against defaultWordSet(), starting from its first
    // word.
    const QAbstractItemModel *defaults = window->Wordwell2->model();
    QCOMPARE(defaults->rowCount(), defaultWordSet().size());
    QCOMPARE(defaults->index(0, 0).data().toString(), defaultWordSet().constFirst());
    QCOMPARE(window->Count->text(), QString());
}

void tst_Maintenance::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("arialPixels"); // 0: the system font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("seen"); // inside the window's visible area

    // Names are also the objectName looked up by controls(), and seen defaults to true. A pixel
    // value of -1, used for the separators, skips every font check, bold included.
    auto row = [](const char *name, const char *caption, QRect geometry, int pixels, bool bold,
                  bool seen = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << geometry
                            << pixels << bold << seen;
    };
    row("Wordwell", "", {18, 16, 262, 171}, 12, false);
    row("StaticText1", "Number of words:", {55, 196, 122, 20}, 12, true);
    // NumWords reads "1" because controls() opens with the one-word dictionary "cat\n". It uses
    // the system font rather than Arial.
    row("NumWords", "1", {189, 196, 65, 20}, 0, true);
    row("DeleteWord", "Delete Selected Word", {62, 262, 176, 20}, 12, true);
    row("AddWord", "Add Word", {196, 226, 85, 20}, 12, true);
    row("NewWord", "", {18, 226, 166, 22}, 12, false);
    // Count, Wordwell2 and EditTable start at x 330, 350 and 351, past the content width of 300.
    // They are therefore expected hidden.
    row("Count", "", {330, 319, 70, 20}, 0, false, false);
    row("Default", "Use Default Word Set", {62, 318, 176, 20}, 12, true);
    row("Wordwell2", "", {350, 16, 262, 171}, 12, false, false);
    row("Separator1", "", {22, 295, 251, 10}, -1, false);
    row("EditTable", "Edit", {351, 262, 49, 20}, 12, false, false);
    row("Separator2", "", {24, 351, 251, 10}, -1, false);
    row("LoadFile", "Load File", {23, 373, 81, 20}, 12, true);
    row("SaveFile", "Save File", {196, 373, 81, 20}, 12, true);
    row("ClearTable", "Clear Table", {109, 373, 81, 20}, 12, true);
}

void tst_Maintenance::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, arialPixels);
    QFETCH(bool, bold);
    QFETCH(bool, seen);

    Maintenance *window = openWith("cat\n");
    window->show();
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Captions are compared only for buttons, labels and line edits. The view and the separators
    // skip that check.
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else if (auto *field = qobject_cast<QLineEdit *>(control))
        QCOMPARE(field->text(), caption);

    if (arialPixels > 0) {
        QCOMPARE(control->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control->font().pixelSize(), arialPixels);
    } else if (arialPixels == 0) {
        QCOMPARE(control->font().family(), QApplication::font().family());
    }
    if (arialPixels >= 0)
        QCOMPARE(control->font().bold(), bold);
    // What lies outside the window can be neither seen nor reached with the keyboard.
    QCOMPARE(control->isVisible(), seen);
    // A visible control must end left of x 300. For example, Wordwell's right edge is 18 + 262 - 1
    // = 279, and AddWord's is 196 + 85 - 1 = 280.
    QVERIFY(!seen || geometry.right() < 300);
}

void tst_Maintenance::countFormat_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("three digits") << 999 << "999";
    // Digits are grouped in threes with commas, so 1234567 gives "1,234,567" and anything under
    // 1000 has no comma.
    QTest::newRow("first comma") << 1000 << "1,000";
    QTest::newRow("default set size") << 47555 << "47,555";
    QTest::newRow("millions") << 1234567 << "1,234,567";
    QTest::newRow("whole pattern") << 999999999 << "999,999,999";
}

void tst_Maintenance::countFormat()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(Maintenance::formatCount(count), text);
}

// --- Adding, deleting, default button ---------------------------------------------------

void tst_Maintenance::addWord_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");

    const QStringList catDog{"cat", "dog"};
    // A too-short entry and an empty field both get the same "at least three letters" message, and
    // the list stays cat, dog.
    QTest::newRow("two letters refused") << QByteArray("cat\ndog\n") << "ab" << catDog << TooShort;
    QTest::newRow("empty field refused") << QByteArray("cat\ndog\n") << "" << catDog << TooShort;
    QTest::newRow("three letters, sorted in")
        << QByteArray("cat\ndog\n") << "bee" << QStringList{"bee", "cat", "dog"} << QString();
    // Spaces count toward the three letters, and "  x" is expected to sort ahead of "cat".
    QTest::newRow("spaces count as letters")
        << QByteArray("cat\ndog\n") << "  x" << QStringList{"  x", "cat", "dog"} << QString();
    // Duplicates are not refused, and a capitalised word sits beside its lower-case twin with
    // "Cat" first.
    QTest::newRow("a listed word is added again")
        << QByteArray("cat\ndog\n") << "cat" << QStringList{"cat", "cat", "dog"} << QString();
    QTest::newRow("capitals kept beside lower case")
        << QByteArray("cat\ndog\n") << "Cat" << QStringList{"Cat", "cat", "dog"} << QString();
    // A file loaded out of order stays as loaded until an addition sorts the whole list. So dog,
    // emu, cat plus ant gives ant, cat, dog, emu.
    QTest::newRow("an unsorted list is sorted whole")
        << QByteArray("dog\nemu\ncat\n") << "ant" << QStringList{"ant", "cat", "dog", "emu"}
        << QString();
    // Text holding line breaks is refused with its own message and is not split into several
    // words.
    QTest::newRow("pasted line break refused")
        << QByteArray("cat\ndog\n") << "owl\n\nyak" << catDog << NoLineBreaks;
}

void tst_Maintenance::addWord()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(QString, typed);
    QFETCH(QStringList, words);
    QFETCH(QString, message);

    Maintenance *window = openWith(dictionary);
    window->NewWord->setText(typed);
    window->AddWord->click();

    QCOMPARE(window->list().words(), words);
    // The field is emptied after every click, whether or not the word was accepted.
    QCOMPARE(window->NewWord->text(), QString());
    QCOMPARE(shown(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(window->NumWords->text(), Maintenance::formatCount(int(words.size())));
    // Module1.NoWords is expected to follow the list's size after each change.
    QCOMPARE(Module1.NoWords, words.size());
    // An added word is saved at once; a refused one leaves the file alone.
    if (message.isEmpty()) {
        QCOMPARE(savedWords(), words);
        QCOMPARE(window->defaultButton(), nullptr);
        QVERIFY(!window->AddWord->isDefault());
    } else {
        QCOMPARE(bytesOf(Maintenance::dictionaryPath()), dictionary);
    }
}

void tst_Maintenance::returnPressesTheDefaultButton()
{
    Maintenance *window = openWith("cat\ndog\nemu\n");
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // No default button yet: Return does nothing.
    QTest::keyClick(window->Wordwell, Qt::Key_Return);
    QCOMPARE(window->list().words(), (QStringList{"cat", "dog", "emu"}));

    window->NewWord->setFocus();
    // Typing in the field makes "Add Word" the default, so Return adds "owl" and then clears the
    // default again.
    QTest::keyClicks(window->NewWord, QStringLiteral("owl"));
    QCOMPARE(window->defaultButton(), window->AddWord);
    QVERIFY(window->AddWord->isDefault());
    QTest::keyClick(window->NewWord, Qt::Key_Return);
    QCOMPARE(window->list().words(), (QStringList{"cat", "dog", "emu", "owl"}));
    QCOMPARE(window->defaultButton(), nullptr);

    // After "owl" is added the order is cat, dog, emu, owl, so row 1 is "dog". Clicking it makes
    // "Delete Selected Word" the default, and Return deletes it.
    const QModelIndex dog = window->list().index(1, 0);
    QTest::mouseClick(window->Wordwell->viewport(), Qt::LeftButton, {},
                      window->Wordwell->visualRect(dog).center());
    QCOMPARE(window->defaultButton(), window->DeleteWord);
    QVERIFY(window->DeleteWord->isDefault());
    QVERIFY(!window->AddWord->isDefault());
    QTest::keyClick(window->Wordwell, Qt::Key_Return);
    QCOMPARE(window->list().words(), (QStringList{"cat", "emu", "owl"}));
    QCOMPARE(window->defaultButton(), nullptr);
    QVERIFY(!window->DeleteWord->isDefault());

    // Typing after a click moves the default back to "Add Word".
    QTest::mouseClick(window->Wordwell->viewport(), Qt::LeftButton, {},
                      window->Wordwell->visualRect(window->list().index(0, 0)).center());
    window->NewWord->setFocus();
    QTest::keyClicks(window->NewWord, QStringLiteral("yak"));
    QCOMPARE(window->defaultButton(), window->AddWord);
    QVERIFY(!window->DeleteWord->isDefault());
}

// The word list answers the keys of a list box, and Tab leaves it.
void tst_Maintenance::listKeys()
{
    Maintenance *window = openWith("cat\ndog\nemu\nyak\n");
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    WordView *view = window->Wordwell;
    view->setFocus();
    auto current = [view] { return view->currentIndex().row(); };

    // With four words, End goes to row 3, Up to row 2 and Home to row 0. The letter D jumps to
    // "dog" at row 1 and selects that row alone.
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(current(), 3);
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(current(), 2);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(current(), 0);
    QTest::keyClick(view, Qt::Key_D);
    QCOMPARE(current(), 1);
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{window->list().index(1, 0)});

    // Tab moves focus out of the view but keeps its current row.
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(!view->hasFocus());
    QCOMPARE(current(), 1);
}

void tst_Maintenance::deleteWord()
{
    // This file order is not sorted, so the rows start as dog, cat, emu, ant.
    const QByteArray dictionary("dog\ncat\nemu\nant\n");
    Maintenance *window = openWith(dictionary);

    // Nothing selected: nothing happens.
    window->DeleteWord->click();
    QCOMPARE(window->list().words(), (QStringList{"dog", "cat", "emu", "ant"}));
    QCOMPARE(window->NumWords->text(), QStringLiteral("4"));

    // Deleting from a list left unsorted by its file sorts the whole list.
    window->Wordwell->selectionModel()->select(window->list().index(1, 0),
                                               QItemSelectionModel::ClearAndSelect);
    window->DeleteWord->click();
    QCOMPARE(window->list().words(), (QStringList{"ant", "dog", "emu"}));
    QCOMPARE(window->NumWords->text(), QStringLiteral("3"));
    QCOMPARE(Module1.NoWords, 3);
    // The selection is cleared by the deletion. That is why the second click, with nothing
    // selected, leaves all 3 words.
    QVERIFY(!window->Wordwell->selectionModel()->hasSelection());
    QCOMPARE(shown(), QStringList());
    // Saved only when the window closes.
    QCOMPARE(bytesOf(Maintenance::dictionaryPath()), dictionary);

    window->DeleteWord->click();
    QCOMPARE(window->list().ListCount(), 3);
}

void tst_Maintenance::useDefaultWordSet()
{
    // The file holds a duplicate. "Use Default Word Set" replaces the whole list without a message
    // and does not write the file before close.
    const QByteArray dictionary("zebra\nowl\nowl\n");
    Maintenance *window = openWith(dictionary);
    window->Default->click();

    QCOMPARE(window->list().words(), defaultWordSet());
    QCOMPARE(window->NumWords->text(), Maintenance::formatCount(int(defaultWordSet().size())));
    QCOMPARE(Module1.NoWords, defaultWordSet().size());
    QCOMPARE(bytesOf(Maintenance::dictionaryPath()), dictionary);
    QCOMPARE(shown(), QStringList());
}

void tst_Maintenance::clearTable_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void tst_Maintenance::clearTable()
{
    QFETCH(bool, confirmed);

    const QByteArray dictionary("cat\ndog\n");
    Maintenance *window = openWith(dictionary);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->Wordwell->setFocus();

    // The fake confirmation box answers from this queue. The answer must be queued before the
    // click asks "Last chance".
    m_fakes->messages.confirmAnswers.enqueue(confirmed);
    window->ClearTable->click();

    QCOMPARE(m_fakes->messages.confirmations, QStringList{LastChance});
    QCOMPARE(window->list().words(), confirmed ? QStringList() : (QStringList{"cat", "dog"}));
    QCOMPARE(window->NumWords->text(), confirmed ? QStringLiteral("0") : QStringLiteral("2"));
    // Whichever answer is given, focus ends in the new-word field and the file is left as it was.
    QVERIFY(window->NewWord->hasFocus());
    QCOMPARE(bytesOf(Maintenance::dictionaryPath()), dictionary);
}

void tst_Maintenance::editKeepsLongWords()
{
    // Lengths are 7, 2, 10, 6 and 7. Editing keeps only the three entries of at least seven
    // characters, dropping "ab" and "sixsix". EditTable lies outside the window but click() still
    // reaches it.
    const QByteArray dictionary("abcdefg\nab\nlong words\nsixsix\nseven77\n");
    Maintenance *window = openWith(dictionary);
    window->EditTable->click();

    QCOMPARE(window->list().words(), (QStringList{"abcdefg", "long words", "seven77"}));
    QCOMPARE(window->NumWords->text(), QStringLiteral("3"));
    QCOMPARE(bytesOf(Maintenance::dictionaryPath()), dictionary);
}

// --- Word files -------------------------------------------------------------------------

void tst_Maintenance::loadFile_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("messages");

    const QByteArray start("owl\nyak\n");
    // "at" and "a" are both dropped, yet a single ShortRemoved message covers them.
    QTest::newRow("short words removed, one message")
        << start << false << QByteArray("cat\nat\ndog\na\n") << QStringList{"cat", "dog"}
        << QStringList{ShortRemoved};
    // A blank line stops the import, so "dog" after it is lost without a message.
    QTest::newRow("empty line ends the import")
        << start << false << QByteArray("cat\n\ndog\n") << QStringList{"cat"} << QStringList();
    // Leading and trailing spaces are kept, and three spaces alone pass as a three-letter word.
    QTest::newRow("spaces kept, three spaces a word")
        << start << false << QByteArray(" cat\ndog \n   \n") << QStringList{" cat", "dog ", "   "}
        << QStringList();
    // The closing "\r" is stripped, so the last line equals the first "dog". Order and duplicates
    // are kept as read.
    QTest::newRow("unsorted, duplicates kept") << start << false << QByteArray("dog\ncat\ndog\r\n")
                                               << QStringList{"dog", "cat", "dog"} << QStringList();
    // An empty file empties the list and shows no message.
    QTest::newRow("empty file") << start << false << QByteArray() << QStringList() << QStringList();
    QTest::newRow("cancel keeps an ordinary list")
        << start << true << QByteArray() << QStringList{"owl", "yak"} << QStringList();
    // Even after a cancel, the current list is swept of short words: "ox" goes, with the
    // ShortRemoved message.
    QTest::newRow("cancel still removes short words")
        << QByteArray("owl\nox\nyak\n") << true << QByteArray() << QStringList{"owl", "yak"}
        << QStringList{ShortRemoved};
}

void tst_Maintenance::loadFile()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(bool, cancel);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, words);
    QFETCH(QStringList, messages);

    Maintenance *window = openWith(dictionary);
    const QString path = m_home->filePath(QStringLiteral("chosen.txt"));
    writeFile(path, file);
    // The fake file dialog returns this path, or an empty string to act as Cancel.
    m_fakes->files.answers.enqueue(cancel ? QString() : path);
    window->LoadFile->click();

    // The dialog's title and start folder, the Documents location, are recorded and checked on
    // every row, cancels included.
    QCOMPARE(m_fakes->files.openTitles, QStringList{"Select a Text file"});
    QCOMPARE(m_fakes->files.folders,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    QCOMPARE(window->list().words(), words);
    QCOMPARE(shown(), messages);
    QCOMPARE(window->NumWords->text(), Maintenance::formatCount(int(words.size())));
    QCOMPARE(Module1.NoWords, words.size());
    // Kept in the dictionary file only when the window closes.
    QCOMPARE(bytesOf(Maintenance::dictionaryPath()), dictionary);
}

void tst_Maintenance::loadFileFailureKeepsList_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("vanished") << "vanished";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("not text") << "binary";
    QTest::newRow("over 64 MiB") << "huge";
}

// Each kind makes a path the loader must reject: a path never created, a folder, a named pipe,
// text containing a NUL byte, and a file just past TextFile::DefaultMaxBytes.
void tst_Maintenance::loadFileFailureKeepsList()
{
    QFETCH(QString, kind);

    // The short word would go at any import or cancel: a failed load must not touch it.
    Maintenance *window = openWith("owl\nox\nyak\n");
    const QString path = m_home->filePath(QStringLiteral("chosen ") + kind);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("binary")) {
        // The explicit length of 8 keeps the embedded NUL. Built from the C string alone, the
        // array would stop at it.
        writeFile(path, QByteArray("cat\0dog\n", 8));
    } else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing makes the file one byte over the limit without writing any content.
        QVERIFY(file.resize(TextFile::DefaultMaxBytes + 1));
    }

    m_fakes->files.answers.enqueue(path);
    window->LoadFile->click();

    // The list, including the short "ox", is untouched. The single message names the native path
    // and says it "could not be loaded".
    QCOMPARE(window->list().words(), (QStringList{"owl", "ox", "yak"}));
    QCOMPARE(window->NumWords->text(), QStringLiteral("3"));
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().constFirst().contains(QDir::toNativeSeparators(path)),
             qPrintable(shown().constFirst()));
    QVERIFY(shown().constFirst().contains(QLatin1String("could not be loaded")));
}

void tst_Maintenance::saveFile_data()
{
    QTest::addColumn<QString>("target"); // "" cancels
    QTest::addColumn<bool>("written");

    QTest::newRow("saved") << "export.txt" << true;
    QTest::newRow("old file replaced") << "existing.txt" << true;
    QTest::newRow("cancel") << "" << false;
    QTest::newRow("a folder in the way") << "folder" << false;
}

void tst_Maintenance::saveFile()
{
    QFETCH(QString, target);
    QFETCH(bool, written);

    // The list has duplicates, leading spaces and a capital, out of order. The saved file must
    // hold them in list order, one per line.
    const QStringList words{"zebra", "ant", "ant", "  x", "Cat"};
    Maintenance *window = openWith("zebra\nant\nant\n  x\nCat\n");
    const QString path = target.isEmpty() ? QString() : m_home->filePath(target);
    if (target == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    if (target == QLatin1String("existing.txt"))
        writeFile(path, "old\nwords\nthat\nare\nlonger\n");
    m_fakes->files.answers.enqueue(path);

    window->SaveFile->click();

    QCOMPARE(m_fakes->files.folders,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    QCOMPARE(window->list().words(), words);
    if (written) {
        QCOMPARE(shown(), QStringList());
        QCOMPARE(bytesOf(path), QByteArray("zebra\nant\nant\n  x\nCat\n"));
        // What was saved loads back unchanged.
        m_fakes->files.answers.enqueue(path);
        window->Default->click();
        window->LoadFile->click();
        QCOMPARE(window->list().words(), words);
    } else if (target.isEmpty()) {
        QCOMPARE(shown(), QStringList());
        // After a cancel, no file appears directly in the temporary home.
        QCOMPARE(QDir(m_home->path()).entryList(QDir::Files), QStringList());
    } else {
        // A folder at the target gets one message naming it, and stays a folder.
        QCOMPARE(shown().size(), 1);
        QVERIFY(shown().constFirst().contains(QDir::toNativeSeparators(path)));
        QVERIFY(QFileInfo(path).isDir());
    }
}

// --- Closing and the dictionary file ----------------------------------------------------

void tst_Maintenance::closing_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QStringList>("saved"); // {"<default>"}: the default set
    QTest::addColumn<QStringList>("messages");

    // An empty dictionary is replaced on close by the default set, with the UsingDefault message.
    QTest::newRow("empty list: the default set")
        << QByteArray() << Level::Easy << QStringList{"<default>"} << QStringList{UsingDefault};
    // At Easy with no word of exactly three letters, the six fixed words are appended in this
    // order and EasyAdded is shown.
    QTest::newRow("no three-letter word at Easy: six added")
        << QByteArray("abcd\nlonger\n") << Level::Easy
        << QStringList{"abcd", "longer", "cat", "hat", "mom", "dad", "one", "two"}
        << QStringList{EasyAdded};
    // Only exactly three letters count: "ab" (2) and "abcd" (4) still trigger the additions.
    QTest::newRow("two and four letters are not easy words")
        << QByteArray("ab\nabcd\n") << Level::Easy
        << QStringList{"ab", "abcd", "cat", "hat", "mom", "dad", "one", "two"}
        << QStringList{EasyAdded};
    QTest::newRow("no three-letter word at Medium: nothing added")
        << QByteArray("abcd\nlonger\n") << Level::Medium << QStringList{"abcd", "longer"}
        << QStringList();
    QTest::newRow("a three-letter word at Easy: nothing added")
        << QByteArray("abcd\nowl\n") << Level::Easy << QStringList{"abcd", "owl"} << QStringList();
    // The blank line cuts the read when the window opens, so the close saves "cat" alone.
    QTest::newRow("empty line in the file: later words dropped")
        << QByteArray("cat\n\ndog\n") << Level::Easy << QStringList{"cat"} << QStringList();
    // Short words and duplicates read from the dictionary file itself are neither swept when
    // opened nor when closed, unlike a Load File import.
    QTest::newRow("short words in the file kept as they are")
        << QByteArray("at\nowl\nCat\nowl\n") << Level::Easy
        << QStringList{"at", "owl", "Cat", "owl"} << QStringList();
}

void tst_Maintenance::closing()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(Level, level);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, messages);
    if (saved == QStringList{"<default>"})
        saved = defaultWordSet();

    // The QPointer becomes null once the window is really deleted, which closeAndCollect forces.
    QPointer<Maintenance> window = openWith(dictionary);
    mainWindowAt(level);
    closeAndCollect(window);
    QVERIFY(!window);

    QCOMPARE(shown(), messages);
    QCOMPARE(savedWords(), saved);
    // The next use of the list reads back what the close wrote.
    QCOMPARE(Maintenance::instance()->list().words(), saved);
    QCOMPARE(shown(), messages);
}

void tst_Maintenance::closeRunsTheLevelCheckAfterTheEasyWords()
{
    Maintenance *window = openWith("abcdefg\nhijklmn\n");
    Window1 *main = mainWindowAt(Level::Hard);

    // A list of three-letter words only: the easy-word check, still at Hard, adds nothing;
    // the level check then finds nothing at Hard or Medium and lowers the level twice.
    const QString path = m_home->filePath(QStringLiteral("easy.txt"));
    // Two three-letter words replace the two seven-letter ones. Loading does not sweep them, since
    // neither is short.
    writeFile(path, "cat\ndog\n");
    m_fakes->files.answers.enqueue(path);
    window->LoadFile->click();
    closeAndCollect(window);

    // Hard is lowered to Medium and then to Easy, one LevelLowered message for each step.
    QCOMPARE(shown(), (QStringList{LevelLowered, LevelLowered}));
    QCOMPARE(main->selectedLevel(), Level::Easy);
    QCOMPARE(savedWords(), (QStringList{"cat", "dog"}));
}

void tst_Maintenance::firstRunUsesDefaultSetWithoutFile()
{
    // With no dictionary file in a fresh home, the default set is used silently, and no file
    // exists until the window closes.
    Maintenance *window = Maintenance::instance();
    QCOMPARE(window->list().words(), defaultWordSet());
    QCOMPARE(window->NumWords->text(), Maintenance::formatCount(int(defaultWordSet().size())));
    QCOMPARE(shown(), QStringList());
    QVERIFY(!QFileInfo::exists(Maintenance::dictionaryPath()));

    closeAndCollect(window);
    QCOMPARE(shown(), QStringList());
    QCOMPARE(savedWords(), defaultWordSet());
}

void tst_Maintenance::closedWindowIsRecreatedFromTheFile()
{
    Maintenance *window = openWith("cat\ndog\nemu\n");
    QCOMPARE(Maintenance::instance(), window);
    // "owl" is added, making the list cat, dog, emu, owl. Row 0, "cat", is then deleted, so the
    // close saves dog, emu, owl.
    window->NewWord->setText(QStringLiteral("owl"));
    window->AddWord->click();
    window->Wordwell->selectionModel()->select(window->list().index(0, 0),
                                               QItemSelectionModel::ClearAndSelect);
    window->DeleteWord->click();
    closeAndCollect(window);
    // Once deleted, the window is gone from existing(), so instance() must build a new, hidden one
    // from the file.
    QCOMPARE(Maintenance::existing(), nullptr);

    const QStringList expected{"dog", "emu", "owl"};
    QCOMPARE(savedWords(), expected);
    Maintenance *next = Maintenance::instance();
    QCOMPARE(next->list().words(), expected);
    QCOMPARE(next->NumWords->text(), QStringLiteral("3"));
    QVERIFY(!next->isVisible());
}

void tst_Maintenance::unreadableDictionaryIsKept_data()
{
    QTest::addColumn<QString>("kind");
    // replacedAfterChange says whether a user edit can overwrite the path. A folder there cannot
    // be replaced by a file.
    QTest::addColumn<bool>("replacedAfterChange");
    QTest::newRow("not text") << "binary" << true;
    QTest::newRow("over 64 MiB") << "huge" << true;
    QTest::newRow("a folder") << "folder" << false;
}

void tst_Maintenance::unreadableDictionaryIsKept()
{
    QFETCH(QString, kind);
    QFETCH(bool, replacedAfterChange);

    const QString path = Maintenance::dictionaryPath();
    const QByteArray binary("cat\0dog\n", 8);
    if (kind == QLatin1String("binary")) {
        writeFile(path, binary);
    } else if (kind == QLatin1String("huge")) {
        writeFile(path, "cat\n");
        QFile file(path);
        QVERIFY(file.resize(TextFile::DefaultMaxBytes + 1));
    } else {
        // Creating "inside" makes the dictionary path a non-empty folder.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    }
    // The snapshot is taken before any window exists. untouched() compares kind and size, and for
    // the NUL case the exact bytes.
    const QFileInfo before(path);
    auto untouched = [&] {
        const QFileInfo now(path);
        if (now.isDir() != before.isDir() || now.size() != before.size())
            return false;
        return kind != QLatin1String("binary") || bytesOf(path) == binary;
    };

    // The unreadable file is reported once with its native path, and the default set is used in
    // its place.
    Maintenance *window = Maintenance::instance();
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().constFirst().contains(QDir::toNativeSeparators(path)),
             qPrintable(shown().constFirst()));
    QVERIFY(shown().constFirst().contains(QLatin1String("could not be read")));
    QCOMPARE(window->list().words(), defaultWordSet());

    // Closing without a change of the user's own leaves the file alone, and says so once.
    closeAndCollect(window);
    QVERIFY(untouched());
    window = Maintenance::instance();
    QCOMPARE(window->list().words(), defaultWordSet());
    closeAndCollect(window);
    QVERIFY(untouched());
    QCOMPARE(shown().size(), 1);

    // A word the user adds makes the list theirs: it is saved over the old file.
    window = Maintenance::instance();
    window->NewWord->setText(QStringLiteral("zzyzx"));
    window->AddWord->click();
    // After an edit, a replaceable file is overwritten with the list including "zzyzx". A folder
    // yields a second message saying it "could not be saved", and the folder stays untouched.
    if (replacedAfterChange) {
        QCOMPARE(shown().size(), 1);
        QCOMPARE(savedWords(), window->list().words());
        QVERIFY(savedWords().contains(QStringLiteral("zzyzx")));
    } else {
        QCOMPARE(shown().size(), 2);
        QVERIFY(shown().constLast().contains(QLatin1String("could not be saved")));
        QVERIFY(untouched());
    }
}

void tst_Maintenance::failedSaveKeepsTheList()
{
    // A plain file where the preferences folder should be: nothing can be written there.
    const QString folder = QFileInfo(Maintenance::dictionaryPath()).absolutePath();
    // Writing a plain file at the preferences folder's path stops the dictionary's folder from
    // being made.
    writeFile(folder, "in the way\n");

    Maintenance *window = Maintenance::instance();
    // A missing dictionary is not an error, so opening shows nothing.
    QCOMPARE(shown(), QStringList());
    m_fakes->messages.confirmAnswers.enqueue(true);
    window->ClearTable->click();
    // Every add tries to save, yet three failures produce a single message. The list sorts to cat,
    // zzyzx, zzyzy.
    for (const char *word : {"zzyzx", "cat", "zzyzy"}) {
        window->NewWord->setText(QLatin1String(word));
        window->AddWord->click();
    }
    // Told once, with the path and the reason; the words stay in the list.
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().constFirst().contains(QDir::toNativeSeparators(Maintenance::dictionaryPath())),
             qPrintable(shown().constFirst()));
    QVERIFY(shown().constFirst().contains(QLatin1String("could not be saved")));
    const QStringList words{"cat", "zzyzx", "zzyzy"};
    QCOMPARE(window->list().words(), words);

    // The close cannot save either: the next instance still has the words.
    closeAndCollect(window);
    // The close also fails but adds no second message. The blocking file is left intact.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(bytesOf(folder), QByteArray("in the way\n"));
    // The next instance still has the three words even though no dictionary was written.
    window = Maintenance::instance();
    QCOMPARE(window->list().words(), words);

    // Once the folder can be made, the next close saves them.
    QVERIFY(QFile::remove(folder));
    closeAndCollect(window);
    QCOMPARE(savedWords(), words);
    QCOMPARE(shown().size(), 1);
}

void tst_Maintenance::fullDiskKeepsOldDictionary()
{
    // Runs the test on a 64 KiB disk from TinyDisk.
    VORBLY_ON_TINY_DISK("64k");
    const QString disk = TinyDisk::folder();

    // The run on the 64 KiB disk, which holds the preferences folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk));
    const QByteArray old("cat\ndog\nowl\n");
    Maintenance *window = openWith(old);
    QCOMPARE(window->list().words(), (QStringList{"cat", "dog", "owl"}));
    window->Default->click(); // far more than 64 KiB of words
    closeAndCollect(window);

    // One message names the path as dictionaryPath() gives it, without native separators.
    QCOMPARE(shown().size(), 1);
    QVERIFY2(shown().constFirst().contains(Maintenance::dictionaryPath()),
             qPrintable(shown().constFirst()));
    // The old dictionary survives byte for byte. Counting hidden files too, the folder holds only
    // that file, so no partial file is left behind.
    QCOMPARE(bytesOf(Maintenance::dictionaryPath()), old);
    QCOMPARE(QDir(QFileInfo(Maintenance::dictionaryPath()).absolutePath())
                 .entryList(QDir::Files | QDir::Hidden),
             QStringList{"vorblydictionary.txt"});
    // The next instance has the default set, not the three words still in the file.
    QCOMPARE(Maintenance::instance()->list().words(), defaultWordSet());
}

void tst_Maintenance::menuShowsWindowAndQuitSaves()
{
    Maintenance *window = openWith("cat\ndog\n");
    Window1 *main = mainWindowAt(Level::Easy);

    // Calling the menu's action shows the window at 485, 70, and the call is expected to return
    // false.
    QVERIFY(!main->_WordMaintenanceOpen_Action());
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(485, 70));

    // After "zzyzx" is added, the list is cat, dog, zzyzx. Deleting row 0, "cat", leaves dog,
    // zzyzx, and closing the main window saves that.
    window->NewWord->setText(QStringLiteral("zzyzx"));
    window->AddWord->click();
    window->Wordwell->selectionModel()->select(window->list().index(0, 0),
                                               QItemSelectionModel::ClearAndSelect);
    window->DeleteWord->click();
    // Closing the main window ends the run, and the word list is saved on the way.
    main->close();
    QCOMPARE(savedWords(), (QStringList{"dog", "zzyzx"}));
}

// QTEST_MAIN supplies main() with a QApplication, which these widget tests need. The .moc include
// is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_Maintenance)
#include "tst_maintenance.moc"
