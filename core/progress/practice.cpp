// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/practice.h"

#include <QHash>

#include <algorithm>

namespace Practice {

// A miss grades Again and makes the word due on the miss's own local day, so dueBy is true at
// once. A right first try grades Good and takes the scheduler's day, which is the last answer's
// day plus the interval from the new stability.
void WordState::add(const QDateTime &when, bool missed)
{
    memory = Fsrs::review(memory, when, missed ? Fsrs::Grade::Again : Fsrs::Grade::Good);
    if (missed) {
        ++misses;
        lastMissed = when;
        due = when.date();
    } else {
        due = Fsrs::dueDate(memory);
    }
}

QVector<WordState> wordStates(const QVector<AnswerRecord> &answers)
{
    // Pointers, not copies, are sorted; they point into answers and are used only within this
    // call.
    QVector<const AnswerRecord *> byTime;
    byTime.reserve(answers.size());
    for (const AnswerRecord &answer : answers)
        byTime.append(&answer);
    // Stable, so that answers of the same moment keep the order they were recorded in.
    std::stable_sort(
        byTime.begin(), byTime.end(),
        [](const AnswerRecord *a, const AnswerRecord *b) { return a->when < b->when; });
    // Maps a word, compared exactly, to its place in states; states keep the order in which words
    // were first answered.
    QHash<QString, int> index;
    QVector<WordState> states;
    for (const AnswerRecord *answer : std::as_const(byTime)) {
        auto found = index.constFind(answer->word);
        if (found == index.cend()) {
            found = index.insert(answer->word, int(states.size()));
            states.append(WordState{answer->word, {}, 0, {}, {}});
        }
        states[*found].add(answer->when, answer->missed());
    }
    return states;
}

// Example: 2 days (172,800,000 ms) since the last answer at stability 4 gives 43,200,000. The
// forgetting curve uses elapsed time only as time over stability, so a greater key never means a
// higher recall probability; a last answer in the future counts as 0.
double forgettingKey(const Fsrs::MemoryState &memory, const QDateTime &now)
{
    return double(std::max<qint64>(0, now.toMSecsSinceEpoch() -
                                          memory.lastReview.toMSecsSinceEpoch())) /
           memory.stability;
}

QVector<Word> wordsDue(const QVector<WordState> &states, const QDateTime &now)
{
    struct Due {
        Word word;
        double key;
    };
    QVector<Due> due;
    for (const WordState &state : states)
        if (state.dueBy(now.date()))
            due.append({{state.word, Fsrs::retrievability(state.memory, now), state.misses,
                         state.lastMissed},
                        forgettingKey(state.memory, now)});
    // Ties on the key go to the more often missed word, then to the word in text order, so the
    // same states always come out in the same order.
    std::sort(due.begin(), due.end(), [](const Due &a, const Due &b) {
        if (a.key != b.key)
            return a.key > b.key;
        if (a.word.misses != b.word.misses)
            return a.word.misses > b.word.misses;
        return a.word.word < b.word.word;
    });
    QVector<Word> words;
    words.reserve(due.size());
    for (const Due &entry : std::as_const(due))
        words.append(entry.word);
    return words;
}

QVector<Word> wordsInPractice(const QVector<AnswerRecord> &answers, const QDateTime &now)
{
    return wordsDue(wordStates(answers), now);
}

DueCounts dueCounts(const QVector<WordState> &states, QDate today)
{
    // dayOfWeek runs from Monday 1 to Sunday 7: on a Wednesday (3) this adds 4, on a Sunday 0, so
    // a Sunday is its own week's end.
    const QDate sunday = today.addDays(7 - today.dayOfWeek());
    DueCounts counts;
    for (const WordState &state : states) {
        counts.today += state.dueBy(today) ? 1 : 0;
        counts.week += state.dueBy(sunday) ? 1 : 0;
    }
    return counts;
}

} // namespace Practice
