// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "core/game/module1.h"
#include "fakes.h"
#include "ui/mainwindow.h"
#include "ui/aboutwindow.h"
#include "ui/helpwindow.h"
#include "ui/menus.h"
#include "ui/menutable.h"
#include "ui/selftestwindow.h"
#include "helpwindows.h"
#include "ui/wordlistwindow.h"
#include "core/words/wordlist.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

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

} // namespace

class tst_Menus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void barsShowTheirMenusAndShareActions();
    void availability_data();
    void availability();
    void mainWindowCommandsReachTheirHandlers();
    void editCommands_data();
    void editCommands();
    void selectAllKeyRule();
    void printKeyFromBothWindows();
    void showHelpTwiceGivesOneWindow();
    void quitFromTheHelpWindow();

private:
    Window1 *main() const { return Window1::instance(); }
    QAction *bar1(const QString &name) const { return main()->menuBar1->item(name); }
    // The help window's bar; the window must be open.
    QAction *bar2(const QString &name) const { return m_app->helpWindow()->bar()->item(name); }
    // What any command of the main window would change.
    QString fingerprint() const;

    QTemporaryDir m_config;
    Fakes *m_fakes = nullptr;
    App *m_app = nullptr;
    ScriptedRandom *m_random = nullptr;
};

QString tst_Menus::fingerprint() const
{
    Maintenance *maintenance = Maintenance::existing();
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(m_fakes->speech.spoken.join(u','))
        .arg(Module1.ApplauseFlag)
        .arg(m_fakes->printing.asked)
        .arg(m_app->selfTestWindow() != nullptr)
        .arg(m_app->aboutWindow() != nullptr)
        .arg(visibleHelpWindows())
        .arg(main()->MyTry->text())
        .arg(maintenance && maintenance->isVisible() ? maintenance->pos().x() : -1);
}

void tst_Menus::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    m_fakes = new Fakes;
    m_fakes->printing.outputFile = m_config.filePath(QStringLiteral("help.pdf"));
    auto random = std::make_unique<ScriptedRandom>();
    m_random = random.get();
    Module1.R = std::move(random);
    m_app = new App; // registers the application's About handler
    m_app->connectHelpCommands(main());
    QVERIFY(putInFront(main()));
    Maintenance::instance()->move(30, 30);
}

void tst_Menus::cleanupTestCase()
{
    for (QWidget *window :
         {static_cast<QWidget *>(m_app->helpWindow()), static_cast<QWidget *>(m_app->aboutWindow()),
          static_cast<QWidget *>(m_app->selfTestWindow())}) {
        if (window)
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_app;
    delete m_fakes;
    Module1.reset();
}

void tst_Menus::barsShowTheirMenusAndShareActions()
{
    auto titles = [](QMenuBar *bar) {
        QStringList texts;
        for (QAction *menu : bar->actions())
            texts.append(menu->text());
        return texts;
    };
    QCOMPARE(titles(main()->menuBar1),
             (QStringList{"&File", "&Edit", "Shortcuts", "Word Maintenance", "Applause",
                          "Check for Update", "Vorbly Help"}));
    HelpWindow *help = m_app->showHelp();
    QCOMPARE(titles(help->bar()), (QStringList{"&File", "&Edit"}));
    QCOMPARE(help->menuBar(), help->bar());

    // Every bar of one table shows the same items, check marks included; the two tables
    // do not share their print commands.
    MenuBar1 other;
    for (const QString &name : commandNames(MenuTables::menuBar1()))
        QCOMPARE(other.item(name), bar1(name));
    QVERIFY(bar1(QStringLiteral("FilePrintHelp")) != bar2(QStringLiteral("FilePrintHelp")));

    // Shortcuts as the tables give them, with Cmd as Ctrl.
    QCOMPARE(bar1(QStringLiteral("FilePrintHelp"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(bar2(QStringLiteral("FilePrintHelp"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(bar1(QStringLiteral("FileQuit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(bar1(QStringLiteral("ShortcutsSayitAgain"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+A")));
    QCOMPARE(bar2(QStringLiteral("EditSelectAll"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+A")));
    // In the main window "Select All" shows the key that "Say it Again" takes, with its own
    // caption, and leaves the key to "Say it Again" outside the open menu.
    QAction *selectAll = bar1(QStringLiteral("EditSelectAll"));
    QCOMPARE(selectAll->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    QCOMPARE(selectAll->text(), QStringLiteral("Select &All"));
    QCOMPARE(selectAll->shortcutContext(), Qt::WidgetShortcut);
}

void tst_Menus::availability_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QStringList>("enabled1"); // items of MenuBar1 that can run
    QTest::addColumn<QStringList>("enabled2"); // items of MenuBar2 that can run

    const QStringList always{"FileQuit"};
    QTest::newRow("main window") << "Window1"
                                 << QStringList{"FilePrintHelp",
                                                "FileQuit",
                                                "ShortcutsNewWord",
                                                "ShortcutsSayitAgain",
                                                "ShortcutsShowWord",
                                                "WordMaintenanceOpen",
                                                "ApplauseOn",
                                                "ApplauseOff",
                                                "CheckforUpdateCheckNow",
                                                "HelpShow",
                                                "HelpAbout"}
                                 << always;
    QTest::newRow("help window") << "Help" << QStringList{"FileQuit", "HelpAbout"}
                                 << QStringList{"FilePrintHelp", "FileQuit"};
    QTest::newRow("maintenance window")
        << "Maintenance" << QStringList{"FileQuit", "HelpAbout"} << always;
    QTest::newRow("about window") << "About" << QStringList{"FileQuit", "HelpAbout"} << always;
}

void tst_Menus::availability()
{
    QFETCH(QString, front);
    QFETCH(QStringList, enabled1);
    QFETCH(QStringList, enabled2);

    HelpWindow *help = m_app->showHelp();
    QWidget *window = front == QLatin1String("Window1") ? static_cast<QWidget *>(main())
                      : front == QLatin1String("Help")  ? help
                      : front == QLatin1String("Maintenance")
                          ? static_cast<QWidget *>(Maintenance::instance())
                          : m_app->showAbout();
    QVERIFY(putInFront(window));
    const bool helpInFront = front == QLatin1String("Help");

    auto check = [helpInFront](const MenuBarDef &table, const QStringList &enabled, auto item,
                               bool withEdit) {
        const bool shown = (&table == &MenuTables::menuBar2()) == helpInFront;
        for (const QString &name : commandNames(table)) {
            if (!withEdit && name.startsWith(QLatin1String("Edit")))
                continue;
            const bool expected = enabled.contains(name);
            QVERIFY2(item(name)->isEnabled() == expected,
                     qPrintable(name + QLatin1String(expected ? " disabled" : " enabled")));
            if (shown)
                QCOMPARE(Menus::canRun(name), expected);
        }
    };
    auto item1 = [this](const QString &name) { return bar1(name); };
    auto item2 = [this](const QString &name) { return bar2(name); };
    // Keys see the items as they were set when the window came to the front.
    check(MenuTables::menuBar1(), enabled1, item1, false);
    check(MenuTables::menuBar2(), enabled2, item2, false);

    // Opening the menus brings the Edit items up to date too; they follow the focused
    // control, tested below: here nothing has the focus.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    openMenus(main()->menuBar1);
    openMenus(help->bar());
    check(MenuTables::menuBar1(), enabled1, item1, true);
    check(MenuTables::menuBar2(), enabled2, item2, true);

    // A disabled item cannot be chosen: triggering it changes nothing.
    const QString before = fingerprint();
    for (const QString &name : commandNames(MenuTables::menuBar1())) {
        if (!bar1(name)->isEnabled())
            bar1(name)->trigger();
    }
    for (const QString &name : commandNames(MenuTables::menuBar2())) {
        if (!bar2(name)->isEnabled())
            bar2(name)->trigger();
    }
    QCOMPARE(fingerprint(), before);

    if (front == QLatin1String("About"))
        m_app->aboutWindow()->close();
}

void tst_Menus::mainWindowCommandsReachTheirHandlers()
{
    auto choose = [this](const char *name) {
        QVERIFY(putInFront(main()));
        QAction *item = bar1(QLatin1String(name));
        QVERIFY2(item->isEnabled(), name);
        item->trigger();
    };
    const WordList &list = Maintenance::instance()->list();
    int row = 0;
    while (list.Cell(row, 0).size() > 3) // the main window starts at Easy
        ++row;

    m_random->draws = {row};
    choose("ShortcutsNewWord");
    QCOMPARE(Module1.NewWord, list.Cell(row, 0));
    QCOMPARE(m_fakes->speech.spoken.last(), Module1.NewWord);

    const qsizetype spoken = m_fakes->speech.spoken.size();
    choose("ShortcutsSayitAgain");
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);
    QCOMPARE(m_fakes->speech.spoken.last(), Module1.NewWord);

    choose("ShortcutsShowWord");
    QCOMPARE(main()->MyTry->text(), Module1.NewWord);
    main()->Timer1->stop();
    main()->Timer1_Action();

    QAction *on = bar1(QStringLiteral("ApplauseOn"));
    QAction *off = bar1(QStringLiteral("ApplauseOff"));
    for (const char *name : {"ApplauseOff", "ApplauseOn", "ApplauseOn", "ApplauseOff"}) {
        choose(name);
        const bool wanted = qstrcmp(name, "ApplauseOn") == 0;
        QCOMPARE(Module1.ApplauseFlag, wanted);
        QCOMPARE(on->isChecked(), wanted);
        QCOMPARE(off->isChecked(), !wanted);
    }

    choose("WordMaintenanceOpen");
    QVERIFY(Maintenance::instance()->isVisible());
    QCOMPARE(Maintenance::instance()->pos(), QPoint(485, 70));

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
    QVERIFY(m_fakes->messages.shown.isEmpty());
}

void tst_Menus::editCommands_data()
{
    QTest::addColumn<QString>("window");    // whose text control has the focus
    QTest::addColumn<QString>("text");      // the control's text, all of it selected
    QTest::addColumn<QString>("clipboard"); // text on the clipboard
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("command"); // chosen from the menu
    QTest::addColumn<QString>("after");   // the control's text afterwards

    const QStringList all{"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};
    QTest::newRow("answer field, cut") << "Window1"
                                       << "spell"
                                       << "x" << all << "EditCut"
                                       << "";
    QTest::newRow("answer field, paste") << "Window1"
                                         << "spell"
                                         << "word" << all << "EditPaste"
                                         << "word";
    QTest::newRow("answer field, clear") << "Window1"
                                         << "spell"
                                         << "x" << all << "EditClear"
                                         << "";
    QTest::newRow("empty answer field, empty clipboard") << "Window1"
                                                         << ""
                                                         << "" << QStringList{} << ""
                                                         << "";
    QTest::newRow("empty answer field, paste") << "Window1"
                                               << ""
                                               << "abc" << QStringList{"EditPaste"} << "EditPaste"
                                               << "abc";
    QTest::newRow("help text, copy")
        << "Help"
        << "notes"
        << "" << QStringList{"EditCut", "EditCopy", "EditClear", "EditSelectAll"} << "EditCopy"
        << "notes";
    QTest::newRow("help text, clear") << "Help"
                                      << "notes"
                                      << "x" << all << "EditClear"
                                      << "";
    QTest::newRow("help text, paste") << "Help"
                                      << "notes"
                                      << "more" << all << "EditPaste"
                                      << "more";
    QTest::newRow("maintenance word field, cut") << "Maintenance"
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

    QApplication::clipboard()->setText(clipboard);
    QWidget *front = nullptr;
    QWidget *field = nullptr;
    QMenuBar *bar = nullptr;
    auto textOf = [&field] {
        if (auto *line = qobject_cast<QLineEdit *>(field))
            return line->text();
        return static_cast<QTextEdit *>(field)->toPlainText();
    };
    if (window == QLatin1String("Help")) {
        HelpWindow *help = m_app->showHelp();
        help->textArea()->setPlainText(text);
        front = help;
        field = help->textArea();
        bar = help->bar();
    } else {
        QLineEdit *line = nullptr;
        if (window == QLatin1String("Window1")) {
            front = main();
            line = main()->MyTry;
            bar = main()->menuBar1;
        } else {
            Maintenance *maintenance = Maintenance::instance();
            front = maintenance;
            line = maintenance->NewWord;
            bar = maintenance->menuBar1;
        }
        line->setText(text);
        field = line;
    }
    QVERIFY(bar);
    QVERIFY(putInFront(front));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else
        static_cast<QTextEdit *>(field)->selectAll();
    openMenus(bar);

    auto item = [&](const QString &name) {
        return window == QLatin1String("Help") ? bar2(name) : bar1(name);
    };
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
    openMenus(bar);
    QCOMPARE(item(QStringLiteral("EditUndo"))->isEnabled(), after != text);
    if (after != text) {
        item(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(textOf(), text);
    }
}

void tst_Menus::selectAllKeyRule()
{
    // Main window: the key says the word again, even in the answer field.
    QVERIFY(putInFront(main()));
    QLineEdit *answer = main()->MyTry;
    answer->setText(QStringLiteral("atempt"));
    answer->deselect();
    answer->setFocus();
    const qsizetype spoken = m_fakes->speech.spoken.size();
    QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);
    QVERIFY(!answer->hasSelectedText());

    // ... and Select All in its menu selects the answer.
    openMenus(main()->menuBar1);
    bar1(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(answer->selectedText(), QStringLiteral("atempt"));
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);

    // Elsewhere the key selects all.
    HelpWindow *help = m_app->showHelp();
    QVERIFY(putInFront(help));
    help->textArea()->setFocus();
    QTest::keyClick(help->textArea(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(help->textArea()->textCursor().selectedText().size(),
             help->textArea()->toPlainText().size());

    Maintenance *maintenance = Maintenance::instance();
    QVERIFY(putInFront(maintenance));
    maintenance->NewWord->setText(QStringLiteral("word"));
    maintenance->NewWord->deselect();
    maintenance->NewWord->setFocus();
    QTest::keyClick(maintenance->NewWord, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(maintenance->NewWord->selectedText(), QStringLiteral("word"));
    QCOMPARE(m_fakes->speech.spoken.size(), spoken + 1);
    maintenance->NewWord->clear();
}

void tst_Menus::printKeyFromBothWindows()
{
    for (bool fromHelp : {false, true}) {
        for (bool helpOpen : {false, true}) {
            if (fromHelp && !helpOpen)
                continue;
            if (helpOpen)
                m_app->showHelp();
            QWidget *front = fromHelp ? static_cast<QWidget *>(m_app->helpWindow()) : main();
            QVERIFY(putInFront(front));
            const int asked = m_fakes->printing.asked;
            QTest::keyClick(front, Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(m_fakes->printing.asked, asked + 1);
            QCOMPARE(visibleHelpWindows(), 0);
        }
    }
    QVERIFY(m_fakes->messages.shown.isEmpty());
}

void tst_Menus::showHelpTwiceGivesOneWindow()
{
    QVERIFY(putInFront(main()));
    Menus::dispatch(QStringLiteral("HelpShow"));
    HelpWindow *first = m_app->helpWindow();
    QVERIFY(first);
    first->textArea()->setPlainText(QStringLiteral("kept"));
    QVERIFY(putInFront(main()));
    Menus::dispatch(QStringLiteral("HelpShow"));
    QCOMPARE(m_app->helpWindow(), first);
    QCOMPARE(visibleHelpWindows(), 1);
    QCOMPARE(first->textArea()->toPlainText(), QStringLiteral("kept"));
}

void tst_Menus::quitFromTheHelpWindow()
{
    HelpWindow *help = m_app->showHelp();
    QVERIFY(putInFront(help));
    openMenus(help->bar());
    QVERIFY(bar2(QStringLiteral("FileQuit"))->isEnabled());
    bar2(QStringLiteral("FileQuit"))->trigger();
    // Quitting closes the main window, which saves the settings on its way out.
    QVERIFY(!main()->isVisible());
    QVERIFY(QFile::exists(Window1::settingsPath()));
}

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
