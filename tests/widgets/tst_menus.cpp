// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "core/game/game.h"
#include "core/words/wordlist.h"
#include "fakes.h"
#include "helpwindows.h"
#include "ui/aboutwindow.h"
#include "ui/helpwindow.h"
#include "ui/mainwindow.h"
#include "ui/menus.h"
#include "ui/menutable.h"
#include "ui/selftestwindow.h"
#include "ui/wordlistwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QStringList commandNames(const MenuBarDef &bar)
{
    QStringList names;
    for (const MenuDef &menu : bar) {
        for (const MenuItemDef &item : menu.items) {
            if (!item.isSeparator())
                names.append(item.name);
        }
    }
    return names;
}

bool isEdit(const QString &name)
{
    return name.startsWith(QLatin1String("Edit"));
}

// Opening each menu is when the bar brings its items up to date.
void openMenus(QMenuBar *bar)
{
    for (QMenu *menu : bar->findChildren<QMenu *>())
        emit menu->aboutToShow();
}

bool putInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// What an assistive tool meets before a window manager gives any window the focus.
void leaveNoWindowActive()
{
    QApplication::setActiveWindow(nullptr);
}

const QStringList mainWindowCommands{"FilePrintHelp",
                                     "EditPreferences",
                                     "ShortcutsNewWord",
                                     "ShortcutsSayitAgain",
                                     "ShortcutsSayitSlowly",
                                     "ShortcutsSayItInASentence",
                                     "ShortcutsShowWord",
                                     "WordMaintenanceOpen",
                                     "ApplauseOn",
                                     "ApplauseOff",
                                     "CheckforUpdateCheckNow",
                                     "HelpShow",
                                     "ShortcutsPracticeMissedWords"};

// A window with a menu bar and two text fields, whose handlers note the commands they ran.
class TestWindow final : public QMainWindow, public MenuHandlerOwner {
public:
    TestWindow(const MenuBarDef &table, const QStringList &handled)
    {
        bar = new MenuBar(table, this);
        setMenuBar(bar);
        auto *content = new QWidget(this);
        auto *layout = new QVBoxLayout(content);
        line = new QLineEdit(content);
        text = new QTextEdit(content);
        layout->addWidget(line);
        layout->addWidget(text);
        setCentralWidget(content);
        for (const QString &name : handled) {
            menuHandlers().add(name, [this, name] {
                ran.append(name);
                return true;
            });
        }
    }

    MenuBar *bar = nullptr;
    QLineEdit *line = nullptr;
    QTextEdit *text = nullptr;
    QStringList ran;
};

// The application's handlers replaced, while the object lives, by ones that note the
// commands they ran.
class AppCommands {
public:
    AppCommands()
        : m_saved(Menus::applicationHandlers())
    {
        // Only these two, whatever an App registered before.
        Menus::applicationHandlers() = MenuHandlerTable();
        for (const char *name : {"FileQuit", "HelpAbout"}) {
            const QString command = QLatin1String(name);
            Menus::applicationHandlers().add(command, [this, command] {
                ran.append(command);
                return true;
            });
        }
    }
    ~AppCommands() { Menus::applicationHandlers() = m_saved; }
    Q_DISABLE_COPY_MOVE(AppCommands)

    QStringList ran;

private:
    MenuHandlerTable m_saved;
};

} // namespace

class tst_Menus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void barsShowTheirMenus();
    void availability_data();
    void availability();
    void commandsActForTheirOwnWindow_data();
    void commandsActForTheirOwnWindow();
    void editCommands_data();
    void editCommands();
    void editCommandsWhileTheKeyboardWalksTheBar();
    void selectAllKeyRule();
    void printKeyFromBothWindows();
    void checkMarksShowInEveryBar();
    void applicationCommandsInWindowsWithoutBar();
    void clipboardIsReadOnlyWhenAMenuOpens();
    void fullWidthShowsEveryMenu_data();
    void fullWidthShowsEveryMenu();

    // The program's own windows, started through App.
    void gameWindowAvailability_data();
    void gameWindowAvailability();
    void mainWindowCommandsReachTheirHandlers();
    void sayItAgainKeyInTheAnswerField();
    void showHelpTwiceGivesOneWindow();
    void quitFromEveryWindow_data();
    void quitFromEveryWindow();

private:
    void startGame();
    MainWindow *main() const { return m_app->mainWindow(); }
    QAction *bar1(const QString &name) const { return main()->menus()->item(name); }
    // The help window's bar; the window must be open.
    QAction *bar2(const QString &name) const { return m_app->helpWindow()->bar()->item(name); }
    // What any command of the program's windows would change.
    QString fingerprint() const;

    QTemporaryDir m_config;
    Fakes *m_fakes = nullptr;
    App *m_app = nullptr;
    ScriptedRandom *m_random = nullptr;
};

void tst_Menus::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    m_fakes = new Fakes;
    m_fakes->printing.outputFile = m_config.filePath(QStringLiteral("help.pdf"));
}

void tst_Menus::cleanupTestCase()
{
    if (m_app) {
        for (QWidget *window : {static_cast<QWidget *>(m_app->helpWindow()),
                                static_cast<QWidget *>(m_app->aboutWindow()),
                                static_cast<QWidget *>(m_app->selfTestWindow())}) {
            if (window)
                window->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_app;
    delete m_fakes;
}

void tst_Menus::barsShowTheirMenus()
{
    auto titles = [](QMenuBar *bar) {
        QStringList texts;
        for (QAction *menu : bar->actions())
            texts.append(menu->text());
        return texts;
    };
    TestWindow main(MenuTables::mainBar(), {});
    TestWindow help(MenuTables::helpBar(), {});
    QCOMPARE(titles(main.bar), (QStringList{"&File", "&Edit", "Shortcuts", "Word Maintenance",
                                            "Applause", "Check for Update", "Vorbly Help"}));
    QCOMPARE(titles(help.bar), (QStringList{"&File", "&Edit"}));

    // Every bar has items of its own, named as in its table, so that each acts for its
    // own window.
    TestWindow other(MenuTables::mainBar(), {});
    for (const QString &name : commandNames(MenuTables::mainBar())) {
        QVERIFY(main.bar->item(name));
        QCOMPARE(main.bar->item(name)->objectName(), name);
        QVERIFY(main.bar->item(name) != other.bar->item(name));
    }
    QVERIFY(main.bar->item(QStringLiteral("FilePrintHelp")) !=
            help.bar->item(QStringLiteral("FilePrintHelp")));
    QVERIFY(!help.bar->item(QStringLiteral("ShortcutsNewWord")));

    // Shortcuts as the tables give them, with Cmd as Ctrl.
    auto keys = [](MenuBar *bar, const char *name) {
        return bar->item(QLatin1String(name))->shortcut();
    };
    const QKeySequence ctrlA(QStringLiteral("Ctrl+A"));
    QCOMPARE(keys(main.bar, "FilePrintHelp"), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(keys(help.bar, "FilePrintHelp"), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(keys(main.bar, "FileQuit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(keys(main.bar, "ShortcutsSayitAgain"), ctrlA);
    QCOMPARE(keys(main.bar, "ShortcutsSayItInASentence"), QKeySequence(QStringLiteral("Ctrl+E")));
    QCOMPARE(keys(help.bar, "EditSelectAll"), ctrlA);
    QCOMPARE(help.bar->item(QStringLiteral("EditSelectAll"))->shortcutContext(),
             Qt::WindowShortcut);
    // In the main bar "Select All" shows the key that "Say it Again" takes, with its own
    // caption, and leaves the key to "Say it Again" outside the open menu.
    QAction *selectAll = main.bar->item(QStringLiteral("EditSelectAll"));
    QCOMPARE(selectAll->shortcut(), ctrlA);
    QCOMPARE(selectAll->text(), QStringLiteral("Select &All"));
    QCOMPARE(selectAll->shortcutContext(), Qt::WidgetShortcut);
}

void tst_Menus::availability_data()
{
    QTest::addColumn<bool>("helpBar");
    QTest::addColumn<QStringList>("handled"); // the window's own handlers
    QTest::addColumn<QStringList>("enabled"); // items outside the Edit menu that can run

    QTest::newRow("main window") << false << mainWindowCommands
                                 << mainWindowCommands + QStringList{"FileQuit", "HelpAbout"};
    QTest::newRow("help window") << true << QStringList{"FilePrintHelp"}
                                 << QStringList{"FilePrintHelp", "FileQuit"};
    QTest::newRow("word-list window")
        << false << QStringList{} << QStringList{"FileQuit", "HelpAbout"};
}

void tst_Menus::availability()
{
    QFETCH(bool, helpBar);
    QFETCH(QStringList, handled);
    QFETCH(QStringList, enabled);

    AppCommands app;
    const MenuBarDef &table = helpBar ? MenuTables::helpBar() : MenuTables::mainBar();
    TestWindow window(table, handled);
    TestWindow other(MenuTables::mainBar(), mainWindowCommands);
    QVERIFY(putInFront(&other));
    QVERIFY(putInFront(&window));

    auto check = [&](bool withEdit) {
        for (const QString &name : commandNames(table)) {
            if (!withEdit && isEdit(name))
                continue;
            const bool expected = enabled.contains(name);
            QVERIFY2(window.bar->item(name)->isEnabled() == expected,
                     qPrintable(name + QLatin1String(expected ? " disabled" : " enabled")));
        }
    };
    // Keys see the items as they were set when the focus last moved; which window is
    // active does not matter.
    check(false);
    QVERIFY(putInFront(&other));
    check(false);
    leaveNoWindowActive();
    check(false);

    // Opening the menus brings the Edit items up to date too; they follow the focused
    // control, tested below: here nothing in the window has the focus.
    if (QWidget *focus = window.focusWidget())
        focus->clearFocus();
    openMenus(window.bar);
    check(true);

    // A disabled item cannot be chosen: triggering it runs nothing.
    for (const QString &name : commandNames(table)) {
        if (!window.bar->item(name)->isEnabled())
            window.bar->item(name)->trigger();
    }
    QVERIFY(window.ran.isEmpty());
    QVERIFY(other.ran.isEmpty());
    QVERIFY(app.ran.isEmpty());
}

void tst_Menus::commandsActForTheirOwnWindow_data()
{
    QTest::addColumn<QString>("active");
    QTest::newRow("its own window active") << "own";
    QTest::newRow("another window active") << "other";
    QTest::newRow("no window active") << "none";
}

void tst_Menus::commandsActForTheirOwnWindow()
{
    QFETCH(QString, active);

    AppCommands app;
    TestWindow window(MenuTables::mainBar(), mainWindowCommands);
    TestWindow other(MenuTables::mainBar(), mainWindowCommands);
    QVERIFY(putInFront(&other));
    other.line->setText(QStringLiteral("beta"));
    other.line->setFocus();
    other.line->selectAll();
    QVERIFY(putInFront(&window));
    window.line->setText(QStringLiteral("alpha"));
    window.line->setFocus();
    window.line->deselect();
    if (active == QLatin1String("other"))
        QVERIFY(putInFront(&other));
    else if (active == QLatin1String("none"))
        leaveNoWindowActive();

    for (const QString &name : mainWindowCommands) {
        QVERIFY2(window.bar->item(name)->isEnabled(), qPrintable(name));
        window.bar->item(name)->trigger();
    }
    QCOMPARE(window.ran, mainWindowCommands);
    for (const char *name : {"FileQuit", "HelpAbout"})
        window.bar->item(QLatin1String(name))->trigger();
    QCOMPARE(app.ran, (QStringList{"FileQuit", "HelpAbout"}));

    // The Edit commands work on the field focused within the bar's window.
    openMenus(window.bar);
    window.bar->item(QStringLiteral("EditSelectAll"))->trigger();
    openMenus(window.bar);
    QVERIFY(window.bar->item(QStringLiteral("EditCut"))->isEnabled());
    window.bar->item(QStringLiteral("EditCut"))->trigger();
    QCOMPARE(window.line->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("alpha"));

    QVERIFY(other.ran.isEmpty());
    QCOMPARE(other.line->text(), QStringLiteral("beta"));
}

void tst_Menus::editCommands_data()
{
    QTest::addColumn<QString>("window");    // whose text field has the focus
    QTest::addColumn<QString>("text");      // the field's text, all of it selected
    QTest::addColumn<QString>("clipboard"); // text on the clipboard
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("command"); // chosen from the menu
    QTest::addColumn<QString>("after");   // the field's text afterwards

    const QStringList all{"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};
    QTest::newRow("main window line, cut") << "main"
                                           << "spell"
                                           << "x" << all << "EditCut"
                                           << "";
    QTest::newRow("main window line, paste") << "main"
                                             << "spell"
                                             << "word" << all << "EditPaste"
                                             << "word";
    QTest::newRow("main window line, clear") << "main"
                                             << "spell"
                                             << "x" << all << "EditClear"
                                             << "";
    QTest::newRow("empty line, empty clipboard") << "main"
                                                 << ""
                                                 << "" << QStringList{} << ""
                                                 << "";
    QTest::newRow("empty line, paste") << "main"
                                       << ""
                                       << "abc" << QStringList{"EditPaste"} << "EditPaste"
                                       << "abc";
    QTest::newRow("help text, copy")
        << "help"
        << "notes"
        << "" << QStringList{"EditCut", "EditCopy", "EditClear", "EditSelectAll"} << "EditCopy"
        << "notes";
    QTest::newRow("help text, clear") << "help"
                                      << "notes"
                                      << "x" << all << "EditClear"
                                      << "";
    QTest::newRow("help text, paste") << "help"
                                      << "notes"
                                      << "more" << all << "EditPaste"
                                      << "more";
    QTest::newRow("word-list window line, cut") << "word-list"
                                                << "word"
                                                << "x" << all << "EditCut"
                                                << "";
}

void tst_Menus::editCommands()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, enabled);
    QFETCH(QString, command);
    QFETCH(QString, after);

    AppCommands app;
    const bool help = window == QLatin1String("help");
    TestWindow front(help ? MenuTables::helpBar() : MenuTables::mainBar(),
                     window == QLatin1String("main") ? mainWindowCommands : QStringList{});
    QApplication::clipboard()->setText(clipboard);
    QWidget *field = help ? static_cast<QWidget *>(front.text) : front.line;
    auto textOf = [&] { return help ? front.text->toPlainText() : front.line->text(); };
    if (help)
        front.text->setPlainText(text);
    else
        front.line->setText(text);
    QVERIFY(putInFront(&front));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    if (help)
        front.text->selectAll();
    else
        front.line->selectAll();
    openMenus(front.bar);

    auto item = [&](const QString &name) { return front.bar->item(name); };
    for (const char *edit :
         {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
        const QString name = QLatin1String(edit);
        QVERIFY2(item(name)->isEnabled() == enabled.contains(name), qPrintable(name));
    }
    if (command.isEmpty())
        return;

    item(command)->trigger();
    QCOMPARE(textOf(), after);
    if (command == QLatin1String("EditCut") || command == QLatin1String("EditCopy"))
        QCOMPARE(QApplication::clipboard()->text(), text);
    // Whatever changed the text can be undone from the menu.
    openMenus(front.bar);
    QCOMPARE(item(QStringLiteral("EditUndo"))->isEnabled(), after != text);
    if (after != text) {
        item(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(textOf(), text);
    }
    QVERIFY(front.ran.isEmpty());
}

void tst_Menus::editCommandsWhileTheKeyboardWalksTheBar()
{
    TestWindow window(MenuTables::mainBar(), {});
    QVERIFY(putInFront(&window));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    window.line->setFocus();
    // What Alt or F10 does: the bar takes the focus until a menu closes.
    window.bar->setFocus(Qt::MenuBarFocusReason);
    QCOMPARE(QApplication::focusWidget(), window.bar);
    openMenus(window.bar);
    QAction *paste = window.bar->item(QStringLiteral("EditPaste"));
    QVERIFY(paste->isEnabled());
    paste->trigger();
    QCOMPARE(window.line->text(), QStringLiteral("pasted"));
}

void tst_Menus::selectAllKeyRule()
{
    AppCommands app;
    // Main window: the key says the word again; "Select All" shows the key without taking it.
    TestWindow main(MenuTables::mainBar(), mainWindowCommands);
    QVERIFY(putInFront(&main));
    main.line->setText(QStringLiteral("atempt"));
    main.line->deselect();
    if (QWidget *focus = main.focusWidget())
        focus->clearFocus();
    QTest::keyClick(&main, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(main.ran, QStringList{"ShortcutsSayitAgain"});
    QVERIFY(!main.line->hasSelectedText());

    // ... and Select All in its menu selects the text.
    main.line->setFocus();
    openMenus(main.bar);
    main.bar->item(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(main.line->selectedText(), QStringLiteral("atempt"));
    QCOMPARE(main.ran, QStringList{"ShortcutsSayitAgain"});

    // Elsewhere the key selects all.
    TestWindow help(MenuTables::helpBar(), {"FilePrintHelp"});
    help.text->setPlainText(QStringLiteral("how to play"));
    QVERIFY(putInFront(&help));
    help.text->setFocus();
    QTest::keyClick(help.text, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(help.text->textCursor().selectedText(), QStringLiteral("how to play"));

    TestWindow wordList(MenuTables::mainBar(), {});
    QVERIFY(putInFront(&wordList));
    wordList.line->setText(QStringLiteral("word"));
    wordList.line->deselect();
    wordList.line->setFocus();
    QTest::keyClick(wordList.line, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(wordList.line->selectedText(), QStringLiteral("word"));
    QCOMPARE(main.ran, QStringList{"ShortcutsSayitAgain"});
    QVERIFY(help.ran.isEmpty());
}

void tst_Menus::printKeyFromBothWindows()
{
    AppCommands app;
    TestWindow main(MenuTables::mainBar(), mainWindowCommands);
    TestWindow help(MenuTables::helpBar(), {"FilePrintHelp"});
    QVERIFY(putInFront(&main));
    QVERIFY(putInFront(&help));
    for (TestWindow *front : {&main, &help, &main}) {
        QVERIFY(putInFront(front));
        main.ran.clear();
        help.ran.clear();
        QTest::keyClick(front, Qt::Key_P, Qt::ControlModifier);
        // A key the help bar lacks does nothing there.
        QTest::keyClick(front, Qt::Key_N, Qt::ControlModifier);
        const QStringList mainRan =
            front == &main ? QStringList{"FilePrintHelp", "ShortcutsNewWord"} : QStringList{};
        QCOMPARE(main.ran, mainRan);
        QCOMPARE(help.ran, front == &help ? QStringList{"FilePrintHelp"} : QStringList{});
    }
    QVERIFY(app.ran.isEmpty());
}

void tst_Menus::checkMarksShowInEveryBar()
{
    const QString on = QStringLiteral("ApplauseOn");
    const QString off = QStringLiteral("ApplauseOff");
    auto restore = qScopeGuard([&] {
        Menus::setCheckable(on, false);
        Menus::setCheckable(off, false);
    });
    TestWindow first(MenuTables::mainBar(), {});
    Menus::setCheckable(on, true);
    Menus::setCheckable(off, true);
    Menus::setChecked(on, true);
    Menus::setChecked(off, false);
    TestWindow second(MenuTables::mainBar(), {});
    QList<TestWindow *> windows{&first, &second};
    auto marks = [&](bool wanted) {
        for (TestWindow *window : windows) {
            QVERIFY(window->bar->item(on)->isCheckable());
            QCOMPARE(window->bar->item(on)->isChecked(), wanted);
            QCOMPARE(window->bar->item(off)->isChecked(), !wanted);
        }
    };
    marks(true);

    // One window's handler sets the marks; choosing an item that is already checked keeps
    // it checked.
    for (const QString &name : {on, off}) {
        second.menuHandlers().add(name, [on, off, name] {
            Menus::setChecked(on, name == on);
            Menus::setChecked(off, name == off);
            return true;
        });
    }
    for (const QString &name : {off, off, on}) {
        second.bar->item(name)->trigger();
        marks(name == on);
    }

    // A bar made later shows the marks as they are; a mark set on one bar's item shows in all.
    TestWindow third(MenuTables::mainBar(), {});
    windows.append(&third);
    marks(true);
    first.bar->item(on)->setChecked(false);
    for (TestWindow *window : windows)
        QVERIFY(!window->bar->item(on)->isChecked());
}

void tst_Menus::applicationCommandsInWindowsWithoutBar()
{
    AppCommands app;
    // Like the About and Self Test windows: no bar, a control that takes the focus.
    QWidget plain;
    auto *field = new QLineEdit(&plain);
    Menus::addApplicationShortcuts(&plain);
    QAction *quit = plain.findChild<QAction *>(QStringLiteral("FileQuit"));
    QAction *about = plain.findChild<QAction *>(QStringLiteral("HelpAbout"));
    QVERIFY(quit && about);
    QCOMPARE(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QVERIFY(plain.actions().contains(quit) && plain.actions().contains(about));

    QVERIFY(putInFront(&plain));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(app.ran, QStringList{"FileQuit"});

    leaveNoWindowActive();
    QVERIFY(about->isEnabled());
    about->trigger();
    QCOMPARE(app.ran, (QStringList{"FileQuit", "HelpAbout"}));
}

void tst_Menus::clipboardIsReadOnlyWhenAMenuOpens()
{
    int asked = 0;
    bool hasText = false;
    Menus::setClipboardQuery([&] {
        ++asked;
        return hasText;
    });
    auto restore = qScopeGuard([] { Menus::setClipboardQuery({}); });

    TestWindow window(MenuTables::mainBar(), {});
    TestWindow other(MenuTables::helpBar(), {});
    window.text->setReadOnly(true);
    QAction *paste = window.bar->item(QStringLiteral("EditPaste"));
    QVERIFY(putInFront(&other));
    QVERIFY(putInFront(&window));

    // Moving the focus, within a window and between windows, leaves the clipboard alone;
    // Paste is offered for an editable field until a menu opens.
    for (int turn = 0; turn < 3; ++turn) {
        window.text->setFocus();
        QVERIFY(!paste->isEnabled());
        window.line->setFocus();
        QVERIFY(paste->isEnabled());
        QVERIFY(putInFront(&other));
        QVERIFY(putInFront(&window));
    }
    QCOMPARE(asked, 0);

    openMenus(window.bar);
    QVERIFY(asked > 0);
    QVERIFY(!paste->isEnabled());
    hasText = true;
    openMenus(window.bar);
    QVERIFY(paste->isEnabled());
}

void tst_Menus::fullWidthShowsEveryMenu_data()
{
    QTest::addColumn<bool>("helpBar");
    QTest::newRow("main bar") << false;
    QTest::newRow("help bar") << true;
}

void tst_Menus::fullWidthShowsEveryMenu()
{
    QFETCH(bool, helpBar);

    QWidget window;
    auto *bar = new MenuBar(helpBar ? MenuTables::helpBar() : MenuTables::mainBar(), &window);
    auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    window.resize(bar->fullWidth() + 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bar->setGeometry(0, 0, bar->fullWidth(), bar->sizeHint().height());
    QVERIFY(!overflow->isVisible());
    for (QAction *menu : bar->actions()) {
        const QRect shown = bar->actionGeometry(menu);
        QVERIFY2(!shown.isEmpty() && bar->rect().contains(shown), qPrintable(menu->text()));
    }

    // One pixel less and the last menu no longer fits.
    bar->setGeometry(0, 0, bar->fullWidth() - 1, bar->sizeHint().height());
    QVERIFY(overflow->isVisible());
}

// --- The program's own windows ------------------------------------------------------------

void tst_Menus::startGame()
{
    if (m_app)
        return;
    auto random = std::make_unique<ScriptedRandom>();
    m_random = random.get();
    const QString folder = m_config.filePath(QStringLiteral("vorbly"));
    QVERIFY(QDir().mkpath(folder));
    // Registers the application's Quit and About handlers.
    m_app = new App(std::move(random), folder);
    m_app->start();
    QVERIFY(putInFront(main()));
    m_app->showWordList()->move(30, 30);
}

QString tst_Menus::fingerprint() const
{
    WordListWindow *wordList = m_app->wordListWindow();
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(m_fakes->speech.spoken.join(u','))
        .arg(m_app->game().applause())
        .arg(m_fakes->printing.asked)
        .arg(m_app->selfTestWindow() != nullptr)
        .arg(m_app->aboutWindow() != nullptr)
        .arg(visibleHelpWindows())
        .arg(main()->answerField()->text())
        .arg(wordList && wordList->isVisible() ? wordList->pos().x() : -1);
}

void tst_Menus::gameWindowAvailability_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("enabled"); // items outside the Edit menu that can run

    const QStringList application{"FileProgress", "FileLearners", "FileQuit", "HelpAbout"};
    QTest::newRow("main window") << "main" << mainWindowCommands + application;
    QTest::newRow("help window") << "help"
                                 << QStringList{"FilePrintHelp", "FileProgress", "FileLearners",
                                                "FileQuit"};
    QTest::newRow("word-list window") << "word-list" << application;
    QTest::newRow("about window") << "about" << application;
    QTest::newRow("self test window") << "self test" << application;
}

void tst_Menus::gameWindowAvailability()
{
    QFETCH(QString, window);
    QFETCH(QStringList, enabled);
    startGame();

    QWidget *shown = nullptr;
    if (window == QLatin1String("main"))
        shown = main();
    else if (window == QLatin1String("help"))
        shown = m_app->showHelp();
    else if (window == QLatin1String("word-list"))
        shown = m_app->showWordList();
    else if (window == QLatin1String("about"))
        shown = m_app->showAbout();
    else
        shown = m_app->showSelfTest();
    QVERIFY(putInFront(shown));
    QList<QAction *> items;
    if (auto *bar = shown->findChild<MenuBar *>()) {
        if (QWidget *focus = shown->focusWidget())
            focus->clearFocus();
        openMenus(bar);
        for (const QString &name : commandNames(bar->definition()))
            items.append(bar->item(name));
    } else {
        items = shown->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(items.size(), 2);
    }
    for (QAction *item : std::as_const(items)) {
        const bool expected = enabled.contains(item->objectName());
        QVERIFY2(item->isEnabled() == expected, qPrintable(item->objectName()));
    }

    // A disabled item cannot be chosen: triggering it changes nothing.
    const QString before = fingerprint();
    for (QAction *item : std::as_const(items)) {
        if (!item->isEnabled())
            item->trigger();
    }
    QCOMPARE(fingerprint(), before);
    if (window != QLatin1String("main"))
        shown->close();
}

void tst_Menus::mainWindowCommandsReachTheirHandlers()
{
    startGame();
    auto choose = [this](const char *name) {
        QVERIFY(putInFront(main()));
        QAction *item = bar1(QLatin1String(name));
        QVERIFY2(item->isEnabled(), name);
        item->trigger();
    };
    const Game &game = m_app->game();
    const WordList &list = game.words();
    int row = 0;
    while (list.word(row).size() > 3) // the game starts at Easy
        ++row;

    m_random->draws = {row};
    choose("ShortcutsNewWord");
    QCOMPARE(game.currentWord(), list.word(row));
    QCOMPARE(m_fakes->speech.spoken.last(), game.currentWord());

    const qsizetype spoken = m_fakes->speech.spoken.size();
    choose("ShortcutsSayitAgain");
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);
    QCOMPARE(m_fakes->speech.spoken.last(), game.currentWord());

    // Slower than the chosen rate (0 here, none saved), and not through say().
    choose("ShortcutsSayitSlowly");
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);
    QCOMPARE(m_fakes->speech.spokenWithRate.size(), 1);
    QCOMPARE(m_fakes->speech.spokenWithRate.last().text, game.currentWord());
    QCOMPARE(m_fakes->speech.spokenWithRate.last().rate, -0.5);

    // A sentence, a meaning or at least the word: it always names the word.
    choose("ShortcutsSayItInASentence");
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 2);
    QVERIFY2(m_fakes->speech.spoken.last().contains(game.currentWord(), Qt::CaseInsensitive),
             qPrintable(m_fakes->speech.spoken.last()));

    choose("EditPreferences");
    QVERIFY(m_app->speechSettingsDialog() && m_app->speechSettingsDialog()->isVisible());
    QVERIFY(m_app->speechSettingsDialog()->isModal());
    m_app->speechSettingsDialog()->reject();

    choose("ShortcutsShowWord");
    QCOMPARE(main()->answerField()->text(), game.currentWord());
    QTRY_VERIFY_WITH_TIMEOUT(main()->enterButton()->isEnabled(), 5000);

    // The marks show in the word-list window's bar as well.
    for (const char *name : {"ApplauseOff", "ApplauseOn", "ApplauseOn", "ApplauseOff"}) {
        choose(name);
        const bool wanted = qstrcmp(name, "ApplauseOn") == 0;
        QCOMPARE(game.applause(), wanted);
        for (MenuBar *bar : {main()->menus(), m_app->showWordList()->menus()}) {
            QCOMPARE(bar->item(QStringLiteral("ApplauseOn"))->isChecked(), wanted);
            QCOMPARE(bar->item(QStringLiteral("ApplauseOff"))->isChecked(), !wanted);
        }
    }

    choose("WordMaintenanceOpen");
    QVERIFY(m_app->wordListWindow()->isVisible());
    QCOMPARE(m_app->wordListWindow()->pos(), QPoint(485, 70));

    choose("CheckforUpdateCheckNow");
    QVERIFY(m_app->selfTestWindow() && m_app->selfTestWindow()->isVisible());
    m_app->selfTestWindow()->close();

    choose("HelpAbout");
    QVERIFY(m_app->aboutWindow() && m_app->aboutWindow()->isVisible());
    m_app->aboutWindow()->close();

    choose("HelpShow");
    QCOMPARE(visibleHelpWindows(), 1);

    const int asked = m_fakes->printing.asked;
    choose("FilePrintHelp");
    QCOMPARE(m_fakes->printing.asked, asked + 1);
    QCOMPARE(visibleHelpWindows(), 0);

    // The print key from either window prints, whether the help window is open or not.
    for (bool fromHelp : {false, true}) {
        for (bool helpOpen : {false, true}) {
            if (fromHelp && !helpOpen)
                continue;
            if (helpOpen)
                m_app->showHelp();
            QWidget *front = fromHelp ? static_cast<QWidget *>(m_app->helpWindow()) : main();
            QVERIFY(putInFront(front));
            const int before = m_fakes->printing.asked;
            QTest::keyClick(front, Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(m_fakes->printing.asked, before + 1);
            QCOMPARE(visibleHelpWindows(), 0);
        }
    }
    QVERIFY(m_fakes->messages.shown.isEmpty());
}

void tst_Menus::sayItAgainKeyInTheAnswerField()
{
    startGame();
    QVERIFY(putInFront(main()));
    QLineEdit *answer = main()->answerField();
    answer->setText(QStringLiteral("atempt"));
    answer->deselect();
    answer->setFocus();
    const qsizetype spoken = m_fakes->speech.spoken.size();
    QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);
    QVERIFY(!answer->hasSelectedText());
    answer->clear();
}

void tst_Menus::showHelpTwiceGivesOneWindow()
{
    startGame();
    QVERIFY(putInFront(main()));
    bar1(QStringLiteral("HelpShow"))->trigger();
    HelpWindow *first = m_app->helpWindow();
    QVERIFY(first);
    first->textArea()->setPlainText(QStringLiteral("kept"));
    QVERIFY(putInFront(first));
    bar1(QStringLiteral("HelpShow"))->trigger();
    QCOMPARE(m_app->helpWindow(), first);
    QCOMPARE(visibleHelpWindows(), 1);
    QCOMPARE(first->textArea()->toPlainText(), QStringLiteral("kept"));
}

void tst_Menus::quitFromEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("help window, menu") << "help";
    QTest::newRow("about window, key") << "about";
    QTest::newRow("self test window, key") << "self test";
}

void tst_Menus::quitFromEveryWindow()
{
    QFETCH(QString, window);
    startGame();
    QVERIFY(putInFront(main()));

    // The first quit of the run saves the settings; later ones find the main window closed
    // once already.
    const bool first = window == QLatin1String("help");
    if (first)
        QFile::remove(m_app->game().settingsPath());
    if (window == QLatin1String("help")) {
        HelpWindow *help = m_app->showHelp();
        QVERIFY(putInFront(help));
        openMenus(help->bar());
        QVERIFY(bar2(QStringLiteral("FileQuit"))->isEnabled());
        bar2(QStringLiteral("FileQuit"))->trigger();
    } else {
        QWidget *front = window == QLatin1String("about")
                             ? static_cast<QWidget *>(m_app->showAbout())
                             : m_app->showSelfTest();
        QVERIFY(putInFront(front));
        QTest::keyClick(front, Qt::Key_Q, Qt::ControlModifier);
        front->close();
    }
    // Quitting closes the main window, which saves the settings on its way out.
    QVERIFY(!main()->isVisible());
    if (first)
        QVERIFY(QFile::exists(m_app->game().settingsPath()));
}

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
