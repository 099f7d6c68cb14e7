// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/level.h"

#include "core/random.h"
#include "core/words/spelling.h"
#include "core/words/wordlist.h"

#include <QCoreApplication>

#include <limits>

namespace Levels {

QString name(Level level)
{
    switch (level) {
    case Level::Easy:
        return QStringLiteral("Easy");
    case Level::Medium:
        return QStringLiteral("Medium");
    case Level::Hard:
        return QStringLiteral("Hard");
    case Level::Hardest:
        return QStringLiteral("Hardest");
    case Level::Mixed:
        return QStringLiteral("Mixed");
    }
    return {};
}

QString displayName(Level level)
{
    switch (level) {
    case Level::Easy:
        return QCoreApplication::translate("Levels", "Easy");
    case Level::Medium:
        return QCoreApplication::translate("Levels", "Medium");
    case Level::Hard:
        return QCoreApplication::translate("Levels", "Hard");
    case Level::Hardest:
        return QCoreApplication::translate("Levels", "Hardest");
    case Level::Mixed:
        return QCoreApplication::translate("Levels", "Mixed");
    }
    return {};
}

std::optional<Level> fromName(const QString &text)
{
    for (Level level : all) {
        if (text.compare(name(level), Qt::CaseInsensitive) == 0)
            return level;
    }
    return std::nullopt;
}

LengthBand pickBand(Level level)
{
    constexpr qsizetype Longest = std::numeric_limits<qsizetype>::max();
    switch (level) {
    case Level::Easy:
        return {0, 3};
    case Level::Medium:
        return {4, 6};
    case Level::Hard:
        return {7, 9};
    case Level::Hardest:
        return {10, Longest};
    case Level::Mixed:
        break;
    }
    return {0, Longest};
}

bool inPickBand(Level level, qsizetype length)
{
    const LengthBand band = pickBand(level);
    return length >= band.shortest && length <= band.longest;
}

std::optional<int> letterCount(Level level)
{
    switch (level) {
    case Level::Easy:
        return 3;
    case Level::Medium:
        return 4;
    case Level::Hard:
        return 7;
    case Level::Hardest:
        // Ten-letter words count as Hardest when picked, but the probe starts at eleven.
        return 11;
    case Level::Mixed:
        break;
    }
    return std::nullopt;
}

Level lower(Level level)
{
    switch (level) {
    case Level::Hardest:
        return Level::Hard;
    case Level::Hard:
        return Level::Medium;
    case Level::Medium:
    case Level::Easy:
        return Level::Easy;
    case Level::Mixed:
        break;
    }
    return level;
}

} // namespace Levels

bool probeFindsWords(const QStringList &words, int letterCount, Random &random, int probes)
{
    const int n = int(words.size());
    if (n == 0)
        return false;
    for (int probe = 0; probe < probes; ++probe) {
        const qsizetype length = Spelling::length(words.at(random.InRange(0, n - 1)));
        if (length >= letterCount && length < qsizetype(letterCount) + 3)
            return true;
    }
    return false;
}

namespace {

// Plain rejection sampling serves every list with a fair share of the level's words. After
// this many misses the band is rare or empty, and a uniform choice among the band's rows
// gives the same distribution without an unbounded loop. Sixteen keeps a pick under 20
// draws on average even where the band is one word in a hundred, as the three-letter
// words are in the default set.
constexpr int DrawsBeforeChoosing = 16;

// A row of the band found by drawing, or -1 after DrawsBeforeChoosing misses.
template<typename Length> int drawRow(int n, Level level, Random &random, int &made, Length length)
{
    while (made < DrawsBeforeChoosing) {
        const int row = random.InRange(0, n - 1);
        ++made;
        if (Levels::inPickBand(level, length(row)))
            return row;
    }
    return -1;
}

int chooseAmong(const QList<int> &rows, Random &random, int &made)
{
    if (rows.isEmpty())
        return -1;
    ++made;
    return rows.at(random.InRange(0, int(rows.size()) - 1));
}

template<typename Length, typename BandRows>
int pick(int n, Level level, Random &random, int *draws, Length length, BandRows bandRows)
{
    int made = 0;
    int row = -1;
    if (n > 0) {
        row = drawRow(n, level, random, made, length);
        if (row < 0)
            row = chooseAmong(bandRows(), random, made);
    }
    if (draws)
        *draws = made;
    return row;
}

} // namespace

int pickRow(const QStringList &words, Level level, Random &random, int *draws)
{
    return pick(
        int(words.size()), level, random, draws,
        [&](int row) { return Spelling::length(words.at(row)); },
        [&] {
            QList<int> rows;
            for (int row = 0; row < int(words.size()); ++row) {
                if (Levels::inPickBand(level, Spelling::length(words.at(row))))
                    rows.append(row);
            }
            return rows;
        });
}

int pickRow(const WordList &list, Level level, Random &random, int *draws)
{
    return pick(
        list.count(), level, random, draws, [&](int row) { return list.length(row); },
        [&] {
            const Levels::LengthBand band = Levels::pickBand(level);
            return list.rowsOfLengths(band.shortest, band.longest);
        });
}
