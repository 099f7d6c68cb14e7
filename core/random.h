// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>

// The game's one source of chance. Tests replace it with a scripted sequence.
class Random {
public:
    virtual ~Random() = default;
    // A whole number drawn uniformly from low to high, both bounds included.
    virtual int InRange(int low, int high) = 0;
};

class SystemRandom final : public Random {
public:
    SystemRandom();
    int InRange(int low, int high) override;

private:
    QRandomGenerator m_generator;
};
