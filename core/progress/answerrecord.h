// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/level.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The one word list there is today, by the name the record keeps for it.
inline constexpr char16_t DefaultListName[] = u"My words";

// One word asked and how it went.
struct AnswerRecord {
    // When the word was asked, in the learner's local time: its date is the answer's day.
    QDateTime when;
    QString word;
    QString listName = QString::fromUtf16(DefaultListName);
    Level level = Level::Easy;
    // The wrong answers as typed, in the order they were typed.
    QStringList wrongAttempts;
    // Beside each wrong answer: the code of its main kind of error ("left-out", "added",
    // "wrong", "swapped", "doubled", "undoubled"; empty when not known), and whether it sounds
    // like the word. Empty lists when nothing is known of the attempts.
    QStringList wrongKinds;
    QList<bool> wrongSoundsAlike;
    // The try on which the word was spelled right (1 is the first), or 0 when it was shown
    // instead, by "Show Word" or after the third miss.
    int rightOnTry = 0;

    bool revealed() const { return rightOnTry == 0; }
    bool rightAtFirstTry() const { return rightOnTry == 1; }
    // Revealed or not right at the first try: the word goes to practice.
    bool missed() const { return rightOnTry != 1; }
};
