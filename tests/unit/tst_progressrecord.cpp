// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/progressrecord.h"

#include "tinydisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime Now(QDate(2024, 3, 5), QTime(14, 22, 33));

ProgressRecord::Clock fixedClock()
{
    return [] { return Now; };
}

AnswerRecord answer(const QString &word, int rightOnTry, const QDateTime &when,
                    const QStringList &wrong = {})
{
    AnswerRecord record;
    record.when = when;
    record.word = word;
    record.rightOnTry = rightOnTry;
    record.wrongAttempts = wrong;
    return record;
}

QDateTime onDay(int day, int hour = 10)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The answers' words as a second, independent connection reads them.
QStringList wordsInFile(const QString &path)
{
    QStringList words;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT word FROM answers ORDER BY id"), db);
            while (query.next())
                words.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return words;
}

// The mount's own read-only flag, which a user namespace's root may change too (unlike the
// tmpfs's).
bool remount(const QString &folder, const char *mode)
{
    return QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-o"),
                              QStringLiteral("remount,bind,%1").arg(QLatin1String(mode)),
                              folder}) == 0;
}

} // namespace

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
    void fullDiskToldOnceAndResumes();
    void readOnlyFolderToldOnceAndResumes();

private:
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ProgressRecord::init()
{
    const QString tiny = TinyDisk::folder();
    if (tiny.isEmpty()) {
        m_dir = std::make_unique<QTemporaryDir>();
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
    AnswerRecord tricky =
        answer(QStringLiteral("naïve"), 0,
               QDateTime(QDate(2024, 3, 4), QTime(23, 30), Qt::OffsetFromUTC, -5 * 3600),
               {QStringLiteral("nieve"), QStringLiteral("it's \"x\", y"),
                QStringLiteral("'); DROP TABLE answers;--")});
    tricky.level = Level::Hardest;
    tricky.listName = QStringLiteral("Class, \"B\"");
    written.append(tricky);
    written.append(answer(QStringLiteral("owl"), 3, onDay(5),
                          {QStringLiteral("oul"), QStringLiteral("oull")}));

    qint64 learner = 0;
    {
        ProgressRecord record(m_path);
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
        QCOMPARE(read[i].when, written[i].when);
        // The day is the learner's own, whatever the zone here.
        QCOMPARE(read[i].when.date(), written[i].when.date());
        QCOMPARE(read[i].word, written[i].word);
        QCOMPARE(read[i].listName, written[i].listName);
        QCOMPARE(read[i].level, written[i].level);
        QCOMPARE(read[i].wrongAttempts, written[i].wrongAttempts);
        QCOMPARE(read[i].rightOnTry, written[i].rightOnTry);
    }
    QCOMPARE(read[0].listName, QStringLiteral("My words"));
}

void tst_ProgressRecord::learnerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");

    QTest::newRow("quotes") << QStringLiteral("O'Neil \"Jo\"") << true;
    QTest::newRow("SQL") << QStringLiteral("'); DROP TABLE answers;--") << true;
    QTest::newRow("200 characters") << QString(200, u'x') << true;
    QTest::newRow("not Latin") << QStringLiteral("Łucja 李") << true;
    QTest::newRow("10,000 characters") << QString(10000, u'y') << false;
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
        QVERIFY(record.addLearner(QStringLiteral("Ana")));
        QString error;
        const std::optional<qint64> id = record.addLearner(name, &error);
        QCOMPARE(id.has_value(), taken);
        QCOMPARE(error.isEmpty(), taken);
        // A refused name cannot come in by a rename either.
        if (!taken)
            QVERIFY(!record.renameLearner(record.learners().constFirst().id, name));
        if (taken)
            QVERIFY(record.recordAnswer(*id, answer(QStringLiteral("cat"), 1, onDay(5))));
    }
    ProgressRecord again(m_path);
    const QVector<ProgressRecord::Learner> learners = again.learners();
    if (taken) {
        QCOMPARE(learners.size(), 2);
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
    QVERIFY(!record.addLearner(QStringLiteral("ana"), &error));
    QVERIFY(error.contains(QStringLiteral("ana")));
    QVERIFY(!record.renameLearner(ben, QStringLiteral("ANA")));
    QVERIFY(record.renameLearner(ana, QStringLiteral("ANA")));
    QVERIFY(record.renameLearner(ben, QStringLiteral("Benjamin")));
    QVERIFY(!record.renameLearner(ben + 100, QStringLiteral("Cy")));

    ProgressRecord again(m_path);
    const QVector<ProgressRecord::Learner> learners = again.learners();
    QCOMPARE(learners.size(), 2);
    QCOMPARE(learners[0].id, ana);
    QCOMPARE(learners[0].name, QStringLiteral("ANA"));
    QCOMPARE(learners[1].name, QStringLiteral("Benjamin"));
}

void tst_ProgressRecord::deleteLearnerRemovesOnlyTheirAnswers()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    const qint64 ben = *record.addLearner(QStringLiteral("Ben"));
    record.recordAnswer(
        ana, answer(QStringLiteral("secretword"), 0, onDay(1), {QStringLiteral("secretwurd")}));
    record.recordAnswer(ben, answer(QStringLiteral("dog"), 1, onDay(1)));
    record.recordAnswer(ana, answer(QStringLiteral("cat"), 2, onDay(2), {QStringLiteral("kat")}));
    record.recordAnswer(ben, answer(QStringLiteral("owl"), 0, onDay(2)));

    QVERIFY(record.deleteLearner(ana));
    QVERIFY(!record.deleteLearner(ana));
    QCOMPARE(record.learners().size(), 1);
    QCOMPARE(record.answers(ana).size(), 0);
    QCOMPARE(wordsInFile(m_path), (QStringList{"dog", "owl"}));
    // An answer for the deleted learner has nowhere to go and does not stop the others.
    QVERIFY(!record.recordAnswer(ana, answer(QStringLiteral("bee"), 1, onDay(3))));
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

    const ProgressRecord::Summary today = record.summary(ana, QDate(2024, 3, 4), QDate(2024, 3, 4));
    QCOMPARE(today.words, 2);
    QCOMPARE(today.rightAtFirstTry, 1);
    QCOMPARE(today.accuracy(), 0.5);
    const ProgressRecord::Summary week = record.summary(ana, QDate(2024, 3, 1), QDate(2024, 3, 7));
    QCOMPARE(week.words, 6);
    QCOMPARE(week.rightAtFirstTry, 3);
    QCOMPARE(record.summary(ana, QDate(2024, 3, 5), QDate(2024, 3, 9)).accuracy(), 0.0);

    const QVector<ProgressRecord::Day> days = record.dailyAccuracy(ana, 5, QDate(2024, 3, 5));
    QCOMPARE(days.size(), 5);
    QStringList shown;
    for (const ProgressRecord::Day &day : days)
        shown.append(QStringLiteral("%1:%2/%3")
                         .arg(day.date.day())
                         .arg(day.summary.rightAtFirstTry)
                         .arg(day.summary.words));
    QCOMPARE(shown, (QStringList{"1:1/2", "2:0/0", "3:1/2", "4:1/2", "5:0/0"}));

    const QVector<ProgressRecord::MissedWord> missed = record.mostMissed(ana, 5);
    QCOMPARE(missed.size(), 2);
    QCOMPARE(missed[0].word, QStringLiteral("owl"));
    QCOMPARE(missed[0].misses, 2);
    QCOMPARE(missed[0].lastMissed, onDay(3));
    QCOMPARE(missed[0].wrongAttempts, (QStringList{"owel", "oul", "aul"}));
    QCOMPARE(missed[1].word, QStringLiteral("bee"));
    QCOMPARE(missed[1].wrongAttempts, QStringList());
    QCOMPARE(record.mostMissed(ana, 1).size(), 1);

    QStringList practice;
    for (const Practice::Word &word : record.practiceWords(ana))
        practice.append(word.word);
    QCOMPARE(practice, (QStringList{"bee", "owl"}));
}

void tst_ProgressRecord::exportCsv()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    const QDateTime when(QDate(2024, 3, 4), QTime(9, 5, 7, 250), Qt::OffsetFromUTC, 3600);
    record.recordAnswer(ana, answer(QStringLiteral("naïve"), 0, when,
                                    {QStringLiteral("nai,ve"), QStringLiteral("\"naive\"")}));
    AnswerRecord second =
        answer(QStringLiteral("cat"), 2, when.addDays(1), {QStringLiteral("kat")});
    second.level = Level::Mixed;
    record.recordAnswer(ana, second);

    const QString csv = QFileInfo(m_path).dir().filePath(QStringLiteral("ana.csv"));
    QString error;
    QVERIFY2(record.exportCsv(ana, csv, &error), qPrintable(error));
    QCOMPARE(
        QString::fromUtf8(bytesOf(csv)),
        QStringLiteral("time,day,word,list,level,wrong attempts,outcome,try\n"
                       "2024-03-04T08:05:07.250Z,2024-03-04,naïve,My words,Easy,"
                       "\"nai,ve\n\"\"naive\"\"\",revealed,\n"
                       "2024-03-05T08:05:07.250Z,2024-03-05,cat,My words,Mixed,kat,right,2\n"));
    QVERIFY(!record.exportCsv(ana + 1, csv, &error));
    QVERIFY(!error.isEmpty());
}

void tst_ProgressRecord::exportCsvFailureKeepsOldFile()
{
    ProgressRecord record(m_path);
    const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
    record.recordAnswer(ana, answer(QStringLiteral("cat"), 1, onDay(1)));
    const QString folder = QFileInfo(m_path).dir().filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY(!record.exportCsv(ana, folder, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
}

void tst_ProgressRecord::notOurFileMovedAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("movedAside");

    QTest::newRow("text") << QStringLiteral("text") << true;
    QTest::newRow("damaged pages") << QStringLiteral("damaged") << true;
    QTest::newRow("cut short") << QStringLiteral("truncated") << true;
    QTest::newRow("another program's database") << QStringLiteral("foreign") << true;
    QTest::newRow("folder") << QStringLiteral("folder") << true;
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
        QVERIFY(QDir().mkpath(m_path + QStringLiteral("/inside")));
    } else if (kind == QLatin1String("empty")) {
        writeFile({});
    } else if (kind == QLatin1String("foreign")) {
        {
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
            ProgressRecord record(m_path);
            const qint64 ana = *record.addLearner(QStringLiteral("Ana"));
            for (int i = 0; i < 300; ++i)
                QVERIFY(
                    record.recordAnswer(ana, answer(QStringLiteral("word%1").arg(i), 1, onDay(1))));
        }
        QByteArray bytes = bytesOf(m_path);
        QVERIFY(bytes.size() > 8 * 4096);
        if (kind == QLatin1String("damaged"))
            bytes.replace(4096 + 10, 3 * 4096, QByteArray(3 * 4096, '\x5a'));
        else if (kind == QLatin1String("truncated"))
            bytes.truncate(bytes.size() / 2);
        writeFile(bytes);
    }
    const QByteArray before = bytesOf(m_path);

    ProgressRecord record(m_path, fixedClock());
    QSignalSpy aside(&record, &ProgressRecord::movedAside);
    QSignalSpy failed(&record, &ProgressRecord::failed);
    QVERIFY(record.open());
    QCOMPARE(failed.count(), 0);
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
        QFile filler(fillerPath);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    // The log may still have room for a few answers; the disk runs out within these.
    QStringList tried;
    int refused = 0;
    for (int i = 0; i < 200 && refused < 3; ++i) {
        tried.append(QStringLiteral("during%1").arg(i));
        if (!record.recordAnswer(ana, answer(tried.constLast(), 1, onDay(2))))
            ++refused;
    }
    QCOMPARE(refused, 3);
    QCOMPARE(failed.count(), 1);
    QVERIFY(record.isFailing());
    QCOMPARE(record.waitingAnswers(), 3);

    QVERIFY(QFile::remove(fillerPath));
    QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("after"), 1, onDay(3))));
    QVERIFY(!record.isFailing());
    QCOMPARE(record.waitingAnswers(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(wordsInFile(m_path), QStringList{"before"} + tried + QStringList{"after"});
}

void tst_ProgressRecord::readOnlyFolderToldOnceAndResumes()
{
    VORBLY_ON_TINY_DISK("1m");
    // Linux makes a mount read-only only while no file on it is open for writing: each
    // round begins with no record open.
    const QString folder = TinyDisk::folder();
    QVERIFY(remount(folder, "ro"));
    qint64 ana = 0;
    {
        ProgressRecord record(m_path);
        QSignalSpy failed(&record, &ProgressRecord::failed);
        QVERIFY(!record.open());
        QVERIFY(!record.addLearner(QStringLiteral("Ana")));
        QCOMPARE(failed.count(), 1);

        QVERIFY(remount(folder, "rw"));
        ana = record.addLearner(QStringLiteral("Ana")).value_or(0);
        QVERIFY(ana > 0);
        QVERIFY(record.recordAnswer(ana, answer(QStringLiteral("one"), 1, onDay(1))));
        QCOMPARE(failed.count(), 1);
    }

    QVERIFY(remount(folder, "ro"));
    ProgressRecord record(m_path, fixedClock());
    QSignalSpy failed(&record, &ProgressRecord::failed);
    QSignalSpy aside(&record, &ProgressRecord::movedAside);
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
    QCOMPARE(wordsInFile(m_path), (QStringList{"one", "two", "three", "four"}));
}

QTEST_GUILESS_MAIN(tst_ProgressRecord)
#include "tst_progressrecord.moc"
