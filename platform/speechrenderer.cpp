// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speechrenderer.h"

#include <algorithm>
#include <cstdlib>

QString spokenText(const QString &text)
{
    if (text.size() <= MaxSpokenLength)
        return text;
    QString cut = text.left(MaxSpokenLength);
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

bool trimLeadingSilence(RenderedSpeech &speech)
{
    // Below -54 dBFS: silence to the ear, and to anything measuring the onset.
    constexpr int Quiet = 64;
    const auto *samples = reinterpret_cast<const qint16 *>(speech.samples.constData());
    const qsizetype count = speech.samples.size() / qsizetype(sizeof(qint16));
    qsizetype first = 0;
    while (first < count && std::abs(samples[first]) < Quiet)
        ++first;
    if (first == count)
        return false;
    // A few milliseconds of lead-in, so that a soft first consonant keeps its start and the
    // sound does not begin with a click.
    first = std::max<qsizetype>(0, first - speech.sampleRate / 200);
    if (first > 0)
        speech.samples.remove(0, first * qsizetype(sizeof(qint16)));
    return true;
}
