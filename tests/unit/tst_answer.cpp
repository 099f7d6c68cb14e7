// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/answer.h"

#include <QTest>

class tst_Answer : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void wrongTriesCycle();
};

// Each row gives decideAnswer the typed text, the word, the wrong tries so far and whether
// applause is on, then the expected reaction and returned count; a right answer leaves the count
// as it was, a wrong one adds one.
void tst_Answer::decision_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("wrongBefore");
    QTest::addColumn<bool>("applause");
    QTest::addColumn<int>("reaction");
    QTest::addColumn<int>("wrongAfter");

    QTest::newRow("right, applause") << "horse"
                                     << "horse" << 0 << true << int(Reaction::Applause) << 0;
    QTest::newRow("right, no applause") << "horse"
                                        << "horse" << 0 << false << int(Reaction::ShowCorrect) << 0;
    QTest::newRow("letter case is ignored")
        << "london"
        << "London" << 0 << true << int(Reaction::Applause) << 0;
    QTest::newRow("right on the second try keeps the count")
        << "horse"
        << "horse" << 1 << true << int(Reaction::Applause) << 1;
    // Only letter case is ignored: the space is not trimmed, so "horse " is a wrong try.
    QTest::newRow("trailing space is wrong")
        << "horse "
        << "horse" << 0 << true << int(Reaction::TryAgain) << 1;
    QTest::newRow("second wrong try") << "hors"
                                      << "horse" << 1 << true << int(Reaction::TryAgain) << 2;
    // With two wrong tries already, a third gives Reveal and a count of 0, not 3.
    QTest::newRow("third wrong try reveals") << "hors"
                                             << "horse" << 2 << true << int(Reaction::Reveal) << 0;
    // An empty answer matches an empty word, so it is right; with applause off that gives
    // ShowCorrect and the count stays 0.
    QTest::newRow("empty answer before any word is right")
        << ""
        << "" << 0 << false << int(Reaction::ShowCorrect) << 0;
    QTest::newRow("\"Correct\" left in the field is checked like any text")
        << "Correct"
        << "horse" << 0 << false << int(Reaction::TryAgain) << 1;
}

void tst_Answer::decision()
{
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QFETCH(int, wrongBefore);
    QFETCH(bool, applause);
    QFETCH(int, reaction);
    QFETCH(int, wrongAfter);

    const AnswerDecision decision = decideAnswer(typed, word, wrongBefore, applause);
    QCOMPARE(int(decision.reaction), reaction);
    QCOMPARE(decision.wrongAnswers, wrongAfter);
}

// Each call's returned count goes into the next, as a learner's repeated wrong answers would, so
// the counts run 1, 2, 0, 1, 2, 0, 1.
void tst_Answer::wrongTriesCycle()
{
    // Every third wrong try reveals the word; the count then starts again.
    qint32 wrong = 0;
    QList<Reaction> reactions;
    // Seven tries cover two full cycles and the start of a third, which shows the reset repeats.
    for (int i = 0; i < 7; ++i) {
        const AnswerDecision d =
            decideAnswer(QStringLiteral("x"), QStringLiteral("horse"), wrong, true);
        reactions.append(d.reaction);
        wrong = d.wrongAnswers;
    }
    const QList<Reaction> expected{Reaction::TryAgain, Reaction::TryAgain, Reaction::Reveal,
                                   Reaction::TryAgain, Reaction::TryAgain, Reaction::Reveal,
                                   Reaction::TryAgain};
    QCOMPARE(reactions, expected);
}

QTEST_GUILESS_MAIN(tst_Answer)
#include "tst_answer.moc"
