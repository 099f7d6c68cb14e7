// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/speechrenderer.h"

#include <optional>

// The espeak-ng synthesizer linked into the program: English (US and UK), German, French,
// Spanish, Italian, Portuguese and Dutch offline, rendered in a few milliseconds a word.
// espeak-ng keeps one voice and one rate for the whole process, so every render sets the
// ones this renderer was given; all renderers must be used from the same thread.
class EspeakRenderer final : public SpeechRenderer {
    Q_DISABLE_COPY_MOVE(EspeakRenderer)

public:
    // Words per minute at the rates -1, 0 and 1.
    static constexpr int slowestWordsPerMinute = 90;
    static constexpr int normalWordsPerMinute = 175;
    static constexpr int fastestWordsPerMinute = 300;

    // Starts espeak-ng the first time; the renderer speaks US English until setVoice.
    EspeakRenderer();

    QString engine() const override;
    // Voice names as espeak-ng gives them ("English (America)"), the language's default first.
    QStringList voices(const QString &language) const override;
    bool setVoice(const QString &language, const QString &voice) override;
    // Plain text only: markup and phoneme brackets are read out, never obeyed.
    RenderedSpeech render(const QString &text, double rate) override;

    // Whether espeak-ng and its data could be loaded; without them nothing is rendered.
    static bool isAvailable();
    static int wordsPerMinute(double rate);

    // The phonemes of text as the language's default voice says it, stress left out (see
    // PhonemeSource). Never starts espeak-ng and waits at most that long for a render on
    // another thread: nullopt when it is not started, busy, or has no voice for language.
    static std::optional<QString> phonemes(const QString &text, const QString &language,
                                           int waitMilliseconds);
    // Starts espeak-ng and reads the language's dictionary; takes tens of milliseconds the
    // first time, so it runs off the window's thread.
    static void preparePhonemes(const QString &language);

private:
    QString m_voice;
};
