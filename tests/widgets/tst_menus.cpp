// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "core/game/game.h"
#include "core/words/wordlist.h"
#include "fakes.h"
#include "helpwindows.h"
#include "ui/aboutwindow.h"
#include "ui/attemptview.h"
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
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace QTest {
// Lets QCOMPARE print a Command by its name in the menu tables; QTest frees the returned string
// with delete[], so it must be a qstrdup copy.
template<> char *toString(const Command &command)
{
    return qstrdup(MenuTables::command(command).name);
}
} // namespace QTest

namespace {

// Puts every menu caption in brackets, as a translation would change it.
class BracketTranslator final : public QTranslator {
public:
    // Reports itself as not empty even though no file is loaded, so the application keeps it as an
    // installed translation.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *text, const char *, int) const override
    {
        // Texts from any other context get a null string, which leaves them in their source
        // language.
        if (qstrcmp(context, "MenuBar") != 0)
            return {};
        // For example "&File" becomes "[&File]", which is what captionsFollowTheLanguage looks for
        // in every caption.
        return QLatin1Char('[') + QString::fromUtf8(text) + QLatin1Char(']');
    }
};

using Commands = QList<Command>;
using Chosen = std::optional<Command>;

// Flattens a bar's table into its commands in table order, skipping the items that hold no
// command.
Commands commandsOf(const MenuBarDef &bar)
{
    Commands commands;
    for (const MenuDef &menu : bar) {
        for (const std::optional<Command> &item : menu.items) {
            if (item)
                commands.append(*item);
        }
    }
    return commands;
}

bool isEdit(Command command)
{
    return MenuTables::command(command).kind == CommandKind::Edit;
}

// Opening each menu is when the bar brings its items up to date.
void openMenus(QMenuBar *bar)
{
    // Emits aboutToShow directly, so each menu refreshes its items without a popup ever appearing
    // on screen.
    for (QMenu *menu : bar->findChildren<QMenu *>())
        emit menu->aboutToShow();
}

// Returns false if the window never becomes active, and each caller wraps it in QVERIFY.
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
    // Clears the active window outright, so the test does not depend on what the window manager
    // would do.
    QApplication::setActiveWindow(nullptr);
}

// The commands that a main window handles itself; tests hand this list to TestWindow as its
// handlers and use it as the expected set of enabled items.
const Commands mainWindowCommands{
    Command::PrintHelp,       Command::Preferences, Command::NewWord,
    Command::SayItAgain,      Command::SayItSlowly, Command::ShowWord,
    Command::ShowMaintenance, Command::ApplauseOn,  Command::ApplauseOff,
    Command::CheckNow,        Command::ShowHelp,    Command::PracticeMissedWords,
    Command::SayItInASentence};

// A window with a menu bar and two text fields, whose handlers note the commands they ran.
class TestWindow final : public QMainWindow {
public:
    // Each handled command is connected through use(command); availability expects exactly these,
    // plus the application's commands, to be enabled in the bar.
    TestWindow(const MenuBarDef &table, const Commands &handled)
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
        // Each lambda captures its own command, so ran records which item fired and in what order.
        for (Command command : handled)
            connect(bar->use(command), &QAction::triggered, this,
                    [this, command] { ran.append(command); });
    }

    MenuBar *bar = nullptr;
    QLineEdit *line = nullptr;
    QTextEdit *text = nullptr;
    Commands ran;
};

// Receives the application's Quit and About... while it lives, noting the commands that ran.
class AppCommands {
public:
    // The connections use m_context as their context object, so they end when this object is
    // destroyed, and a later test's AppCommands does not see earlier signals from the shared
    // ApplicationCommands instance.
    AppCommands()
    {
        ApplicationCommands &commands = ApplicationCommands::instance();
        QObject::connect(&commands, &ApplicationCommands::quitRequested, &m_context,
                         [this] { ran.append(Command::Quit); });
        QObject::connect(&commands, &ApplicationCommands::aboutRequested, &m_context,
                         [this] { ran.append(Command::About); });
    }
    // The lambdas capture this, so a copied or moved object would leave them writing into the
    // wrong list.
    Q_DISABLE_COPY_MOVE(AppCommands)

    Commands ran;

private:
    QObject m_context;
};

} // namespace

class tst_Menus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void receiverOnTheCommandsLock_goesAway();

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
    void captionsFollowTheLanguage();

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
    // The App is made once by startGame and kept for the rest of the run, so these helpers are
    // only valid after a test has called it.
    MainWindow *main() const { return m_app->mainWindow(); }
    QAction *bar1(Command command) const { return main()->menus()->action(command); }
    // The help window's bar; the window must be open.
    QAction *bar2(Command command) const { return m_app->helpWindow()->bar()->action(command); }
    // What any command of the program's windows would change.
    QString fingerprint() const;

    // Serves as XDG_CONFIG_HOME for the whole run and holds the game folder and the print output.
    QTemporaryDir m_config;
    Fakes *m_fakes = nullptr;
    App *m_app = nullptr;
    ScriptedRandom *m_random = nullptr;
};

void tst_Menus::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before any App exists, so nothing the run saves goes into the real user configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    m_fakes = new Fakes;
    // The fake printer writes into the temporary folder, which is removed with it.
    m_fakes->printing.outputFile = m_config.filePath(QStringLiteral("help.pdf"));
}

void tst_Menus::cleanupTestCase()
{
    if (m_app) {
        // The side windows are closed first, while the App that owns them still exists.
        for (QWidget *window : {static_cast<QWidget *>(m_app->helpWindow()),
                                static_cast<QWidget *>(m_app->aboutWindow()),
                                static_cast<QWidget *>(m_app->selfTestWindow())}) {
            if (window)
                window->close();
        }
    }
    // Windows that asked to be deleted while closing go away here, before the App itself is
    // deleted.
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

    // Every bar has actions of its own, so that each acts for its own window.
    TestWindow other(MenuTables::mainBar(), {});
    for (Command command : commandsOf(MenuTables::mainBar())) {
        QVERIFY(main.bar->action(command));
        QVERIFY(main.bar->action(command) != other.bar->action(command));
    }
    QVERIFY(main.bar->action(Command::PrintHelp) != help.bar->action(Command::PrintHelp));
    // The help bar has no New Word item, so action() gives null for it.
    QVERIFY(!help.bar->action(Command::NewWord));

    // Shortcuts as the tables give them, with Cmd as Ctrl.
    auto keys = [](MenuBar *bar, Command command) { return bar->action(command)->shortcut(); };
    const QKeySequence ctrlA(QStringLiteral("Ctrl+A"));
    QCOMPARE(keys(main.bar, Command::PrintHelp), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(keys(help.bar, Command::PrintHelp), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(keys(main.bar, Command::Quit), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(keys(main.bar, Command::SayItAgain), ctrlA);
    QCOMPARE(keys(main.bar, Command::SayItInASentence), QKeySequence(QStringLiteral("Ctrl+E")));
    QCOMPARE(keys(help.bar, Command::SelectAll), ctrlA);
    QCOMPARE(help.bar->action(Command::SelectAll)->shortcutContext(), Qt::WindowShortcut);
    // In the main bar "Select All" shows the key that "Say it Again" takes, with its own
    // caption, and leaves the key to "Say it Again" outside the open menu.
    QAction *selectAll = main.bar->action(Command::SelectAll);
    QCOMPARE(selectAll->shortcut(), ctrlA);
    QCOMPARE(selectAll->text(), QStringLiteral("Select &All"));
    QCOMPARE(selectAll->shortcutContext(), Qt::WidgetShortcut);
}

void tst_Menus::availability_data()
{
    QTest::addColumn<bool>("helpBar");
    QTest::addColumn<Commands>("handled"); // the window's own handlers
    QTest::addColumn<Commands>("enabled"); // items outside the Edit menu that can run

    // In the help row About is not among the enabled items, and the word-list row, with no
    // handlers of its own, enables only Quit and About.
    QTest::newRow("main window") << false << mainWindowCommands
                                 << mainWindowCommands + Commands{Command::Quit, Command::About};
    QTest::newRow("help window") << true << Commands{Command::PrintHelp}
                                 << Commands{Command::PrintHelp, Command::Quit};
    QTest::newRow("word-list window")
        << false << Commands{} << Commands{Command::Quit, Command::About};
}

void tst_Menus::availability()
{
    QFETCH(bool, helpBar);
    QFETCH(Commands, handled);
    QFETCH(Commands, enabled);

    // Keeps the application's Quit and About handled for the whole test, so those two items can be
    // enabled.
    AppCommands app;
    const MenuBarDef &table = helpBar ? MenuTables::helpBar() : MenuTables::mainBar();
    TestWindow window(table, handled);
    // Another window with every main-window handler is kept open, so an item that took its
    // availability from another window would show up as wrongly enabled.
    TestWindow other(MenuTables::mainBar(), mainWindowCommands);
    QVERIFY(putInFront(&other));
    QVERIFY(putInFront(&window));

    // Passing false skips the Edit items, since those follow the focused control and are only
    // brought up to date when a menu opens.
    auto check = [&](bool withEdit) {
        for (Command command : commandsOf(table)) {
            if (!withEdit && isEdit(command))
                continue;
            const bool expected = enabled.contains(command);
            QAction *action = window.bar->action(command);
            QVERIFY2(
                action->isEnabled() == expected,
                qPrintable(action->text() + QLatin1String(expected ? " disabled" : " enabled")));
        }
    };
    // Keys see the items as they were set when the focus last moved; which window is
    // active does not matter.
    check(false);
    QVERIFY(putInFront(&other));
    check(false);
    // With no active window at all, the items still show what their own window can run.
    leaveNoWindowActive();
    check(false);

    // Opening the menus brings the Edit items up to date too; they follow the focused
    // control, tested below: here nothing in the window has the focus.
    if (QWidget *focus = window.focusWidget())
        focus->clearFocus();
    openMenus(window.bar);
    check(true);

    // A disabled item cannot be chosen: triggering it runs nothing.
    for (Command command : commandsOf(table)) {
        if (!window.bar->action(command)->isEnabled())
            window.bar->action(command)->trigger();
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

// Each item in this window's bar must run this window's handler and edit this window's field,
// whichever window is active.
void tst_Menus::commandsActForTheirOwnWindow()
{
    QFETCH(QString, active);

    AppCommands app;
    TestWindow window(MenuTables::mainBar(), mainWindowCommands);
    TestWindow other(MenuTables::mainBar(), mainWindowCommands);
    QVERIFY(putInFront(&other));
    // The other window's field has all its text selected, so a Cut that went to the wrong window
    // would empty "beta" and fail the last check.
    other.line->setText(QStringLiteral("beta"));
    other.line->setFocus();
    other.line->selectAll();
    QVERIFY(putInFront(&window));
    window.line->setText(QStringLiteral("alpha"));
    window.line->setFocus();
    // The window's own field starts with nothing selected, so Cut only becomes possible after
    // Select All.
    window.line->deselect();
    if (active == QLatin1String("other"))
        QVERIFY(putInFront(&other));
    else if (active == QLatin1String("none"))
        leaveNoWindowActive();

    for (Command command : mainWindowCommands) {
        QVERIFY2(window.bar->action(command)->isEnabled(),
                 qPrintable(window.bar->action(command)->text()));
        window.bar->action(command)->trigger();
    }
    // The order matches because the items were triggered in the order of the list.
    QCOMPARE(window.ran, mainWindowCommands);
    for (Command command : {Command::Quit, Command::About})
        window.bar->action(command)->trigger();
    QCOMPARE(app.ran, (Commands{Command::Quit, Command::About}));

    // The Edit commands work on the field focused within the bar's window.
    openMenus(window.bar);
    window.bar->action(Command::SelectAll)->trigger();
    // The menus are opened again so that Cut sees the selection Select All just made.
    openMenus(window.bar);
    QVERIFY(window.bar->action(Command::Cut)->isEnabled());
    window.bar->action(Command::Cut)->trigger();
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
    QTest::addColumn<Commands>("enabled");
    QTest::addColumn<Chosen>("command"); // chosen from the menu
    QTest::addColumn<QString>("after");  // the field's text afterwards

    // Undo is in none of these lists: setText and setPlainText clear the field's undo history, so
    // Undo starts out disabled in every row.
    const Commands all{Command::Cut, Command::Copy, Command::Paste, Command::Clear,
                       Command::SelectAll};
    QTest::newRow("main window line, cut") << "main"
                                           << "spell"
                                           << "x" << all << Chosen(Command::Cut) << "";
    QTest::newRow("main window line, paste") << "main"
                                             << "spell"
                                             << "word" << all << Chosen(Command::Paste) << "word";
    QTest::newRow("main window line, clear") << "main"
                                             << "spell"
                                             << "x" << all << Chosen(Command::Clear) << "";
    QTest::newRow("empty line, empty clipboard") << "main"
                                                 << ""
                                                 << "" << Commands{} << Chosen() << "";
    // With an empty field there is nothing to cut, copy, clear or select, so only Paste is
    // offered, and only because the clipboard has text.
    QTest::newRow("empty line, paste")
        << "main"
        << ""
        << "abc" << Commands{Command::Paste} << Chosen(Command::Paste) << "abc";
    // An empty clipboard leaves Paste disabled, and Copy changes nothing, so Undo stays disabled
    // afterwards.
    QTest::newRow("help text, copy")
        << "help"
        << "notes"
        << "" << Commands{Command::Cut, Command::Copy, Command::Clear, Command::SelectAll}
        << Chosen(Command::Copy) << "notes";
    QTest::newRow("help text, clear") << "help"
                                      << "notes"
                                      << "x" << all << Chosen(Command::Clear) << "";
    QTest::newRow("help text, paste") << "help"
                                      << "notes"
                                      << "more" << all << Chosen(Command::Paste) << "more";
    QTest::newRow("word-list window line, cut") << "word-list"
                                                << "word"
                                                << "x" << all << Chosen(Command::Cut) << "";
}

void tst_Menus::editCommands()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(Commands, enabled);
    QFETCH(Chosen, command);
    QFETCH(QString, after);

    AppCommands app;
    const bool help = window == QLatin1String("help");
    TestWindow front(help ? MenuTables::helpBar() : MenuTables::mainBar(),
                     window == QLatin1String("main") ? mainWindowCommands : Commands{});
    // The clipboard is set before the menus open, since opening them is when Paste checks it.
    QApplication::clipboard()->setText(clipboard);
    QWidget *field = help ? static_cast<QWidget *>(front.text) : front.line;
    auto textOf = [&] { return help ? front.text->toPlainText() : front.line->text(); };
    if (help)
        front.text->setPlainText(text);
    else
        front.line->setText(text);
    QVERIFY(putInFront(&front));
    // The focus check guards the rest of the test, since every Edit item works on whatever field
    // has the focus.
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    if (help)
        front.text->selectAll();
    else
        front.line->selectAll();
    // Opening the menus brings the Edit items in line with the focused field and its selection.
    openMenus(front.bar);

    auto action = [&](Command command) { return front.bar->action(command); };
    for (Command edit : {Command::Undo, Command::Cut, Command::Copy, Command::Paste, Command::Clear,
                         Command::SelectAll}) {
        QVERIFY2(action(edit)->isEnabled() == enabled.contains(edit),
                 qPrintable(action(edit)->text()));
    }
    // The row with no command only checks which items are offered.
    if (!command)
        return;

    action(*command)->trigger();
    QCOMPARE(textOf(), after);
    // The whole text was selected, so whatever Cut or Copy took is the full original text.
    if (command == Command::Cut || command == Command::Copy)
        QCOMPARE(QApplication::clipboard()->text(), text);
    // Whatever changed the text can be undone from the menu.
    openMenus(front.bar);
    // For example pasting "more" over "notes" changes the text, so Undo is enabled and brings back
    // "notes"; copying leaves "notes" as it was, so Undo stays disabled.
    QCOMPARE(action(Command::Undo)->isEnabled(), after != text);
    if (after != text) {
        action(Command::Undo)->trigger();
        QCOMPARE(textOf(), text);
    }
    // Edit items act on the field alone and never reach the window's own handlers.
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
    QAction *paste = window.bar->action(Command::Paste);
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
    // With nothing focused, Ctrl+A cannot go to a text field's own select-all, so it reaches the
    // window's Say it Again shortcut.
    if (QWidget *focus = main.focusWidget())
        focus->clearFocus();
    QTest::keyClick(&main, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(main.ran, Commands{Command::SayItAgain});
    QVERIFY(!main.line->hasSelectedText());

    // ... and Select All in its menu selects the text.
    main.line->setFocus();
    openMenus(main.bar);
    main.bar->action(Command::SelectAll)->trigger();
    QCOMPARE(main.line->selectedText(), QStringLiteral("atempt"));
    QCOMPARE(main.ran, Commands{Command::SayItAgain});

    // Elsewhere the key selects all.
    TestWindow help(MenuTables::helpBar(), {Command::PrintHelp});
    help.text->setPlainText(QStringLiteral("how to play"));
    QVERIFY(putInFront(&help));
    help.text->setFocus();
    QTest::keyClick(help.text, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(help.text->textCursor().selectedText(), QStringLiteral("how to play"));

    // A main bar with no handlers, so Say it Again is not handled here and Ctrl+A falls through to
    // the line edit's own select-all.
    TestWindow wordList(MenuTables::mainBar(), {});
    QVERIFY(putInFront(&wordList));
    wordList.line->setText(QStringLiteral("word"));
    wordList.line->deselect();
    wordList.line->setFocus();
    QTest::keyClick(wordList.line, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(wordList.line->selectedText(), QStringLiteral("word"));
    // The main window still shows only its first run, so the other windows' Ctrl+A never reached
    // it.
    QCOMPARE(main.ran, Commands{Command::SayItAgain});
    QVERIFY(help.ran.isEmpty());
}

void tst_Menus::printKeyFromBothWindows()
{
    AppCommands app;
    TestWindow main(MenuTables::mainBar(), mainWindowCommands);
    TestWindow help(MenuTables::helpBar(), {Command::PrintHelp});
    QVERIFY(putInFront(&main));
    QVERIFY(putInFront(&help));
    // Coming back to the main window after the help window checks that the keys follow whichever
    // window is active.
    for (TestWindow *front : {&main, &help, &main}) {
        QVERIFY(putInFront(front));
        // Cleared on every pass, so each comparison sees only that pass's key presses.
        main.ran.clear();
        help.ran.clear();
        QTest::keyClick(front, Qt::Key_P, Qt::ControlModifier);
        // A key the help bar lacks does nothing there.
        QTest::keyClick(front, Qt::Key_N, Qt::ControlModifier);
        const Commands mainRan =
            front == &main ? Commands{Command::PrintHelp, Command::NewWord} : Commands{};
        QCOMPARE(main.ran, mainRan);
        QCOMPARE(help.ran, front == &help ? Commands{Command::PrintHelp} : Commands{});
    }
    QVERIFY(app.ran.isEmpty());
}

void tst_Menus::checkMarksShowInEveryBar()
{
    const Command on = Command::ApplauseOn;
    const Command off = Command::ApplauseOff;
    TestWindow first(MenuTables::mainBar(), {});
    // The marks are set between making the two bars, so both the bar made before and the bar made
    // after must show them.
    Menus::setChecked(on, true);
    Menus::setChecked(off, false);
    TestWindow second(MenuTables::mainBar(), {});
    QList<TestWindow *> windows{&first, &second};
    auto marks = [&](bool wanted) {
        for (TestWindow *window : windows) {
            QVERIFY(window->bar->action(on)->isCheckable());
            QCOMPARE(window->bar->action(on)->isChecked(), wanted);
            QCOMPARE(window->bar->action(off)->isChecked(), !wanted);
        }
    };
    marks(true);

    // One window sets the marks; choosing an item that is already checked keeps it checked.
    for (Command command : {on, off}) {
        // Captures by value, because the lambda runs after this loop has moved on to the next
        // command.
        connect(second.bar->use(command), &QAction::triggered, &second, [=] {
            Menus::setChecked(on, command == on);
            Menus::setChecked(off, command == off);
        });
    }
    // Choosing Off twice in a row checks that an item already checked stays checked.
    for (Command command : {off, off, on}) {
        second.bar->action(command)->trigger();
        marks(command == on);
    }

    // A bar made later shows the marks as they are; a mark set on one bar's item shows in all.
    TestWindow third(MenuTables::mainBar(), {});
    windows.append(&third);
    marks(true);
    // Setting the mark on one bar's action changes it in every bar and in Menus::isChecked as
    // well.
    first.bar->action(on)->setChecked(false);
    for (TestWindow *window : windows)
        QVERIFY(!window->bar->action(on)->isChecked());
    QVERIFY(!Menus::isChecked(on));
}

void tst_Menus::applicationCommandsInWindowsWithoutBar()
{
    AppCommands app;
    // Like the About and Self Test windows: no bar, a control that takes the focus.
    QWidget plain;
    auto *field = new QLineEdit(&plain);
    // Adds the Quit and About actions to a window that has no bar, found below by their object
    // names.
    Menus::addApplicationShortcuts(&plain);
    QAction *quit = plain.findChild<QAction *>(QStringLiteral("FileQuit"));
    QAction *about = plain.findChild<QAction *>(QStringLiteral("HelpAbout"));
    QVERIFY(quit && about);
    QCOMPARE(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QVERIFY(plain.actions().contains(quit) && plain.actions().contains(about));

    QVERIFY(putInFront(&plain));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(app.ran, Commands{Command::Quit});

    // About must still be triggerable when no window is active.
    leaveNoWindowActive();
    QVERIFY(about->isEnabled());
    about->trigger();
    QCOMPARE(app.ran, (Commands{Command::Quit, Command::About}));
}

void tst_Menus::clipboardIsReadOnlyWhenAMenuOpens()
{
    int asked = 0;
    bool hasText = false;
    // Counts each time the clipboard is asked about, and answers from hasText, so the test decides
    // whether the clipboard has text.
    Menus::setClipboardQuery([&] {
        ++asked;
        return hasText;
    });
    // Puts the default query back even if a check fails and the test returns early.
    auto restore = qScopeGuard([] { Menus::setClipboardQuery({}); });

    TestWindow window(MenuTables::mainBar(), {});
    TestWindow other(MenuTables::helpBar(), {});
    // A read-only field can never take a paste, so Paste is disabled while it has the focus.
    window.text->setReadOnly(true);
    QAction *paste = window.bar->action(Command::Paste);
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

    // Opening a menu is what asks the clipboard; with hasText false, Paste turns off even for the
    // editable line.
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
    // QMenuBar's own extension button, shown when the menus do not all fit in the bar's width.
    auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    // The window is wider than the bar's full width, so the window's size never limits the bar.
    window.resize(bar->fullWidth() + 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // At exactly fullWidth every menu title must lie inside the bar and the extension button must
    // stay hidden.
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

void tst_Menus::captionsFollowTheLanguage()
{
    TestWindow main(MenuTables::mainBar(), {});
    TestWindow help(MenuTables::helpBar(), {});
    auto captions = [](MenuBar *bar) {
        QStringList texts;
        for (QAction *menu : bar->actions()) {
            texts.append(menu->text());
            for (QAction *item : menu->menu()->actions()) {
                if (!item->isSeparator())
                    texts.append(item->text());
            }
        }
        return texts;
    };
    const QStringList english = captions(main.bar);
    QCOMPARE(english.first(), QStringLiteral("&File"));
    QVERIFY(english.contains(QStringLiteral("Say it Again")));

    BracketTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removes the translator if a check fails before the end, so later tests keep the English
    // captions.
    auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // The application posts the change to its windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (MenuBar *bar : {main.bar, help.bar}) {
        const QStringList translated = captions(bar);
        QVERIFY(!translated.isEmpty());
        for (const QString &caption : translated)
            QVERIFY2(caption.startsWith(u'[') && caption.endsWith(u']'), qPrintable(caption));
    }
    // A bar made while the translation is in force starts translated.
    TestWindow later(MenuTables::mainBar(), {});
    QCOMPARE(captions(later.bar).first(), QStringLiteral("[&File]"));

    // The guard is dismissed so that the translator is removed just once, here, followed by a
    // second language change.
    removeTranslator.dismiss();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(captions(main.bar), english);
}

// --- The program's own windows ------------------------------------------------------------

void tst_Menus::startGame()
{
    // Only the first call builds the App; later tests reuse it and its windows, so they see what
    // earlier tests left behind.
    if (m_app)
        return;
    auto random = std::make_unique<ScriptedRandom>();
    // Kept so that tests can script the numbers the game draws after the App owns the generator.
    m_random = random.get();
    const QString folder = m_config.filePath(QStringLiteral("vorbly"));
    QVERIFY(QDir().mkpath(folder));
    // Registers the application's Quit and About handlers.
    m_app = new App(std::move(random), folder);
    m_app->start();
    QVERIFY(putInFront(main()));
    // Moves the word-list window to a known spot; fingerprint records its x while it is shown, and
    // a later check expects Show Maintenance to place it at (485, 70).
    m_app->showWordList()->move(30, 30);
}

// Joins, with bars, the words spoken, the applause setting, the print count, whether the self-test
// and about windows exist, the number of help windows shown, the answer text and the word-list
// window's x (-1 when it is hidden), so any of these changing changes the string.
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
    QTest::addColumn<Commands>("enabled"); // items outside the Edit menu that can run

    // The commands every window offers; the help window offers all of them except About.
    const Commands application{Command::Progress, Command::Learners, Command::School, Command::Quit,
                               Command::About};
    QTest::newRow("main window") << "main" << mainWindowCommands + application;
    QTest::newRow("help window") << "help"
                                 << Commands{Command::PrintHelp, Command::Progress,
                                             Command::Learners, Command::School, Command::Quit};
    QTest::newRow("word-list window") << "word-list" << application;
    QTest::newRow("about window") << "about" << application;
    QTest::newRow("self test window") << "self test" << application;
}

void tst_Menus::gameWindowAvailability()
{
    QFETCH(QString, window);
    QFETCH(Commands, enabled);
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
    QList<QAction *> expected;
    if (auto *bar = shown->findChild<MenuBar *>()) {
        // With no focus, every Edit item is disabled, which matches their absence from the enabled
        // lists.
        if (QWidget *focus = shown->focusWidget())
            focus->clearFocus();
        openMenus(bar);
        items = bar->commandActions();
        for (Command command : enabled)
            expected.append(bar->action(command));
    } else {
        // Quit and About..., known by their keys and roles.
        items = shown->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(items.size(), 2);
        expected = items;
    }
    for (QAction *item : std::as_const(items))
        QVERIFY2(item->isEnabled() == expected.contains(item), qPrintable(item->text()));

    // A disabled item cannot be chosen: triggering it changes nothing.
    const QString before = fingerprint();
    for (QAction *item : std::as_const(items)) {
        if (!item->isEnabled())
            item->trigger();
    }
    QCOMPARE(fingerprint(), before);
    // Side windows are closed so that later rows, which share the App, start with them gone.
    if (window != QLatin1String("main"))
        shown->close();
}

void tst_Menus::mainWindowCommandsReachTheirHandlers()
{
    startGame();
    auto choose = [this](Command command) {
        QVERIFY(putInFront(main()));
        QAction *item = bar1(command);
        QVERIFY2(item->isEnabled(), qPrintable(item->text()));
        item->trigger();
    };
    const Game &game = m_app->game();
    const WordList &list = game.words();
    // Finds the first word of three letters or fewer, since the game starts at Easy and would not
    // take a longer word.
    int row = 0;
    while (list.word(row).size() > 3) // the game starts at Easy
        ++row;

    // The next number drawn is that row, so New Word must pick exactly that word.
    m_random->draws = {row};
    choose(Command::NewWord);
    QCOMPARE(game.currentWord(), list.word(row));
    QCOMPARE(m_fakes->speech.spoken.last(), game.currentWord());

    const qsizetype spoken = m_fakes->speech.spoken.size();
    choose(Command::SayItAgain);
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);
    QCOMPARE(m_fakes->speech.spoken.last(), game.currentWord());

    // Slower than the chosen rate (0 here, none saved), and not through say().
    choose(Command::SayItSlowly);
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);
    QCOMPARE(m_fakes->speech.spokenWithRate.size(), 1);
    QCOMPARE(m_fakes->speech.spokenWithRate.last().text, game.currentWord());
    // -0.5 is the slower rate, set against the saved rate of 0.
    QCOMPARE(m_fakes->speech.spokenWithRate.last().rate, -0.5);

    // A sentence, a meaning or at least the word: it always names the word.
    choose(Command::SayItInASentence);
    // Say it in a Sentence goes through the ordinary spoken list, one entry after Say it Again's.
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 2);
    QVERIFY2(m_fakes->speech.spoken.last().contains(game.currentWord(), Qt::CaseInsensitive),
             qPrintable(m_fakes->speech.spoken.last()));

    choose(Command::Preferences);
    QVERIFY(m_app->speechSettingsDialog() && m_app->speechSettingsDialog()->isVisible());
    QVERIFY(m_app->speechSettingsDialog()->isModal());
    m_app->speechSettingsDialog()->reject();

    // The word shown under the field, which waits for its copy.
    choose(Command::ShowWord);
    QCOMPARE(main()->attemptView()->accessibleName(), game.currentWord());
    QVERIFY(game.copying());

    // The marks show in the word-list window's bar as well.
    for (Command command :
         {Command::ApplauseOff, Command::ApplauseOn, Command::ApplauseOn, Command::ApplauseOff}) {
        choose(command);
        const bool wanted = command == Command::ApplauseOn;
        QCOMPARE(game.applause(), wanted);
        // showWordList also opens the word-list window, so its bar is checked alongside the main
        // one.
        for (MenuBar *bar : {main()->menus(), m_app->showWordList()->menus()}) {
            QCOMPARE(bar->action(Command::ApplauseOn)->isChecked(), wanted);
            QCOMPARE(bar->action(Command::ApplauseOff)->isChecked(), !wanted);
        }
    }

    choose(Command::ShowMaintenance);
    QVERIFY(m_app->wordListWindow()->isVisible());
    QCOMPARE(m_app->wordListWindow()->pos(), QPoint(485, 70));

    choose(Command::CheckNow);
    QVERIFY(m_app->selfTestWindow() && m_app->selfTestWindow()->isVisible());
    m_app->selfTestWindow()->close();

    choose(Command::About);
    QVERIFY(m_app->aboutWindow() && m_app->aboutWindow()->isVisible());
    m_app->aboutWindow()->close();

    choose(Command::ShowHelp);
    QCOMPARE(visibleHelpWindows(), 1);

    const int asked = m_fakes->printing.asked;
    choose(Command::PrintHelp);
    QCOMPARE(m_fakes->printing.asked, asked + 1);
    // Printing leaves no help window shown.
    QCOMPARE(visibleHelpWindows(), 0);

    // The print key from either window prints, whether the help window is open or not.
    for (bool fromHelp : {false, true}) {
        for (bool helpOpen : {false, true}) {
            // Pressing the key from the help window needs that window open, so that one
            // combination is skipped.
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
    // None of these commands showed a message through the fake.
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
    // The key said the word again and left the misspelt answer unselected.
    QVERIFY(!answer->hasSelectedText());
    // The answer is cleared because the App is shared and fingerprint reads this field in later
    // tests.
    answer->clear();
}

void tst_Menus::showHelpTwiceGivesOneWindow()
{
    startGame();
    QVERIFY(putInFront(main()));
    bar1(Command::ShowHelp)->trigger();
    HelpWindow *first = m_app->helpWindow();
    QVERIFY(first);
    // Text written into the first window must still be there after a second Show Help, which shows
    // the same window was not built again.
    first->textArea()->setPlainText(QStringLiteral("kept"));
    QVERIFY(putInFront(first));
    bar1(Command::ShowHelp)->trigger();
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
        QVERIFY(bar2(Command::Quit)->isEnabled());
        bar2(Command::Quit)->trigger();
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

void tst_Menus::receiverOnTheCommandsLock_goesAway()
{
    // Qt guards each object's connections with one mutex of a pool of 131, picked by the
    // object's address, and holds the receiver's while a receiver that goes away is
    // disconnected. A receiver whose address picks the commands' own mutex must go away too.
    ApplicationCommands &commands = ApplicationCommands::instance();
    constexpr quintptr LockPool = 131;
    // The rejected objects are kept alive so that their addresses stay taken and each new
    // candidate gets a different address.
    std::vector<std::unique_ptr<QObject>> others;
    std::unique_ptr<QObject> receiver;
    while (!receiver) {
        auto candidate = std::make_unique<QObject>();
        // Picks an object whose address falls in the same one of the 131 slots as the commands
        // object's address.
        if (quintptr(candidate.get()) % LockPool == quintptr(&commands) % LockPool)
            receiver = std::move(candidate);
        else
            others.push_back(std::move(candidate));
    }
    QMainWindow window;
    auto *bar = new MenuBar(MenuTables::mainBar(), &window);
    window.setMenuBar(bar);
    // Connecting a receiver to Class's signal makes Class handled, so the item becomes enabled.
    connect(&commands, &ApplicationCommands::classRequested, receiver.get(), [] {});
    QVERIFY(bar->action(Command::Class)->isEnabled());
    // Destroying the receiver drops its connection while the commands' own mutex is the one
    // involved.
    receiver.reset();
    QVERIFY(!commands.isHandled(Command::Class));
    // QTRY_VERIFY keeps checking for a while, since the item may be disabled later than the moment
    // the receiver goes away.
    QTRY_VERIFY(!bar->action(Command::Class)->isEnabled());
}

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
