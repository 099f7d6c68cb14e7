// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

SystemRandom::SystemRandom()
    : m_generator(QRandomGenerator::securelySeeded())
{}

int SystemRandom::InRange(int low, int high)
{
    // An empty or reversed range yields low instead of calling bounded with no values.
    if (high <= low)
        return low;
    // Both ends are included: low 1, high 6 gives bounded(6), so 0..5 plus 1.
    return low + int(m_generator.bounded(quint32(qint64(high) - low + 1)));
}
