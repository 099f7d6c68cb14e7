// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// How words are pronounced, as a text-to-speech engine would say them: two spellings with the
// same phonemes sound the same to a learner who only hears the word.
class PhonemeSource {
public:
    virtual ~PhonemeSource() = default;
    // The phonemes of text in language ("en-US", "fr", ...), in a form where equal means
    // "sounds the same" (stress left out); nullopt when they cannot be known now: no engine,
    // no voice for the language, or the engine still starting. Returns within a frame.
    virtual std::optional<QString> phonemes(const QString &text, const QString &language) = 0;
    // A hint: phonemes of language will be asked, so the engine may start in the background.
    virtual void prepare(const QString &language) { Q_UNUSED(language) }
};
