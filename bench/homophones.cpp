// SPDX-License-Identifier: GPL-3.0-or-later
// What deciding "sounds the same" costs on the window's thread: espeak-ng's phonemes of a
// word once the language is prepared (median and slowest of many), and a WordNet look-up over
// the system's files, for words it has and words it lacks. Prints a table; nothing is
// asserted.
#include "core/words/wordnet.h"
#include "platform/espeakrenderer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct Timing {
    double medianMs;
    double maxMs;
};

Timing time(const std::function<void()> &work, int runs)
{
    std::vector<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return {double(times[times.size() / 2]) / 1e6, double(times.back()) / 1e6};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr int runs = 200;

    QElapsedTimer timer;
    timer.start();
    EspeakRenderer::preparePhonemes(QStringLiteral("en-US"));
    out << QStringLiteral("espeak-ng start and en-US prepared: %1 ms (on a pool thread)\n")
               .arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 2);
    timer.restart();
    EspeakRenderer::preparePhonemes(QStringLiteral("fr"));
    out << QStringLiteral("fr prepared: %1 ms\n")
               .arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 2);

    const struct {
        const char *language;
        const char *word;
    } words[] = {{"en-US", "their"}, {"en-US", "necessary"}, {"fr", "verre"}, {"fr", "élève"}};
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("phonemes"), -9)
               .arg(QStringLiteral("word"), -10)
               .arg(QStringLiteral("median ms"), 10)
               .arg(QStringLiteral("max ms"), 8);
    for (const auto &row : words) {
        const QString language = QString::fromUtf8(row.language);
        const QString word = QString::fromUtf8(row.word);
        const Timing timing = time([&] { EspeakRenderer::phonemes(word, language, 8); }, runs);
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(language, -9)
                   .arg(word, -10)
                   .arg(timing.medianMs, 10, 'f', 4)
                   .arg(timing.maxMs, 8, 'f', 4);
    }
    // The voice changes with every word: the game's language and the renderer's voice differ.
    const Timing switching = time(
        [] {
            EspeakRenderer::phonemes(QStringLiteral("there"), QStringLiteral("en-US"), 8);
            EspeakRenderer::phonemes(QStringLiteral("vert"), QStringLiteral("fr"), 8);
        },
        runs);
    out << QStringLiteral("two words, voice switched each: median %1 ms, max %2 ms\n")
               .arg(switching.medianMs, 0, 'f', 4)
               .arg(switching.maxMs, 0, 'f', 4);

    const WordNet wordNet;
    for (const char *word : {"sea", "write", "their", "xqzvv"}) {
        const QString text = QString::fromUtf8(word);
        const Timing timing = time([&] { (void)wordNet.meaning(text); }, runs);
        out << QStringLiteral("WordNet %1: median %2 ms, max %3 ms\n")
                   .arg(text, -6)
                   .arg(timing.medianMs, 0, 'f', 4)
                   .arg(timing.maxMs, 0, 'f', 4);
    }
    return 0;
}
