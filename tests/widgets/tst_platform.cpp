// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes.h"
#include "platform/audiooutput.h"
#include "platform/fliterenderer.h"
#include "platform/qtsound.h"
#include "platform/qtspeech.h"

#include <QLocalServer>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

namespace {

// A renderer that writes down what it was asked to render, from the speech thread; one that
// is broken renders nothing.
class ScriptedRenderer final : public SpeechRenderer {
public:
    struct Log {
        QMutex lock;
        QStringList rendered;

        QStringList taken()
        {
            const QMutexLocker locker(&lock);
            return rendered;
        }
    };

    ScriptedRenderer(const QString &engine, bool broken, Log &log)
        : m_engine(engine)
        , m_broken(broken)
        , m_log(log)
    {}

    QString engine() const override { return m_engine; }
    QStringList voices(const QString &language) const override
    {
        return language.startsWith(QLatin1String("en")) ? QStringList{"voice"} : QStringList();
    }
    bool setVoice(const QString &, const QString &voice) override
    {
        return voice.isEmpty() || voice == QLatin1String("voice");
    }
    RenderedSpeech render(const QString &text, double) override
    {
        {
            const QMutexLocker locker(&m_log.lock);
            m_log.rendered.append(m_engine + QLatin1Char(':') + text);
        }
        // An engine busy for as long as the test wants, deaf to being stopped.
        if (gate)
            gate->acquire();
        if (m_broken)
            return {};
        return {QByteArray(3200, '\0'), 16000};
    }

    QSemaphore *gate = nullptr;

private:
    QString m_engine;
    bool m_broken;
    Log &m_log;
};

} // namespace

class tst_Platform : public QObject {
    Q_OBJECT

private slots:
    void soundLengthsComeFromTheWavHeaders_data();
    void soundLengthsComeFromTheWavHeaders();
    void soundsDecodeToTheirLength();
    void soundEndsWithoutASoundServer();
    void missingSpeechEngineIsReportedOnce();
    void overLongTextIsCut();
    void closingDoesNotWaitForABusyEngine();
    void voicesComeWhileSpeechDispatcherDoesNotAnswer();
    void fliteVoicesByLanguage_data();
    void fliteVoicesByLanguage();
    void fliteRendersAtTheRate();
    void leadingSilenceIsTrimmed_data();
    void leadingSilenceIsTrimmed();
    void failingVoiceIsToldOnceAndAnotherSaysTheWord();
    void preparedWordIsRenderedOnce();

private:
    static QtSpeech::Renderers scripted(ScriptedRenderer::Log &log, bool firstBroken);
};

QtSpeech::Renderers tst_Platform::scripted(ScriptedRenderer::Log &log, bool firstBroken)
{
    QtSpeech::Renderers renderers;
    renderers.push_back(std::make_unique<ScriptedRenderer>("first", firstBroken, log));
    renderers.push_back(std::make_unique<ScriptedRenderer>("second", false, log));
    return renderers;
}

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

void tst_Platform::soundsDecodeToTheirLength()
{
    for (SoundId sound : {SoundId::TryAgain, SoundId::Applause}) {
        const QString path = QtSoundPlayer::resourcePath(sound);
        const Pcm pcm = QtSoundPlayer::decode(path);
        QVERIFY(!pcm.isEmpty());
        QCOMPARE(pcm.durationMs(), QtSoundPlayer::durationMs(path));
    }
    // The applause is in stereo, "try again" in mono.
    QCOMPARE(QtSoundPlayer::decode(QtSoundPlayer::resourcePath(SoundId::Applause)).channels, 2);

    QTemporaryDir dir;
    QFile notPcm(dir.filePath("x.wav"));
    QVERIFY(notPcm.open(QIODevice::WriteOnly));
    // A WAV header that promises more samples than the file has.
    notPcm.write(QByteArray("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x80\x3e\0\0"
                            "\0\x7d\0\0\x02\0\x10\0data\xff\xff\0\0ab",
                            46));
    notPcm.close();
    QVERIFY(QtSoundPlayer::decode(notPcm.fileName()).isEmpty());
    QVERIFY(QtSoundPlayer::decode(dir.filePath("missing.wav")).isEmpty());
}

void tst_Platform::soundEndsWithoutASoundServer()
{
    // Without a sound server the output never says a sound was heard: each sound still
    // ends, once, and play() returns at once; a receiver that is gone hears nothing.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    AudioOutput output;
    QtSoundPlayer player(output);
    QObject receiver;
    QList<SoundId> ended;
    for (SoundId sound : {SoundId::TryAgain, SoundId::Applause, SoundId::TryAgain}) {
        const qsizetype before = ended.size();
        player.play(sound, &receiver, [&ended, sound] { ended.append(sound); });
        // Returned at once: the end comes later, from the event loop.
        QCOMPARE(ended.size(), before);
        const int bound = QtSoundPlayer::durationMs(QtSoundPlayer::resourcePath(sound)) + 1500;
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), before + 1, bound + 5000);
    }
    QCOMPARE(ended, (QList<SoundId>{SoundId::TryAgain, SoundId::Applause, SoundId::TryAgain}));
    {
        QObject gone;
        player.play(SoundId::TryAgain, &gone, [&ended] { ended.append(SoundId::Applause); });
    }
    QTest::qWait(QtSoundPlayer::durationMs(QtSoundPlayer::resourcePath(SoundId::TryAgain)) + 2000);
    QCOMPARE(ended.size(), 3);
}

void tst_Platform::missingSpeechEngineIsReportedOnce()
{
    Fakes fakes;
    qputenv("VORBLY_SPEECH_ENGINE", "no-such-engine");
    {
        AudioOutput output;
        QtSpeech speech(output);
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

void tst_Platform::overLongTextIsCut()
{
    // A damaged list's one-line "word" of megabytes: what is rendered is cut, and flite
    // itself cuts what it is given.
    Fakes fakes;
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    ScriptedRenderer::Log log;
    const QString huge(1'000'000, QLatin1Char('a'));
    {
        AudioOutput output;
        QtSpeech speech(output, [&log] { return scripted(log, false); });
        speech.prepare(QString(huge).replace(QLatin1Char('a'), QLatin1Char('b')));
        speech.say(huge);
        QTRY_COMPARE(log.taken().size(), 2);
    }
    QCOMPARE(log.taken(), (QStringList{"first:" + QString(MaxSpokenLength, QLatin1Char('b')),
                                       "first:" + QString(MaxSpokenLength, QLatin1Char('a'))}));

    FliteRenderer flite;
    const RenderedSpeech cut = flite.render(huge, 1);
    const RenderedSpeech bounded = flite.render(huge.left(MaxSpokenLength), 1);
    QCOMPARE(cut.samples.size(), bounded.samples.size());
    // A surrogate pair at the bound is not split.
    const QString pairs =
        QString(MaxSpokenLength - 1, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F418");
    QCOMPARE(spokenText(pairs).size(), MaxSpokenLength - 1);
}

void tst_Platform::closingDoesNotWaitForABusyEngine()
{
    Fakes fakes;
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    ScriptedRenderer::Log log;
    QSemaphore gate;
    {
        AudioOutput output;
        QtSpeech speech(output, [&log, &gate] {
            QtSpeech::Renderers renderers = scripted(log, false);
            static_cast<ScriptedRenderer *>(renderers.front().get())->gate = &gate;
            return renderers;
        });
        speech.say("cat");
        QTRY_COMPARE(log.taken(), QStringList{"first:cat"});
        // Ends although the render does not: the engine is left to end by itself.
    }
    gate.release();
    // Its word is not played through the output that is gone, nor any other.
    QTest::qWait(200);
    QCOMPARE(log.taken(), QStringList{"first:cat"});
}

void tst_Platform::voicesComeWhileSpeechDispatcherDoesNotAnswer()
{
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        QSKIP("Qt's speech-dispatcher plugin is not installed");
    // A speech-dispatcher whose socket takes connections and never answers.
    QTemporaryDir dir;
    QLocalServer deaf;
    QVERIFY(deaf.listen(dir.filePath("speechd.sock")));
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + dir.filePath("speechd.sock").toUtf8());
    Fakes fakes;
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    ScriptedRenderer::Log log;
    QList<QList<VoiceChoice>> answers;
    QList<bool> complete;
    {
        AudioOutput output;
        QtSpeech speech(output, [&log] { return scripted(log, false); });
        QObject receiver;
        speech.findVoices(&receiver, [&](const QList<VoiceChoice> &voices, bool all) {
            answers.append(voices);
            complete.append(all);
        });
        // The engines here answer; speech-dispatcher never does, and closing ends anyway.
        QTRY_COMPARE(answers.size(), 1);
        QTest::qWait(300);
    }
    qunsetenv("SPEECHD_ADDRESS");
    QCOMPARE(complete, QList<bool>{false});
    QCOMPARE(answers.first(), (QList<VoiceChoice>{{"first", "voice"}, {"second", "voice"}}));
}

void tst_Platform::fliteVoicesByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("voices");

    QTest::newRow("American English") << "en-US" << QStringList{"kal16", "slt"};
    QTest::newRow("British English") << "en-GB" << QStringList{"kal16", "slt"};
    QTest::newRow("German") << "de" << QStringList{};
    QTest::newRow("French") << "fr" << QStringList{};
}

void tst_Platform::fliteVoicesByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, voices);

    FliteRenderer flite;
    QCOMPARE(flite.engine(), QStringLiteral("flite"));
    QCOMPARE(flite.voices(language), voices);
    QCOMPARE(flite.setVoice(language, QString()), !voices.isEmpty());
    for (const QString &voice : std::as_const(voices))
        QVERIFY(flite.setVoice(language, voice));
    // The voice that crashes, and one flite does not have, are refused.
    QVERIFY(!flite.setVoice(language, "awb"));
    QVERIFY(!flite.setVoice(language, "nobody"));
}

void tst_Platform::fliteRendersAtTheRate()
{
    FliteRenderer flite;
    for (const QString &voice : {QStringLiteral("kal16"), QStringLiteral("slt")}) {
        QVERIFY(flite.setVoice("en-US", voice));
        const RenderedSpeech normal = flite.render("encyclopedia", 0);
        const RenderedSpeech slowest = flite.render("encyclopedia", -1);
        const RenderedSpeech fastest = flite.render("encyclopedia", 1);
        QCOMPARE(normal.sampleRate, 16000);
        QVERIFY2(normal.samples.size() > 16000, qPrintable(voice)); // over half a second
        // Twice as long at the slowest, half at the fastest, give or take the pauses.
        const double slow = double(slowest.samples.size()) / normal.samples.size();
        const double fast = double(fastest.samples.size()) / normal.samples.size();
        QVERIFY2(slow > 1.6 && slow < 2.4, qPrintable(QString::number(slow)));
        QVERIFY2(fast > 0.4 && fast < 0.7, qPrintable(QString::number(fast)));
    }
    QVERIFY(flite.render("  ", 0).isEmpty());
}

void tst_Platform::leadingSilenceIsTrimmed_data()
{
    QTest::addColumn<int>("silent"); // samples of near-silence before the first sound
    QTest::addColumn<int>("sound");  // samples of sound after them
    QTest::addColumn<int>("kept");   // samples left

    // At 16 kHz, 80 samples (5 ms) before the first sound stay.
    QTest::newRow("a long pause") << 3200 << 100 << 180;
    QTest::newRow("a pause shorter than the lead-in") << 50 << 100 << 150;
    QTest::newRow("no pause") << 0 << 100 << 100;
    QTest::newRow("nothing but silence: left as it is") << 3200 << 0 << 3200;
}

void tst_Platform::leadingSilenceIsTrimmed()
{
    QFETCH(int, silent);
    QFETCH(int, sound);
    QFETCH(int, kept);

    QList<qint16> samples(silent, 40); // quiet noise, not digital silence
    samples.append(QList<qint16>(sound, 5000));
    RenderedSpeech speech{
        QByteArray(reinterpret_cast<const char *>(samples.constData()), samples.size() * 2), 16000};
    trimLeadingSilence(speech);
    QCOMPARE(speech.samples.size(), kept * 2);
    if (sound > 0)
        QCOMPARE(reinterpret_cast<const qint16 *>(speech.samples.constData())[kept - sound], 5000);
}

void tst_Platform::failingVoiceIsToldOnceAndAnotherSaysTheWord()
{
    Fakes fakes;
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    ScriptedRenderer::Log log;
    {
        AudioOutput output;
        QtSpeech speech(output, [&log] { return scripted(log, true); });
        speech.say("cat");
        QTRY_COMPARE(log.taken(), (QStringList{"first:cat", "second:cat"}));
        QTRY_COMPARE(fakes.messages.shown.size(), 1);
        speech.say("dog");
        QTRY_COMPARE(log.taken().size(), 3);
        QTest::qWait(100);
    }
    QCOMPARE(log.taken().last(), QStringLiteral("second:dog"));
    QCOMPARE(fakes.messages.shown.size(), 1);
    QVERIFY(fakes.messages.shown.first().contains("\"first\""));
}

void tst_Platform::preparedWordIsRenderedOnce()
{
    Fakes fakes;
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    ScriptedRenderer::Log log;
    {
        AudioOutput output;
        QtSpeech speech(output, [&log] { return scripted(log, false); });
        speech.prepare("cat");
        QTRY_COMPARE(log.taken(), QStringList{"first:cat"});
        speech.say("cat");
        // A word said at a rate of its own is not the one made ready.
        speech.sayWithRate("cat", -0.5);
        speech.say("dog");
        QTRY_COMPARE(log.taken().size(), 3);
        QTest::qWait(100);
    }
    QCOMPARE(log.taken(), (QStringList{"first:cat", "first:cat", "first:dog"}));
    QVERIFY(fakes.messages.shown.isEmpty());
}

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
