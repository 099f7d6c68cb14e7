// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/espeakrenderer.h"

#include <QList>
#include <QMutex>
#include <QRegularExpression>

#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace {

// Our language codes and the espeak-ng language tags that serve them: every voice whose
// tag is `tag` or a dialect of it, with the voice of `defaultTag` first.
struct Language {
    const char *code;
    const char *tag;
    const char *defaultTag;
};

constexpr Language languages[] = {
    {"en-US", "en-us", "en-us"}, {"en-GB", "en-gb", "en-gb"}, {"de", "de", "de"},
    {"fr", "fr", "fr-fr"},       {"es", "es", "es"},          {"it", "it", "it"},
    {"pt", "pt", "pt"},          {"nl", "nl", "nl"},
};

struct Voice {
    QString name;
    QString tag;
    QByteArray identifier;
};

// espeak-ng's state is global to the process: it is started once, and the voice it has
// loaded is remembered so that a render with the same voice does not load it again.
struct Engine {
    int sampleRate = 0;
    QList<Voice> voices;
    QByteArray loadedVoice;
};

// What one render collects; espeak-ng hands it back to the callback with every buffer.
struct Collected {
    QByteArray samples;
    qsizetype limit = 0;
    const std::atomic<bool> *stop = nullptr;
};

int collect(short *wav, int count, espeak_EVENT *events)
{
    if (!wav || count <= 0 || !events || !events->user_data)
        return 0;
    auto *collected = static_cast<Collected *>(events->user_data);
    collected->samples.append(reinterpret_cast<const char *>(wav),
                              qsizetype(count) * qsizetype(sizeof(short)));
    // Non-zero stops the synthesis: nothing a word list holds takes this long to say, and
    // a renderer that is stopped renders no further.
    const bool stop = collected->stop && *collected->stop;
    return stop || collected->samples.size() > collected->limit ? 1 : 0;
}

Engine start()
{
    Engine engine;
    // Without the flag a missing espeak-ng-data directory ends the whole process.
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0)
        return engine;
    espeak_SetSynthCallback(&collect);
    // Without a filter espeak-ng lists its own voices only, not the MBROLA ones, whose
    // separate data files are not installed.
    const espeak_VOICE **list = espeak_ListVoices(nullptr);
    for (int i = 0; list && list[i]; ++i) {
        const espeak_VOICE *voice = list[i];
        // `languages` starts with a priority byte before the first language's tag.
        if (!voice->name || !voice->identifier || !voice->languages || !voice->languages[0])
            continue;
        engine.voices.append({QString::fromUtf8(voice->name),
                              QString::fromUtf8(voice->languages + 1).toLower(),
                              QByteArray(voice->identifier)});
    }
    if (!engine.voices.isEmpty())
        engine.sampleRate = rate;
    return engine;
}

Engine &espeak()
{
    static Engine instance = start();
    return instance;
}

// espeak-ng is not thread-safe: every call into it after the start holds this lock.
QMutex &engineLock()
{
    static QMutex lock;
    return lock;
}

// Set once espeak-ng has been started: until then a caller that must not wait asks nothing.
std::atomic<bool> &started()
{
    static std::atomic<bool> flag{false};
    return flag;
}

Engine &startedEspeak()
{
    Engine &engine = espeak();
    started().store(true);
    return engine;
}

const Language *findLanguage(const QString &code)
{
    for (const Language &language : languages) {
        if (code.compare(QLatin1String(language.code), Qt::CaseInsensitive) == 0)
            return &language;
    }
    return nullptr;
}

const Voice *findVoice(const QString &name)
{
    for (const Voice &voice : espeak().voices) {
        if (voice.name == name)
            return &voice;
    }
    return nullptr;
}

// The voice that says a language's words: its default voice, or for a language the table
// does not name, the voice tagged with its code.
const Voice *voiceForLanguage(const QString &code)
{
    const Language *language = findLanguage(code);
    const QString tag = language ? QLatin1String(language->defaultTag) : code.toLower();
    for (const Voice &voice : espeak().voices) {
        if (voice.tag == tag)
            return &voice;
    }
    return nullptr;
}

bool loadVoice(const Voice &voice)
{
    Engine &state = espeak();
    if (state.loadedVoice == voice.identifier)
        return true;
    state.loadedVoice.clear();
    if (espeak_SetVoiceByName(voice.identifier.constData()) != EE_OK)
        return false;
    state.loadedVoice = voice.identifier;
    return true;
}

// Control characters become spaces: espeak-ng reads some of them as embedded commands
// (speed, pitch, voice) even in plain text.
QByteArray plainText(const QString &text)
{
    QString plain = spokenText(text);
    for (QChar &c : plain) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return plain.trimmed().toUtf8();
}

// espeak-ng's IPA with what does not change the sound a listener hears left out: stress
// marks ("their" is unstressed, "there" stressed), the language switches "(en)" it
// inserts around a foreign word, and the space between clauses.
QString soundOnly(QString ipa)
{
    static const QRegularExpression languageSwitch(QStringLiteral("\\([a-z-]+\\)"));
    ipa.remove(languageSwitch);
    ipa.remove(QChar(0x02C8)); // primary stress
    ipa.remove(QChar(0x02CC)); // secondary stress
    ipa.remove(QLatin1Char(' '));
    return ipa;
}

QString plainPhonemes(const QByteArray &utf8)
{
    QString ipa;
    const void *next = utf8.constData();
    // Each call converts one clause and moves next on; it is null after the last.
    while (next) {
        const char *clause = espeak_TextToPhonemes(&next, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (!clause)
            break;
        ipa += QString::fromUtf8(clause);
    }
    return soundOnly(ipa);
}

} // namespace

EspeakRenderer::EspeakRenderer()
{
    setVoice(QStringLiteral("en-US"), {});
}

QString EspeakRenderer::engine() const
{
    return QStringLiteral("espeak-ng");
}

QStringList EspeakRenderer::voices(const QString &language) const
{
    const Language *wanted = findLanguage(language);
    if (!wanted)
        return {};
    const QString tag = QLatin1String(wanted->tag);
    const QString dialectPrefix = tag + QLatin1Char('-');
    const QString defaultTag = QLatin1String(wanted->defaultTag);
    QStringList names;
    for (const Voice &voice : espeak().voices) {
        if (voice.tag == defaultTag)
            names.prepend(voice.name);
        else if (voice.tag == tag || voice.tag.startsWith(dialectPrefix))
            names.append(voice.name);
    }
    return names;
}

bool EspeakRenderer::setVoice(const QString &language, const QString &voice)
{
    const QStringList names = voices(language);
    if (names.isEmpty())
        return false;
    const QString chosen = voice.isEmpty() ? names.first() : voice;
    if (!names.contains(chosen))
        return false;
    // Loading now reads the language's dictionary here rather than in the first render.
    const QMutexLocker locker(&engineLock());
    const Voice *found = findVoice(chosen);
    if (!found || !loadVoice(*found))
        return false;
    m_voice = chosen;
    return true;
}

RenderedSpeech EspeakRenderer::render(const QString &text, double rate)
{
    if (stopped())
        return {};
    const QMutexLocker locker(&engineLock());
    const int sampleRate = espeak().sampleRate;
    const Voice *voice = findVoice(m_voice);
    if (sampleRate <= 0 || !voice || !loadVoice(*voice))
        return {};
    const QByteArray utf8 = plainText(text);
    if (utf8.isEmpty())
        return {};
    if (espeak_SetParameter(espeakRATE, wordsPerMinute(rate), 0) != EE_OK)
        return {};

    Collected collected;
    collected.limit = qsizetype(sampleRate) * qsizetype(sizeof(qint16)) * 120;
    collected.stop = stopFlag();
    // Neither espeakSSML nor espeakPHONEMES: "<speak>" and "[[a]]" in a word are read as
    // text. Without espeakENDPAUSE no pause follows the word.
    const espeak_ERROR result =
        espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, &collected);
    if (result != EE_OK || stopped())
        return {};

    RenderedSpeech speech{std::move(collected.samples), sampleRate};
    if (!trimLeadingSilence(speech))
        return {};
    return speech;
}

bool EspeakRenderer::isAvailable()
{
    return startedEspeak().sampleRate > 0;
}

std::optional<QString> EspeakRenderer::phonemes(const QString &text, const QString &language,
                                                int waitMilliseconds)
{
    if (!started().load())
        return std::nullopt;
    // A render in progress holds the lock for a few milliseconds a word.
    const std::unique_lock<QMutex> locker(engineLock(),
                                          std::chrono::milliseconds(waitMilliseconds));
    if (!locker.owns_lock())
        return std::nullopt;
    if (espeak().sampleRate <= 0)
        return std::nullopt;
    const Voice *voice = voiceForLanguage(language);
    if (!voice || !loadVoice(*voice))
        return std::nullopt;
    const QByteArray utf8 = plainText(text);
    if (utf8.isEmpty())
        return std::nullopt;
    return plainPhonemes(utf8);
}

void EspeakRenderer::preparePhonemes(const QString &language)
{
    if (startedEspeak().sampleRate <= 0)
        return;
    const QMutexLocker locker(&engineLock());
    // The first conversion in a voice reads the rest of its dictionary.
    if (const Voice *voice = voiceForLanguage(language); voice && loadVoice(*voice))
        plainPhonemes(QByteArrayLiteral("a"));
}

int EspeakRenderer::wordsPerMinute(double rate)
{
    if (std::isnan(rate))
        rate = 0;
    rate = qBound(-1.0, rate, 1.0);
    const int span = rate < 0 ? normalWordsPerMinute - slowestWordsPerMinute
                              : fastestWordsPerMinute - normalWordsPerMinute;
    return normalWordsPerMinute + int(std::lround(rate * span));
}
