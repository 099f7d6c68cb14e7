// SPDX-License-Identifier: GPL-3.0-or-later
// The class window over a scripted source: it opens before any figure is there and fills in
// as answers come, shows only the answer to its latest question, tells the teacher of
// failures in a message, and hands the export and lists to the source. The queries
// themselves are tested against a real server in tests/school.
#include "ui/classwindow.h"

#include "app/app.h"
#include "core/game/game.h"
#include "core/words/wordlists.h"
#include "fakeclasssource.h"
#include "fakes.h"
#include "ui/menus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A Wednesday.
const QDate Today(2026, 12, 16);

// The chooser keeps this order. 3C, with id 7, comes first, so opening the window asks for class
// 7's figures; 4B has id 4.
const QVector<ClassQueries::SchoolClass> TwoClasses{{7, QStringLiteral("3C")},
                                                    {4, QStringLiteral("4B")}};

// Ann has 4 words, 3 of them right, so 75%, and last played today at 10:30. That time is given in
// UTC, and the window shows it as "Today 10:30". Cid has 0 words and a null time, so he shows "-"
// and "Never". One missed word, missed 3 times, comes with two wrong spellings.
ClassQueries::ClassFigures figuresOf4B()
{
    ClassQueries::ClassFigures figures;
    figures.classId = 4;
    figures.learners = {{QStringLiteral("ann"), QStringLiteral("Ann Able"), 4, 3,
                         QDateTime(Today, QTime(10, 30)).toUTC()},
                        {QStringLiteral("cid"), QStringLiteral("Cid Cole"), 0, 0, QDateTime()}};
    figures.missed = {
        {QStringLiteral("friend"), 3, {QStringLiteral("frend"), QStringLiteral("freind")}}};
    return figures;
}

// A row with no item in the column gives an empty string, so a missing cell shows up in a
// comparison instead of being dereferenced.
QStringList column(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

} // namespace

// Each test answers the window by emitting FakeClassSource's signals with the request handle the
// fake recorded. This lets it choose which answer comes, in what order, and whether it fails.
class tst_ClassWindow final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtOnce_fillsWhenAnswered();
    void anotherClass_oldAnswerIgnored();
    void failure_toldInMessage_data();
    void failure_toldInMessage();
    void noClasses_nothingToDo();
    void exportAnswers_data();
    void exportAnswers();
    void handOut_data();
    void handOut();
    void handOut_noLists_saysSo();
    void lastPlayedText_data();
    void lastPlayedText();
    void accuracyText_data();
    void accuracyText();
    void keyboard_reachesEveryControl();
    void classCommand_onlyForTeachers_data();
    void classCommand_onlyForTeachers();

private:
    // Shows the window and answers its first questions with two classes and 3C's figures.
    void openWithClasses();

    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<FakeClassSource> m_source;
    QList<HandOutDialog::WordListChoice> m_lists;
    // A QPointer turns null if the window is destroyed elsewhere, so cleanup's delete does nothing
    // in that case.
    QPointer<ClassWindow> m_window;
};

void tst_ClassWindow::init()
{
    // QtTest runs init before each test function, so every test gets new fakes and a new source
    // with no recorded requests.
    m_fakes = std::make_unique<Fakes>();
    m_source = std::make_unique<FakeClassSource>();
    // handOut chooses index 1, so the second entry's name, path and language are the ones expected
    // in the request.
    m_lists = {{QStringLiteral("My words"), QStringLiteral("/lists/vorblydictionary.txt"),
                QStringLiteral("en-US")},
               {QStringLiteral("Week 51"), QStringLiteral("/lists/vorblylist-2.txt"),
                QStringLiteral("en-GB")}};
    // The list provider captures this and returns m_lists each time it is called, which is how
    // handOut_noLists_saysSo can empty the lists after construction. The date provider is fixed to
    // Today, so the "Today"/"Yesterday" texts and the export file name do not depend on the clock.
    m_window = new ClassWindow(
        *m_source, [this] { return m_lists; }, [] { return Today; });
}

void tst_ClassWindow::cleanup()
{
    // The window is deleted before the source it was built on.
    delete m_window;
    m_source.reset();
    m_fakes.reset();
}

void tst_ClassWindow::openWithClasses()
{
    m_window->show();
    // Showing the window must send exactly one classes request; an empty error string marks the
    // answer as a success.
    QCOMPARE(m_source->classRequests.size(), 1);
    emit m_source->classesRead(m_source->classRequests.at(0), TwoClasses, QString());
}

void tst_ClassWindow::opensAtOnce_fillsWhenAnswered()
{
    m_window->show();
    QCOMPARE(m_source->classRequests.size(), 1);
    // The window is open and says what it is waiting for before any answer, with an empty table
    // and export disabled.
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("Reading your classes..."));
    QCOMPARE(m_window->learnersTable()->rowCount(), 0);
    QVERIFY(!m_window->exportButton()->isEnabled());

    // Answering selects the first class and asks for its figures, dated with the window's Today.
    emit m_source->classesRead(m_source->classRequests.at(0), TwoClasses, QString());
    QCOMPARE(m_window->classChooser()->count(), 2);
    QCOMPARE(m_window->classChooser()->currentText(), QStringLiteral("3C"));
    QCOMPARE(m_source->figureRequests.size(), 1);
    QCOMPARE(m_source->figureRequests.at(0).classId, 7);
    QCOMPARE(m_source->figureRequests.at(0).today, Today);
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("Reading the class..."));

    // Choosing 4B sends a second figures request. Only that one is answered; the first, for 3C, is
    // left unanswered.
    m_window->classChooser()->setCurrentIndex(1);
    QCOMPARE(m_source->figureRequests.size(), 2);
    QCOMPARE(m_source->figureRequests.at(1).classId, 4);
    emit m_source->figuresRead(m_source->figureRequests.at(1).request, figuresOf4B());
    QCOMPARE(column(m_window->learnersTable(), 0), (QStringList{"Ann Able", "Cid Cole"}));
    QCOMPARE(column(m_window->learnersTable(), 1), (QStringList{"4", "0"}));
    QCOMPARE(column(m_window->learnersTable(), 2), (QStringList{"75%", "-"}));
    QCOMPARE(column(m_window->learnersTable(), 3), (QStringList{"Today 10:30", "Never"}));
    QCOMPARE(column(m_window->missedTable(), 0), QStringList{"friend"});
    QCOMPARE(column(m_window->missedTable(), 1), QStringList{"3"});
    // Wrong spellings are joined with ", ".
    QCOMPARE(column(m_window->missedTable(), 2), QStringList{"frend, freind"});
    // Once figures are shown the status label is hidden, and both actions become available.
    QVERIFY(m_window->statusLabel()->isHidden());
    QVERIFY(m_window->exportButton()->isEnabled());
    QVERIFY(m_window->handOutButton()->isEnabled());
    QVERIFY(m_fakes->messages.shown.isEmpty());

    // F5 asks again, for the class chosen.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // F5 reloads the classes. After the answer, the chooser stays on 4B instead of returning to
    // the first class, and the new figures request is for class 4.
    QTest::keyClick(m_window, Qt::Key_F5);
    QCOMPARE(m_source->classRequests.size(), 2);
    emit m_source->classesRead(m_source->classRequests.at(1), TwoClasses, QString());
    QCOMPARE(m_window->classChooser()->currentText(), QStringLiteral("4B"));
    QCOMPARE(m_source->figureRequests.size(), 3);
    QCOMPARE(m_source->figureRequests.at(2).classId, 4);
}

void tst_ClassWindow::anotherClass_oldAnswerIgnored()
{
    openWithClasses();
    m_window->classChooser()->setCurrentIndex(1);
    // 3C's answer comes after 4B was chosen: it would show 4B under 3C's figures.
    ClassQueries::ClassFigures of3C = figuresOf4B();
    // The late answer to request 0 holds class 7 and one learner. The window must drop it, leaving
    // the table empty, and then take 4B's answer with its two rows.
    of3C.classId = 7;
    of3C.learners.resize(1);
    emit m_source->figuresRead(m_source->figureRequests.at(0).request, of3C);
    QCOMPARE(m_window->learnersTable()->rowCount(), 0);
    emit m_source->figuresRead(m_source->figureRequests.at(1).request, figuresOf4B());
    QCOMPARE(m_window->learnersTable()->rowCount(), 2);
}

void tst_ClassWindow::failure_toldInMessage_data()
{
    QTest::addColumn<bool>("classesFail");
    QTest::newRow("classes") << true;
    QTest::newRow("figures") << false;
}

void tst_ClassWindow::failure_toldInMessage()
{
    QFETCH(bool, classesFail);
    // The same error text is expected word for word in the message and in the status label.
    const QString error = QStringLiteral("The school's server cannot be reached.  refused");
    m_window->show();
    if (classesFail) {
        emit m_source->classesRead(m_source->classRequests.at(0), {}, error);
    } else {
        emit m_source->classesRead(m_source->classRequests.at(0), TwoClasses, QString());
        // A failed figures answer carries only the class id and the error.
        ClassQueries::ClassFigures failed;
        failed.classId = 7;
        failed.error = error;
        emit m_source->figuresRead(m_source->figureRequests.at(0).request, failed);
    }
    QCOMPARE(m_fakes->messages.shown, QStringList{error});
    QCOMPARE(m_window->statusLabel()->text(), error);
    // A failure leaves the window open.
    QVERIFY(m_window->isVisible());
}

void tst_ClassWindow::noClasses_nothingToDo()
{
    m_window->show();
    emit m_source->classesRead(m_source->classRequests.at(0), {}, QString());
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("You have no classes."));
    QVERIFY(m_source->figureRequests.isEmpty());
    QVERIFY(!m_window->exportButton()->isEnabled());
    QVERIFY(!m_window->handOutButton()->isEnabled());
}

void tst_ClassWindow::exportAnswers_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QStringList>("messages");
    // A chosen name without ".csv" gets the suffix. An empty choice means the file dialog was
    // cancelled.
    QTest::newRow("written, suffix added") << "/out/4B" << true << "/out/4B.csv" << QStringList();
    QTest::newRow("failed") << "/out/4B.csv" << false << "/out/4B.csv"
                            << QStringList{"The class could not be exported to /out/4B.csv.  "
                                           "The disk is full."};
    QTest::newRow("cancelled") << "" << false << "" << QStringList();
}

void tst_ClassWindow::exportAnswers()
{
    QFETCH(QString, chosen);
    QFETCH(bool, ok);
    QFETCH(QString, requested);
    QFETCH(QStringList, messages);
    openWithClasses();
    m_fakes->files.answers.enqueue(chosen);
    QTest::mouseClick(m_window->exportButton(), Qt::LeftButton);
    // The file dialog is offered a name built from the shown class and Today as year-month-day.
    QVERIFY(m_fakes->files.folders.constLast().endsWith(
        QLatin1String("/vorbly-class-3C-2026-12-16.csv")));
    // After a cancel, no export is requested and the button stays usable.
    if (requested.isEmpty()) {
        QVERIFY(m_source->exports.isEmpty());
        QVERIFY(m_window->exportButton()->isEnabled());
        return;
    }
    QCOMPARE(m_source->exports.size(), 1);
    // The export is for class 7, the class shown after openWithClasses.
    QCOMPARE(m_source->exports.at(0).first, 7);
    QCOMPARE(m_source->exports.at(0).second, requested);
    // One export at a time.
    QVERIFY(!m_window->exportButton()->isEnabled());
    // last() gives the handle of the latest request. On failure, the source's error text follows
    // the window's sentence after two spaces.
    emit m_source->exportDone(m_source->last(), ok, ok ? QString() : "The disk is full.");
    QVERIFY(m_window->exportButton()->isEnabled());
    QCOMPARE(m_fakes->messages.shown, messages);
}

void tst_ClassWindow::handOut_data()
{
    QTest::addColumn<bool>("withDue");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("handed out, with a due date")
        << true << true << "\"Week 51\" was handed out to 4B.";
    QTest::newRow("refused, no due date")
        << false << false << "The list could not be handed out.  permission denied";
}

void tst_ClassWindow::handOut()
{
    QFETCH(bool, withDue);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    openWithClasses();
    QTest::mouseClick(m_window->handOutButton(), Qt::LeftButton);
    HandOutDialog *dialog = m_window->handOutDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->isVisible());
    // The class shown in the window comes first.
    QCOMPARE(dialog->classChooser()->currentText(), QStringLiteral("3C"));
    QVERIFY(!dialog->dueDate()->isEnabled());
    // The dialog chooses the second list and 4B, so the request must carry class id 4 and that
    // list's name, path and language.
    dialog->listChooser()->setCurrentIndex(1);
    dialog->classChooser()->setCurrentIndex(1);
    if (withDue) {
        dialog->dueCheck()->setChecked(true);
        QVERIFY(dialog->dueDate()->isEnabled());
        dialog->dueDate()->setDate(QDate(2026, 12, 18));
    }
    QTest::mouseClick(dialog->handOutButton(), Qt::LeftButton);
    QCOMPARE(m_source->handOuts.size(), 1);
    const ClassSource::HandOut &list = m_source->handOuts.at(0);
    QCOMPARE(list.classId, 4);
    QCOMPARE(list.name, QStringLiteral("Week 51"));
    QCOMPARE(list.path, QStringLiteral("/lists/vorblylist-2.txt"));
    QCOMPARE(list.language, QStringLiteral("en-GB"));
    // With the due check unticked, the request's due date is a null QDate.
    QCOMPARE(list.due, withDue ? QDate(2026, 12, 18) : QDate());
    // While the request is pending, the button is disabled and no message has been shown.
    QVERIFY(!m_window->handOutButton()->isEnabled());
    QVERIFY(m_fakes->messages.shown.isEmpty());

    emit m_source->handOutDone(m_source->last(), ok, ok ? QString() : "permission denied");
    // Success quotes the list name and the class. Refusal appends the source's error after two
    // spaces, and the button is enabled again either way.
    QCOMPARE(m_fakes->messages.shown, QStringList{message});
    QVERIFY(m_window->handOutButton()->isEnabled());
}

void tst_ClassWindow::handOut_noLists_saysSo()
{
    m_lists.clear();
    openWithClasses();
    QTest::mouseClick(m_window->handOutButton(), Qt::LeftButton);
    // With no lists, no dialog opens; the teacher gets a message instead.
    QVERIFY(!m_window->handOutDialog());
    QCOMPARE(m_fakes->messages.shown, QStringList{"You have no word lists to hand out."});
}

void tst_ClassWindow::lastPlayedText_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    QTest::newRow("never") << QDateTime() << "Never";
    // Times are built in local time and sent as UTC, and the text compares the local date with
    // Today. So 23:59 on the day before gives "Yesterday", and older dates show as year-month-day
    // with the time.
    QTest::newRow("today") << QDateTime(Today, QTime(8, 5)).toUTC() << "Today 08:05";
    QTest::newRow("yesterday") << QDateTime(Today.addDays(-1), QTime(23, 59)).toUTC()
                               << "Yesterday 23:59";
    QTest::newRow("earlier") << QDateTime(QDate(2026, 12, 1), QTime(14, 5)).toUTC()
                             << "2026-12-01 14:05";
}

void tst_ClassWindow::lastPlayedText()
{
    QFETCH(QDateTime, when);
    QTEST(ClassWindow::lastPlayedText(when, Today), "text");
}

void tst_ClassWindow::accuracyText_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << 0 << "-";
    QTest::newRow("all") << 5 << 5 << "100%";
    // 2 right of 3 is 66.7%, which rounds to 67%. With 0 words the text is "-" and no percentage
    // is computed.
    QTest::newRow("rounded") << 3 << 2 << "67%";
}

void tst_ClassWindow::accuracyText()
{
    QFETCH(int, words);
    QFETCH(int, right);
    QTEST(ClassWindow::accuracyText(words, right), "text");
}

void tst_ClassWindow::keyboard_reachesEveryControl()
{
    openWithClasses();
    emit m_source->figuresRead(m_source->figureRequests.at(0).request, figuresOf4B());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_window->classChooser()->setFocus();
    QList<QWidget *> reached;
    // The focus widget is recorded before each of six Tab presses. The sixth entry must be the
    // chooser again, which shows the tab order wraps after the export button.
    for (int i = 0; i < 6; ++i) {
        reached.append(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QList<QWidget *> expected{m_window->classChooser(), m_window->learnersTable(),
                                    m_window->missedTable(),  m_window->handOutButton(),
                                    m_window->exportButton(), m_window->classChooser()};
    QCOMPARE(reached, expected);
    for (QWidget *control : {static_cast<QWidget *>(m_window->classChooser()),
                             static_cast<QWidget *>(m_window->learnersTable()),
                             static_cast<QWidget *>(m_window->missedTable())})
        QVERIFY(!control->accessibleName().isEmpty());
    // Alt+C, the label's mnemonic, goes back to the class chooser.
    QTest::keyClick(m_window->exportButton(), Qt::Key_C, Qt::AltModifier);
    // Alt+C, pressed while the export button has focus, must move focus to the chooser.
    QCOMPARE(QApplication::focusWidget(), m_window->classChooser());
}

void tst_ClassWindow::classCommand_onlyForTeachers_data()
{
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<bool>("awayFirst"); // the server could not say at first
    QTest::newRow("teacher") << true << false;
    QTest::newRow("learner") << false << false;
    QTest::newRow("teacher, server away at first") << true << true;
}

void tst_ClassWindow::classCommand_onlyForTeachers()
{
    QFETCH(bool, teacher);
    QFETCH(bool, awayFirst);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A full App runs over an empty temporary folder, so the word lists it offers later are the
    // ones it makes for itself.
    App app(std::make_unique<ScriptedRandom>(), folder.path());
    app.start();
    QAction *item = app.mainWindow()->menus()->action(Command::Class);
    QVERIFY(item);
    // The Class command stays hidden until a source has said the user is a teacher.
    QVERIFY(!item->isVisible());

    auto source = std::make_unique<FakeClassSource>();
    FakeClassSource *fake = source.get();
    app.setClassSource(std::move(source));
    // Setting a source must ask for the role exactly once.
    QCOMPARE(fake->roles, 1);
    QVERIFY(!item->isVisible());
    if (awayFirst) {
        emit fake->roleRead(fake->last(), false, QStringLiteral("no route to host"));
        QVERIFY(!item->isVisible());
        // A failed role answer keeps the command hidden, and the app asks again on its own. The
        // test waits up to four retry periods for the second request.
        QTRY_COMPARE_WITH_TIMEOUT(fake->roles, 2, 4 * App::RoleRetryMs);
    }
    emit fake->roleRead(fake->last(), teacher, QString());
    QCOMPARE(item->isVisible(), teacher);
    // The command is visible and enabled only for a teacher.
    QCOMPARE(item->isEnabled(), teacher);

    item->trigger();
    // Triggering the command must open a class window for a teacher only.
    QCOMPARE(app.classWindow() != nullptr, teacher);
    if (teacher) {
        // The class window offers the teacher's own word lists.
        QCOMPARE(fake->classRequests.size(), 1);
        emit fake->classesRead(fake->classRequests.at(0), TwoClasses, QString());
        QTest::mouseClick(app.classWindow()->handOutButton(), Qt::LeftButton);
        QVERIFY(app.classWindow()->handOutDialog());
        QComboBox *lists = app.classWindow()->handOutDialog()->listChooser();
        // The dialog offers exactly the app's word lists, in the same order. Handing out without
        // changing the choice must send the dictionary's path.
        QCOMPARE(lists->count(), int(app.game().wordLists().lists().size()));
        QCOMPARE(lists->itemText(0), app.game().wordLists().lists().at(0).name);
        QTest::mouseClick(app.classWindow()->handOutDialog()->handOutButton(), Qt::LeftButton);
        QCOMPARE(fake->handOuts.size(), 1);
        QCOMPARE(fake->handOuts.at(0).path, app.game().wordLists().dictionaryPath());
    }
    // The app is told to quit before the temporary folder is removed at the end of the test.
    app.quit();
}

QTEST_MAIN(tst_ClassWindow)
#include "tst_classwindow.moc"
