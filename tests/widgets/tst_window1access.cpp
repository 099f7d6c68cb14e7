// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for keyboard and screen-reader users: what each control is called, and the
// order in which Tab visits them.
#include "core/game/module1.h"
#include "fakes.h"
#include "ui/mainwindow.h"
#include "ui/wordlistwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Each test builds the main window from files it writes into a temporary config folder, then
// drives it with keys and reads what the accessibility layer reports.
class tst_Window1Access : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlIsNamedAndDescribed();
    void tabVisitsTheControlsInOrder_data();
    void tabVisitsTheControlsInOrder();
    void arrowKeysChooseTheLevel();

private:
    // Writes a one-word dictionary and a settings file naming the level, then makes the
    // Maintenance and Window1 instances and shows the main window; returns null if either file
    // cannot be opened or the window never becomes active, so every caller QVERIFYs the result
    // before using it.
    Window1 *start(const QString &level, const QByteArray &word = "elephant");

    // Holds the temporary folder that XDG_CONFIG_HOME points at; cleanup drops it last, after the
    // windows that were built on it are gone.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
};

namespace {

// Returns an empty string when the widget has no accessibility interface, so a missing interface
// fails the callers' emptiness checks instead of crashing.
QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

} // namespace

void tst_Window1Access::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Config lookups are sent to the temporary folder, and start() writes its files into the
    // subfolder made on the next line.
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    QVERIFY(QDir(m_dir->path()).mkpath("vorbly"));
    m_fakes = std::make_unique<Fakes>();
    // Module1 is reset here and again in cleanup, so no game state carries from one test to the
    // next.
    Module1.reset();
    Module1.R = std::make_unique<ScriptedRandom>();
}

void tst_Window1Access::cleanup()
{
    // Teardown runs in the reverse order of setup: the main window, then Maintenance, then the
    // fakes, Module1 and lastly the folder.
    delete Window1::existing();
    delete Maintenance::existing();
    m_fakes.reset();
    Module1.reset();
    m_dir.reset();
}

Window1 *tst_Window1Access::start(const QString &level, const QByteArray &word)
{
    const QString prefs = m_dir->filePath("vorbly/");
    QFile words(prefs + "vorblydictionary.txt");
    QFile settings(prefs + "vorbly.txt");
    if (!words.open(QIODevice::WriteOnly) || !settings.open(QIODevice::WriteOnly))
        return nullptr;
    words.write(word + '\n');
    // The level goes on the first line of the settings file; the three lines after it are written
    // as fixed values.
    settings.write(level.toUtf8() + "\nTrue\n20\n50\n");
    words.close();
    settings.close();
    // Maintenance's instance is made before the main window's, the reverse of the order cleanup
    // deletes them in.
    Maintenance::instance();
    Window1 *w = Window1::instance();
    w->show();
    w->activateWindow();
    // Key clicks only move focus in an active window, so the tests wait for activation here.
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

void tst_Window1Access::everyControlIsNamedAndDescribed()
{
    Window1 *w = start("Easy");
    QVERIFY(w);

    QStringList names;
    const QList<QWidget *> controls = w->centralWidget()->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Only controls that Tab can reach are checked; anything without tab focus is skipped.
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        const QString name = accessibleText(control, QAccessible::Name);
        // The failure message names the class, because a control that fails this check has no name
        // to print.
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->metaObject()->className()));
        QVERIFY2(!accessibleText(control, QAccessible::Description).trimmed().isEmpty(),
                 qPrintable(name));
        // Names must differ, or a screen-reader user could not tell two controls apart.
        QVERIFY2(!names.contains(name), qPrintable("two controls are called " + name));
        names << name;
    }
    // The answer field, five buttons and five levels.
    QCOMPARE(names.size(), 11);
    // The level group box is checked on its own for a name.
    QVERIFY(!accessibleText(w->GroupBox1, QAccessible::Name).isEmpty());
}

void tst_Window1Access::tabVisitsTheControlsInOrder_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("visited");

    // Tab visits the level group once, at one of its buttons, and the chain closes on the
    // answer field.
    QTest::newRow("Tab") << Qt::Key_Tab
                         << QStringList{"New Word",     "Enter",     "Easy",
                                        "Say It Again", "Show Word", "Support Quillet",
                                        "Your spelling"};
    // Going backwards, the level group is entered at Mixed rather than at Easy, and seven presses
    // again end back on the answer field.
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab
                               << QStringList{"Support Quillet", "Show Word", "Say It Again",
                                              "Mixed",           "Enter",     "New Word",
                                              "Your spelling"};
}

void tst_Window1Access::tabVisitsTheControlsInOrder()
{
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, visited);
    Window1 *w = start("Easy");
    QVERIFY(w);
    // Each run starts from the answer field, and the test checks that it really has focus so that
    // the first key press moves from a known place.
    w->MyTry->setFocus();
    QCOMPARE(QApplication::focusWidget(), w->MyTry);

    QStringList names;
    // There is one key press for each expected name, so the length of the data row sets how far
    // the chain is followed.
    for (qsizetype i = 0; i < visited.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        names << accessibleText(QApplication::focusWidget(), QAccessible::Name);
    }
    QCOMPARE(names, visited);
}

void tst_Window1Access::arrowKeysChooseTheLevel()
{
    // A word of Medium's length, so that the level check keeps Medium.
    Window1 *w = start("Easy", "house");
    QVERIFY(w);
    w->Easy->setFocus();

    // One Right press both moves focus to the next radio button and selects its level.
    QTest::keyClick(w->Easy, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), w->Medium);
    QCOMPARE(w->selectedLevel(), Level::Medium);
    QTest::keyClick(w->Medium, Qt::Key_Left);
    QCOMPARE(w->selectedLevel(), Level::Easy);
    // No message appears, so the level check accepted Medium for the five-letter word and did not
    // force another level.
    QCOMPARE(m_fakes->messages.shown, QStringList());
}

QTEST_MAIN(tst_Window1Access)
#include "tst_window1access.moc"
