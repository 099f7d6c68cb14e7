// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for keyboard and screen-reader users: what each control is called, and the
// order in which Tab visits them.
#include "app/app.h"
#include "core/game/game.h"
#include "fakes.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Qt Test runs these private slots in order, with init before each test and cleanup after it, so
// each test starts from a fresh temporary directory and a fresh set of fakes.
class tst_MainWindowAccess : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlIsNamedAndDescribed();
    void tabVisitsTheControlsInOrder_data();
    void tabVisitsTheControlsInOrder();
    void arrowKeysChooseTheLevel();

private:
    // Builds a running App whose settings file starts at the given level and whose word list holds
    // only the given word, so the word the game can pick is known; returns nullptr if a file
    // cannot be written or the window never becomes active, and each test checks for that before
    // going on.
    MainWindow *start(const QString &level, const QByteArray &word = "elephant");

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<App> m_app;
};

namespace {

// Yields an empty string when the widget has no accessible interface, so the checks below count
// such a control as unnamed rather than crashing.
QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

} // namespace

void tst_MainWindowAccess::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
}

void tst_MainWindowAccess::cleanup()
{
    // Drops the App first, while the fakes and the folder it was started from still exist, then
    // the fakes, then the folder.
    m_app.reset();
    m_fakes.reset();
    m_dir.reset();
}

MainWindow *tst_MainWindowAccess::start(const QString &level, const QByteArray &word)
{
    const QString prefs = m_dir->path() + '/';
    QFile words(prefs + "vorblydictionary.txt");
    QFile settings(prefs + "vorbly.txt");
    if (!words.open(QIODevice::WriteOnly) || !settings.open(QIODevice::WriteOnly))
        return nullptr;
    words.write(word + '\n');
    // Writes the level name on the first line of the settings file; the three lines after it are
    // the same for every test.
    settings.write(level.toUtf8() + "\nTrue\n20\n50\n");
    words.close();
    settings.close();
    // The App reads both files from this folder when it starts, so they must be written and closed
    // before it is made.
    m_app = std::make_unique<App>(std::make_unique<ScriptedRandom>(), m_dir->path());
    m_app->start();
    MainWindow *w = m_app->mainWindow();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

void tst_MainWindowAccess::everyControlIsNamedAndDescribed()
{
    MainWindow *w = start("Easy");
    QVERIFY(w);

    QStringList names;
    const QList<QWidget *> controls = w->centralWidget()->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Only controls that Tab can reach are checked; labels and other widgets that never take
        // the focus are skipped.
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        const QString name = accessibleText(control, QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->metaObject()->className()));
        QVERIFY2(!accessibleText(control, QAccessible::Description).trimmed().isEmpty(),
                 qPrintable(name));
        // Two controls with the same spoken name could not be told apart by ear, so a repeated
        // name fails and reports it.
        QVERIFY2(!names.contains(name), qPrintable("two controls are called " + name));
        names << name;
    }
    // The answer field, five buttons and five levels.
    QCOMPARE(names.size(), 11);
    // The level buttons' parent is checked on its own, since it takes no focus and so the loop
    // above never visits it.
    QVERIFY(
        !accessibleText(w->levelButton(Level::Easy)->parentWidget(), QAccessible::Name).isEmpty());
}

void tst_MainWindowAccess::tabVisitsTheControlsInOrder_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("visited");

    // Tab visits the level group once, at one of its buttons, and the chain closes on the
    // answer field.
    QTest::newRow("Tab") << Qt::Key_Tab
                         << QStringList{"New Word",     "Enter",     "Easy",
                                        "Say It Again", "Show Word", "Support Quillet",
                                        "Your spelling"};
    // Going backwards reaches the level group from its other end, so the focus lands on "Mixed"
    // instead of "Easy".
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab
                               << QStringList{"Support Quillet", "Show Word", "Say It Again",
                                              "Mixed",           "Enter",     "New Word",
                                              "Your spelling"};
}

void tst_MainWindowAccess::tabVisitsTheControlsInOrder()
{
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, visited);
    MainWindow *w = start("Easy");
    QVERIFY(w);
    // Each list ends on "Your spelling", so after as many presses as it has names the focus is
    // back where it began.
    w->answerField()->setFocus();
    QCOMPARE(QApplication::focusWidget(), w->answerField());

    QStringList names;
    // One key press for each expected name, recording the name of whatever holds the focus after
    // each press.
    for (qsizetype i = 0; i < visited.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        names << accessibleText(QApplication::focusWidget(), QAccessible::Name);
    }
    QCOMPARE(names, visited);
}

void tst_MainWindowAccess::arrowKeysChooseTheLevel()
{
    // A word of Medium's length, so that the level check keeps Medium.
    MainWindow *w = start("Easy", "house");
    QVERIFY(w);
    QRadioButton *easy = w->levelButton(Level::Easy);
    QRadioButton *medium = w->levelButton(Level::Medium);
    easy->setFocus();

    // Right moves both the focus and the check to the next level, and the game's level follows the
    // checked button.
    QTest::keyClick(easy, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), medium);
    QVERIFY(medium->isChecked());
    QCOMPARE(m_app->game().level(), Level::Medium);
    QTest::keyClick(medium, Qt::Key_Left);
    QVERIFY(easy->isChecked());
    QCOMPARE(m_app->game().level(), Level::Easy);
    // The fake message list stays empty, so neither change of level brought up a message.
    QCOMPARE(m_fakes->messages.shown, QStringList());
}

QTEST_MAIN(tst_MainWindowAccess)
#include "tst_mainwindowaccess.moc"
