// SPDX-License-Identifier: GPL-3.0-or-later
// kill -9 at random moments while the dictionary is being saved: afterwards the file is
// always one whole list, the one before the save or the one it was writing.

#include "core/words/wordfiles.h"
#include "fault/driverprocess.h"
#include "fault/lists.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr int Kills = 200;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Where the driver was when it died: the last save begun and whether it ended.
struct Progress {
    qint64 begun = 0;
    qint64 ended = 0;
};

Progress progressOf(const QByteArray &output)
{
    Progress progress;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("b "))
            progress.begun = line.mid(2).toLongLong();
        else if (line.startsWith("e "))
            progress.ended = line.mid(2).toLongLong();
    }
    return progress;
}

} // namespace

class tst_KilledSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void killedSaveLeavesAWholeList();

private:
    // Starts the driver saving list `first` first; false when it did not get going.
    bool startDriver(QProcess &driver, const QString &path, int first);

    QByteArray m_bytes[2];
    QStringList m_lists[2];
};

void tst_KilledSave::initTestCase()
{
    for (int i = 0; i < 2; ++i) {
        m_lists[i] = FaultLists::list(i);
        m_bytes[i] = TextFile::encode(m_lists[i]);
    }
    QVERIFY(m_bytes[0].size() > 500000);
    QVERIFY(m_bytes[0] != m_bytes[1]);
}

bool tst_KilledSave::startDriver(QProcess &driver, const QString &path, int first)
{
    return startFaultDriver(driver, {QStringLiteral("save"), path, QString::number(first)});
}

void tst_KilledSave::killedSaveLeavesAWholeList()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("vorbly"));
    const QString path = folder + u'/' + QLatin1String(WordFiles::DictionaryFileName);
    QVERIFY(WordFiles::write(path, m_lists[0]));
    int onDisk = 0;

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    QRandomGenerator random(seed);

    // How long one save takes here, so that the kills spread over several saves.
    qint64 windowUs = 0;
    {
        QProcess driver;
        QVERIFY(startDriver(driver, path, 1 - onDisk));
        QThread::msleep(500);
        driver.kill();
        QVERIFY(driver.waitForFinished(30000));
        const Progress progress = progressOf(driver.readAllStandardOutput());
        QVERIFY2(progress.ended >= 1, "the driver finished no save in half a second");
        windowUs = qMax<qint64>(1000, 3 * 500000 / progress.ended);
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes == m_bytes[0] || bytes == m_bytes[1]);
        onDisk = bytes == m_bytes[0] ? 0 : 1;
    }

    int killedInsideASave = 0;
    int foundOld = 0;
    int foundNew = 0;
    QSet<QString> strays;
    for (int kill = 1; kill <= Kills; ++kill) {
        const int first = 1 - onDisk;
        QProcess driver;
        QVERIFY2(startDriver(driver, path, first), qPrintable(driver.errorString()));
        QThread::usleep(random.bounded(windowUs));
        driver.kill();
        QVERIFY(driver.waitForFinished(30000));
        QCOMPARE(driver.exitStatus(), QProcess::CrashExit);
        const QByteArray output = driver.readAllStandardOutput();
        QVERIFY2(!output.contains("failed"), output.constData());

        // Save n writes list (first + n - 1) % 2. A save that ended must be on disk; one
        // that was cut off leaves the list before it, or its own if only the message was
        // lost.
        const Progress progress = progressOf(output);
        auto listOfSave = [first, onDisk](qint64 n) {
            return n == 0 ? onDisk : int((first + n - 1) % 2);
        };
        const QByteArray bytes = fileBytes(path);
        const QString where = QStringLiteral("kill %1 after save %2 began and %3 ended (seed %4)")
                                  .arg(kill)
                                  .arg(progress.begun)
                                  .arg(progress.ended)
                                  .arg(seed);
        if (progress.begun == progress.ended) {
            QVERIFY2(bytes == m_bytes[listOfSave(progress.ended)], qPrintable(where));
        } else {
            ++killedInsideASave;
            const int before = listOfSave(progress.ended);
            const int during = listOfSave(progress.begun);
            QVERIFY2(bytes == m_bytes[before] || bytes == m_bytes[during], qPrintable(where));
            ++(bytes == m_bytes[before] ? foundOld : foundNew);
        }
        onDisk = bytes == m_bytes[0] ? 0 : 1;

        // What the program reads back is that whole list, whatever else lies in the folder.
        const WordFiles::Loaded loaded = WordFiles::readDictionary(path);
        QVERIFY(loaded.ok());
        QVERIFY2(loaded.words == m_lists[onDisk], qPrintable(where));
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            if (name == QLatin1String(WordFiles::DictionaryFileName))
                continue;
            // Only the save's own temporary files may be left beside it.
            QVERIFY2(name.startsWith(QLatin1String(WordFiles::DictionaryFileName) + u'.'),
                     qPrintable(name));
            strays.insert(name);
        }
    }

    qInfo("%d kills: %d inside a save (old list kept %d times, new list in place %d times), "
          "%d between saves; %lld stray temporary files",
          Kills, killedInsideASave, foundOld, foundNew, Kills - killedInsideASave,
          static_cast<long long>(strays.size()));
    // Nearly all of the driver's time is spent saving: most kills must land inside a save,
    // or the test is not testing what it says.
    QVERIFY2(killedInsideASave >= Kills / 2, qPrintable(QString::number(killedInsideASave)));
}

QTEST_GUILESS_MAIN(tst_KilledSave)
#include "tst_killedsave.moc"
