// SPDX-License-Identifier: GPL-3.0-or-later
// The windows from the keyboard alone: Return presses the push button that has the focus in
// every window, Escape closes Progress, and Tab walks Word Maintenance in the order its
// controls stand on the screen.
#include "core/game/game.h"
#include "core/progress/progressrecord.h"
#include "core/words/wordlists.h"
#include "fakes.h"
#include "ui/aboutwindow.h"
#include "ui/learnersdialog.h"
#include "ui/mainwindow.h"
#include "ui/progresswindow.h"
#include "ui/selftestwindow.h"
#include "ui/speechsettingsdialog.h"
#include "ui/wordlistwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using OpenWindow = std::function<QWidget *()>;
Q_DECLARE_METATYPE(OpenWindow)

class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and before every data row, so each row gets a new temporary
    // directory, game and record holding the learners Ann and Ben.
    void init();
    // Flushes deferred deletes first, so that windows which scheduled their own deletion on close
    // go before the game and record they refer to; the rest is then released in the reverse order
    // of init.
    void cleanup();

    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void returnElsewherePressesTheDefaultButton();
    void escapeClosesProgress_data();
    void escapeClosesProgress();
    void wordMaintenanceTabOrderFollowsTheScreen();

private:
    // Shows the window and gives it the keyboard, as the program does.
    static bool showActive(QWidget *window);
    // The push buttons a user can reach with Tab, in the order findChildren gives them.
    static QList<QPushButton *> reachableButtons(QWidget *window);

    // Holds the word lists and progress.sqlite for one row; released last in cleanup, after
    // everything that writes into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    // Handed to Game by reference in init, so it must outlive m_game; cleanup resets m_game
    // explicitly while this member stays.
    ScriptedRandom m_random;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<ProgressRecord> m_record;
    // Ann's id, the learner every window opens for; 0 until init has added her.
    qint64 m_learner = 0;
};

void tst_Keyboard::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
    m_fakes->speech.available = {{"flite", "kal16"}, {"flite", "slt"}};
    m_game = std::make_unique<Game>(m_random, m_dir->path());
    m_game->loadWordList();
    m_record = std::make_unique<ProgressRecord>(m_dir->filePath(QStringLiteral("progress.sqlite")));
    // value_or(0) turns a failed add into 0, which the QVERIFY after it catches.
    m_learner = m_record->addLearner(QStringLiteral("Ann")).value_or(0);
    QVERIFY(m_learner);
    // A second learner lets the Down key in the Learners dialog move to someone other than Ann.
    QVERIFY(m_record->addLearner(QStringLiteral("Ben")));
}

void tst_Keyboard::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_record.reset();
    m_game.reset();
    m_fakes.reset();
    m_dir.reset();
}

// Key clicks reach the focus widget only in the active window, so callers QVERIFY the result;
// qWaitForWindowActive gives false if activation never comes.
bool tst_Keyboard::showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Filters on visibility, enabled state and the TabFocus bit. The order is not the tab order, so a
// row's index into this list names the same button only because every fresh window of that row
// yields the same list.
QList<QPushButton *> tst_Keyboard::reachableButtons(QWidget *window)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus))
            buttons.append(button);
    }
    return buttons;
}

// --- Return -----------------------------------------------------------------------------

void tst_Keyboard::returnPressesTheFocusedButton_data()
{
    // A factory rather than a widget, because each press needs a window of its own; the lambdas
    // read m_game and m_record when called, after init has made them.
    QTest::addColumn<OpenWindow>("open");
    QTest::addColumn<int>("buttons"); // how many the keyboard reaches

    // Questions a button asks are answered with Cancel: no nested dialog waits for a user.
    QTest::newRow("Main window") << OpenWindow([this] { return new MainWindow(*m_game); }) << 5;
    // askName and askLanguage answer nullopt, which the window takes as Cancel, so a button that
    // would ask for a name returns at once.
    QTest::newRow("Word Maintenance") << OpenWindow([this] {
        auto *window = new WordListWindow(*m_game);
        window->askName = [](const QString &, const QString &) { return std::nullopt; };
        window->askLanguage = [](const QString &) { return std::nullopt; };
        return window;
    }) << 9;
    QTest::newRow("Learners") << OpenWindow([this] {
        auto *dialog = new LearnersDialog(*m_record, m_learner);
        dialog->askName = [](const QString &, const QString &, const QString &) {
            return std::nullopt;
        };
        return dialog;
    }) << 5;
    QTest::newRow("Progress") << OpenWindow([this] {
        return new ProgressWindow(*m_record, m_learner, QStringLiteral("Ann"));
    }) << 1;
    QTest::newRow("Speech") << OpenWindow([this] {
        return new SpeechSettingsDialog(SpeechSettings(),
                                        m_dir->filePath(QStringLiteral("speech.txt")));
    }) << 5;
    QTest::newRow("About") << OpenWindow([] { return new AboutWindow; }) << 2;
    QTest::newRow("Self Test") << OpenWindow([] { return new SelfTestWindow; }) << 1;
}

// For a row with 5 buttons, pressed runs 0 to 4, each time opening a new window, focusing button
// number pressed and checking that only it was clicked.
void tst_Keyboard::returnPressesTheFocusedButton()
{
    QFETCH(OpenWindow, open);
    QFETCH(int, buttons);

    // A fresh window for each button: a press may close it or change what is enabled.
    for (int pressed = 0; pressed < buttons; ++pressed) {
        // QPointer because a press may close and delete the window; window.data() is then null and
        // the delete further down does nothing.
        QPointer<QWidget> window = open();
        QVERIFY(showActive(window));
        const QList<QPushButton *> reachable = reachableButtons(window);
        // Guards the indexing below: a window whose reachable count differs from the row's number
        // fails here, before at(pressed) is used.
        QCOMPARE(reachable.size(), buttons);

        // QSignalSpy cannot be copied, so the spies are held by unique_ptr; all are connected
        // before the key press so any click is counted.
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (QPushButton *button : reachable)
            clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        QPushButton *focused = reachable.at(pressed);
        const QString caption = focused->text();
        focused->setFocus(Qt::TabFocusReason);
        // Confirms the focus really moved; without an active window the Return below would go
        // elsewhere.
        QCOMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(focused, Qt::Key_Return);

        for (int i = 0; i < buttons; ++i) {
            QVERIFY2(clicks[i]->count() == (i == pressed ? 1 : 0),
                     qPrintable(QStringLiteral("Return on \"%1\": \"%2\" clicked %3 times")
                                    .arg(caption, reachable.at(i)->text())
                                    .arg(clicks[i]->count())));
        }
        // The spies go first, then the window if it still exists, and any deleteLater a press
        // scheduled is carried out, so the next iteration starts with no leftover window.
        clicks.clear();
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void tst_Keyboard::returnElsewherePressesTheDefaultButton()
{
    // The answer field: Return checks the answer.
    {
        MainWindow window(*m_game);
        QVERIFY(showActive(&window));
        QTest::keyClicks(window.answerField(), QStringLiteral("cat"));
        QSignalSpy enter(window.enterButton(), &QPushButton::clicked);
        QSignalSpy newWord(window.newWordButton(), &QPushButton::clicked);
        // Return in the answer field must click Enter and nothing else; New Word is spied to catch
        // a second click.
        QTest::keyClick(window.answerField(), Qt::Key_Return);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(newWord.count(), 0);
    }
    // The word field: Return adds the word.
    {
        WordListWindow window(*m_game);
        QVERIFY(showActive(&window));
        // Focus is put on the word field first so that the typed keys land in it.
        window.newWordField()->setFocus();
        QTest::keyClicks(window.newWordField(), QStringLiteral("owl"));
        QSignalSpy add(window.addButton(), &QPushButton::clicked);
        QTest::keyClick(window.newWordField(), Qt::Key_Return);
        QCOMPARE(add.count(), 1);
    }
    // The learners' list: Return plays as the selected learner, once.
    {
        LearnersDialog dialog(*m_record, m_learner);
        QVERIFY(showActive(&dialog));
        auto *list = dialog.findChild<QListWidget *>();
        QVERIFY(list);
        list->setFocus();
        // The list starts on Ann, the current learner; Down moves to Ben, which is why the chosen
        // id must differ from m_ann.
        QTest::keyClick(list, Qt::Key_Down);
        QSignalSpy chosen(&dialog, &LearnersDialog::learnerChosen);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(chosen.first().first().toLongLong() != m_learner);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
}

// --- Escape -----------------------------------------------------------------------------

void tst_Keyboard::escapeClosesProgress_data()
{
    // Which widget holds focus when Escape is pressed: the missed-words table or the Export
    // button.
    QTest::addColumn<QString>("focus");
    QTest::newRow("missed words") << QStringLiteral("table");
    QTest::newRow("Export...") << QStringLiteral("export");
}

void tst_Keyboard::escapeClosesProgress()
{
    QFETCH(QString, focus);
    QPointer<ProgressWindow> window =
        new ProgressWindow(*m_record, m_learner, QStringLiteral("Ann"));
    QVERIFY(showActive(window));
    QWidget *target = focus == QLatin1String("export")
                          ? static_cast<QWidget *>(window->exportButton())
                          : static_cast<QWidget *>(window->findChild<QTableWidget *>());
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_Escape);
    // Right after Escape the window is already gone or at least hidden; once deferred deletes are
    // flushed it must be gone, so closing also deletes it.
    QVERIFY(!window || !window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

// --- Tab --------------------------------------------------------------------------------

void tst_Keyboard::wordMaintenanceTabOrderFollowsTheScreen()
{
    // Three lists, so that "Delete List" is enabled and in the chain too.
    QVERIFY(m_game->wordLists().addList(QStringLiteral("Week 12"), QStringLiteral("en-GB")));
    // QPointer, so the delete at the end also copes with a window that deleted itself.
    QPointer<WordListWindow> window = new WordListWindow(*m_game);
    QVERIFY(showActive(window));

    QList<QWidget *> onScreen;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
            onScreen.append(child);
    }
    // With three lists "Delete List" is enabled, so at least 13 controls can take Tab focus.
    QVERIFY(onScreen.size() >= 13);
    // Maps each widget's top-left corner into window coordinates, so widgets inside different
    // containers can be compared.
    const auto place = [&window](const QWidget *w) { return w->mapTo(window, QPoint()); };
    // Top to bottom, and left to right along a row.
    std::stable_sort(onScreen.begin(), onScreen.end(), [&place](QWidget *a, QWidget *b) {
        const QPoint pa = place(a);
        const QPoint pb = place(b);
        // Compares rows first, then columns: (10,40) comes before (200,40), which comes before
        // (10,80); stable_sort keeps the findChildren order for equal points.
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });

    // The walk starts at whatever holds focus when the window opens, so the comparison below also
    // requires that widget to be first on screen.
    QList<QWidget *> walked{QApplication::focusWidget()};
    QVERIFY(walked.first());
    // Bounded at twice the count, so a chain that never returns to its start still ends; walked
    // then holds each widget reached, once and in order.
    for (int i = 0; i < 2 * onScreen.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == walked.first())
            break;
        walked.append(QApplication::focusWidget());
    }
    // Names rather than pointers, so a failure prints readable lists; the accessible name stands
    // in where there is no object name.
    const auto names = [](const QList<QWidget *> &widgets) {
        QStringList list;
        for (const QWidget *w : widgets)
            list.append(w->objectName().isEmpty() ? w->accessibleName() : w->objectName());
        return list;
    };
    QCOMPARE(names(walked), names(onScreen));

    // Shift+Tab walks the same chain backwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // The walk stopped with focus back on the first widget, so one Shift+Tab must reach the last
    // one on screen.
    QCOMPARE(QApplication::focusWidget(), onScreen.last());
    delete window.data();
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
