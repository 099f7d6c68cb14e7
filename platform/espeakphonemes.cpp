// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/espeakphonemes.h"

#include "platform/espeakrenderer.h"

#include <QThreadPool>

namespace {

// Long enough for a render of a word or two on the speech thread to end, short enough to
// stay within a frame.
constexpr int LongestWaitMilliseconds = 8;

} // namespace

std::optional<QString> EspeakPhonemes::phonemes(const QString &text, const QString &language)
{
    std::optional<QString> found =
        EspeakRenderer::phonemes(text, language, LongestWaitMilliseconds);
    if (!found)
        prepare(language);
    return found;
}

void EspeakPhonemes::prepare(const QString &language)
{
    if (m_prepared.contains(language))
        return;
    m_prepared.insert(language);
    QThreadPool::globalInstance()->start([language] { EspeakRenderer::preparePhonemes(language); });
}
