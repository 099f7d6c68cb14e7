// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fliterenderer.h"

#include <flite/flite.h>

#include <QLibrary>
#include <QMutex>

#include <algorithm>

namespace {

// flite's voices are global to the process: registered once, never freed, shared by every
// renderer. "awb", flite's own default, is left out: it crashes.
struct FliteVoices {
    cst_voice *kal16 = nullptr;
    cst_voice *slt = nullptr;
};

// A voice's library is loaded when the voice is first wanted, not with the program: the
// loader would otherwise fix up tens of thousands of its pointers before the window shows.
cst_voice *registerVoice(const char *name)
{
    QLibrary library(QLatin1String("flite_cmu_us_") + QLatin1String(name), 1);
    using Register = cst_voice *(*)(const char *voxdir);
    const auto registerFunction = reinterpret_cast<Register>(
        library.resolve(QByteArray("register_cmu_us_").append(name).constData()));
    return registerFunction ? registerFunction(nullptr) : nullptr;
}

const FliteVoices &fliteVoices()
{
    static const FliteVoices voices = [] {
        flite_init();
        FliteVoices v;
        v.kal16 = registerVoice("kal16");
        v.slt = registerVoice("slt");
        return v;
    }();
    return voices;
}

// Rendering is not safe from two threads at once: the voices' features are shared.
QMutex &renderLock()
{
    static QMutex lock;
    return lock;
}

bool isEnglish(const QString &language)
{
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en-"));
}

} // namespace

FliteRenderer::FliteRenderer()
    : m_voice(fliteVoices().kal16)
{}

FliteRenderer::~FliteRenderer() = default;

QString FliteRenderer::engine() const
{
    return QStringLiteral("flite");
}

QStringList FliteRenderer::voices(const QString &language) const
{
    if (!isEnglish(language))
        return {};
    QStringList names;
    if (fliteVoices().kal16)
        names.append(QStringLiteral("kal16"));
    if (fliteVoices().slt)
        names.append(QStringLiteral("slt"));
    return names;
}

bool FliteRenderer::setVoice(const QString &language, const QString &voice)
{
    if (!isEnglish(language))
        return false;
    cst_voice *chosen = nullptr;
    if (voice.isEmpty() || voice == QLatin1String("kal16"))
        chosen = fliteVoices().kal16;
    else if (voice == QLatin1String("slt"))
        chosen = fliteVoices().slt;
    if (!chosen)
        return false;
    m_voice = chosen;
    return true;
}

double FliteRenderer::durationStretch(double rate)
{
    rate = std::clamp(rate, -1.0, 1.0);
    return rate >= 0 ? 1 / (1 + rate) : 1 - rate;
}

RenderedSpeech FliteRenderer::render(const QString &text, double rate)
{
    RenderedSpeech speech;
    const QString spoken = spokenText(text);
    if (!m_voice || spoken.trimmed().isEmpty() || stopped())
        return speech;
    const QByteArray utf8 = spoken.toUtf8();
    const QMutexLocker locker(&renderLock());
    flite_feat_set_float(m_voice->features, "duration_stretch", float(durationStretch(rate)));
    cst_wave *wave = flite_text_to_wave(utf8.constData(), m_voice);
    if (!wave)
        return speech;
    if (wave->num_channels == 1 && wave->num_samples > 0 && wave->sample_rate > 0) {
        speech.samples = QByteArray(reinterpret_cast<const char *>(wave->samples),
                                    qsizetype(wave->num_samples) * qsizetype(sizeof(short)));
        speech.sampleRate = wave->sample_rate;
        trimLeadingSilence(speech);
    }
    delete_wave(wave);
    return speech;
}
