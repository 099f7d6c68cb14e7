// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtspeech.h"

#include <QLocale>
#include <QQueue>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

// Lives on the speech thread; owns the engine.
class SpeechWorker final : public QObject {
    Q_OBJECT

public:
    ~SpeechWorker() override { delete m_speech; }

    void start();
    void say(const QString &text);

signals:
    void unavailable(const QString &why);

private:
    QTextToSpeech *open(const QString &engine, const QString &voiceName);
    void speakNext();
    void endPriming();

    QTextToSpeech *m_speech = nullptr;
    QQueue<QString> m_queue;
    double m_primingVolume = -1;
    bool m_failed = false;
};

namespace {

// flite's own default voice, "awb", fails and can crash the process; these speak well.
const char *const FliteVoices[] = {"kal16", "slt", "rms", "kal"};

bool isEnglish(const QLocale &locale)
{
    return locale.language() == QLocale::English;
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
    if (!voiceName.isEmpty()) {
        const auto chosen = byName(voiceName);
        if (chosen != voices.cend())
            speech->setVoice(*chosen);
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
    if (m_speech || m_failed)
        return;

    const QString engine = qEnvironmentVariable("VORBLY_SPEECH_ENGINE");
    const QString voice = qEnvironmentVariable("VORBLY_SPEECH_VOICE");
    if (!engine.isEmpty()) {
        m_speech = open(engine, voice);
    } else {
        // The desktop's own voice first; flite, which needs no daemon, as the fallback.
        m_speech = open(QStringLiteral("speechd"), voice);
        if (!m_speech)
            m_speech = open(QStringLiteral("flite"), voice);
    }

    if (!m_speech) {
        m_failed = true;
        emit unavailable(engine.isEmpty() ? QString() : engine);
        return;
    }
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) {
            endPriming();
            speakNext();
        }
    });
    if (m_speech->engine() == QLatin1String("flite")) {
        // flite's first sound on a new audio output is lost on its way to the sound server,
        // so the learner's first word would go unheard: spend that first sound on a word
        // said at volume 0.
        m_primingVolume = m_speech->volume();
        m_speech->setVolume(0);
        m_speech->say(QStringLiteral("a"));
        // Should the engine never report the end of that word, the words still come.
        QTimer::singleShot(1500, this, [this] {
            endPriming();
            speakNext();
        });
    }
}

void SpeechWorker::endPriming()
{
    if (m_primingVolume >= 0) {
        m_speech->setVolume(m_primingVolume);
        m_primingVolume = -1;
    }
}

void SpeechWorker::say(const QString &text)
{
    start();
    if (!m_speech)
        return;
    m_queue.enqueue(text);
    if (m_speech->state() != QTextToSpeech::Speaking)
        speakNext();
}

void SpeechWorker::speakNext()
{
    // The learner's words wait while the silent first word is out: said now, they would be
    // said at its volume 0.
    if (m_primingVolume >= 0)
        return;
    if (!m_queue.isEmpty() && m_speech->state() != QTextToSpeech::Speaking)
        m_speech->say(m_queue.dequeue());
}

QtSpeech::QtSpeech()
    : m_worker(new SpeechWorker)
{
    m_thread.setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &QtSpeech::startRequested, m_worker, &SpeechWorker::start);
    connect(this, &QtSpeech::sayRequested, m_worker, &SpeechWorker::say);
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
    emit sayRequested(text);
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
