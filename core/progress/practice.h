// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/answerrecord.h"
#include "core/progress/fsrs.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

// "Practice Missed Words" by the FSRS-6 scheduler. Every answer is a review of its word:
// right at the first try is Good, anything else Again. A word is in practice once it has been
// missed, and it is asked when its time has come: at once after a miss (as a forgotten card
// is relearnt the same day), otherwise from the day the scheduler sets, when its recall
// probability has fallen to the desired retention. The words due are asked the least likely
// remembered first.
namespace Practice {

// The most words practice asks in one round: the least likely remembered of all those due.
inline constexpr int RoundSize = 200;

// One word's standing after its answers so far.
struct WordState {
    QString word;
    Fsrs::MemoryState memory;
    int misses = 0;
    QDateTime lastMissed;
    QDate due; // the learner's day from which the word is asked again

    // One more answer, later than (or as late as) those before it.
    void add(const QDateTime &when, bool missed);
    bool dueBy(QDate day) const { return misses > 0 && due.isValid() && due <= day; }
};

struct Word {
    QString word;
    double recall = 1; // the probability that it is spelled right now
    int misses = 0;
    QDateTime lastMissed;
};

struct DueCounts {
    int today = 0;
    int week = 0; // by Sunday, those due today included
};

// Every word's state from answers in any order (those of the same moment in the order
// given).
QVector<WordState> wordStates(const QVector<AnswerRecord> &answers);
// What orders the words due: the time since the last answer over the stability, in
// milliseconds a day of stability. The recall probability falls as it grows, and unlike the
// probability (rounded as the scheduler rounds it) it is the same whether worked out here or
// by SQLite.
double forgettingKey(const Fsrs::MemoryState &memory, const QDateTime &now);
// The words of states due at now (by its date), the least likely remembered first, then the
// most often missed, then by the word.
QVector<Word> wordsDue(const QVector<WordState> &states, const QDateTime &now);
QVector<Word> wordsInPractice(const QVector<AnswerRecord> &answers, const QDateTime &now);
// Weeks start on Monday.
DueCounts dueCounts(const QVector<WordState> &states, QDate today);

} // namespace Practice
