// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/speech/phonemesource.h"

#include <QSet>
#include <QString>

// Phonemes from the espeak-ng linked into the program, converted on the calling thread in a
// few microseconds a word. espeak-ng starts, and each language's dictionary is read, on a
// pool thread the first time a language is asked or prepared; until then the phonemes are
// not known.
class EspeakPhonemes final : public PhonemeSource {
    Q_DISABLE_COPY_MOVE(EspeakPhonemes)

public:
    EspeakPhonemes() = default;

    std::optional<QString> phonemes(const QString &text, const QString &language) override;
    void prepare(const QString &language) override;

private:
    QSet<QString> m_prepared;
};
