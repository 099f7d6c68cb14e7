// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "platform/qtsound.h"
#include "platform/qtspeech.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

class tst_Platform : public QObject {
    Q_OBJECT

private slots:
    void soundLengthsComeFromTheWavHeaders_data();
    void soundLengthsComeFromTheWavHeaders();
    void soundWaitEndsWithoutASoundServer();
    void missingSpeechEngineIsReportedOnce();
};

void tst_Platform::soundLengthsComeFromTheWavHeaders_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");

    // Both are padded with a quarter second of silence; the applause lasts about two seconds.
    QTest::newRow("try again") << int(SoundId::TryAgain) << 500 << 2000;
    QTest::newRow("applause") << int(SoundId::Applause) << 1500 << 3500;
}

void tst_Platform::soundLengthsComeFromTheWavHeaders()
{
    QFETCH(int, sound);
    QFETCH(int, shortest);
    QFETCH(int, longest);

    const int ms = QtSoundPlayer::durationMs(QtSoundPlayer::resourcePath(SoundId(sound)));
    QVERIFY2(ms >= shortest && ms <= longest, qPrintable(QString::number(ms)));

    QTemporaryDir dir;
    QFile notWav(dir.filePath("x.wav"));
    QVERIFY(notWav.open(QIODevice::WriteOnly));
    notWav.write("RIFF\x10\0\0\0WAVEjunk");
    notWav.close();
    QCOMPARE(QtSoundPlayer::durationMs(notWav.fileName()), 0);
    QCOMPARE(QtSoundPlayer::durationMs(dir.filePath("missing.wav")), 0);
}

void tst_Platform::soundWaitEndsWithoutASoundServer()
{
    // Without a sound server a QSoundEffect can report "playing" for ever: each wait must
    // still end, within the sound's length and the player's margin for loading it (with
    // room to spare for a busy machine), and each sound can be asked for again.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    QtSoundPlayer player;
    for (SoundId sound : {SoundId::TryAgain, SoundId::Applause, SoundId::TryAgain}) {
        const int bound = QtSoundPlayer::durationMs(QtSoundPlayer::resourcePath(sound)) + 1500;
        QElapsedTimer waited;
        waited.start();
        player.playToEnd(sound);
        QVERIFY2(waited.elapsed() < bound + 5000,
                 qPrintable(QStringLiteral("waited %1 ms").arg(waited.elapsed())));
    }
}

void tst_Platform::missingSpeechEngineIsReportedOnce()
{
    Fakes fakes;
    qputenv("VORBLY_SPEECH_ENGINE", "no-such-engine");
    {
        QtSpeech speech;
        speech.say("cat");
        speech.say("dog");
        QTRY_COMPARE(fakes.messages.shown.size(), 1);
        speech.say("owl");
        QTest::qWait(200);
    }
    qunsetenv("VORBLY_SPEECH_ENGINE");
    QCOMPARE(fakes.messages.shown.size(), 1);
    QVERIFY(fakes.messages.shown.first().contains("no-such-engine"));
    QVERIFY(fakes.messages.shown.first().contains("speech-dispatcher"));
}

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
