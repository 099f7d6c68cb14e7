// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Random;
class WordList;

enum class Level { Easy, Medium, Hard, Hardest, Mixed };

namespace Levels {

inline constexpr Level all[] = {Level::Easy, Level::Medium, Level::Hard, Level::Hardest,
                                Level::Mixed};

// The name in the settings file and the record: English, whatever the interface's language.
QString name(Level level);
// The name the learner reads, in the interface's language.
QString displayName(Level level);
// The level whose name equals text, ignoring letter case and trimming nothing.
std::optional<Level> fromName(const QString &text);

// Word lengths that "New Word" accepts at this level.
struct LengthBand {
    qsizetype shortest;
    qsizetype longest;
};
LengthBand pickBand(Level level);
bool inPickBand(Level level, qsizetype length);
// Shortest length of the level's probe band; none for Mixed, which is never probed.
std::optional<int> letterCount(Level level);
// One step easier; Easy and Mixed stay where they are.
Level lower(Level level);

} // namespace Levels

// How many random rows the level check looks at before it gives up.
inline constexpr int ProbeCount = 200;

// True when one of up to `probes` random rows holds a word of letterCount to
// letterCount + 2 characters. An empty list is never probed.
bool probeFindsWords(const QStringList &words, int letterCount, Random &random,
                     int probes = ProbeCount);

// Draws random rows until one holds a word of the level's pick band and returns that row,
// or -1 when the list is empty or holds no word of the band. Every word of the band is
// equally likely. `draws`, when given, receives the number of draws made.
int pickRow(const QStringList &words, Level level, Random &random, int *draws = nullptr);
// The same pick, with the same draws, from the game's word list: where the band is rare it
// chooses among the band's rows as the list keeps them between changes, instead of
// looking at every word again.
int pickRow(const WordList &list, Level level, Random &random, int *draws = nullptr);
