// SPDX-License-Identifier: GPL-3.0-or-later
// The progress record's worker thread: the figures and the export read there, the full check
// that finds damage after the open, the record written while the worker reads, and the worker
// ended at quit. No test here starts a process, so that they can run under ThreadSanitizer.
#include "core/progress/progressrecord.h"

#include "progressfixtures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The result of SQLite's full check of the file, by a connection of its own.
QString integrityOf(const QString &path)
{
    QString result;
    {
        // The connection lives in an inner scope, so its handle is gone before removeDatabase() is
        // called, which Qt needs for a clean removal.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("PRAGMA integrity_check"), db);
            if (query.next())
                result = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

} // namespace

class tst_ProgressReader : public QObject {
    Q_OBJECT

private slots:
    void init();
    void workerReadsFiguresAndExports();
    void recordWrittenWhileTheWorkerReads();
    void damagedRecordKeepsWhatCanBeRead_data();
    void damagedRecordKeepsWhatCanBeRead();
    void quitEndsTheWorkersCheck();

private:
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ProgressReader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The record's file lies in a subfolder that the test does not create itself.
    m_path = m_dir->filePath(QStringLiteral("vorbly/progress.sqlite"));
}

void tst_ProgressReader::damagedRecordKeepsWhatCanBeRead_data()
{
    QTest::addColumn<bool>("indexOnly");
    QTest::newRow("an index out of step") << true;
    QTest::newRow("pages overwritten") << false;
}

void tst_ProgressReader::damagedRecordKeepsWhatCanBeRead()
{
    QFETCH(bool, indexOnly);
    {
        // This record is destroyed before the file's bytes are read and rewritten below.
        ProgressRecord record(m_path);
        const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
        // 300 answers on day 1 and one on day 9 make the 301 answers that the index-only row
        // expects to find.
        for (int i = 0; i < 300; ++i)
            QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("word%1").arg(i), 1, onDay(1))));
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("uniqueword"), 1, onDay(9))));
    }
    QByteArray bytes = bytesOf(m_path);
    if (indexOnly) {
        // The row's day changes where the table keeps it, not in the index by day.
        const qsizetype at = bytes.indexOf("2024-03-09uniqueword");
        QVERIFY(at > 0);
        // Ten bytes, the length of the date, are replaced, so the word and the row's size stay the
        // same.
        bytes.replace(at, 10, "2024-03-08");
    } else {
        // Three 4096-byte pages, starting 10 bytes into the second page, are overwritten with one
        // filler byte.
        bytes.replace(4096 + 10, 3 * 4096, QByteArray(3 * 4096, '\x5a'));
    }
    writeBytes(m_path, bytes);

    // The name of the aside copy checked below carries the fixed clock's time.
    ProgressRecord record(m_path, fixedClock());
    QSignalSpy aside(&record, &ProgressRecord::movedAside);
    QSignalSpy notice(&record, &ProgressRecord::notice);
    QSignalSpy failed(&record, &ProgressRecord::failed);
    QSignalSpy repaired(&record, &ProgressRecord::repaired);
    QVERIFY(record.open());
    // Damage is found by the worker's full check, after the open: the open never walks the
    // pages on the window's thread.
    QVERIFY(repaired.wait());
    // Neither kind of damage makes the record fail or move it aside.
    QCOMPARE(failed.count(), 0);
    QCOMPARE(aside.count(), 0);
    const QString asidePath = m_path + QStringLiteral(".damaged-20240305-142233");
    const QVector<ProgressRecord::Learner> learners = record.learners();
    if (indexOnly) {
        // An index out of step is repaired without notice or copy: all 301 answers remain, and the
        // summary for the 8th finds the one word whose day was changed.
        QCOMPARE(notice.count(), 0);
        QVERIFY(!QFileInfo::exists(asidePath));
        QCOMPARE(learners.size(), 1);
        QCOMPARE(record.answers(learners.constFirst().id).size(), 301);
        QCOMPARE(
            record.summary(learners.constFirst().id, QDate(2024, 3, 8), QDate(2024, 3, 8)).words,
            1);
    } else {
        // Overwritten pages give exactly one notice, which names the aside copy, and that copy
        // holds the damaged bytes as they were written.
        QCOMPARE(notice.count(), 1);
        QVERIFY2(notice.at(0).at(0).toString().contains(asidePath),
                 qPrintable(notice.at(0).at(0).toString()));
        QCOMPARE(bytesOf(asidePath), bytes);
        // What could be read is kept; the record works.
        const qint64 ana = record.learnerNamed(QStringLiteral("Ana")).value_or(0);
        QVERIFY(ana > 0);
        // Some answers are lost, yet the record still takes a new answer.
        QVERIFY(record.answers(ana).size() < 301);
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("after"), 1, onDay(10))));
    }
}

void tst_ProgressReader::workerReadsFiguresAndExports()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    // owl is revealed on day 4 with one wrong attempt, "oul"; cat is right at once on day 5.
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("owl"), 0, onDay(4), {"oul"})));
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("cat"), 1, onDay(5))));
    QSignalSpy figures(&record, &ProgressRecord::figuresReady);
    QSignalSpy exported(&record, &ProgressRecord::exportFinished);
    // requestFigures() returns an id, and figuresReady() carries it back as its first argument, so
    // a reply can be matched to its request.
    const quint64 request = record.requestFigures(ana, QDate(2024, 3, 5), 7, 10);
    QVERIFY(figures.wait());
    QCOMPARE(figures.at(0).at(0).toULongLong(), request);
    const auto read = figures.at(0).at(1).value<ProgressRecord::Figures>();
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // Today, the 5th, counts 1 word, and the week counts both, 2; only owl is missed, with its
    // wrong attempt kept.
    QCOMPARE(read.today.words, 1);
    QCOMPARE(read.week.words, 2);
    QCOMPARE(read.days.size(), 7);
    QCOMPARE(read.missed.size(), 1);
    QCOMPARE(read.missed.constFirst().wrongAttempts, QStringList{"oul"});

    const QString csv = QFileInfo(m_path).dir().filePath(QStringLiteral("ana.csv"));
    const quint64 exporting = record.requestExport(ana, csv);
    QVERIFY(exported.wait());
    QCOMPARE(exported.at(0).at(0).toULongLong(), exporting);
    QVERIFY(exported.at(0).at(1).toBool());
    // The exported file holds three line ends for the two recorded answers.
    QCOMPARE(QString::fromUtf8(bytesOf(csv)).count(u'\n'), 3);
}

void tst_ProgressReader::recordWrittenWhileTheWorkerReads()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    // 200 answers over 20 words, tries 0 to 2 and days 1 to 5 form the history that the worker
    // reads while more is written.
    for (int i = 0; i < 200; ++i)
        QVERIFY(record.recordAnswer(
            ana, answer(QStringLiteral("w%1").arg(i % 20), i % 3, onDay(1 + i % 5), {"x"})));
    QSignalSpy figures(&record, &ProgressRecord::figuresReady);
    QSignalSpy exported(&record, &ProgressRecord::exportFinished);
    const QString csv = QFileInfo(m_path).dir().filePath(QStringLiteral("ana.csv"));
    // The window's connection writes while the worker's reads: each sees whole answers.
    for (int round = 0; round < 5; ++round) {
        record.requestFigures(ana, QDate(2024, 3, 5), 7, 10);
        record.requestExport(ana, csv);
        for (int i = 0; i < 20; ++i)
            QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("late"), 1, onDay(5, 12))));
    }
    QTRY_COMPARE(figures.count(), 5);
    QTRY_COMPARE(exported.count(), 5);
    for (const QList<QVariant> &done : std::as_const(exported))
        QVERIFY2(done.at(1).toBool(), qPrintable(done.at(2).toString()));
    int before = 200;
    // Replies arrive in request order; their summed day counts start at no less than 200, never
    // fall from one reply to the next, and stay within 300.
    for (const QList<QVariant> &read : std::as_const(figures)) {
        int words = 0;
        for (const ProgressRecord::Day &day : read.at(1).value<ProgressRecord::Figures>().days)
            words += day.summary.words;
        QVERIFY2(words >= before && words <= 300, qPrintable(QString::number(words)));
        before = words;
    }
    QCOMPARE(record.answers(ana).size(), 300);
}

void tst_ProgressReader::quitEndsTheWorkersCheck()
{
    // A history long enough for the full check to be under way when the record is closed.
    {
        // This creates Ana, so learner id 1 exists for the rows inserted below.
        ProgressRecord record(m_path);
        const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
        Q_UNUSED(ana);
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // A recursive query on a separate connection inserts 20000 answers for learner 1, with
        // tries 0, 1 and 2 by i % 3.
        QVERIFY(query.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
            " INSERT INTO answers (learner_id, asked_at, utc_offset, day, word, list, level,"
            " wrong_attempts, right_on_try) SELECT 1, 1709283600000 + i, 0, '2024-03-01',"
            " 'word' || (i % 500), 'My words', 'Easy', '[]', i % 3 FROM n")));
    }
    // The "fill" connection's scope has ended, so it can be removed here.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    // Each of three rounds opens the record, writes one answer and destroys the record at once,
    // while the worker's full check may still be running.
    for (int round = 0; round < 3; ++round) {
        ProgressRecord record(m_path);
        QSignalSpy failed(&record, &ProgressRecord::failed);
        QVERIFY(record.open());
        const qint64 ana = record.learnerNamed(QStringLiteral("Ana")).value_or(0);
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("last"), 1, onDay(9))));
        // Closed at once, the worker's check at any point of its work.
        QCOMPARE(failed.count(), 0);
    }
    // After the rounds, SQLite's own check must find the file whole: 20000 inserted answers plus
    // one per round make 20003.
    QCOMPARE(integrityOf(m_path), QStringLiteral("ok"));
    ProgressRecord record(m_path);
    QCOMPARE(record.answers(record.learnerNamed(QStringLiteral("Ana")).value_or(0)).size(), 20003);
}

QTEST_GUILESS_MAIN(tst_ProgressReader)
#include "tst_progressreader.moc"
