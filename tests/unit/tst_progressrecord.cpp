// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/progressrecord.h"

#include "progressfixtures.h"

#include "tinydisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The answers' words as a second, independent connection reads them.
QStringList wordsInFile(const QString &path)
{
    // Starts empty, so a file that cannot be opened gives an empty list and the caller's
    // comparison fails, rather than the helper failing on its own.
    QStringList words;
    {
        // The inner scope destroys db and the query before removeDatabase is called; Qt warns and
        // keeps the connection alive if a QSqlDatabase handle to it still exists.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            // Ordering by id gives the rows in the order they were inserted, which is the order
            // the tests recorded them in.
            QSqlQuery query(QStringLiteral("SELECT word FROM answers ORDER BY id"), db);
            while (query.next())
                words.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return words;
}

// Another program's SQLite database at path, in WAL mode, with its log beside it as a crash
// would leave it; the log's bytes.
QByteArray foreignDatabaseWithLog(const QString &path)
{
    // Stays empty if the database cannot be opened; callers check its size before relying on it.
    QByteArray log;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // In WAL mode the inserts go to the -wal file. With automatic checkpoints off, all 50
            // rows stay in the log instead of being copied into the main file.
            query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
            query.exec(QStringLiteral("CREATE TABLE notes (x)"));
            for (int i = 0; i < 50; ++i)
                query.exec(QStringLiteral("INSERT INTO notes VALUES ('theirs %1')").arg(i));
            // The log is copied while the connection is still open, because closing the last
            // connection checkpoints the log into the main file and normally deletes it.
            log = bytesOf(path + QStringLiteral("-wal"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    // Writing the saved bytes back recreates the log that closing removed, so the main file and a
    // log that was never applied sit side by side.
    QFile file(path + QStringLiteral("-wal"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(log);
    return log;
}

// The mount's own read-only flag, which a user namespace's root may change too (unlike the
// tmpfs's).
bool remount(const QString &folder, const char *mode)
{
    // True only when mount exits with 0. A command that fails to start, crashes or refuses the
    // remount all come back as false and fail the caller's QVERIFY.
    return QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-o"),
                              QStringLiteral("remount,bind,%1").arg(QLatin1String(mode)),
                              folder}) == 0;
}

} // namespace

// Each private slot is one Qt Test case. QTest calls init before every case and before every data
// row, so each run starts from a new path.
class tst_ProgressRecord : public QObject {
    Q_OBJECT

private slots:
    void init();
    void answersRoundTrip();
    void learnerNames_data();
    void learnerNames();
    void duplicatesAndRenames();
    void deleteLearnerRemovesOnlyTheirAnswers();
    void progressQueries();
    void exportCsv();
    void exportCsvFailureKeepsOldFile();
    void notOurFileMovedAside_data();
    void notOurFileMovedAside();
    void secondBadFileKeepsTheFirst();
    void foreignLogIsNeverReplayedIntoAKeptFile_data();
    void foreignLogIsNeverReplayedIntoAKeptFile();
    void newerRecordRefusedNotMoved();
    void versionOneRecordUpgraded();
    void versionTwoRecordUpgraded();
    void answersOfAnotherToolCaughtUp_data();
    void answersOfAnotherToolCaughtUp();
    void practiceWordsFollowTheRule_data();
    void practiceWordsFollowTheRule();
    void exportCsvCellsAreNeverFormulas_data();
    void exportCsvCellsAreNeverFormulas();
    void waitingAnswersKeptAsideAndAddedOnce();
    void answersForALearnerNotYetMade();
    void learnerNamedIsSharedByTwoCopies();
    void folderRemovedWhilePlaying();
    void fullDiskToldOnceAndResumes();
    void readOnlyFolderToldOnceAndResumes();

private:
    // The record lives in a vorbly subfolder that does not exist yet, so ProgressRecord has to
    // create it. Cases that write files there themselves call mkpath first.
    QString m_path;
    // Set only when no tiny disk is in use. Replacing it in the next init destroys the previous
    // QTemporaryDir, which deletes that case's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ProgressRecord::init()
{
    // An empty result from TinyDisk::folder() sends the case to a new temporary folder. Otherwise
    // the record goes under the tiny mount, where the disk-full and read-only cases can act on it.
    const QString tiny = TinyDisk::folder();
    if (tiny.isEmpty()) {
        m_dir = std::make_unique<QTemporaryDir>();
        // A failing QVERIFY in init fails the case before its body runs.
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("vorbly/progress.sqlite"));
    } else {
        m_path = tiny + QStringLiteral("/vorbly/progress.sqlite");
    }
}

void tst_ProgressRecord::answersRoundTrip()
{
    QVector<AnswerRecord> written;
    written.append(answer(QStringLiteral("cat"), 1, onDay(4)));
    // The strings hold accents, quotes, commas and SQL text, any of which would break storage
    // built by joining strings. At UTC−5, 23:30 is 04:30 UTC on the next day, which tests that the
    // local day survives.
    AnswerRecord tricky =
        answer(QStringLiteral("naïve"), 0,
               QDateTime(QDate(2024, 3, 4), QTime(23, 30), Qt::OffsetFromUTC, -5 * 3600),
               {QStringLiteral("nieve"), QStringLiteral("it's \"x\", y"),
                QStringLiteral("'); DROP TABLE answers;--")});
    tricky.level = Level::Hardest;
    // Three kinds line up with three wrong attempts, and the empty one in the middle must come
    // back empty rather than be dropped.
    tricky.wrongKinds = {QStringLiteral("wrong"), QString(), QStringLiteral("added")};
    tricky.wrongSoundsAlike = {true, false, false};
    tricky.listName = QStringLiteral("Class, \"B\"");
    written.append(tricky);
    written.append(answer(QStringLiteral("owl"), 3, onDay(5),
                          {QStringLiteral("oul"), QStringLiteral("oull")}));

    // Ids from addLearner are positive, so value_or(0) turns a refusal into a value that fails the
    // next check.
    qint64 learner = 0;
    {
        // This record is destroyed when the scope ends, so `again` reads what reached the file and
        // not anything held in memory.
        ProgressRecord record(m_path);
        // None of the three writes may report a failure.
        QSignalSpy failed(&record, &ProgressRecord::failed);
        learner = record.addLearner(QStringLiteral("Ana")).value_or(0);
        QVERIFY(learner > 0);
        for (const AnswerRecord &a : written)
            QVERIFY(record.recordAnswer(learner, a));
        QCOMPARE(failed.count(), 0);
    }
    ProgressRecord again(m_path);
    const QVector<AnswerRecord> read = again.answers(learner);
    QCOMPARE(read.size(), written.size());
    for (int i = 0; i < read.size(); ++i) {
        // QDateTime equality compares only the moment. The date check that follows also needs the
        // stored UTC offset to come back.
        QCOMPARE(read[i].when, written[i].when);
        // The day is the learner's own, whatever the zone here.
        QCOMPARE(read[i].when.date(), written[i].when.date());
        QCOMPARE(read[i].word, written[i].word);
        QCOMPARE(read[i].listName, written[i].listName);
        QCOMPARE(read[i].level, written[i].level);
        QCOMPARE(read[i].wrongAttempts, written[i].wrongAttempts);
        QCOMPARE(read[i].rightOnTry, written[i].rightOnTry);
        QCOMPARE(read[i].wrongKinds, written[i].wrongKinds);
        QCOMPARE(read[i].wrongSoundsAlike, written[i].wrongSoundsAlike);
    }
    // The first answer is built by the fixture with no list set, and it reads back with this
    // default list name.
    QCOMPARE(read[0].listName, QStringLiteral("My words"));
}

void tst_ProgressRecord::learnerNames_data()
{
    // Each row pairs a name with whether addLearner should accept it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");

    QTest::newRow("quotes") << QStringLiteral("O'Neil \"Jo\"") << true;
    QTest::newRow("SQL") << QStringLiteral("'); DROP TABLE answers;--") << true;
    // 200 characters is accepted, while the 10,000-character row below is refused. Length is
    // limited somewhere between the two.
    QTest::newRow("200 characters") << QString(200, u'x') << true;
    QTest::newRow("not Latin") << QStringLiteral("Łucja 李") << true;
    QTest::newRow("10,000 characters") << QString(10000, u'y') << false;
    // Three kinds of line break are refused: line feed, carriage return and the Unicode line
    // separator. An empty name and a name of only spaces are refused as well.
    QTest::newRow("line feed") << QStringLiteral("Ana\nBen") << false;
    QTest::newRow("carriage return") << QStringLiteral("Ana\r") << false;
    QTest::newRow("line separator") << QStringLiteral("Ana\u2028Ben") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("spaces") << QStringLiteral("   ") << false;
}

void tst_ProgressRecord::learnerNames()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);

    {
        ProgressRecord record(m_path);
        // Ana is always added first, so a refused name still leaves one learner to try the rename
        // on and to count afterwards.
        QVERIFY(record.addLearner(QStringLiteral("Ana")));
        QString error;
        const std::optional<qint64> id = record.addLearner(name, &error);
        QCOMPARE(id.has_value(), taken);
        // Error text is filled in exactly when the name is refused.
        QCOMPARE(error.isEmpty(), taken);
        // A refused name cannot come in by a rename either.
        if (!taken)
            QVERIFY(!record.renameLearner(record.learners().constFirst().id, name));
        // An answer for the new learner shows that the returned id works for writing.
        if (taken)
            QVERIFY(record.recordAnswer(*id, answer(QStringLiteral("cat"), 1, onDay(5))));
    }
    // A second object on the same file shows that the result survives a reopen.
    ProgressRecord again(m_path);
    const QVector<ProgressRecord::Learner> learners = again.learners();
    if (taken) {
        QCOMPARE(learners.size(), 2);
        // Index 1 is the learner added second, so learners() is expected to list learners in the
        // order they were added.
        QCOMPARE(learners[1].name, name);
        QCOMPARE(again.answers(learners[1].id).size(), 1);
    } else {
        QCOMPARE(learners.size(), 1);
        QCOMPARE(learners[0].name, QStringLiteral("Ana"));
    }
}

void tst_ProgressRecord::duplicatesAndRenames()
{
    ProgressRecord record(m_path);
    const qint64 ana = record.addLearner(QStringLiteral("Ana")).value_or(0);
    const qint64 ben = record.addLearner(QStringLiteral("Ben")).value_or(0);
    QVERIFY(ana > 0 && ben > 0);
    QString error;
    // Names clash regardless of case: "ana" is refused while "Ana" exists, and the error text
    // quotes the refused name.
    QVERIFY(!record.addLearner(QStringLiteral("ana"), &error));
    QVERIFY(error.contains(QStringLiteral("ana")));
    // Ben cannot take "ANA" while Ana holds it, but Ana herself may change only the case of her
    // own name.
    QVERIFY(!record.renameLearner(ben, QStringLiteral("ANA")));
    QVERIFY(record.renameLearner(ana, QStringLiteral("ANA")));
    QVERIFY(record.renameLearner(ben, QStringLiteral("Benjamin")));
    // No learner has this id, since only two were made, so the rename fails.
    QVERIFY(!record.renameLearner(ben + 100, QStringLiteral("Cy")));

    ProgressRecord again(m_path);
    const QVector<ProgressRecord::Learner> learners = again.learners();
    QCOMPARE(learners.size(), 2);
    // Renaming keeps the id, and Ana still comes first.
    QCOMPARE(learners[0].id, ana);
    QCOMPARE(learners[0].name, QStringLiteral("ANA"));
    QCOMPARE(learners[1].name, QStringLiteral("Benjamin"));
}

void tst_ProgressRecord::deleteLearnerRemovesOnlyTheirAnswers()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    const qint64 ben = *record.addLearner(QStringLiteral("Ben"));
    // Both the word and its wrong attempt contain "secretw". The search of the raw files at the
    // end looks for that text.
    record.recordAnswer(
        ana, answer(QStringLiteral("secretword"), 0, onDay(1), {QStringLiteral("secretwurd")}));
    record.recordAnswer(ben, answer(QStringLiteral("dog"), 1, onDay(1)));
    record.recordAnswer(ana, answer(QStringLiteral("cat"), 2, onDay(2), {QStringLiteral("kat")}));
    record.recordAnswer(ben, answer(QStringLiteral("owl"), 0, onDay(2)));

    // Deleting a second time fails because the learner no longer exists.
    QVERIFY(record.deleteLearner(ana));
    QVERIFY(!record.deleteLearner(ana));
    QCOMPARE(record.learners().size(), 1);
    QCOMPARE(record.answers(ana).size(), 0);
    // A separate connection sees only Ben's rows, so the delete is in the database and not just
    // hidden by this object.
    QCOMPARE(wordsInFile(m_path), (QStringList{"dog", "owl"}));
    // An answer for the deleted learner has nowhere to go and does not stop the others.
    QVERIFY(!record.recordAnswer(ana, answer(QStringLiteral("bee"), 1, onDay(3))));
    // Ben's answer right after the refused one is stored, so the missing learner does not leave
    // the record in a failing state.
    QVERIFY(record.recordAnswer(ben, answer(QStringLiteral("bee"), 1, onDay(3))));
    QCOMPARE(record.answers(ben).size(), 3);
    // The deleted answers are gone from the files too, not only unlinked.
    for (const QString &file : QDir(QFileInfo(m_path).path()).entryList(QDir::Files))
        QVERIFY2(!bytesOf(QFileInfo(m_path).dir().filePath(file)).contains("secretw"),
                 qPrintable(file));
}

void tst_ProgressRecord::progressQueries()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    const qint64 ben = *record.addLearner(QStringLiteral("Ben"));
    // Ana has six answers, on the first, third and fourth day of the month, and Ben has one. The
    // second argument is the try that was right: 1 is right at the first try, 2 or more is right
    // after misses, and 0 shows as "revealed" in the export.
    const QVector<std::pair<qint64, AnswerRecord>> answers{
        {ana, answer(QStringLiteral("cat"), 1, onDay(1))},
        {ana, answer(QStringLiteral("owl"), 0, onDay(1, 11), {"oul", "aul", "oul"})},
        {ana, answer(QStringLiteral("owl"), 2, onDay(3), {"owel"})},
        {ana, answer(QStringLiteral("dog"), 1, onDay(3))},
        {ana, answer(QStringLiteral("bee"), 0, onDay(4))},
        {ana, answer(QStringLiteral("cat"), 1, onDay(4, 23))},
        {ben, answer(QStringLiteral("cat"), 0, onDay(4), {"kat"})},
    };
    for (const auto &[learner, a] : answers)
        QVERIFY(record.recordAnswer(learner, a));

    // Only bee (0) and cat (1) fall on the fourth day, so there are 2 words, 1 right at the first
    // try, and accuracy is 1/2 = 0.5. Ben's cat is not counted.
    const ProgressRecord::Summary today = record.summary(ana, QDate(2024, 3, 4), QDate(2024, 3, 4));
    QCOMPARE(today.words, 2);
    QCOMPARE(today.rightAtFirstTry, 1);
    QCOMPARE(today.accuracy(), 0.5);
    const ProgressRecord::Summary week = record.summary(ana, QDate(2024, 3, 1), QDate(2024, 3, 7));
    // Over the week Ana has 6 answers. Cat on day 1, dog on day 3 and cat on day 4 were right at
    // the first try, which makes 3.
    QCOMPARE(week.words, 6);
    QCOMPARE(week.rightAtFirstTry, 3);
    // A range with no answers is expected to give 0.0, not a division by zero.
    QCOMPARE(record.summary(ana, QDate(2024, 3, 5), QDate(2024, 3, 9)).accuracy(), 0.0);

    // Five days ending on the fifth, with a zero entry for each day that has no answers.
    const QVector<ProgressRecord::Day> days = record.dailyAccuracy(ana, 5, QDate(2024, 3, 5));
    QCOMPARE(days.size(), 5);
    QStringList shown;
    for (const ProgressRecord::Day &day : days)
        shown.append(QStringLiteral("%1:%2/%3")
                         .arg(day.date.day())
                         .arg(day.summary.rightAtFirstTry)
                         .arg(day.summary.words));
    // Traced: day 1 has cat 1 and owl 0 (1/2); day 2 has nothing (0/0); day 3 has owl 2 and dog 1
    // (1/2); day 4 has bee 0 and cat 1 (1/2); day 5 has nothing (0/0).
    QCOMPARE(shown, (QStringList{"1:1/2", "2:0/0", "3:1/2", "4:1/2", "5:0/0"}));

    // Every answer not right at the first try counts as a miss. Owl has two (0 on day 1, 2 on day
    // 3) and bee has one. Cat and dog have none, so only two words are listed, the most missed
    // first.
    const QVector<ProgressRecord::MissedWord> missed = record.mostMissed(ana, 5);
    QCOMPARE(missed.size(), 2);
    QCOMPARE(missed[0].word, QStringLiteral("owl"));
    QCOMPARE(missed[0].misses, 2);
    // lastMissed is the latest of owl's misses.
    QCOMPARE(missed[0].lastMissed, onDay(3));
    // Wrong attempts run newest first, and repeats are dropped: "owel" from day 3, then day 1's
    // "oul", "aul", "oul" reduced to "oul", "aul".
    QCOMPARE(missed[0].wrongAttempts, (QStringList{"owel", "oul", "aul"}));
    QCOMPARE(missed[1].word, QStringLiteral("bee"));
    QCOMPARE(missed[1].wrongAttempts, QStringList());
    // The limit cuts the list to the given count.
    QCOMPARE(record.mostMissed(ana, 1).size(), 1);

    // Both last missed, owl twice: it is the less likely remembered.
    QStringList practice;
    // Cat and dog were never missed, so only owl and bee can be due at noon on day 4.
    for (const Practice::Word &word : record.practiceWords(ana, onDay(4, 12)))
        practice.append(word.word);
    QCOMPARE(practice, (QStringList{"owl", "bee"}));
    // Ben's miss is his own.
    QCOMPARE(record.practiceWords(ben, onDay(4, 12)).size(), 1);
}

void tst_ProgressRecord::exportCsv()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    // At UTC+1, 09:05:07.250 is 08:05:07.250 UTC. The export writes the time in UTC with
    // milliseconds and a Z, but keeps the learner's own local day in the day column.
    const QDateTime when(QDate(2024, 3, 4), QTime(9, 5, 7, 250), Qt::OffsetFromUTC, 3600);
    record.recordAnswer(ana, answer(QStringLiteral("naïve"), 0, when,
                                    {QStringLiteral("nai,ve"), QStringLiteral("\"naive\"")}));
    AnswerRecord second =
        answer(QStringLiteral("cat"), 2, when.addDays(1), {QStringLiteral("kat")});
    second.level = Level::Mixed;
    second.wrongKinds = {QStringLiteral("wrong")};
    record.recordAnswer(ana, second);

    const QString csv = QFileInfo(m_path).dir().filePath(QStringLiteral("ana.csv"));
    QString error;
    QVERIFY2(record.exportCsv(ana, csv, &error), qPrintable(error));
    // The first answer's two wrong attempts share one cell, joined by a line feed. The cell is
    // quoted because it holds a comma and quotes, and each inner quote is doubled. A 0 shows as
    // "revealed" with empty try and kinds columns; the second answer shows as "right" on try 2.
    QCOMPARE(QString::fromUtf8(bytesOf(csv)),
             QStringLiteral("time,day,word,list,level,wrong attempts,outcome,try,error kinds\n"
                            "2024-03-04T08:05:07.250Z,2024-03-04,naïve,My words,Easy,"
                            "\"nai,ve\n\"\"naive\"\"\",revealed,,\n"
                            "2024-03-05T08:05:07.250Z,2024-03-05,cat,My words,Mixed,kat,right,2,"
                            "wrong\n"));
    // Only ana exists, so ana + 1 has no learner. The export fails and fills in the error text.
    QVERIFY(!record.exportCsv(ana + 1, csv, &error));
    QVERIFY(!error.isEmpty());
}

void tst_ProgressRecord::exportCsvFailureKeepsOldFile()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    record.recordAnswer(ana, answer(QStringLiteral("cat"), 1, onDay(1)));
    const QString folder = QFileInfo(m_path).dir().filePath(QStringLiteral("export"));
    // A folder stands where the CSV should go. The failed export must report an error and leave
    // the folder in place, not remove it to make room.
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY(!record.exportCsv(ana, folder, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
}

void tst_ProgressRecord::notOurFileMovedAside_data()
{
    QTest::addColumn<QString>("kind");
    // movedAside says whether open is expected to rename the existing file and start a new record.
    QTest::addColumn<bool>("movedAside");

    QTest::newRow("text") << QStringLiteral("text") << true;
    QTest::newRow("cut short") << QStringLiteral("truncated") << true;
    QTest::newRow("another program's database") << QStringLiteral("foreign") << true;
    QTest::newRow("folder") << QStringLiteral("folder") << true;
    // SQLite treats a zero-length file as an empty database, so it is used in place rather than
    // moved.
    QTest::newRow("empty file") << QStringLiteral("empty") << false;
    QTest::newRow("ours") << QStringLiteral("ours") << false;
}

void tst_ProgressRecord::notOurFileMovedAside()
{
    QFETCH(QString, kind);
    QFETCH(bool, movedAside);

    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    auto writeFile = [this](const QByteArray &bytes) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    if (kind == QLatin1String("text")) {
        writeFile("cat\ndog\nowl\n");
    } else if (kind == QLatin1String("folder")) {
        // The subfolder inside lets the check below tell that the folder was moved as a whole.
        QVERIFY(QDir().mkpath(m_path + QStringLiteral("/inside")));
    } else if (kind == QLatin1String("empty")) {
        writeFile({});
    } else if (kind == QLatin1String("foreign")) {
        {
            // A valid SQLite file that even has a table called answers. Because it is still moved
            // aside, a matching table name is not enough to count as ours.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE answers (x)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO answers VALUES ('theirs')")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    } else {
        {
            // A real record with 300 answers is large enough to pass the eight-page size check
            // below. Halving it gives a database cut off in the middle.
            ProgressRecord record(m_path);
            const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
            for (int i = 0; i < 300; ++i)
                QVERIFY(
                    record.recordAnswer(ana, answer(QStringLiteral("word%1").arg(i), 1, onDay(1))));
        }
        // For "ours" these bytes are written back unchanged, so both kinds go through the same
        // writeFile step.
        QByteArray bytes = bytesOf(m_path);
        QVERIFY(bytes.size() > 8 * 4096);
        if (kind == QLatin1String("truncated"))
            bytes.truncate(bytes.size() / 2);
        writeFile(bytes);
    }
    // Snapshot of the file as placed, compared byte for byte with the moved copy.
    const QByteArray before = bytesOf(m_path);

    // The fixed clock makes the time stamp in the aside name predictable.
    ProgressRecord record(m_path, fixedClock());
    QSignalSpy aside(&record, &ProgressRecord::movedAside);
    QSignalSpy failed(&record, &ProgressRecord::failed);
    // Moving a bad file aside is not a failure: open succeeds and no failed signal is sent.
    QVERIFY(record.open());
    QCOMPARE(failed.count(), 0);
    // The aside name is the record path plus ".damaged-" and the fixed clock's time stamp.
    const QString asidePath = m_path + QStringLiteral(".damaged-20240305-142233");
    QCOMPARE(aside.count(), movedAside ? 1 : 0);
    if (movedAside) {
        QCOMPARE(aside.at(0).at(0).toString(), asidePath);
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo::exists(asidePath + QStringLiteral("/inside")));
        else
            QCOMPARE(bytesOf(asidePath), before);
    } else {
        QVERIFY(!QFileInfo::exists(asidePath));
    }
    // The new or kept database works.
    const qint64 ben = *record.addLearner(QStringLiteral("Ben"));
    QVERIFY(record.recordAnswer(ben, answer(QStringLiteral("cat"), 1, onDay(2))));
    QCOMPARE(record.learners().size(), kind == QLatin1String("ours") ? 2 : 1);
    if (kind == QLatin1String("ours"))
        QCOMPARE(record.answers(record.learners().constFirst().id).size(), 300);
}

void tst_ProgressRecord::secondBadFileKeepsTheFirst()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    QStringList asides;
    // Both rounds run at the same fixed time, so the second aside name would clash with the first.
    // A "-2" suffix is expected instead of overwriting.
    for (const QByteArray &bytes : {QByteArray("first"), QByteArray("second")}) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        ProgressRecord record(m_path, fixedClock());
        QSignalSpy aside(&record, &ProgressRecord::movedAside);
        QVERIFY(record.open());
        QCOMPARE(aside.count(), 1);
        asides.append(aside.at(0).at(0).toString());
        // The new database made in place of the bad file is removed, so the next round starts from
        // a bad file again.
        QVERIFY(QFile::remove(m_path));
    }
    QCOMPARE(asides.at(0), m_path + QStringLiteral(".damaged-20240305-142233"));
    QCOMPARE(asides.at(1), m_path + QStringLiteral(".damaged-20240305-142233-2"));
    QCOMPARE(bytesOf(asides.at(0)), QByteArray("first"));
    QCOMPARE(bytesOf(asides.at(1)), QByteArray("second"));
}

void tst_ProgressRecord::fullDiskToldOnceAndResumes()
{
    VORBLY_ON_TINY_DISK("256k");
    ProgressRecord record(m_path);
    QSignalSpy failed(&record, &ProgressRecord::failed);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("before"), 1, onDay(1))));

    const QString fillerPath = TinyDisk::folder() + QStringLiteral("/filler");
    {
        // Unbuffered 4096-byte writes continue until one comes up short, so the disk is full when
        // the loop ends. Without buffering, a short write shows up at once and not at a later
        // flush.
        QFile filler(fillerPath);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    // The log may still have room for a few answers; the disk runs out within these.
    QStringList tried;
    // Stops after three refusals or 200 tries. tried keeps every word attempted, including the
    // refused ones, because they are expected to reach the file later.
    int refused = 0;
    for (int i = 0; i < 200 && refused < 3; ++i) {
        tried.append(QStringLiteral("during%1").arg(i));
        if (!record.recordAnswer(ana, answer(tried.constLast(), 1, onDay(2))))
            ++refused;
    }
    // The run of failures is reported once, and the three refused answers wait in memory.
    QCOMPARE(refused, 3);
    QCOMPARE(failed.count(), 1);
    QVERIFY(record.isFailing());
    QCOMPARE(record.waitingAnswers(), 3);

    // With the filler gone, the next write succeeds. The waiting answers are written before it,
    // since the file must list before, then every tried word in order, then after.
    QVERIFY(QFile::remove(fillerPath));
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("after"), 1, onDay(3))));
    QVERIFY(!record.isFailing());
    QCOMPARE(record.waitingAnswers(), 0);
    // Recovery sends no second failed signal.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(wordsInFile(m_path), QStringList{"before"} + tried + QStringList{"after"});
}

void tst_ProgressRecord::readOnlyFolderToldOnceAndResumes()
{
    VORBLY_ON_TINY_DISK("1m");
    // Linux makes a mount read-only only while no file on it is open for writing: each
    // round begins with no record open.
    const QString folder = TinyDisk::folder();
    // The mount is made read-only before any record opens, as the comment above requires.
    QVERIFY(remount(folder, "ro"));
    qint64 ana = 0;
    {
        ProgressRecord record(m_path);
        QSignalSpy failed(&record, &ProgressRecord::failed);
        // Opening and adding a learner both fail, but the failure is reported once.
        QVERIFY(!record.open());
        QVERIFY(!record.addLearner(QStringLiteral("Ana")));
        QCOMPARE(failed.count(), 1);

        // After the remount the same object writes again without a new open call.
        QVERIFY(remount(folder, "rw"));
        ana = record.addLearner(QStringLiteral("Ana")).value_or(0);
        QVERIFY(ana > 0);
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("one"), 1, onDay(1))));
        QCOMPARE(failed.count(), 1);
    }

    // The first object is gone, so no file on the mount is open for writing and the remount can
    // take effect.
    QVERIFY(remount(folder, "ro"));
    ProgressRecord record(m_path, fixedClock());
    QSignalSpy failed(&record, &ProgressRecord::failed);
    QSignalSpy aside(&record, &ProgressRecord::movedAside);
    // This record was never opened, so these calls open it on demand. Both fail, and the answers
    // wait.
    QVERIFY(!record.recordAnswer(ana, answer(QStringLiteral("two"), 1, onDay(2))));
    QVERIFY(!record.recordAnswer(ana, answer(QStringLiteral("three"), 1, onDay(2))));
    QCOMPARE(failed.count(), 1);
    QVERIFY(record.isFailing());

    QVERIFY(remount(folder, "rw"));
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("four"), 1, onDay(3))));
    QVERIFY(!record.isFailing());
    QCOMPARE(failed.count(), 1);
    // A file that could not be opened for a while is still ours.
    QCOMPARE(aside.count(), 0);
    // "two" and "three" waited in memory and were written before "four", in order.
    QCOMPARE(wordsInFile(m_path), (QStringList{"one", "two", "three", "four"}));
}

void tst_ProgressRecord::foreignLogIsNeverReplayedIntoAKeptFile_data()
{
    QTest::addColumn<bool>("ourRecord");
    QTest::newRow("our record") << true;
    QTest::newRow("another program's database") << false;
}

void tst_ProgressRecord::foreignLogIsNeverReplayedIntoAKeptFile()
{
    QFETCH(bool, ourRecord);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    const QString other = QFileInfo(m_path).dir().filePath(QStringLiteral("other.db"));
    // A real WAL log of another database in the same folder, larger than one 4096-byte page.
    const QByteArray log = foreignDatabaseWithLog(other);
    QVERIFY(log.size() > 4096);
    if (ourRecord) {
        ProgressRecord record(m_path);
        const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
        for (int i = 0; i < 40; ++i)
            QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("w%1").arg(i), 1, onDay(1))));
    } else {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("theirs"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE answers (x)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO answers VALUES ('theirs')")));
        // Clearing the query and the handle before removeDatabase lets the connection be released
        // completely.
        query = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("theirs"));
    }
    // No log of its own may be present, so whatever -wal exists afterwards is the one planted
    // next.
    QVERIFY(!QFileInfo::exists(m_path + QStringLiteral("-wal")));
    // The foreign log is placed where SQLite would look for this file's log.
    writeBytes(m_path + QStringLiteral("-wal"), log);
    const QByteArray before = bytesOf(m_path);

    ProgressRecord record(m_path, fixedClock());
    QSignalSpy aside(&record, &ProgressRecord::movedAside);
    QSignalSpy notice(&record, &ProgressRecord::notice);
    // Open succeeds in both cases. The log is moved to sit beside the aside name, without being
    // applied.
    QVERIFY(record.open());
    const QString asidePath = m_path + QStringLiteral(".damaged-20240305-142233");
    // The log is kept as it was, and so is the file it stood beside, wherever it is now.
    QCOMPARE(bytesOf(asidePath + QStringLiteral("-wal")), log);
    if (ourRecord) {
        QCOMPARE(aside.count(), 0);
        // The kept file shows one notice and still has its learner and its 40 answers, so the
        // foreign pages were not applied to it.
        QCOMPARE(notice.count(), 1);
        QVERIFY(!QFileInfo::exists(asidePath));
        QCOMPARE(record.learners().size(), 1);
        QCOMPARE(record.answers(record.learners().constFirst().id).size(), 40);
    } else {
        QCOMPARE(aside.count(), 1);
        // Another program's file is moved aside unchanged, and the new record starts with no
        // learners.
        QCOMPARE(bytesOf(asidePath), before);
        QVERIFY(record.learners().isEmpty());
    }
}

void tst_ProgressRecord::newerRecordRefusedNotMoved()
{
    {
        ProgressRecord record(m_path);
        // This record is closed at the end of its scope, before the second connection changes the
        // version.
        QVERIFY(record.addLearner(QStringLiteral("Ana")));
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        // user_version 99 marks a format newer than this code reads.
        QSqlQuery(QStringLiteral("PRAGMA user_version=99"), db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    const QByteArray before = bytesOf(m_path);

    ProgressRecord record(m_path, fixedClock());
    QSignalSpy aside(&record, &ProgressRecord::movedAside);
    QSignalSpy failed(&record, &ProgressRecord::failed);
    // Open fails and reports it once, with text about a newer version. The file is neither moved
    // nor changed, so the program that made it can still read it.
    QVERIFY(!record.open());
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("newer version")));
    QCOMPARE(aside.count(), 0);
    QCOMPARE(bytesOf(m_path), before);
}

void tst_ProgressRecord::versionOneRecordUpgraded()
{
    // A record as the first version made it: no practice table, version 1.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The first format: wrong attempts stored as bracketed text, times in milliseconds since
        // the epoch with offset 0, and the same application id and version marks that a record
        // carries.
        for (const char *sql :
             {"CREATE TABLE learners (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
              "CREATE TABLE answers (id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL"
              " REFERENCES learners(id) ON DELETE CASCADE, asked_at INTEGER NOT NULL,"
              " utc_offset INTEGER NOT NULL, day TEXT NOT NULL, word TEXT NOT NULL,"
              " list TEXT NOT NULL, level TEXT NOT NULL, wrong_attempts TEXT NOT NULL,"
              " right_on_try INTEGER NOT NULL)",
              "CREATE INDEX answers_by_learner_day ON answers(learner_id, day)",
              "PRAGMA application_id=1450336817", "PRAGMA user_version=1",
              "INSERT INTO learners VALUES (1, 'Ana')",
              "INSERT INTO answers (learner_id, asked_at, utc_offset, day, word, list, level,"
              " wrong_attempts, right_on_try) VALUES"
              " (1, 1709283600000, 0, '2024-03-01', 'owl', 'My words', 'Easy', '[\"oul\"]', 2),"
              " (1, 1709370000000, 0, '2024-03-02', 'owl', 'My words', 'Easy', '[]', 1),"
              " (1, 1709370000000, 0, '2024-03-02', 'cat', 'My words', 'Easy', '[]', 0)"})
            QVERIFY2(query.exec(QLatin1String(sql)), sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    ProgressRecord record(m_path);
    QSignalSpy aside(&record, &ProgressRecord::movedAside);
    QVERIFY(record.open());
    // A valid older record is upgraded where it is, not moved aside.
    QCOMPARE(aside.count(), 0);
    // owl was right the day after its miss: due two days later.
    for (const auto &[now, expected] : {std::pair{onDay(2, 12), QStringList{"cat 1"}},
                                        std::pair{onDay(4, 12), QStringList{"cat 1", "owl 1"}}}) {
        // Each entry is a word and its miss count, in the order practiceWords returns them. Cat
        // was revealed on day 2, so it is due at once.
        QStringList practice;
        for (const Practice::Word &word : record.practiceWords(1, now))
            practice.append(QStringLiteral("%1 %2").arg(word.word).arg(word.misses));
        QCOMPARE(practice, expected);
    }
    // Owl's old bracketed wrong_attempts text reads back as a one-item list.
    QCOMPARE(record.mostMissed(1, 5).constLast().wrongAttempts, QStringList{"oul"});
    QCOMPARE(record.answers(1).size(), 3);
}

void tst_ProgressRecord::versionTwoRecordUpgraded()
{
    // A record as the second version made it: the practice table kept by a trigger, no
    // columns for the kinds of error.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The trigger in this format puts every answer into practice with one miss, even a right
        // one, so that table cannot be trusted after the upgrade.
        for (const char *sql :
             {"CREATE TABLE learners (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
              "CREATE TABLE answers (id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL"
              " REFERENCES learners(id) ON DELETE CASCADE, asked_at INTEGER NOT NULL,"
              " utc_offset INTEGER NOT NULL, day TEXT NOT NULL, word TEXT NOT NULL,"
              " list TEXT NOT NULL, level TEXT NOT NULL, wrong_attempts TEXT NOT NULL,"
              " right_on_try INTEGER NOT NULL)",
              "CREATE INDEX answers_by_learner_day ON answers(learner_id, day)",
              "CREATE INDEX answers_by_learner_word ON answers(learner_id, word, asked_at)",
              "CREATE TABLE practice (learner_id INTEGER NOT NULL, word TEXT NOT NULL,"
              " misses INTEGER NOT NULL, last_missed_at INTEGER NOT NULL,"
              " last_missed_offset INTEGER NOT NULL, clean_days INTEGER NOT NULL,"
              " PRIMARY KEY (learner_id, word))",
              "CREATE TRIGGER answers_keep_practice AFTER INSERT ON answers BEGIN"
              " INSERT OR REPLACE INTO practice VALUES (NEW.learner_id, NEW.word, 1,"
              " NEW.asked_at, NEW.utc_offset, 0); END",
              "PRAGMA application_id=1450336817", "PRAGMA user_version=2",
              "INSERT INTO learners VALUES (1, 'Ana')",
              "INSERT INTO answers (learner_id, asked_at, utc_offset, day, word, list, level,"
              " wrong_attempts, right_on_try) VALUES"
              " (1, 1709283600000, 0, '2024-03-01', 'owl', 'My words', 'Easy', '[\"oul\"]', 2),"
              " (1, 1709370000000, 0, '2024-03-02', 'cat', 'My words', 'Easy', '[]', 1)"})
            QVERIFY2(query.exec(QLatin1String(sql)), sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v2"));

    {
        ProgressRecord record(m_path);
        QSignalSpy aside(&record, &ProgressRecord::movedAside);
        QVERIFY(record.open());
        QCOMPARE(aside.count(), 0);
        const QVector<AnswerRecord> old = record.answers(1);
        QCOMPARE(old.size(), 2);
        QCOMPARE(old.at(0).wrongAttempts, QStringList{"oul"});
        // Answers from before the kind columns existed read back with empty lists, not with
        // made-up values.
        QCOMPARE(old.at(0).wrongKinds, QStringList());
        QCOMPARE(old.at(0).wrongSoundsAlike, QList<bool>());
        // Only owl is due on day 2. Cat, which the old trigger put into practice, was right at the
        // first try and is left out, so the old table is not used.
        QCOMPARE(record.practiceWords(1, onDay(2)).size(), 1);
        AnswerRecord kinds = answer(QStringLiteral("cat"), 0, onDay(3), {"kat", "catt"});
        kinds.wrongKinds = {QStringLiteral("wrong"), QStringLiteral("added")};
        kinds.wrongSoundsAlike = {true, false};
        // This answer fills in the columns the upgrade added.
        QVERIFY(record.recordAnswer(1, kinds));
    }
    ProgressRecord again(m_path);
    QCOMPARE(again.answers(1).constLast().wrongKinds, (QStringList{"wrong", "added"}));
    QCOMPARE(again.answers(1).constLast().wrongSoundsAlike, (QList<bool>{true, false}));
    QStringList practice;
    for (const Practice::Word &word : again.practiceWords(1, onDay(3, 12)))
        practice.append(word.word);
    // At noon on day 3, owl (missed on day 1, not answered since) and cat (revealed on day 3) are
    // both due.
    QCOMPARE(practice, (QStringList{"owl", "cat"}));
    // Opened once more, nothing is upgraded twice.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v3"));
    db.setDatabaseName(m_path);
    QVERIFY(db.open());
    // A separate connection checks the schema directly: version 3 after the upgrade and one more
    // open.
    QSqlQuery version(QStringLiteral("PRAGMA user_version"), db);
    QVERIFY(version.next());
    QCOMPARE(version.value(0).toInt(), 3);
    QSqlQuery practiceTable(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE '%practice%'"), db);
    QVERIFY(practiceTable.next());
    QCOMPARE(practiceTable.value(0).toInt(), 0);
    version = QSqlQuery();
    practiceTable = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("v3"));
}

void tst_ProgressRecord::answersOfAnotherToolCaughtUp_data()
{
    QTest::addColumn<int>("words");
    QTest::newRow("a few words, one by one") << 3;
    QTest::newRow("many words, all at once") << 600;
}

void tst_ProgressRecord::answersOfAnotherToolCaughtUp()
{
    // Answers written straight into the database count once the record is opened again.
    QFETCH(int, words);
    qint64 ana = 0;
    {
        ProgressRecord record(m_path);
        ana = *record.addLearner(QStringLiteral("Ana"));
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("w0"), 1, onDay(1))));
    }
    // all mirrors every answer in the file and is given to Practice::wordsInPractice as the
    // reference.
    QVector<AnswerRecord> all{answer(QStringLiteral("w0"), 1, onDay(1))};
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tool"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery insert(db);
        // Only learner, moment, word and try are bound; the other columns are fixed values.
        QVERIFY(insert.prepare(
            QStringLiteral("INSERT INTO answers (learner_id, asked_at, utc_offset, day, word,"
                           " list, level, wrong_attempts, right_on_try)"
                           " VALUES (?, ?, 0, '2024-03-02', ?, 'My words', 'Easy', '[]', ?)")));
        for (int i = 0; i < words; ++i) {
            // Every third word, starting with w0, was right at the first try (1). The rest are 0,
            // which is a miss.
            AnswerRecord a = answer(QStringLiteral("w%1").arg(i), i % 3 == 0 ? 1 : 0,
                                    QDateTime(QDate(2024, 3, 2), QTime(10, 0), Qt::UTC));
            insert.addBindValue(ana);
            insert.addBindValue(a.when.toMSecsSinceEpoch());
            insert.addBindValue(a.word);
            insert.addBindValue(a.rightOnTry);
            QVERIFY(insert.exec());
            all.append(a);
        }
        insert = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tool"));
    ProgressRecord record(m_path);
    // The limit of 1000 is above any count here, so nothing is cut.
    const QVector<Practice::Word> due = record.practiceWords(ana, onDay(3), 1000);
    QCOMPARE(due.size(), Practice::wordsInPractice(all, onDay(3)).size());
    // Right answers are the i with i % 3 == 0, and there are (words + 2) / 3 of them. For 3 words
    // that is 1, leaving 2 due; for 600 it is 200, leaving 400. The file's own w0 answer was right
    // too.
    QCOMPARE(due.size(), words - (words + 2) / 3);
    // mostMissed, with the same high limit, lists exactly the due words.
    QCOMPARE(record.mostMissed(ana, 1000).size(), due.size());
}

void tst_ProgressRecord::practiceWordsFollowTheRule_data()
{
    QTest::addColumn<bool>("fromVersionOne");
    QTest::newRow("kept with each answer") << false;
    // All at once, when an older record is opened.
    QTest::newRow("made for an older record") << true;
}

void tst_ProgressRecord::practiceWordsFollowTheRule()
{
    // The table the database keeps answers as the rule over the whole history does, for
    // histories in any order of writing.
    QFETCH(bool, fromVersionOne);
    // A new seed on each run, given to a local generator so the whole history comes from that one
    // number.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    auto record = std::make_unique<ProgressRecord>(m_path);
    const qint64 ana = *record->addLearner(QStringLiteral("Ana"));
    const qint64 ben = *record->addLearner(QStringLiteral("Ben"));
    const QStringList words{"cat", "dog", "owl", "bee", "ant", "elk"};
    QVector<AnswerRecord> anas;
    // 400 answers spread over six words, tries 0 to 3, days 1 to 20 and random hours. About one in
    // five goes to Ben, so the table must keep learners apart.
    for (int i = 0; i < 400; ++i) {
        AnswerRecord a = answer(words.at(int(random.bounded(words.size()))), int(random.bounded(4)),
                                onDay(1 + int(random.bounded(20)), int(random.bounded(24))));
        // Distinct moments, but for some answers given in the same millisecond.
        a.when = a.when.addSecs(random.bounded(8) == 0 ? 0 : i);
        // Only Ana's answers are kept for the reference, so Ben's would show up as extra entries
        // if they leaked into hers.
        const qint64 learner = random.bounded(5) == 0 ? ben : ana;
        QVERIFY(record->recordAnswer(learner, a));
        if (learner == ana)
            anas.append(a);
    }
    if (fromVersionOne) {
        // The record is destroyed first so that the other connection can change the schema.
        record.reset();
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Dropping the kept table and its index and setting version 2 makes the next open
            // rebuild the table from every stored answer at once.
            for (const char *sql : {"DROP TABLE word_states", "DROP INDEX answers_by_learner_word",
                                    "PRAGMA user_version=2"})
                QVERIFY2(query.exec(QLatin1String(sql)), sql);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        record = std::make_unique<ProgressRecord>(m_path);
        QVERIFY(record->open());
    }
    // All four fields are formatted, recall to 12 significant digits, so a difference in any of
    // them fails the comparison.
    auto shown = [](const QVector<Practice::Word> &list) {
        QStringList texts;
        for (const Practice::Word &word : list)
            texts.append(QStringLiteral("%1 %2 %3 %4")
                             .arg(word.word)
                             .arg(word.misses)
                             .arg(word.lastMissed.toMSecsSinceEpoch())
                             .arg(word.recall, 0, 'g', 12));
        return texts;
    };
    // The three moments fall inside the history, just after its last day, and well after it.
    for (const QDateTime &now : {onDay(10), onDay(22), onDay(30)}) {
        const QVector<Practice::Word> all = Practice::wordsInPractice(anas, now);
        QCOMPARE(shown(record->practiceWords(ana, now)), shown(all));
        // A round of the least likely remembered, picked by the database.
        QCOMPARE(shown(record->practiceWords(ana, now, 2)), shown(all.mid(0, 2)));
    }
    qInfo("random seed %u", seed);
}

void tst_ProgressRecord::exportCsvCellsAreNeverFormulas_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");

    // A leading =, +, -, @ or tab gets an apostrophe in front. A cell holding quotes or a tab is
    // also quoted, with its inner quotes doubled.
    QTest::newRow("=") << QStringLiteral("=HYPERLINK(\"http://x\")")
                       << QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\")\"");
    QTest::newRow("+") << QStringLiteral("+cmd") << QStringLiteral("'+cmd");
    QTest::newRow("-") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
    QTest::newRow("@") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    QTest::newRow("tab first") << QStringLiteral("\t=1") << QStringLiteral("\"'\t=1\"");
    QTest::newRow("tab inside") << QStringLiteral("a\tb") << QStringLiteral("\"a\tb\"");
    // An = that is not the first character is left as it is.
    QTest::newRow("plain") << QStringLiteral("kat=") << QStringLiteral("kat=");
}

void tst_ProgressRecord::exportCsvCellsAreNeverFormulas()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    const QDateTime when(QDate(2024, 3, 4), QTime(9, 5), Qt::UTC);
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("cat"), 2, when, {typed})));
    const QString csv = QFileInfo(m_path).dir().filePath(QStringLiteral("ana.csv"));
    QVERIFY(record.exportCsv(ana, csv));
    QCOMPARE(QString::fromUtf8(bytesOf(csv)).split(u'\n').at(1),
             QStringLiteral("2024-03-04T09:05:00.000Z,2024-03-04,cat,My words,Easy,%1,right,2,")
                 .arg(cell));
}

void tst_ProgressRecord::waitingAnswersKeptAsideAndAddedOnce()
{
    qint64 ana = 0;
    QByteArray pending;
    {
        ProgressRecord record(m_path);
        ana = *record.addLearner(QStringLiteral("Ana"));
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("one"), 1, onDay(1))));
        // Another copy of the program holds the record's write lock.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery lock(db);
        // BEGIN IMMEDIATE takes SQLite's write lock on the other connection, so the record's
        // writes fail while it is held.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QSignalSpy failed(&record, &ProgressRecord::failed);
        AnswerRecord two = answer(QStringLiteral("two"), 0, onDay(2), {"tow"});
        two.wrongKinds = {QStringLiteral("swapped")};
        two.wrongSoundsAlike = {true};
        // Both answers are refused, the failure is reported once, and the two answers wait in
        // memory.
        QVERIFY(!record.recordAnswer(ana, two));
        QVERIFY(!record.recordAnswer(ana, answer(QStringLiteral("three"), 1, onDay(2))));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(record.waitingAnswers(), 2);
        // The end of the run, with the record still locked.
        QString where;
        // Waiting answers are saved to pendingPath while the database is still locked. The call
        // returns how many it saved and clears the memory list.
        QCOMPARE(record.keepWaitingAnswers(&where), 2);
        QCOMPARE(where, ProgressRecord::pendingPath(m_path));
        QCOMPARE(record.waitingAnswers(), 0);
        pending = bytesOf(where);
        // The saved file holds the answer's full content, including its wrong attempt.
        QVERIFY(pending.contains("tow"));
        lock.exec(QStringLiteral("ROLLBACK"));
        lock = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }
    // Nothing written while locked reached the database.
    QCOMPARE(wordsInFile(m_path), QStringList{"one"});
    {
        ProgressRecord record(m_path);
        // Opening adds the saved answers after "one", with kinds and sounds-alike intact, and then
        // removes the pending file.
        QVERIFY(record.open());
        QCOMPARE(wordsInFile(m_path), (QStringList{"one", "two", "three"}));
        QCOMPARE(record.answers(ana).at(1).wrongAttempts, QStringList{"tow"});
        QCOMPARE(record.answers(ana).at(1).wrongKinds, QStringList{"swapped"});
        QCOMPARE(record.answers(ana).at(1).wrongSoundsAlike, QList<bool>{true});
        QVERIFY(!QFileInfo::exists(ProgressRecord::pendingPath(m_path)));
    }
    // A run cut off after adding them and before removing the file adds nothing twice.
    writeBytes(ProgressRecord::pendingPath(m_path), pending);
    {
        ProgressRecord record(m_path);
        QVERIFY(record.open());
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("four"), 1, onDay(3))));
    }
    // The repeated answers are recognised and left out, and the pending file is removed again.
    QCOMPARE(wordsInFile(m_path), (QStringList{"one", "two", "three", "four"}));
    QVERIFY(!QFileInfo::exists(ProgressRecord::pendingPath(m_path)));

    // Answers still waiting when the record object goes are not lost either.
    {
        ProgressRecord record(m_path);
        QVERIFY(record.open());
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery lock(db);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // This answer is refused under the lock and is still waiting when the record object is
        // destroyed at the end of the scope.
        QVERIFY(!record.recordAnswer(ana, answer(QStringLiteral("five"), 1, onDay(4))));
        lock.exec(QStringLiteral("ROLLBACK"));
        lock = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }
    ProgressRecord record(m_path);
    QVERIFY(record.open());
    // The next record finds "five" and adds it, so an answer left waiting at destruction is not
    // lost.
    QCOMPARE(wordsInFile(m_path), (QStringList{"one", "two", "three", "four", "five"}));
}

void tst_ProgressRecord::answersForALearnerNotYetMade()
{
    VORBLY_ON_TINY_DISK("1m");
    const QString folder = TinyDisk::folder();
    // On a read-only mount, neither the record file nor its folder can be made.
    QVERIFY(remount(folder, "ro"));
    ProgressRecord record(m_path);
    QSignalSpy failed(&record, &ProgressRecord::failed);
    // The first start cannot make the record nor its learner: the answers wait by name.
    QVERIFY(!record.learnerNamed(QStringLiteral("ana")));
    QVERIFY(
        !record.recordAnswerFor(QStringLiteral("ana"), answer(QStringLiteral("one"), 1, onDay(1))));
    QVERIFY(
        !record.recordAnswerFor(QStringLiteral("ana"), answer(QStringLiteral("two"), 1, onDay(1))));
    // Two answers wait under the learner's name, because there is no id for them yet. The failure
    // is reported once.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(record.waitingAnswers(), 2);

    QVERIFY(remount(folder, "rw"));
    // Once writable, this call makes the record and the learner and writes all three answers, the
    // two waiting ones and this one.
    QVERIFY(record.recordAnswerFor(QStringLiteral("ana"),
                                   answer(QStringLiteral("three"), 1, onDay(1))));
    const std::optional<qint64> ana = record.learnerNamed(QStringLiteral("ana"));
    QVERIFY(ana);
    // The waiting answers and the new one are all under a single learner.
    QCOMPARE(record.learners().size(), 1);
    QCOMPARE(record.answers(*ana).size(), 3);
}

void tst_ProgressRecord::learnerNamedIsSharedByTwoCopies()
{
    ProgressRecord first(m_path);
    ProgressRecord second(m_path);
    QSignalSpy failed(&second, &ProgressRecord::failed);
    QVERIFY(first.open());
    // Two objects on the same file, both open before either has looked up the learner.
    QVERIFY(second.open());
    // Both found no learner, and both make the learner named after the login.
    const std::optional<qint64> a = first.learnerNamed(QStringLiteral("ana"));
    const std::optional<qint64> b = second.learnerNamed(QStringLiteral("ana"));
    QVERIFY(a && b);
    // The second call finds the learner the first one made, so the name's uniqueness does not turn
    // into a failure.
    QCOMPARE(*a, *b);
    QVERIFY(second.recordAnswer(*b, answer(QStringLiteral("cat"), 1, onDay(1))));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(first.learners().size(), 1);
}

void tst_ProgressRecord::folderRemovedWhilePlaying()
{
    ProgressRecord record(m_path);
    QSignalSpy notice(&record, &ProgressRecord::notice);
    QSignalSpy renumbered(&record, &ProgressRecord::learnerRenumbered);
    // Ben is added first so that Ana's id is not the first one. When the record is made anew, her
    // id can change, and the test checks that the change is reported.
    QVERIFY(record.addLearner(QStringLiteral("Ben")));
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("one"), 1, onDay(1))));

    // The folder and the database file are deleted while the record is still open.
    QVERIFY(QDir(QFileInfo(m_path).path()).removeRecursively());
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("two"), 1, onDay(2))));
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("three"), 1, onDay(2))));
    // The loss is reported once as a notice naming the record's path in native form, not as a
    // failure.
    QCOMPARE(notice.count(), 1);
    QVERIFY(notice.at(0).at(0).toString().contains(QDir::toNativeSeparators(m_path)));
    // The record is made anew, and the learner in it gets the answers.
    QCOMPARE(wordsInFile(m_path), (QStringList{"two", "three"}));
    const QVector<ProgressRecord::Learner> learners = record.learners();
    QCOMPARE(learners.size(), 1);
    QCOMPARE(learners.constFirst().name, QStringLiteral("Ana"));
    QCOMPARE(renumbered.count(), 1);
    // The signal's second argument is Ana's id in the new record, which callers use in place of
    // the old one.
    QCOMPARE(renumbered.at(0).at(1).toLongLong(), learners.constFirst().id);
}

// Runs the cases with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ProgressRecord)
#include "tst_progressrecord.moc"
