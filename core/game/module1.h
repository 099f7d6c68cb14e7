// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/random.h"

#include <QString>

#include <memory>

// The shared game state, alive for the whole run.
struct GameState {
    std::unique_ptr<Random> R;
    qint32 WrongAnswers = 0;
    qint32 M = 0;
    QString NewWord;
    bool ApplauseFlag = false;
    qint32 Window1Left = 0;
    qint32 Window1Top = 0;
    qint32 LetterCount = 0;
    qint32 NoWords = 0;
    qint32 EasyWordCount = 0;

    // Back to the state of a fresh start, without a generator.
    void reset() { *this = GameState(); }
};

extern GameState Module1;
