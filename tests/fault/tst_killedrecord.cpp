// SPDX-License-Identifier: GPL-3.0-or-later
// kill -9 at random moments while answers are being recorded: afterwards the database is
// whole, and every answer the driver saw committed is in it.

#include "fault/driverprocess.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr int Kills = 200;

// The last answer the driver reported committed.
qint64 lastCommitted(const QByteArray &output)
{
    qint64 last = 0;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("c "))
            last = line.mid(2).toLongLong();
    return last;
}

} // namespace

class tst_KilledRecord : public QObject {
    Q_OBJECT

private slots:
    void killedRecordingKeepsEveryCommittedAnswer();

private:
    bool startDriver(QProcess &driver, const QString &path, int run);
};

bool tst_KilledRecord::startDriver(QProcess &driver, const QString &path, int run)
{
    return startFaultDriver(driver, {QStringLiteral("record"), path, QString::number(run)});
}

void tst_KilledRecord::killedRecordingKeepsEveryCommittedAnswer()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("vorbly"));
    const QString path = folder + QStringLiteral("/progress.sqlite");

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    QRandomGenerator random(seed);

    // How long an answer takes here, so that each run is killed within its first ~100, and
    // not before the first one (the driver's first answer also starts SQLite's log).
    qint64 windowUs = 0;
    {
        QProcess driver;
        QVERIFY(startDriver(driver, path, 0));
        QThread::msleep(300);
        driver.kill();
        QVERIFY(driver.waitForFinished(30000));
        const qint64 answers = lastCommitted(driver.readAllStandardOutput());
        QVERIFY2(answers >= 1, "the driver recorded no answer in 0.3 s");
        windowUs = qMax<qint64>(40000, 100 * 300000 / answers);
    }

    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(path);
    qint64 reported = 0;
    qint64 killedWhileRecording = 0;
    for (int run = 1; run <= Kills; ++run) {
        QProcess driver;
        QVERIFY2(startDriver(driver, path, run), qPrintable(driver.errorString()));
        QThread::usleep(random.bounded(windowUs));
        driver.kill();
        QVERIFY(driver.waitForFinished(30000));
        QCOMPARE(driver.exitStatus(), QProcess::CrashExit);
        const QByteArray output = driver.readAllStandardOutput();
        const QString where = QStringLiteral("run %1 (seed %2): %3")
                                  .arg(run)
                                  .arg(seed)
                                  .arg(QString::fromUtf8(output.right(200)));
        QVERIFY2(!output.contains("failed") && !output.contains("moved aside"), qPrintable(where));
        const qint64 committed = lastCommitted(output);
        killedWhileRecording += committed > 0;
        reported += committed;

        QVERIFY(db.open());
        {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
            // Answers n of one run are written in order: 1 to the last reported are there.
            QVERIFY(query.exec(
                QStringLiteral("SELECT word FROM answers WHERE word LIKE '%1-%'").arg(run)));
            QSet<qint64> numbers;
            while (query.next())
                numbers.insert(query.value(0).toString().section(u'-', 1).toLongLong());
            for (qint64 n = 1; n <= committed; ++n)
                QVERIFY2(numbers.contains(n),
                         qPrintable(where + QStringLiteral(" lacks %1").arg(n)));
            QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM answers WHERE word NOT LIKE "
                                              "'0-%'")) &&
                    query.next());
            QVERIFY2(query.value(0).toLongLong() >= reported, qPrintable(where));
        }
        db.close();
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // Nothing was ever taken for a damaged file.
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        QVERIFY2(!name.contains(QLatin1String("damaged")), qPrintable(name));
    qInfo("%d kills, %lld of them after an answer was committed; %lld answers reported", Kills,
          static_cast<long long>(killedWhileRecording), static_cast<long long>(reported));
    QVERIFY2(killedWhileRecording >= Kills / 2, qPrintable(QString::number(killedWhileRecording)));
}

QTEST_GUILESS_MAIN(tst_KilledRecord)
#include "tst_killedrecord.moc"
