// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtspeech.h"

#include <QLocale>
#include <QPointer>
#include <QQueue>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <memory>

// Lives on the speech thread; owns the engine.
class SpeechWorker final : public QObject {
    Q_OBJECT

public:
    ~SpeechWorker() override { delete m_speech; }

    void start();
    void say(const QString &text, double rate);
    void applySettings(const SpeechSettings &settings);
    QList<VoiceChoice> voices();

signals:
    void unavailable(const QString &why);

private:
    struct Word {
        QString text;
        double rate; // below -1: the chosen rate
    };

    QTextToSpeech *open(const QString &engine, const QString &voiceName);
    void openChosen();
    void speakNext();

    QTextToSpeech *m_speech = nullptr;
    QQueue<Word> m_queue;
    SpeechSettings m_settings;
    bool m_priming = false;
    bool m_failed = false;
};

namespace {

// flite's own default voice, "awb", fails and can crash the process; these speak well.
const char *const FliteVoices[] = {"kal16", "slt", "rms", "kal"};

bool isEnglish(const QLocale &locale)
{
    return locale.language() == QLocale::English;
}

bool isWorkingFliteVoice(const QString &name)
{
    return std::any_of(std::begin(FliteVoices), std::end(FliteVoices),
                       [&name](const char *voice) { return name == QLatin1String(voice); });
}

// Words said at the rate the learner chose.
constexpr double ChosenRate = -2;

// The rate to hand the engine. flite stretches a word by 1 / (1 + rate), and Qt's flite
// plugin fails with "Audio streaming error." (nothing is heard) once a word is stretched much
// beyond twice its length: its slow half is mapped to a stretch of 1 - rate, at most 2.
double engineRate(const QString &engine, double rate)
{
    if (engine != QLatin1String("flite") || rate >= 0)
        return rate;
    return 1 / (1 - rate) - 1;
}

} // namespace

QTextToSpeech *SpeechWorker::open(const QString &engine, const QString &voiceName)
{
    if (!QTextToSpeech::availableEngines().contains(engine))
        return nullptr;
    auto *speech = new QTextToSpeech(engine);
    if (speech->state() == QTextToSpeech::Error) {
        delete speech;
        return nullptr;
    }

    if (!isEnglish(speech->locale())) {
        const auto locales = speech->availableLocales();
        const auto english = std::find_if(locales.cbegin(), locales.cend(), isEnglish);
        if (english != locales.cend())
            speech->setLocale(*english);
    }

    const QList<QVoice> voices = speech->availableVoices();
    auto byName = [&voices](const QString &name) {
        return std::find_if(voices.cbegin(), voices.cend(),
                            [&name](const QVoice &v) { return v.name() == name; });
    };
    const auto named = voiceName.isEmpty() ? voices.cend() : byName(voiceName);
    if (named != voices.cend()) {
        speech->setVoice(*named);
    } else if (engine == QLatin1String("flite")) {
        auto chosen = voices.cend();
        for (const char *name : FliteVoices) {
            chosen = byName(QLatin1String(name));
            if (chosen != voices.cend())
                break;
        }
        if (chosen == voices.cend()) {
            delete speech;
            return nullptr;
        }
        speech->setVoice(*chosen);
    }
    if (voices.isEmpty() || speech->state() == QTextToSpeech::Error) {
        delete speech;
        return nullptr;
    }
    return speech;
}

void SpeechWorker::start()
{
    if (!m_speech && !m_failed)
        openChosen();
}

void SpeechWorker::openChosen()
{
    // The environment variables win over the learner's saved choice.
    const QString envEngine = qEnvironmentVariable("VORBLY_SPEECH_ENGINE");
    const QString envVoice = qEnvironmentVariable("VORBLY_SPEECH_VOICE");
    auto voiceFor = [&](const QString &engine) {
        if (!envVoice.isEmpty())
            return envVoice;
        // A saved voice belongs to its engine; another engine gets its own default.
        return m_settings.engine.isEmpty() || m_settings.engine == engine ? m_settings.voice
                                                                          : QString();
    };
    const QString speechd = QStringLiteral("speechd");
    const QString flite = QStringLiteral("flite");
    if (!envEngine.isEmpty()) {
        m_speech = open(envEngine, voiceFor(envEngine));
    } else {
        if (!m_settings.engine.isEmpty())
            m_speech = open(m_settings.engine, voiceFor(m_settings.engine));
        // The desktop's own voice first; flite, which needs no daemon, as the fallback, also
        // for a saved engine that no longer starts.
        if (!m_speech)
            m_speech = open(speechd, voiceFor(speechd));
        if (!m_speech)
            m_speech = open(flite, voiceFor(flite));
    }

    if (!m_speech) {
        m_failed = true;
        emit unavailable(envEngine);
        return;
    }
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) {
            m_priming = false;
            speakNext();
        }
    });
    if (m_speech->engine() == flite) {
        // flite's first sound on a new audio output is lost on its way to the sound server,
        // so the learner's first word would go unheard: spend that first sound on a word
        // said at volume 0.
        m_priming = true;
        m_speech->setVolume(0);
        m_speech->say(QStringLiteral("a"));
        // Should the engine never report the end of that word, the words still come.
        const QPointer<QTextToSpeech> primed = m_speech;
        QTimer::singleShot(1500, this, [this, primed] {
            if (!primed)
                return;
            m_priming = false;
            speakNext();
        });
    }
}

void SpeechWorker::applySettings(const SpeechSettings &settings)
{
    const bool otherVoice =
        settings.engine != m_settings.engine || settings.voice != m_settings.voice;
    m_settings = settings;
    // Rate and volume are set for each word; another voice needs the engine opened again,
    // if it was opened (or tried) at all.
    if (!otherVoice || (!m_speech && !m_failed))
        return;
    if (!qEnvironmentVariableIsEmpty("VORBLY_SPEECH_ENGINE") &&
        !qEnvironmentVariableIsEmpty("VORBLY_SPEECH_VOICE"))
        return;
    delete m_speech;
    m_speech = nullptr;
    m_priming = false;
    m_failed = false;
    openChosen();
    if (m_speech)
        speakNext();
}

QList<VoiceChoice> SpeechWorker::voices()
{
    QList<VoiceChoice> choices;
    const QStringList engines = QTextToSpeech::availableEngines();
    for (const QString &engine : {QStringLiteral("speechd"), QStringLiteral("flite")}) {
        if (!engines.contains(engine))
            continue;
        QTextToSpeech *probe = nullptr;
        std::unique_ptr<QTextToSpeech> own;
        if (m_speech && m_speech->engine() == engine) {
            probe = m_speech;
        } else {
            own = std::make_unique<QTextToSpeech>(engine);
            probe = own.get();
            if (probe->state() != QTextToSpeech::Error && !isEnglish(probe->locale())) {
                const auto locales = probe->availableLocales();
                const auto english = std::find_if(locales.cbegin(), locales.cend(), isEnglish);
                if (english != locales.cend())
                    probe->setLocale(*english);
            }
        }
        if (probe->state() == QTextToSpeech::Error)
            continue;
        const QList<QVoice> voices = probe->availableVoices();
        for (const QVoice &voice : voices) {
            if (engine == QLatin1String("flite") && !isWorkingFliteVoice(voice.name()))
                continue;
            choices.append({engine, voice.name()});
        }
    }
    return choices;
}

void SpeechWorker::say(const QString &text, double rate)
{
    start();
    if (!m_speech)
        return;
    m_queue.enqueue({text, rate});
    if (m_speech->state() != QTextToSpeech::Speaking)
        speakNext();
}

void SpeechWorker::speakNext()
{
    // The learner's words wait while the silent first word is out: said now, they would be
    // said at its volume 0.
    if (m_priming || m_queue.isEmpty() || m_speech->state() == QTextToSpeech::Speaking)
        return;
    const Word word = m_queue.dequeue();
    m_speech->setRate(engineRate(m_speech->engine(), word.rate < -1 ? m_settings.rate : word.rate));
    m_speech->setVolume(m_settings.volume);
    m_speech->say(word.text);
}

QtSpeech::QtSpeech()
    : m_worker(new SpeechWorker)
{
    m_thread.setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &QtSpeech::startRequested, m_worker, &SpeechWorker::start);
    connect(this, &QtSpeech::sayRequested, m_worker, &SpeechWorker::say);
    connect(this, &QtSpeech::settingsRequested, m_worker, &SpeechWorker::applySettings);
    connect(m_worker, &SpeechWorker::unavailable, this, &QtSpeech::reportUnavailable);
    m_thread.start();
}

QtSpeech::~QtSpeech()
{
    m_thread.quit();
    m_thread.wait();
}

void QtSpeech::warmUp()
{
    if (!m_started) {
        m_started = true;
        emit startRequested();
    }
}

void QtSpeech::say(const QString &text)
{
    warmUp();
    emit sayRequested(text, ChosenRate);
}

void QtSpeech::sayWithRate(const QString &text, double rate)
{
    warmUp();
    emit sayRequested(text, std::clamp(rate, -1.0, 1.0));
}

QList<VoiceChoice> QtSpeech::voices()
{
    QList<VoiceChoice> choices;
    QMetaObject::invokeMethod(
        m_worker, [this, &choices] { choices = m_worker->voices(); }, Qt::BlockingQueuedConnection);
    return choices;
}

void QtSpeech::applySettings(const SpeechSettings &settings)
{
    emit settingsRequested(settings);
}

void QtSpeech::reportUnavailable(const QString &engine)
{
    if (m_reported)
        return;
    m_reported = true;
    const QString what =
        engine.isEmpty()
            ? QStringLiteral("No speech voice could be started, so the words cannot be spoken.")
            : QStringLiteral("The speech engine \"%1\" could not be started, so the words cannot "
                             "be spoken.")
                  .arg(engine);
    Services::messages().message(
        what + QStringLiteral("  To get a voice, install the packages speech-dispatcher and "
                              "speech-dispatcher-espeak-ng, or qt6-speech-flite-plugin, "
                              "then start Vorbly again."));
}

#include "qtspeech.moc"
