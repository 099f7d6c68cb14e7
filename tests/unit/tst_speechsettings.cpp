// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/speech/speechsettings.h"

#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

// Tests SpeechSettings, which loads key=value lines from a file and saves them back. load() falls
// back to defaults for a missing, empty, binary or oversized file. It trims keys and values,
// ignores unknown keys and malformed lines, lets a later line win, clamps rate to -1..1 and volume
// to 0..1, and keeps the defaults for values that are not finite numbers. save() writes every key
// in a fixed order, replaces the file and reports failure through an error string. slowerRate()
// lowers a rate by 0.5 but not below -1.
class tst_SpeechSettings : public QObject {
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void saveReplacesTheFile();
    void failedSaveKeepsTheOldFile();
    void slowerRate_data();
    void slowerRate();
    void learningChoices_data();
    void learningChoices();
};

void tst_SpeechSettings::load_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("volume");

    // The defaults are an empty engine and voice, rate 0 and volume 1.
    QTest::newRow("missing: defaults") << false << QByteArray() << ""
                                       << "" << 0.0 << 1.0;
    QTest::newRow("empty: defaults") << true << QByteArray() << ""
                                     << "" << 0.0 << 1.0;
    QTest::newRow("saved choice") << true
                                  << QByteArray("engine=flite\nvoice=slt\nrate=-0.4\nvolume=0.7\n")
                                  << "flite"
                                  << "slt" << -0.4 << 0.7;
    QTest::newRow("any order, CRLF, spaces around")
        << true << QByteArray("volume = 0.5\r\n rate=0.3\r\nvoice=English (America)\r\n") << ""
        << "English (America)" << 0.3 << 0.5;
    // pitch is unknown, hello has no equals sign and =slt has no key, so only engine is taken.
    QTest::newRow("unknown keys and lines ignored")
        << true << QByteArray("pitch=1\nhello\nengine=speechd\n=slt\n") << "speechd"
        << "" << 0.0 << 1.0;
    QTest::newRow("later line wins") << true << QByteArray("rate=0.2\nrate=-0.2\n") << ""
                                     << "" << -0.2 << 1.0;
    // Rate -7 is clamped to -1 and volume 3 to 1.
    QTest::newRow("out of range clamped") << true << QByteArray("rate=-7\nvolume=3\n") << ""
                                          << "" << -1.0 << 1.0;
    QTest::newRow("out of range clamped, other ends")
        << true << QByteArray("rate=1e9\nvolume=-0.5\n") << ""
        << "" << 1.0 << 0.0;
    QTest::newRow("not numbers keep the defaults")
        << true << QByteArray("rate=slow\nvolume=\nengine=flite\n") << "flite"
        << "" << 0.0 << 1.0;
    QTest::newRow("nan and inf refused") << true << QByteArray("rate=nan\nvolume=inf\n") << ""
                                         << "" << 0.0 << 1.0;
    // A 5000-character voice value is dropped while the next line is still read.
    QTest::newRow("overlong name refused")
        << true << "voice=" + QByteArray(5000, 'x') + "\nengine=flite\n"
        << "flite"
        << "" << 0.0 << 1.0;
    // The explicit length 22 keeps the NUL byte in the data; such a file is treated as binary, so
    // even its valid lines are ignored.
    QTest::newRow("binary: defaults") << true << QByteArray("engine=flite\0\nrate=-1\n", 22) << ""
                                      << "" << 0.0 << 1.0;
    // 100 KiB of filler after a valid line makes the whole file too large, so rate -1 is not
    // taken.
    QTest::newRow("too large: defaults") << true << "rate=-1\n" + QByteArray(100 * 1024, '#') << ""
                                         << "" << 0.0 << 1.0;
}

void tst_SpeechSettings::load()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, engine);
    QFETCH(QString, voice);
    QFETCH(double, rate);
    QFETCH(double, volume);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QLatin1String(SpeechSettings::FileName));
    if (exists)
        writeFile(path, bytes);
    const SpeechSettings read = SpeechSettings::load(path);
    QCOMPARE(read.engine, engine);
    QCOMPARE(read.voice, voice);
    QCOMPARE(read.rate, rate);
    QCOMPARE(read.volume, volume);

    // Whatever was read is written so that it reads back the same.
    QVERIFY(read.save(path));
    QCOMPARE(SpeechSettings::load(path), read);
}

void tst_SpeechSettings::saveReplacesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QLatin1String(SpeechSettings::FileName));
    // The old file holds an unknown key and other values; save() writes only its own keys and does
    // not merge them.
    writeFile(path, "pitch=2\nvoice=kal\nrate=0.9\n");

    SpeechSettings chosen;
    chosen.engine = QStringLiteral("flite");
    chosen.voice = QStringLiteral("slt");
    chosen.rate = -0.4;
    chosen.volume = 1;
    QString error;
    QVERIFY(chosen.save(path, &error));
    QVERIFY(error.isEmpty());
    // Numbers are written in their short form, so volume 1 appears as 1, and the untouched
    // copyword and hints keep their defaults, 1 and 0.
    QCOMPARE(bytesOf(path),
             QByteArray("engine=flite\nvoice=slt\nrate=-0.4\nvolume=1\ncopyword=1\nhints=0\n"));
    // Only speech.txt is left in the folder, so no temporary file remains after the replacement.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"speech.txt"});
}

void tst_SpeechSettings::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be cannot be replaced.
    const QString folderInTheWay = dir.filePath(QStringLiteral("speech.txt"));
    QVERIFY(QDir().mkpath(folderInTheWay));
    QString error;
    QVERIFY(!SpeechSettings().save(folderInTheWay, &error));
    QVERIFY(!error.isEmpty());
    // The folder is still there after the failed save.
    QVERIFY(QFileInfo(folderInTheWay).isDir());
}

void tst_SpeechSettings::slowerRate_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("slower");

    QTest::newRow("normal") << 0.0 << -0.5;
    QTest::newRow("fast") << 0.8 << 0.3;
    QTest::newRow("slowish") << -0.3 << -0.8;
    // -0.7 - 0.5 is -1.2, which is raised to the slowest rate, -1.
    QTest::newRow("never below the slowest") << -0.7 << -1.0;
    QTest::newRow("slowest stays") << -1.0 << -1.0;
}

void tst_SpeechSettings::slowerRate()
{
    QFETCH(double, rate);
    QFETCH(double, slower);
    QCOMPARE(SpeechSettings::slowerRate(rate), slower);
}

void tst_SpeechSettings::learningChoices_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("copyWord");
    QTest::addColumn<bool>("hints");

    QTest::newRow("none saved: copy on, hints off") << QByteArray("rate=0\n") << true << false;
    QTest::newRow("both turned round") << QByteArray("copyword=0\nhints=1\n") << false << true;
    // Only 0 and 1 are accepted, so no and yes leave copy on and hints off.
    QTest::newRow("not 0 or 1: defaults")
        << QByteArray("copyword=no\nhints=yes\n") << true << false;
}

void tst_SpeechSettings::learningChoices()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, copyWord);
    QFETCH(bool, hints);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QLatin1String(SpeechSettings::FileName));
    writeFile(path, bytes);
    SpeechSettings read = SpeechSettings::load(path);
    QCOMPARE(read.copyWord, copyWord);
    QCOMPARE(read.hints, hints);

    QVERIFY(read.save(path));
    QCOMPARE(SpeechSettings::load(path), read);
    // Each choice counts in the comparison, so that a change of it alone is saved.
    read.hints = !read.hints;
    QVERIFY(SpeechSettings::load(path) != read);
}

QTEST_GUILESS_MAIN(tst_SpeechSettings)
#include "tst_speechsettings.moc"
