// SPDX-License-Identifier: GPL-3.0-or-later
// How long espeak-ng takes to make a typical word ready in each language: choosing the voice
// (which loads the language's dictionary) once, then rendering the word, as the median and
// the slowest of many renders. Prints a table; nothing is asserted.
#include "platform/espeakrenderer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// One benchmark case: the language tag handed to setVoice and the word rendered in that voice.
struct Row {
    const char *language;
    const char *word;
};

// Eight rows, one word per language; the spellings are UTF-8 and are decoded with fromUtf8 before
// use.
constexpr Row rows[] = {
    {"en-US", "necessary"}, {"en-GB", "colour"}, {"de", "Straße"},  {"fr", "élève"},
    {"es", "niño"},         {"it", "perché"},    {"pt", "coração"}, {"nl", "één"},
};

// Turns QElapsedTimer nanoseconds into milliseconds; for example, 2,500,000 ns prints as 2.50.
double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int renders = 50;
    QTextStream out(stdout);
    // The header uses the same widths as the row format below. A negative width pads on the right,
    // so the first two columns are left-aligned.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("language"), -9)
               .arg(QStringLiteral("word"), -10)
               .arg(QStringLiteral("voice ms"), 9)
               .arg(QStringLiteral("median ms"), 10)
               .arg(QStringLiteral("max ms"), 8)
               .arg(QStringLiteral("audio ms"), 9);

    // The timer starts before the renderer is built, so the first figure includes constructing
    // EspeakRenderer and choosing its first voice.
    QElapsedTimer timer;
    timer.start();
    EspeakRenderer renderer;
    out << QStringLiteral("espeak-ng start and first voice: %1 ms\n")
               .arg(ms(timer.nsecsElapsed()), 0, 'f', 2);
    // The check runs after the start-up time is printed, so that figure appears even when the
    // program then exits with 1.
    if (!EspeakRenderer::isAvailable()) {
        out << "espeak-ng is not available\n";
        return 1;
    }

    for (const Row &row : rows) {
        const QString language = QString::fromUtf8(row.language);
        const QString word = QString::fromUtf8(row.word);
        timer.restart();
        // A language with no voice gets a one-line note and no table row.
        if (!renderer.setVoice(language, {})) {
            out << language << ": no voice\n";
            continue;
        }
        const qint64 voiceNs = timer.nsecsElapsed();

        std::vector<qint64> times;
        RenderedSpeech speech;
        // Only the last render's speech is kept, and the audio column is worked out from it.
        for (int i = 0; i < renders; ++i) {
            timer.restart();
            speech = renderer.render(word, 0);
            times.push_back(timer.nsecsElapsed());
        }
        // After sorting, index size/2 (25 of 50) is the median and the back is the slowest render.
        std::sort(times.begin(), times.end());
        // Half the size of samples, times 1000, divided by sampleRate; for example, 44,100 entries
        // at 22,050 Hz give 1000 ms. A sample rate of zero gives 0 instead of dividing by it.
        const double audioMs = speech.sampleRate > 0
                                   ? double(speech.samples.size() / 2) * 1000 / speech.sampleRate
                                   : 0;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(language, -9)
                   .arg(word, -10)
                   .arg(ms(voiceNs), 9, 'f', 2)
                   .arg(ms(times[times.size() / 2]), 10, 'f', 2)
                   .arg(ms(times.back()), 8, 'f', 2)
                   .arg(audioMs, 9, 'f', 0);
    }
    return 0;
}
