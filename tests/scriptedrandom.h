// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/random.h"

#include <QList>

// Draws from a script; past its end, from a fallback that always gives `low`.
struct ScriptedRandom final : Random {
    QList<int> draws;
    int calls = 0;
    int InRange(int low, int high) override
    {
        ++calls;
        if (draws.isEmpty())
            return low;
        return qBound(low, draws.takeFirst(), high);
    }
};
