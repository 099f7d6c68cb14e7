// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/answerrecord.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// "Practice Missed Words": a simple Leitner rule over one learner's answers.
namespace Practice {

// A word leaves practice once it has been spelled right at the first try on this many
// different days after its last miss.
inline constexpr int DaysToLeave = 2;

struct Word {
    QString word;
    QDateTime lastMissed;
    int misses = 0; // every miss of the word, before and after it last left practice
};

// The words in practice among answers (in any order): missed at least once and not yet
// spelled right at the first try on DaysToLeave different days after the last miss.
// Most recently missed first, then most often missed, then by the word.
QVector<Word> wordsInPractice(const QVector<AnswerRecord> &answers);

} // namespace Practice
