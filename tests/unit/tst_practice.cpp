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
        answer.when = QDateTime(QDate(2024, 3, when.at(0).toInt()), QTime(when.at(1).toInt(), 0));
        answer.word = parts.at(1);
        answer.rightOnTry = parts.at(2).toInt();
        answers.append(answer);
    }
    return answers;
}

} // namespace

class tst_Practice : public QObject {
    Q_OBJECT

private slots:
    void wordsInPractice_data();
    void wordsInPractice();
};

void tst_Practice::wordsInPractice_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("expected"); // "word misses", in practice order

    QTest::newRow("nothing asked") << QStringList() << QStringList();
    QTest::newRow("right at once is never in practice")
        << QStringList{"1/9 cat 1", "2/9 cat 1"} << QStringList();
    QTest::newRow("revealed is missed") << QStringList{"1/9 cat 0"} << QStringList{"cat 1"};
    QTest::newRow("right at the second try is missed")
        << QStringList{"1/9 cat 2"} << QStringList{"cat 1"};
    QTest::newRow("one clean day is not enough")
        << QStringList{"1/9 cat 0", "2/9 cat 1"} << QStringList{"cat 1"};
    QTest::newRow("clean on two days leaves")
        << QStringList{"1/9 cat 0", "2/9 cat 1", "5/9 cat 1"} << QStringList();
    QTest::newRow("twice clean on one day counts once")
        << QStringList{"1/9 cat 0", "2/9 cat 1", "2/15 cat 1"} << QStringList{"cat 1"};
    QTest::newRow("clean later on the day of the miss counts")
        << QStringList{"1/9 cat 0", "1/15 cat 1", "2/9 cat 1"} << QStringList();
    QTest::newRow("clean days before the miss do not count")
        << QStringList{"1/9 cat 1", "2/9 cat 1", "3/9 cat 0"} << QStringList{"cat 1"};
    QTest::newRow("a miss starts the count again")
        << QStringList{"1/9 cat 0", "2/9 cat 1", "3/9 cat 3", "4/9 cat 1"} << QStringList{"cat 2"};
    QTest::newRow("a miss after leaving brings it back")
        << QStringList{"1/9 cat 0", "2/9 cat 1", "3/9 cat 1", "4/9 cat 0"} << QStringList{"cat 2"};
    QTest::newRow("answers in any order")
        << QStringList{"3/9 cat 1", "1/9 cat 0", "2/9 cat 1"} << QStringList();
    QTest::newRow("most recently missed first")
        << QStringList{"1/9 dog 0", "1/8 dog 2", "2/9 cat 0", "3/9 owl 2"}
        << QStringList{"owl 1", "cat 1", "dog 2"};
    QTest::newRow("then most often missed, then by the word")
        << QStringList{"1/9 bee 0", "1/9 dog 0", "1/8 cat 0", "1/9 cat 0"}
        << QStringList{"cat 2", "bee 1", "dog 1"};
    QTest::newRow("words counted apart")
        << QStringList{"1/9 cat 0", "2/9 dog 1", "3/9 dog 1", "2/9 cat 1"} << QStringList{"cat 1"};
}

void tst_Practice::wordsInPractice()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, expected);

    const QVector<AnswerRecord> records = answersOf(answers);
    QStringList words;
    for (const Practice::Word &word : Practice::wordsInPractice(records)) {
        words.append(word.word + u' ' + QString::number(word.misses));
        // The last miss is the latest of the word's missed answers.
        QDateTime lastMiss;
        for (const AnswerRecord &answer : records)
            if (answer.word == word.word && answer.missed() && answer.when > lastMiss)
                lastMiss = answer.when;
        QCOMPARE(word.lastMissed, lastMiss);
    }
    QCOMPARE(words, expected);
}

QTEST_GUILESS_MAIN(tst_Practice)
#include "tst_practice.moc"
