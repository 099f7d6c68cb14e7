// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two word lists the save driver writes in turn: both large, so that a save takes long
// enough to be killed in the middle, and of different lengths, so that no cut-off copy of
// one can pass for the other.

#include "core/words/defaultwords.h"

#include <QStringList>

namespace FaultLists {

inline QStringList list(int which)
{
    QStringList words = defaultWordSet();
    if (which == 0)
        return words;
    std::reverse(words.begin(), words.end());
    words.append(QStringLiteral("zebra"));
    return words;
}

} // namespace FaultLists
