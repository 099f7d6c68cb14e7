// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window over a record filled with answers on fixed dates: the figures for
// today and the week, the chart's days, the missed words with what was typed, each learner
// apart, and the export. The record's own queries are tested in tests/unit.
#include "ui/progresswindow.h"

#include "core/progress/progressrecord.h"
#include "fakes.h"
#include "testfiles.h"
#include "ui/accuracychart.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// A Thursday: the week so far is Monday 13 to Thursday 16.
const QDate Today(2024, 5, 16);

// Builds one answer at 10:minute on the given day, so the minute only orders answers within a day
// and must stay 0–59 or QTime is invalid. A rightOnTry of 1 is what the figures below count as
// right at the first try; wrongAttempts are the typings the missed-word table lists.
AnswerRecord answer(QDate day, int minute, const char *word, int rightOnTry,
                    const QStringList &wrong = {})
{
    AnswerRecord a;
    a.when = QDateTime(day, QTime(10, minute));
    a.word = QString::fromLatin1(word);
    a.rightOnTry = rightOnTry;
    a.wrongAttempts = wrong;
    return a;
}

// Shows the window, or refreshes a shown one, and waits for the worker's figures.
bool showFigures(ProgressWindow *window)
{
    // The spy is made before show() or refresh(), so a figuresShown sent quickly by the worker is
    // still caught; wait() gives false if none comes within its default timeout.
    QSignalSpy shown(window, &ProgressWindow::figuresShown);
    // A hidden window reads the record when shown; one already visible is read again through
    // refresh().
    if (window->isVisible())
        window->refresh();
    else
        window->show();
    return shown.wait();
}

// Gives one column's texts top to bottom, with an empty string for a cell that has no item, so the
// list always has rowCount entries and a missing cell fails the comparison instead of crashing.
QStringList column(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

} // namespace

// Every test starts from a new folder and record filled by init(): Ann and Ben have answers there,
// while Cid has none unless the test adds them.
class tst_ProgressWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void summaryText_data();
    void summaryText();
    void showsOnlyThatLearnersAnswers_data();
    void showsOnlyThatLearnersAnswers();
    void chartHasTheLast28Days();
    void showsDueWordsAndErrorKinds();
    void readsTheRecordWhenShownAndOnRefresh();
    void exportAnswers_data();
    void exportAnswers();

private:
    // The clock is fixed to Today, so the today and week figures and the chart's days do not
    // depend on when the test runs. Windows are local to each test, so they are gone before
    // cleanup() drops the record.
    std::unique_ptr<ProgressWindow> window(qint64 learner, const QString &name)
    {
        return std::make_unique<ProgressWindow>(*m_record, learner, name, [] { return Today; });
    }

    // Holds progress.sqlite; made again for each test, so no answers carry over.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<ProgressRecord> m_record;
    // Learner ids from addLearner; 0 stands for a failed add, which init() refuses.
    qint64 m_ann = 0;
    qint64 m_ben = 0;
    qint64 m_cid = 0;
};

// Test mode moves QStandardPaths' writable locations away from the user's own, so the export's
// suggested folder is not the real one.
void tst_ProgressWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ProgressWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
    m_record = std::make_unique<ProgressRecord>(m_dir->filePath(QStringLiteral("progress.sqlite")));
    m_ann = m_record->addLearner(QStringLiteral("Ann")).value_or(0);
    m_ben = m_record->addLearner(QStringLiteral("Ben")).value_or(0);
    m_cid = m_record->addLearner(QStringLiteral("Cid")).value_or(0);
    QVERIFY(m_ann && m_ben && m_cid);

    // Worked week for Ann: Monday is Today-3, so the week holds ship, house, cat, cat, dog, house
    // and tree, 7 words of which ship, both cats and tree were right at the first try, 4/7 = 57%.
    const QVector<AnswerRecord> ann = {
        // 29 days ago: before the chart, but still a missed word.
        answer(Today.addDays(-28), 0, "bird", 0, {QStringLiteral("brd")}),
        answer(Today.addDays(-27), 0, "fish", 1),
        // Sunday: last week.
        answer(Today.addDays(-4), 0, "dog", 3, {QStringLiteral("dgo"), QStringLiteral("doog")}),
        answer(Today.addDays(-4), 1, "ship", 1),
        answer(Today.addDays(-3), 0, "ship", 1),
        answer(Today.addDays(-2), 0, "house", 2, {QStringLiteral("huose")}),
        answer(Today.addDays(-2), 1, "cat", 1),
        answer(Today, 0, "cat", 1),
        answer(Today, 1, "dog", 2, {QStringLiteral("dgo")}),
        answer(Today, 2, "house", 0,
               {QStringLiteral("hous"), QStringLiteral("howse"), QStringLiteral("hause")}),
        answer(Today, 3, "tree", 1),
    };
    for (const AnswerRecord &a : ann)
        QVERIFY(m_record->recordAnswer(m_ann, a));
    // Ben misses moon today and gets star right yesterday, so his today and week figures differ
    // (0% of 1, 50% of 2).
    QVERIFY(m_record->recordAnswer(m_ben, answer(Today, 4, "moon", 0, {QStringLiteral("mon")})));
    QVERIFY(m_record->recordAnswer(m_ben, answer(Today.addDays(-1), 0, "star", 1)));
}

// The record is dropped before the folder its database file lives in is removed.
void tst_ProgressWindow::cleanup()
{
    m_record.reset();
    m_fakes.reset();
    m_dir.reset();
}

// For Cid, elk (missed today) and bee (missed yesterday) are due today, and owl joins them by
// Friday, giving 2 today and 3 this week. Each wrong attempt is counted under its kind: "el" and
// "be" are both letters left out, hence 2.
void tst_ProgressWindow::showsDueWordsAndErrorKinds()
{
    // Cid: owl missed on Tuesday and right on Wednesday (due on Friday), elk missed today,
    // bee missed yesterday with a typing that sounds like it.
    AnswerRecord owl = answer(Today.addDays(-2), 0, "owl", 2, {QStringLiteral("oul")});
    owl.wrongKinds = {QStringLiteral("wrong")};
    AnswerRecord elk = answer(Today, 0, "elk", 0, {QStringLiteral("ekl"), QStringLiteral("el")});
    elk.wrongKinds = {QStringLiteral("swapped"), QStringLiteral("left-out")};
    elk.wrongSoundsAlike = {false, false};
    AnswerRecord bee = answer(Today.addDays(-1), 5, "bee", 2, {QStringLiteral("be")});
    bee.wrongKinds = {QStringLiteral("left-out")};
    bee.wrongSoundsAlike = {true};
    for (const AnswerRecord &a : {owl, answer(Today.addDays(-1), 0, "owl", 1), elk, bee})
        QVERIFY(m_record->recordAnswer(m_cid, a));

    const auto cid = window(m_cid, QStringLiteral("Cid"));
    QVERIFY(showFigures(cid.get()));
    QCOMPARE(cid->dueLabel()->text(), QStringLiteral("2 today, 3 this week"));
    // A screen reader gets the same text as the label shows.
    QCOMPARE(cid->dueLabel()->accessibleDescription(), cid->dueLabel()->text());
    QCOMPARE(cid->errorKindsLabel()->text(),
             QStringLiteral("A letter left out: 2 (elk, typed \"el\")\n"
                            "Two letters swapped: 1 (elk, typed \"ekl\")\n"
                            "A wrong letter: 1 (owl, typed \"oul\")\n"
                            "Misses that sounded like the word: 1"));

    // Ann's misses are due (each last answered wrong), her attempts of no known kind.
    const auto ann = window(m_ann, QStringLiteral("Ann"));
    QVERIFY(showFigures(ann.get()));
    QCOMPARE(ann->dueLabel()->text(), QStringLiteral("3 today, 3 this week"));
    QCOMPARE(ann->errorKindsLabel()->text(),
             QStringLiteral("None recorded yet\nMisses that sounded like the word: 0"));
}

// Percentages are rounded to the nearest whole: 2 of 3 is 66.7%, shown as 67%; 617 of 1234 is
// exactly 50%, and the word count is shown with a group separator.
void tst_ProgressWindow::summaryText_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << 0 << QStringLiteral("No words yet");
    QTest::newRow("one") << 1 << 1 << QStringLiteral("1 word, 100% right at the first try");
    QTest::newRow("rounded up") << 3 << 2 << QStringLiteral("3 words, 67% right at the first try");
    QTest::newRow("none right") << 2 << 0 << QStringLiteral("2 words, 0% right at the first try");
    QTest::newRow("thousands") << 1234 << 617
                               << QStringLiteral("1,234 words, 50% right at the first try");
}

// summaryText is static, so it is tested without a window or a record.
void tst_ProgressWindow::summaryText()
{
    QFETCH(int, words);
    QFETCH(int, right);
    QFETCH(QString, text);
    QCOMPARE(ProgressWindow::summaryText(words, right), text);
}

// Ann's missed words come from init(): house was missed at Today-2 and today, dog at Today-4 and
// today, bird once. Each typing is listed once and in alphabetical order, so dog's "dgo", typed
// twice, appears only once in "dgo, doog".
void tst_ProgressWindow::showsOnlyThatLearnersAnswers_data()
{
    QTest::addColumn<QString>("learner");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("week");
    QTest::addColumn<QStringList>("missed");
    QTest::addColumn<QStringList>("misses");
    QTest::addColumn<QStringList>("typed");

    // house and dog were both missed twice; house most recently.
    QTest::newRow("Ann") << QStringLiteral("Ann")
                         << QStringLiteral("4 words, 50% right at the first try")
                         << QStringLiteral("7 words, 57% right at the first try")
                         << QStringList{QStringLiteral("house"), QStringLiteral("dog"),
                                        QStringLiteral("bird")}
                         << QStringList{QStringLiteral("2"), QStringLiteral("2"),
                                        QStringLiteral("1")}
                         << QStringList{QStringLiteral("hause, howse, hous, huose"),
                                        QStringLiteral("dgo, doog"), QStringLiteral("brd")};
    QTest::newRow("Ben") << QStringLiteral("Ben")
                         << QStringLiteral("1 word, 0% right at the first try")
                         << QStringLiteral("2 words, 50% right at the first try")
                         << QStringList{QStringLiteral("moon")} << QStringList{QStringLiteral("1")}
                         << QStringList{QStringLiteral("mon")};
    // Cid has no answers in init(), so both figures read "No words yet" and the table is empty.
    QTest::newRow("Cid, nothing asked")
        << QStringLiteral("Cid") << QStringLiteral("No words yet") << QStringLiteral("No words yet")
        << QStringList() << QStringList() << QStringList();
}

void tst_ProgressWindow::showsOnlyThatLearnersAnswers()
{
    QFETCH(QString, learner);
    QFETCH(QString, today);
    QFETCH(QString, week);
    QFETCH(QStringList, missed);
    QFETCH(QStringList, misses);
    QFETCH(QStringList, typed);

    // Any learner name other than Ann or Ben falls through to Cid.
    const qint64 id = learner == QLatin1String("Ann")   ? m_ann
                      : learner == QLatin1String("Ben") ? m_ben
                                                        : m_cid;
    auto w = window(id, learner);
    QVERIFY(showFigures(w.get()));
    QVERIFY(w->headingLabel()->text().contains(learner));
    QCOMPARE(w->todayLabel()->text(), today);
    QCOMPARE(w->weekLabel()->text(), week);
    // A screen reader reads the figures under the label's name.
    QCOMPARE(w->todayLabel()->accessibleName(), QStringLiteral("Today"));
    QCOMPARE(w->todayLabel()->accessibleDescription(), today);
    QCOMPARE(w->weekLabel()->accessibleName(), QStringLiteral("This week"));
    QCOMPARE(w->weekLabel()->accessibleDescription(), week);

    const QTableWidget *table = w->missedTable();
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Word"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Misses"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Typed"));
    QCOMPARE(column(table, 0), missed);
    QCOMPARE(column(table, 1), misses);
    QCOMPARE(column(table, 2), typed);
    // Only the word column is checked for being read-only.
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY(!(table->item(row, 0)->flags() & Qt::ItemIsEditable));
}

void tst_ProgressWindow::chartHasTheLast28Days()
{
    auto w = window(m_ann, QStringLiteral("Ann"));
    QVERIFY(showFigures(w.get()));
    AccuracyChart *chart = w->chart();
    QCOMPARE(chart->firstDate(), Today.addDays(-27));
    QCOMPARE(chart->lastDate(), Today);

    // Slot i is the day firstDate + i, and its value is the share right at the first try. Today-4
    // lands in slot 27 - 4 = 23. Fish at Today-27 is slot 0, and bird at Today-28 falls before it.
    // Slot 24 has only ship, right first. Slot 25 has house at try 2 and cat, so 0.5. Slot 26 has
    // no answers. Slot 27, today, has 2 right of cat, dog, house and tree.
    QVector<std::optional<double>> expected(ProgressWindow::ChartDays);
    expected[0] = 1.0;  // fish
    expected[23] = 0.5; // Sunday: dog at the third try, ship
    expected[24] = 1.0;
    expected[25] = 0.5;
    expected[27] = 0.5;
    const QVector<std::optional<double>> values = chart->values();
    QCOMPARE(values.size(), expected.size());
    // Presence is compared first, so a day with no answers must stay empty rather than show 0.
    for (int i = 0; i < int(values.size()); ++i) {
        QVERIFY2(values[i].has_value() == expected[i].has_value(), qPrintable(QString::number(i)));
        if (expected[i])
            QCOMPARE(*values[i], *expected[i]);
    }
    // Painting every kind of slot must not trip over anything.
    QVERIFY(!chart->grab().isNull());
}

void tst_ProgressWindow::readsTheRecordWhenShownAndOnRefresh()
{
    auto w = window(m_ben, QStringLiteral("Ben"));
    // Nothing is read before the window is shown, so the label starts empty.
    QVERIFY(w->todayLabel()->text().isEmpty());
    QVERIFY(showFigures(w.get()));
    QCOMPARE(w->todayLabel()->text(), QStringLiteral("1 word, 0% right at the first try"));

    QVERIFY(m_record->recordAnswer(m_ben, answer(Today, 30, "moon", 2, {QStringLiteral("mooon")})));
    QVERIFY(m_record->recordAnswer(m_ben, answer(Today, 31, "sun", 1)));
    QVERIFY(showFigures(w.get()));
    // Today now has moon missed, moon at try 2 and sun at try 1: 1 of 3, 33%. Adding star from
    // yesterday gives 2 of 4 for the week.
    QCOMPARE(w->todayLabel()->text(), QStringLiteral("3 words, 33% right at the first try"));
    QCOMPARE(w->weekLabel()->text(), QStringLiteral("4 words, 50% right at the first try"));
    QCOMPARE(column(w->missedTable(), 1), QStringList{QStringLiteral("2")});
    QCOMPARE(column(w->missedTable(), 2), QStringList{QStringLiteral("mooon, mon")});
    QCOMPARE(w->chart()->values().last(), std::optional<double>(1.0 / 3));
}

void tst_ProgressWindow::exportAnswers_data()
{
    // An empty path makes the faked save dialog answer as if cancelled.
    QTest::addColumn<QString>("chosen"); // relative to the test's folder; empty: Cancel
    QTest::addColumn<bool>("written");

    QTest::newRow("written") << QStringLiteral("ann.csv") << true;
    QTest::newRow("typed without .csv") << QStringLiteral("ann") << true;
    QTest::newRow("cancelled") << QString() << false;
    // The chosen folder is a file: nothing can be written there.
    QTest::newRow("failed") << QStringLiteral("progress.sqlite/ann.csv") << false;
}

void tst_ProgressWindow::exportAnswers()
{
    QFETCH(QString, chosen);
    QFETCH(bool, written);

    const QString chosenPath = chosen.isEmpty() ? QString() : m_dir->filePath(chosen);
    // The dialog's answer is queued before the click, because the click is what asks for it.
    m_fakes->files.answers.enqueue(chosenPath);
    // The slash in the name becomes a hyphen in the suggested file name checked below, which also
    // takes Today as 2024-05-16.
    auto w = window(m_ann, QStringLiteral("Ann/Bo"));
    QVERIFY(showFigures(w.get()));
    QSignalSpy ended(w.get(), &ProgressWindow::exportEnded);
    w->exportButton()->click();
    // Only a chosen path starts the worker; the button stays disabled until exportEnded reports
    // whether the file was written.
    if (!chosenPath.isEmpty()) {
        // The window stays in use while the worker writes.
        QVERIFY(!w->exportButton()->isEnabled());
        QVERIFY(ended.wait());
        QCOMPARE(ended.at(0).at(0).toBool(), written);
    }
    QVERIFY(w->exportButton()->isEnabled());

    // A file in the documents folder is suggested, named after the learner and the day.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(m_fakes->files.folders,
             QStringList{QDir(documents).filePath(QStringLiteral("vorbly-Ann-Bo-2024-05-16.csv"))});
    // A written file gets ".csv" added when the chosen name lacks it, so "ann" becomes ann.csv. A
    // failed or cancelled one is looked for under the path as chosen.
    const QString path =
        chosenPath.isEmpty() || chosenPath.endsWith(QLatin1String(".csv")) || !written
            ? chosenPath
            : chosenPath + QStringLiteral(".csv");
    QCOMPARE(QFileInfo(path).isFile(), written);
    if (written) {
        // Only Ann's answers are exported: her house is in the file and Ben's moon is not.
        const QString csv = QString::fromUtf8(bytesOf(path));
        QVERIFY(
            csv.startsWith(QStringLiteral("time,day,word,list,level,wrong attempts,outcome,try")));
        QVERIFY(csv.contains(QStringLiteral("house")));
        QVERIFY(!csv.contains(QStringLiteral("moon")));
    }
    // A message appears only when writing to a chosen path fails; cancelling shows none. It names
    // the path with native separators, then two spaces, then further text.
    const bool failed = !written && !path.isEmpty();
    QCOMPARE(m_fakes->messages.shown.size(), failed ? 1 : 0);
    if (failed) {
        const QString prefix = QStringLiteral("Your progress could not be exported to %1.  ")
                                   .arg(QDir::toNativeSeparators(path));
        QVERIFY2(m_fakes->messages.shown.first().startsWith(prefix),
                 qPrintable(m_fakes->messages.shown.first()));
        QVERIFY(m_fakes->messages.shown.first().size() > prefix.size());
    }
}

QTEST_MAIN(tst_ProgressWindow)
#include "tst_progresswindow.moc"
