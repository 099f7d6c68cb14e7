// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the game does with a typed answer.
enum class Reaction {
    Applause,    // right, applause on
    ShowCorrect, // right, applause off: "Correct" in blue for a second
    TryAgain,    // first or second wrong try: the sound, then the word again
    Reveal,      // third wrong try: the word in red for three seconds
    SoundsAlike, // another word that sounds the same: told, the word said in a sentence, no try
                 // counted
};

struct AnswerDecision {
    Reaction reaction;
    qint32 wrongAnswers; // the count of wrong tries after this answer
};

// Answers are compared as Spelling::sameWord does (composed form, full case folding);
// nothing is trimmed, so a stray space is wrong.
bool isRightAnswer(const QString &typed, const QString &word);

AnswerDecision decideAnswer(const QString &typed, const QString &word, qint32 wrongAnswers,
                            bool applause);
