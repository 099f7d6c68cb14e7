// SPDX-License-Identifier: GPL-3.0-or-later
// The learners dialog over a real record: adding, renaming and deleting go to the record,
// a refused name is told with its reason and asked again, deleting asks first and never
// leaves no learner, and "Use" names the learner chosen.
#include "ui/learnersdialog.h"

#include "core/progress/progressrecord.h"
#include "fakes.h"

#include <QListWidget>
#include <QPushButton>
#include <QQueue>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Compared exactly with what the fake message boxes recorded, so the dialog's wording must match
// word for word.
const QString NoName = QStringLiteral("Please type a name.");
const QString NoLineBreaks =
    QStringLiteral("A name cannot hold line breaks or other control characters.");

// Quotes the name as typed, for example "ann" when the record holds "Ann".
QString taken(const QString &name)
{
    return QStringLiteral("There is already a learner called \"%1\".").arg(name);
}

} // namespace

class tst_LearnersDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and data row: a new record holding Ann and then Ben.
    void init();
    // The record goes first, then the fakes, then the directory its file lives in.
    void cleanup();

    void listsLearnersWithTheCurrentSelected();
    void addLearner_data();
    void addLearner();
    void renameLearner_data();
    void renameLearner();
    void deleteLearner_data();
    void deleteLearner();
    void useChoosesTheSelectedLearner();
    void closeChoosesNobody();

private:
    // The dialog with askName answering from `typed` (then Cancel), recording the texts it
    // offered.
    std::unique_ptr<LearnersDialog> dialog(qint64 current, const QStringList &typed = {})
    {
        // Each askName call records the text offered (its third argument) and answers with the
        // next typed name, or nullopt (Cancel) once the queue is empty. With typed {"ann",
        // "Anna"}: the first call offers "" and gets "ann", which is refused; the second offers
        // "ann" and gets "Anna", which is accepted, so no third call comes.
        auto d = std::make_unique<LearnersDialog>(*m_record, current);
        m_typed = QQueue<QString>();
        for (const QString &name : typed)
            m_typed.enqueue(name);
        m_offered.clear();
        d->askName = [this](const QString &, const QString &,
                            const QString &text) -> std::optional<QString> {
            m_offered.append(text);
            return m_typed.isEmpty() ? std::nullopt : std::optional<QString>(m_typed.dequeue());
        };
        return d;
    }
    // Read from the record, while listed reads the dialog's list widget; comparing both shows that
    // the two agree.
    QStringList names()
    {
        QStringList result;
        for (const ProgressRecord::Learner &learner : m_record->learners())
            result.append(learner.name);
        return result;
    }
    static QStringList listed(const LearnersDialog &d)
    {
        QStringList result;
        for (int row = 0; row < d.learnerList()->count(); ++row)
            result.append(d.learnerList()->item(row)->text());
        return result;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<ProgressRecord> m_record;
    // Ids from the record; 0 until init has added the learner.
    qint64 m_ann = 0;
    qint64 m_ben = 0;
    QQueue<QString> m_typed;
    QStringList m_offered;
};

void tst_LearnersDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
    m_record = std::make_unique<ProgressRecord>(m_dir->filePath(QStringLiteral("progress.sqlite")));
    m_ann = m_record->addLearner(QStringLiteral("Ann")).value_or(0);
    m_ben = m_record->addLearner(QStringLiteral("Ben")).value_or(0);
    QVERIFY(m_ann && m_ben);
}

void tst_LearnersDialog::cleanup()
{
    m_record.reset();
    m_fakes.reset();
    m_dir.reset();
}

void tst_LearnersDialog::listsLearnersWithTheCurrentSelected()
{
    // The name holds markup and an entity, and its row must show the same characters as typed,
    // unchanged.
    const QString markup = QStringLiteral("<b>Cid</b> &amp;");
    QVERIFY(m_record->addLearner(markup));
    auto d = dialog(m_ben);
    QCOMPARE(d->windowTitle(), QStringLiteral("Learners"));
    QVERIFY(d->isModal());
    QCOMPARE(listed(*d), (QStringList{QStringLiteral("Ann"), QStringLiteral("Ben"), markup}));
    // The learner passed as current is the one selected when the dialog opens.
    QCOMPARE(d->selectedLearner(), m_ben);
    QCOMPARE(d->learnerList()->currentItem()->text(), QStringLiteral("Ben"));
}

void tst_LearnersDialog::addLearner_data()
{
    QTest::addColumn<QStringList>("typed"); // then Cancel
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("learners");

    const QString ann = QStringLiteral("Ann"), ben = QStringLiteral("Ben");
    QTest::newRow("added") << QStringList{QStringLiteral("Dora")} << QStringList()
                           << QStringList{ann, ben, QStringLiteral("Dora")};
    QTest::newRow("cancelled") << QStringList() << QStringList() << QStringList{ann, ben};
    // A name of only spaces counts as no name.
    QTest::newRow("empty, then cancelled")
        << QStringList{QStringLiteral("  ")} << QStringList{NoName} << QStringList{ann, ben};
    QTest::newRow("line break") << QStringList{QStringLiteral("An\nna")}
                                << QStringList{NoLineBreaks} << QStringList{ann, ben};
    // "ann" is refused while "Ann" exists, so names differing only in case clash.
    QTest::newRow("taken, then another")
        << QStringList{QStringLiteral("ann"), QStringLiteral("Anna")}
        << QStringList{taken(QStringLiteral("ann"))}
        << QStringList{ann, ben, QStringLiteral("Anna")};
}

void tst_LearnersDialog::addLearner()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, learners);

    auto d = dialog(m_ann, typed);
    QSignalSpy chosen(d.get(), &LearnersDialog::learnerChosen);
    d->addButton()->click();

    QCOMPARE(m_fakes->messages.shown, messages);
    QCOMPARE(names(), learners);
    QCOMPARE(listed(*d), learners);
    // Asked first empty, then again with the refused name as typed.
    QStringList offered{QString()};
    for (int i = 0; i < messages.size(); ++i)
        offered.append(typed.at(i));
    QCOMPARE(m_offered, offered);
    // A new learner is selected, not made the current one.
    if (learners.size() > 2)
        QCOMPARE(d->learnerList()->currentItem()->text(), learners.last());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(d->currentLearner(), m_ann);
}

void tst_LearnersDialog::renameLearner_data()
{
    QTest::addColumn<QStringList>("typed"); // then Cancel
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("name"); // Ann's name afterwards

    QTest::newRow("renamed") << QStringList{QStringLiteral("Annie")} << QStringList()
                             << QStringLiteral("Annie");
    QTest::newRow("cancelled") << QStringList() << QStringList() << QStringLiteral("Ann");
    QTest::newRow("taken, then another")
        << QStringList{QStringLiteral("BEN"), QStringLiteral("Annie")}
        << QStringList{taken(QStringLiteral("BEN"))} << QStringLiteral("Annie");
    QTest::newRow("empty, then cancelled")
        << QStringList{QString()} << QStringList{NoName} << QStringLiteral("Ann");
}

void tst_LearnersDialog::renameLearner()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, messages);
    QFETCH(QString, name);

    auto d = dialog(m_ben, typed);
    QSignalSpy renamed(d.get(), &LearnersDialog::learnerRenamed);
    // Ben is current while Ann is selected; the rename applies to the selected learner.
    d->selectLearner(m_ann);
    d->renameButton()->click();

    QCOMPARE(m_fakes->messages.shown, messages);
    QCOMPARE(names(), (QStringList{name, QStringLiteral("Ben")}));
    QCOMPARE(listed(*d), (QStringList{name, QStringLiteral("Ben")}));
    // Renaming first offers the learner's present name.
    QCOMPARE(m_offered.value(0), QStringLiteral("Ann"));
    QCOMPARE(d->selectedLearner(), m_ann);
    // learnerRenamed fires only when the name changed, carrying the id and the new name.
    QCOMPARE(renamed.count(), name == QLatin1String("Ann") ? 0 : 1);
    if (!renamed.isEmpty())
        QCOMPARE(renamed.first(), (QVariantList{m_ann, name}));
}

void tst_LearnersDialog::deleteLearner_data()
{
    QTest::addColumn<bool>("onlyAnn"); // Ben deleted before the dialog opens
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("current"); // afterwards; Ann is current at first

    const QString ann = QStringLiteral("Ann"), ben = QStringLiteral("Ben");
    // In the last row no question is asked: the only learner cannot be deleted, and a message
    // naming them is shown instead.
    QTest::newRow("another, confirmed") << false << ben << true << true << QStringList{ann} << ann;
    QTest::newRow("another, not confirmed")
        << false << ben << false << true << QStringList{ann, ben} << ann;
    QTest::newRow("current, another left")
        << false << ann << true << true << QStringList{ben} << ben;
    QTest::newRow("current and the only one")
        << true << ann << true << false << QStringList{ann} << ann;
}

void tst_LearnersDialog::deleteLearner()
{
    QFETCH(bool, onlyAnn);
    QFETCH(QString, selected);
    QFETCH(bool, confirmed);
    QFETCH(bool, asked);
    QFETCH(QStringList, left);
    QFETCH(QString, current);

    // Each learner gets one answer, so that the check further down can see that deleting a learner
    // also removes their answers.
    AnswerRecord answer;
    answer.when = QDateTime(QDate(2024, 5, 16), QTime(10, 0));
    answer.word = QStringLiteral("cat");
    answer.rightOnTry = 1;
    QVERIFY(m_record->recordAnswer(m_ann, answer));
    QVERIFY(m_record->recordAnswer(m_ben, answer));
    if (onlyAnn)
        QVERIFY(m_record->deleteLearner(m_ben));
    const qint64 id = selected == QLatin1String("Ann") ? m_ann : m_ben;
    const qint64 currentId = current == QLatin1String("Ann") ? m_ann : m_ben;

    // The fake confirmation answers with this queued value.
    m_fakes->messages.confirmAnswers.enqueue(confirmed);
    auto d = dialog(m_ann);
    QSignalSpy chosen(d.get(), &LearnersDialog::learnerChosen);
    QSignalSpy deleted(d.get(), &LearnersDialog::learnerDeleted);
    d->selectLearner(id);
    d->deleteButton()->click();

    const QStringList confirmations{
        QStringLiteral("Delete %1 and everything recorded for them?").arg(selected)};
    QCOMPARE(m_fakes->messages.confirmations, asked ? confirmations : QStringList());
    QCOMPARE(m_fakes->messages.shown.size(), asked ? 0 : 1);
    if (!asked)
        QVERIFY(m_fakes->messages.shown.first().startsWith(selected + QLatin1Char(' ')));
    QCOMPARE(names(), left);
    QCOMPARE(listed(*d), left);
    const bool gone = !left.contains(selected);
    QCOMPARE(deleted.count(), gone ? 1 : 0);
    QCOMPARE(m_record->answers(id).size(), gone ? 0 : 1);
    // Deleting the current learner makes the remaining one current and emits learnerChosen with
    // its id; otherwise Ann stays current and nothing is emitted.
    QCOMPARE(d->currentLearner(), currentId);
    QCOMPARE(chosen.count(), currentId == m_ann ? 0 : 1);
    if (!chosen.isEmpty())
        QCOMPARE(chosen.first().first().toLongLong(), currentId);
    // Some learner is still selected after every row.
    QVERIFY(d->selectedLearner() != 0);
}

// "Use" makes the selected learner current, emits it once and accepts the dialog, which closes it.
void tst_LearnersDialog::useChoosesTheSelectedLearner()
{
    auto d = dialog(m_ben);
    QSignalSpy chosen(d.get(), &LearnersDialog::learnerChosen);
    d->show();
    d->selectLearner(m_ann);
    d->useButton()->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toLongLong(), m_ann);
    QCOMPARE(d->currentLearner(), m_ann);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(!d->isVisible());
}

// "Close" rejects the dialog and emits nothing, even with another learner selected.
void tst_LearnersDialog::closeChoosesNobody()
{
    auto d = dialog(m_ben);
    QSignalSpy chosen(d.get(), &LearnersDialog::learnerChosen);
    d->show();
    d->selectLearner(m_ann);
    d->closeButton()->click();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QVERIFY(!d->isVisible());
}

QTEST_MAIN(tst_LearnersDialog)
#include "tst_learnersdialog.moc"
