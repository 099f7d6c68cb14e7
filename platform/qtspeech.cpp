// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtspeech.h"

#include "platform/audiooutput.h"
#include "platform/espeakrenderer.h"
#include "platform/fliterenderer.h"
#include "platform/speechrenderer.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QQueue>
#include <QSet>
#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace {

const QString SpeechdEngine = QStringLiteral("speechd");

// Words said at the rate the learner chose.
constexpr double ChosenRate = -2;

// Words made ready ahead and not yet said; a few are plenty, as one word is drawn ahead.
constexpr int PreparedKept = 4;

// How long closing waits for each speech thread: a render is short, but speech-dispatcher
// may never answer.
constexpr unsigned long ShutdownWaitMs = 2000;

bool sameLanguage(const QLocale &locale, const QString &language)
{
    return locale.language() == QLocale(language).language();
}

// Under LANG=C.UTF-8 speech-dispatcher's default voice is not the words' language: the
// language's own country first ("en-GB"), else any of its countries.
void speakLanguage(QTextToSpeech &speech, const QString &language)
{
    if (sameLanguage(speech.locale(), language))
        return;
    const auto locales = speech.availableLocales();
    auto found = std::find(locales.cbegin(), locales.cend(), QLocale(language));
    if (found == locales.cend())
        found = std::find_if(locales.cbegin(), locales.cend(),
                             [&language](const QLocale &l) { return sameLanguage(l, language); });
    if (found != locales.cend())
        speech.setLocale(*found);
}

} // namespace

// Lives on a thread of its own and owns speech-dispatcher's engine: opening its connection
// takes seconds even when the daemon runs, and the speech thread's voices speak meanwhile.
// Each opening has a number, so that the speech thread can tell an answer about an engine
// it has since closed from one about the engine it waits for.
class SpeechdWorker final : public QObject {
    Q_OBJECT

public:
    ~SpeechdWorker() override { delete m_speech; }

    void open(int number, const QString &language, const QString &voice);
    void close();
    void say(const QString &text, double rate, double volume);
    // Answers with voicesFound(); may take seconds, or never end.
    void findVoices(int request, const QString &language);

signals:
    void voicesFound(int request, const QStringList &names);
    void opened(int number);
    void openFailed(int number);
    // The engine failed: the words it has not said, with their rates.
    void failed(int number, const QStringList &texts, const QList<double> &rates);

private:
    struct Word {
        QString text;
        double rate;
        double volume;
    };

    void speakNext();
    void fail();

    QTextToSpeech *m_speech = nullptr;
    int m_number = 0;
    QList<Word> m_words;
    // The word being said, first in the list while it is.
    bool m_speaking = false;
};

void SpeechdWorker::open(int number, const QString &language, const QString &voiceName)
{
    close();
    m_number = number;
    auto *speech = new QTextToSpeech(SpeechdEngine);
    if (speech->state() == QTextToSpeech::Error) {
        delete speech;
        emit openFailed(number);
        return;
    }
    speakLanguage(*speech, language);
    const QList<QVoice> voices = speech->availableVoices();
    const auto named = std::find_if(voices.cbegin(), voices.cend(), [&voiceName](const QVoice &v) {
        return v.name() == voiceName;
    });
    if (!voiceName.isEmpty() && named != voices.cend())
        speech->setVoice(*named);
    if (voices.isEmpty() || speech->state() == QTextToSpeech::Error) {
        delete speech;
        emit openFailed(number);
        return;
    }
    m_speech = speech;
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Error) {
            fail();
        } else if (state == QTextToSpeech::Ready && m_speaking) {
            m_speaking = false;
            m_words.removeFirst();
            speakNext();
        }
    });
    emit opened(number);
}

void SpeechdWorker::close()
{
    if (m_speech) {
        m_speech->disconnect(this);
        m_speech->deleteLater();
        m_speech = nullptr;
    }
    m_words.clear();
    m_speaking = false;
}

void SpeechdWorker::say(const QString &text, double rate, double volume)
{
    m_words.append({text, rate, volume});
    // A word that comes after the engine failed or closed goes back to be said by another.
    if (!m_speech)
        fail();
    else
        speakNext();
}

void SpeechdWorker::speakNext()
{
    if (m_speaking || m_words.isEmpty() || m_speech->state() == QTextToSpeech::Speaking)
        return;
    m_speaking = true;
    const Word &word = m_words.first();
    m_speech->setRate(word.rate);
    m_speech->setVolume(word.volume);
    m_speech->say(word.text);
}

void SpeechdWorker::fail()
{
    QStringList texts;
    QList<double> rates;
    for (const Word &word : std::as_const(m_words)) {
        texts.append(word.text);
        rates.append(word.rate);
    }
    close();
    emit failed(m_number, texts, rates);
}

void SpeechdWorker::findVoices(int request, const QString &language)
{
    std::unique_ptr<QTextToSpeech> own;
    QTextToSpeech *probe = m_speech;
    if (!probe) {
        own = std::make_unique<QTextToSpeech>(SpeechdEngine);
        probe = own.get();
        if (probe->state() != QTextToSpeech::Error)
            speakLanguage(*probe, language);
    }
    QStringList names;
    if (probe->state() != QTextToSpeech::Error) {
        const QList<QVoice> voices = probe->availableVoices();
        for (const QVoice &voice : voices)
            names.append(voice.name());
    }
    emit voicesFound(request, names);
}

// Lives on the speech thread; owns the renderers and directs speech-dispatcher's worker.
class SpeechWorker final : public QObject {
    Q_OBJECT

public:
    SpeechWorker(AudioOutput &output, std::function<QtSpeech::Renderers()> makeRenderers,
                 SpeechdWorker *speechd, std::shared_ptr<const std::atomic<bool>> stop)
        : m_output(output)
        , m_makeRenderers(std::move(makeRenderers))
        , m_stop(std::move(stop))
    {
        connect(this, &SpeechWorker::speechdVoicesRequested, speechd, &SpeechdWorker::findVoices);
        connect(speechd, &SpeechdWorker::voicesFound, this, &SpeechWorker::speechdVoicesFound);
        connect(this, &SpeechWorker::speechdOpenRequested, speechd, &SpeechdWorker::open);
        connect(this, &SpeechWorker::speechdCloseRequested, speechd, &SpeechdWorker::close);
        connect(this, &SpeechWorker::speechdSayRequested, speechd, &SpeechdWorker::say);
        connect(speechd, &SpeechdWorker::opened, this, &SpeechWorker::speechdOpened);
        connect(speechd, &SpeechdWorker::openFailed, this, &SpeechWorker::speechdOpenFailed);
        connect(speechd, &SpeechdWorker::failed, this, &SpeechWorker::speechdFailed);
    }

    void start();
    void say(const QString &text, double rate);
    void prepare(const QString &text);
    void setLanguage(const QString &language);
    void applySettings(const SpeechSettings &settings);
    // Answers with voicesFound(): the voices of the engines here at once, with
    // speech-dispatcher's when it has given them.
    void findVoices(int request);

signals:
    void voicesFound(int request, const QList<VoiceChoice> &voices, bool complete);
    // No voice could be started; engine is the one the environment asked for, if any.
    void unavailable(const QString &engine);
    // A voice stopped working while the game ran; another one takes over.
    void failed(const QString &engine);

    void speechdOpenRequested(int number, const QString &language, const QString &voice);
    void speechdCloseRequested();
    void speechdSayRequested(const QString &text, double rate, double volume);
    void speechdVoicesRequested(int request, const QString &language);

private:
    struct Word {
        QString text;
        double rate;
    };
    struct Prepared {
        QString text;
        double rate;
        RenderedSpeech speech;
    };
    enum class Speechd { Closed, Opening, Open };

    void makeRenderers();
    // Picks the engine; while speech-dispatcher opens, words are rendered here when
    // meanwhile is true, else they wait for it.
    void choose(bool meanwhile);
    bool useRenderer(SpeechRenderer *renderer, const QString &voice);
    // The first renderer that speaks the language; speech-dispatcher is left as it is.
    bool pickRenderer();
    bool openSpeechd(const QString &voice);
    void closeSpeechd();
    // The next engine that speaks the language, after the one in use failed.
    bool chooseNextWorking();
    QString voiceFor(const QString &engine) const;
    void sayRendered(const Word &word);
    void speechdOpened(int number);
    void speechdOpenFailed(int number);
    void speechdFailed(int number, const QStringList &texts, const QList<double> &rates);
    void speechdVoicesFound(int request, const QStringList &names);
    double rateOf(double rate) const { return rate < -1 ? m_settings.rate : rate; }

    AudioOutput &m_output;
    const std::function<QtSpeech::Renderers()> m_makeRenderers;
    // Raised when the speech closes: nothing more is rendered or played.
    const std::shared_ptr<const std::atomic<bool>> m_stop;
    QtSpeech::Renderers m_renderers;
    SpeechRenderer *m_renderer = nullptr;
    Speechd m_speechd = Speechd::Closed;
    int m_speechdNumber = 0;
    // Words for speech-dispatcher while it opens and no renderer speaks the language.
    QList<Word> m_waiting;
    QList<Prepared> m_prepared;
    // The voices of the engines here, for each request speech-dispatcher has yet to answer.
    QHash<int, QList<VoiceChoice>> m_voiceRequests;
    // Engines that failed in this run: not chosen again.
    QSet<QString> m_failed;
    SpeechSettings m_settings;
    QString m_language = QStringLiteral("en-US");
    bool m_started = false;
};

void SpeechWorker::makeRenderers()
{
    if (m_renderers.empty() && m_makeRenderers) {
        m_renderers = m_makeRenderers();
        for (const auto &renderer : m_renderers)
            renderer->setStopFlag(m_stop);
    }
}

QString SpeechWorker::voiceFor(const QString &engine) const
{
    const QString envVoice = qEnvironmentVariable("VORBLY_SPEECH_VOICE");
    if (!envVoice.isEmpty())
        return envVoice;
    // A saved voice belongs to its engine; another engine gets its own default.
    return m_settings.engine == engine ? m_settings.voice : QString();
}

bool SpeechWorker::useRenderer(SpeechRenderer *renderer, const QString &voice)
{
    if (m_failed.contains(renderer->engine()) || renderer->voices(m_language).isEmpty())
        return false;
    // A voice the engine does not have (any more) gives way to its own choice.
    if (!renderer->setVoice(m_language, voice) && !renderer->setVoice(m_language, QString()))
        return false;
    m_renderer = renderer;
    return true;
}

bool SpeechWorker::pickRenderer()
{
    m_renderer = nullptr;
    for (const auto &renderer : m_renderers) {
        if (useRenderer(renderer.get(), voiceFor(renderer->engine())))
            return true;
    }
    return false;
}

bool SpeechWorker::openSpeechd(const QString &voice)
{
    if (m_speechd != Speechd::Closed)
        return true;
    if (m_failed.contains(SpeechdEngine) ||
        !QTextToSpeech::availableEngines().contains(SpeechdEngine))
        return false;
    m_speechd = Speechd::Opening;
    emit speechdOpenRequested(++m_speechdNumber, m_language, voice);
    return true;
}

void SpeechWorker::closeSpeechd()
{
    if (m_speechd == Speechd::Closed)
        return;
    m_speechd = Speechd::Closed;
    ++m_speechdNumber;
    emit speechdCloseRequested();
}

void SpeechWorker::choose(bool meanwhile)
{
    makeRenderers();
    m_prepared.clear();
    // The environment variables win over the learner's saved choice.
    const QString envEngine = qEnvironmentVariable("VORBLY_SPEECH_ENGINE");
    const QString wanted = envEngine.isEmpty() ? m_settings.engine : envEngine;
    if (wanted == SpeechdEngine) {
        if (openSpeechd(voiceFor(SpeechdEngine))) {
            // Until speech-dispatcher is open, which takes seconds, the words come from here.
            if (meanwhile)
                pickRenderer();
            else
                m_renderer = nullptr;
            return;
        }
    } else if (!wanted.isEmpty()) {
        for (const auto &renderer : m_renderers) {
            if (renderer->engine() == wanted && useRenderer(renderer.get(), voiceFor(wanted))) {
                closeSpeechd();
                return;
            }
        }
    }
    // An engine named in the environment is the only one tried: that is what it is for.
    if (!envEngine.isEmpty()) {
        m_renderer = nullptr;
        closeSpeechd();
        emit unavailable(envEngine);
        return;
    }
    // Also for a saved engine that no longer speaks: the first that speaks the language.
    if (!chooseNextWorking())
        emit unavailable(QString());
}

bool SpeechWorker::chooseNextWorking()
{
    if (pickRenderer()) {
        closeSpeechd();
        return true;
    }
    // The desktop's voice, for a language no engine here speaks.
    return openSpeechd(voiceFor(SpeechdEngine));
}

void SpeechWorker::start()
{
    if (m_started)
        return;
    m_started = true;
    choose(true);
}

void SpeechWorker::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    if (m_started) {
        closeSpeechd();
        choose(true);
    }
}

void SpeechWorker::applySettings(const SpeechSettings &settings)
{
    const bool otherVoice =
        settings.engine != m_settings.engine || settings.voice != m_settings.voice;
    m_settings = settings;
    // Rate and volume are applied to each word; another voice needs choosing again, if the
    // engines were started at all.
    if (!otherVoice || !m_started)
        return;
    if (!qEnvironmentVariableIsEmpty("VORBLY_SPEECH_ENGINE") &&
        !qEnvironmentVariableIsEmpty("VORBLY_SPEECH_VOICE"))
        return;
    // The learner chose anew: engines that failed earlier get another chance, and the voice
    // chosen, tried with "Try" at once, is the one heard.
    m_failed.clear();
    closeSpeechd();
    choose(false);
}

void SpeechWorker::findVoices(int request)
{
    makeRenderers();
    QList<VoiceChoice> choices;
    for (const auto &renderer : m_renderers) {
        const QStringList names = renderer->voices(m_language);
        for (const QString &name : names)
            choices.append({renderer->engine(), name});
    }
    const bool speechd = QTextToSpeech::availableEngines().contains(SpeechdEngine);
    emit voicesFound(request, choices, !speechd);
    if (speechd) {
        m_voiceRequests.insert(request, choices);
        emit speechdVoicesRequested(request, m_language);
    }
}

void SpeechWorker::speechdVoicesFound(int request, const QStringList &names)
{
    QList<VoiceChoice> choices = m_voiceRequests.take(request);
    for (const QString &name : names)
        choices.append({SpeechdEngine, name});
    emit voicesFound(request, choices, true);
}

void SpeechWorker::prepare(const QString &fullText)
{
    start();
    if (!m_renderer || m_speechd == Speechd::Open)
        return;
    const QString text = spokenText(fullText);
    const double rate = m_settings.rate;
    const bool known = std::any_of(m_prepared.cbegin(), m_prepared.cend(), [&](const Prepared &p) {
        return p.text == text && p.rate == rate;
    });
    if (known)
        return;
    RenderedSpeech speech = m_renderer->render(text, rate);
    if (speech.isEmpty() || *m_stop)
        return;
    if (m_prepared.size() >= PreparedKept)
        m_prepared.removeFirst();
    m_prepared.append({text, rate, std::move(speech)});
}

void SpeechWorker::say(const QString &text, double rate)
{
    start();
    const Word word{spokenText(text), rateOf(rate)};
    if (m_speechd == Speechd::Open)
        emit speechdSayRequested(word.text, word.rate, m_settings.volume);
    else if (m_renderer)
        sayRendered(word);
    else if (m_speechd == Speechd::Opening)
        m_waiting.append(word);
}

void SpeechWorker::sayRendered(const Word &word)
{
    while (m_renderer) {
        RenderedSpeech speech;
        const auto prepared =
            std::find_if(m_prepared.begin(), m_prepared.end(), [&word](const Prepared &p) {
                return p.text == word.text && p.rate == word.rate;
            });
        if (prepared != m_prepared.end()) {
            speech = std::move(prepared->speech);
            m_prepared.erase(prepared);
        } else {
            speech = m_renderer->render(word.text, word.rate);
        }
        // Stopped while rendering: the output may be gone.
        if (*m_stop)
            return;
        if (!speech.isEmpty()) {
            Pcm pcm{std::move(speech.samples), speech.sampleRate, 1};
            if (m_settings.volume < 1) {
                auto *samples = reinterpret_cast<qint16 *>(pcm.samples.data());
                const qsizetype count = pcm.samples.size() / qsizetype(sizeof(qint16));
                for (qsizetype i = 0; i < count; ++i)
                    samples[i] = qint16(samples[i] * m_settings.volume);
            }
            m_output.playSpeech(pcm);
            return;
        }
        // Never a silent word: the next engine that speaks the language says it.
        const QString engine = m_renderer->engine();
        m_failed.insert(engine);
        m_prepared.clear();
        if (!chooseNextWorking()) {
            emit unavailable(QString());
            return;
        }
        emit failed(engine);
    }
    if (m_speechd == Speechd::Open)
        emit speechdSayRequested(word.text, word.rate, m_settings.volume);
    else if (m_speechd == Speechd::Opening)
        m_waiting.append(word);
}

void SpeechWorker::speechdOpened(int number)
{
    if (number != m_speechdNumber || m_speechd != Speechd::Opening)
        return;
    m_speechd = Speechd::Open;
    m_renderer = nullptr;
    m_prepared.clear();
    const QList<Word> waiting = std::exchange(m_waiting, {});
    for (const Word &word : waiting)
        emit speechdSayRequested(word.text, word.rate, m_settings.volume);
}

void SpeechWorker::speechdOpenFailed(int number)
{
    if (number != m_speechdNumber || m_speechd != Speechd::Opening)
        return;
    m_speechd = Speechd::Closed;
    m_failed.insert(SpeechdEngine);
    const QList<Word> waiting = std::exchange(m_waiting, {});
    if (m_renderer || pickRenderer()) {
        emit failed(SpeechdEngine);
    } else {
        const QString envEngine = qEnvironmentVariable("VORBLY_SPEECH_ENGINE");
        emit unavailable(envEngine == SpeechdEngine ? envEngine : QString());
    }
    for (const Word &word : waiting)
        sayRendered(word);
}

void SpeechWorker::speechdFailed(int number, const QStringList &texts, const QList<double> &rates)
{
    if (number == m_speechdNumber && m_speechd == Speechd::Open) {
        m_speechd = Speechd::Closed;
        m_failed.insert(SpeechdEngine);
        if (!chooseNextWorking()) {
            emit unavailable(QString());
            return;
        }
        emit failed(SpeechdEngine);
    }
    // Never a silent word: whatever it had not said, the voice now in use says.
    for (qsizetype i = 0; i < texts.size() && i < rates.size(); ++i)
        say(texts.at(i), rates.at(i));
}

QtSpeech::Renderers QtSpeech::makeRenderers()
{
    Renderers renderers;
    renderers.push_back(std::make_unique<FliteRenderer>());
    // Every other language, and English again should flite fail.
    if (EspeakRenderer::isAvailable())
        renderers.push_back(std::make_unique<EspeakRenderer>());
    return renderers;
}

QtSpeech::QtSpeech(AudioOutput &output, std::function<Renderers()> renderers)
    : m_output(output)
    , m_stop(std::make_shared<std::atomic<bool>>(false))
    , m_speechdThread(new QThread)
    , m_speechdWorker(new SpeechdWorker)
    , m_thread(new QThread)
    , m_worker(new SpeechWorker(output, std::move(renderers), m_speechdWorker, m_stop))
{
    m_speechdThread->setObjectName(QStringLiteral("speechd"));
    m_speechdWorker->moveToThread(m_speechdThread);
    connect(m_speechdThread, &QThread::finished, m_speechdWorker, &QObject::deleteLater);
    m_speechdThread->start();
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &QtSpeech::startRequested, m_worker, &SpeechWorker::start);
    connect(this, &QtSpeech::sayRequested, m_worker, &SpeechWorker::say);
    connect(this, &QtSpeech::prepareRequested, m_worker, &SpeechWorker::prepare);
    connect(this, &QtSpeech::languageRequested, m_worker, &SpeechWorker::setLanguage);
    connect(this, &QtSpeech::settingsRequested, m_worker, &SpeechWorker::applySettings);
    connect(this, &QtSpeech::voicesRequested, m_worker, &SpeechWorker::findVoices);
    connect(m_worker, &SpeechWorker::voicesFound, this, &QtSpeech::giveVoices);
    connect(m_worker, &SpeechWorker::unavailable, this, &QtSpeech::reportUnavailable);
    connect(m_worker, &SpeechWorker::failed, this, &QtSpeech::reportFailed);
    m_thread->start();
}

QtSpeech::~QtSpeech()
{
    shutdown();
}

namespace {

// Ends thread within the bound; one that does not end (an engine that never answers) is
// left to end by itself, or with the process. False then.
bool endThread(QThread *thread)
{
    thread->quit();
    if (thread->wait(ShutdownWaitMs)) {
        delete thread;
        return true;
    }
    qWarning("The %s thread did not end within %lu ms", qPrintable(thread->objectName()),
             ShutdownWaitMs);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return false;
}

} // namespace

bool QtSpeech::shutdown()
{
    if (m_shutDown)
        return m_ended;
    m_shutDown = true;
    // A render in progress ends early, and nothing more is said.
    *m_stop = true;
    m_voiceRequests.clear();
    const bool speechEnded = endThread(m_thread);
    m_ended = endThread(m_speechdThread) && speechEnded;
    return m_ended;
}

void QtSpeech::warmUp()
{
    if (!m_started && !m_shutDown) {
        m_started = true;
        m_output.warmUp();
        emit startRequested();
    }
}

void QtSpeech::say(const QString &text)
{
    if (m_shutDown)
        return;
    warmUp();
    emit sayRequested(text, ChosenRate);
}

void QtSpeech::sayWithRate(const QString &text, double rate)
{
    if (m_shutDown)
        return;
    warmUp();
    emit sayRequested(text, std::clamp(rate, -1.0, 1.0));
}

void QtSpeech::prepare(const QString &text)
{
    if (m_shutDown)
        return;
    warmUp();
    emit prepareRequested(text);
}

void QtSpeech::setLanguage(const QString &language)
{
    emit languageRequested(language);
}

void QtSpeech::findVoices(QObject *receiver, VoicesFound found)
{
    if (m_shutDown)
        return;
    const int request = ++m_lastVoiceRequest;
    m_voiceRequests.insert(request, {receiver, std::move(found)});
    emit voicesRequested(request);
}

void QtSpeech::giveVoices(int request, const QList<VoiceChoice> &voices, bool complete)
{
    const auto it = m_voiceRequests.find(request);
    if (it == m_voiceRequests.end())
        return;
    const VoiceRequest asked = complete ? m_voiceRequests.take(request) : *it;
    if (asked.receiver)
        asked.found(voices, complete);
    else
        m_voiceRequests.remove(request);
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
            ? QCoreApplication::translate(
                  "Speech", "No speech voice could be started, so the words cannot be spoken.")
            : QCoreApplication::translate(
                  "Speech", "The speech engine \"%1\" could not be started, so the words cannot "
                            "be spoken.")
                  .arg(engine);
    Services::messages().message(
        what + QCoreApplication::translate(
                   "Speech", "  To get a voice, install the packages libflite1 and "
                             "espeak-ng-data, or speech-dispatcher and "
                             "speech-dispatcher-espeak-ng, then start Vorbly again."));
}

void QtSpeech::reportFailed(const QString &engine)
{
    // Told once: another voice says the words from now on, and the game goes on.
    if (m_reportedFailure || m_reported)
        return;
    m_reportedFailure = true;
    Services::messages().message(
        QCoreApplication::translate(
            "Speech", "The speech engine \"%1\" stopped working, so another voice says the "
                      "words from now on.")
            .arg(engine));
}

#include "qtspeech.moc"
