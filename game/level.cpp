// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/level.h"

#include "app/random.h"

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

std::optional<Level> fromName(const QString &text)
{
    for (Level level : all) {
        if (text.compare(name(level), Qt::CaseInsensitive) == 0)
            return level;
    }
    return std::nullopt;
}

bool inPickBand(Level level, qsizetype length)
{
    switch (level) {
    case Level::Easy:
        return length < 4;
    case Level::Medium:
        return length >= 4 && length <= 6;
    case Level::Hard:
        return length >= 7 && length <= 9;
    case Level::Hardest:
        return length >= 10;
    case Level::Mixed:
        return true;
    }
    return false;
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
        const qsizetype length = words.at(random.InRange(0, n - 1)).size();
        if (length >= letterCount && length < qsizetype(letterCount) + 3)
            return true;
    }
    return false;
}

int pickRow(const QStringList &words, Level level, Random &random, int *draws)
{
    // Plain rejection sampling serves every list with a fair share of the level's words.
    // After this many misses the band is rare or empty: one pass finds its rows, and a
    // uniform choice among them gives the same distribution without an unbounded loop.
    constexpr int DrawsBeforeScan = 1000;

    int made = 0;
    auto finish = [&](int row) {
        if (draws)
            *draws = made;
        return row;
    };

    const int n = int(words.size());
    if (n == 0)
        return finish(-1);

    for (; made < DrawsBeforeScan; ++made) {
        const int row = random.InRange(0, n - 1);
        if (Levels::inPickBand(level, words.at(row).size())) {
            ++made;
            return finish(row);
        }
    }

    QList<int> rows;
    for (int row = 0; row < n; ++row) {
        if (Levels::inPickBand(level, words.at(row).size()))
            rows.append(row);
    }
    if (rows.isEmpty())
        return finish(-1);
    ++made;
    return finish(rows.at(random.InRange(0, int(rows.size()) - 1)));
}
