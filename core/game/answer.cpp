// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/answer.h"

#include "core/words/spelling.h"

bool isRightAnswer(const QString &typed, const QString &word)
{
    return Spelling::sameWord(typed, word);
}

AnswerDecision decideAnswer(const QString &typed, const QString &word, qint32 wrongAnswers,
                            bool applause)
{
    // A right answer keeps the miss count unchanged; applause only picks which right reaction is
    // shown.
    if (isRightAnswer(typed, word))
        return {applause ? Reaction::Applause : Reaction::ShowCorrect, wrongAnswers};

    const qint32 tries = wrongAnswers + 1;
    // With two earlier misses, tries becomes 3: the word is revealed and the count restarts at
    // zero.
    if (tries >= 3)
        return {Reaction::Reveal, 0};
    return {Reaction::TryAgain, tries};
}
