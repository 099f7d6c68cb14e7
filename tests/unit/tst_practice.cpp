// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/practice.h"

#include <QTest>

namespace {

// "D/H word T": an answer on day D of March 2024 at H o'clock, right at try T (0: revealed).
QVector<AnswerRecord> answersOf(const QStringList &lines)
{
    QVector<AnswerRecord> answers;
    for (const QString &line : lines) {
        const QStringList parts = line.split(u' ');
        const QStringList when = parts.at(0).split(u'/');
        AnswerRecord answer;
        // Minutes are always zero and the month and year are fixed, so only the day of March and
        // the hour vary between answers.
        answer.when = QDateTime(QDate(2024, 3, when.at(0).toInt()), QTime(when.at(1).toInt(), 0));
        answer.word = parts.at(1);
        answer.rightOnTry = parts.at(2).toInt();
        answers.append(answer);
    }
    return answers;
}

// "D/H" as answersOf() reads it.
QDateTime at(const QString &when)
{
    // Reads the same "D/H" form with the same fixed month and year, so "now" and the answers share
    // one calendar.
    const QStringList parts = when.split(u'/');
    return QDateTime(QDate(2024, 3, parts.at(0).toInt()), QTime(parts.at(1).toInt(), 0));
}

} // namespace

class tst_Practice : public QObject {
    Q_OBJECT

private slots:
    void wordsInPractice_data();
    void wordsInPractice();
    void dueCounts_data();
    void dueCounts();
};

void tst_Practice::wordsInPractice_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QStringList>("expected"); // "word misses", in practice order

    QTest::newRow("nothing asked") << QStringList() << "9/9" << QStringList();
    // Answers right at the first try never bring a word into practice, not even 29 days later.
    QTest::newRow("right at once is never in practice")
        << QStringList{"1/9 cat 1", "2/9 cat 1"} << "30/9" << QStringList();
    // Try 0 counts as a miss, and the word is due an hour later.
    QTest::newRow("revealed is missed and due at once")
        << QStringList{"1/9 cat 0"} << "1/10" << QStringList{"cat 1"};
    QTest::newRow("right at the second try is missed")
        << QStringList{"1/9 cat 2"} << "1/10" << QStringList{"cat 1"};
    // After a miss and a right answer the same day the stability is a quarter of a day: the
    // word comes back the next day, not the same one.
    QTest::newRow("right after a miss waits for the next day")
        << QStringList{"4/10 owl 2", "4/12 owl 1"} << "4/23" << QStringList();
    // At 23:00 on the 4th the word is not yet due; at 06:00 on the 5th it is.
    QTest::newRow("and is due on it")
        << QStringList{"4/10 owl 2", "4/12 owl 1"} << "5/6" << QStringList{"owl 1"};
    // A miss (stability 0.212) and a right answer a day later: stability 1.89, two days.
    QTest::newRow("right the next day waits two days")
        << QStringList{"1/10 owl 0", "2/10 owl 1"} << "3/23" << QStringList();
    // At 23:00 on the 3rd the word still waits; at 06:00 on the 4th, two days after the right
    // answer on the 2nd, it is due.
    QTest::newRow("and is due on the second")
        << QStringList{"1/10 owl 0", "2/10 owl 1"} << "4/6" << QStringList{"owl 1"};
    // A right answer at the third try is a miss as well: with the revealed answer on the 1st that
    // makes 2 misses, and the word is due an hour later.
    QTest::newRow("a miss brings it back at once")
        << QStringList{"1/10 owl 0", "2/10 owl 1", "3/10 owl 3"} << "3/11" << QStringList{"owl 2"};
    // The answers are given newest first but give the same result as in time order, so their order
    // in the list does not matter.
    QTest::newRow("answers in any order")
        << QStringList{"2/10 owl 1", "1/10 owl 0"} << "3/23" << QStringList();
    // cat was missed on the 1st, owl on the 9th and bee on the 10th at 9, so the oldest miss comes
    // first, as the least likely remembered.
    QTest::newRow("least likely remembered first")
        << QStringList{"9/10 owl 0", "10/9 bee 0", "1/10 cat 0"} << "10/10"
        << QStringList{"cat 1", "owl 1", "bee 1"};
    // Both words were missed at the same hour and have equal recall, so the word text decides: ant
    // before elk.
    QTest::newRow("equally likely: by the word")
        << QStringList{"1/9 elk 0", "1/9 ant 2"} << "2/9" << QStringList{"ant 1", "elk 1"};
    // cat was missed on the 1st and then right on the 2nd, so it is not due on the 3rd; dog was
    // right on the 2nd and missed on the 3rd, so it is due with one miss.
    QTest::newRow("words counted apart")
        << QStringList{"1/9 cat 0", "2/9 dog 1", "3/9 dog 0", "2/9 cat 1"} << "3/10"
        << QStringList{"dog 1"};
}

void tst_Practice::wordsInPractice()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, now);
    QFETCH(QStringList, expected);

    const QVector<AnswerRecord> records = answersOf(answers);
    QStringList words;
    double recall = 0;
    // Recall must never fall from one word to the next and never exceed 1, which checks the
    // least-likely-first order for every row.
    for (const Practice::Word &word : Practice::wordsInPractice(records, at(now))) {
        words.append(word.word + u' ' + QString::number(word.misses));
        QVERIFY(word.recall >= recall && word.recall <= 1);
        recall = word.recall;
        // The last miss is the latest of the word's missed answers.
        QDateTime lastMiss;
        for (const AnswerRecord &answer : records)
            if (answer.word == word.word && answer.missed() && answer.when > lastMiss)
                lastMiss = answer.when;
        QCOMPARE(word.lastMissed, lastMiss);
    }
    QCOMPARE(words, expected);
}

void tst_Practice::dueCounts_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("dueToday");
    QTest::addColumn<int>("dueThisWeek");

    // The week of 4 March 2024 runs from Monday the 4th to Sunday the 10th.
    const QDate wednesday(2024, 3, 6);
    QTest::newRow("nothing asked") << QStringList() << wednesday << 0 << 0;
    QTest::newRow("never missed") << QStringList{"1/10 cat 1"} << wednesday << 0 << 0;
    QTest::newRow("missed today") << QStringList{"6/10 cat 0"} << wednesday << 1 << 1;
    QTest::newRow("missed last week, still due")
        << QStringList{"1/10 cat 0"} << wednesday << 1 << 1;
    // owl is missed on Tuesday the 5th and right on Wednesday at 9, so it comes due later in the
    // week, not today.
    QTest::newRow("due on Friday") << QStringList{"5/10 owl 0", "6/9 owl 1"} << wednesday << 0 << 1;
    // On Saturday the 9th, an owl right on the 9th after a miss on the 8th waits two days, to
    // Monday the 11th, past the week that ends on Sunday the 10th.
    QTest::newRow("due on next Monday")
        << QStringList{"8/10 owl 0", "9/10 owl 1"} << QDate(2024, 3, 9) << 0 << 0;
    // cat (missed today) and bee (right only at the second try, on the 2nd) are due today; owl
    // adds a third for the week, and dog, never missed, adds nothing.
    QTest::newRow("some of each") << QStringList{"6/10 cat 0", "5/10 owl 0", "6/9 owl 1",
                                                 "1/10 dog 1", "2/10 bee 2"}
                                  << wednesday << 2 << 3;
}

void tst_Practice::dueCounts()
{
    QFETCH(QStringList, answers);
    QFETCH(QDate, today);
    QFETCH(int, dueToday);
    QFETCH(int, dueThisWeek);

    const Practice::DueCounts counts =
        Practice::dueCounts(Practice::wordStates(answersOf(answers)), today);
    QCOMPARE(counts.today, dueToday);
    QCOMPARE(counts.week, dueThisWeek);
}

QTEST_GUILESS_MAIN(tst_Practice)
#include "tst_practice.moc"
