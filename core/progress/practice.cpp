// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/practice.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace Practice {

QVector<Word> wordsInPractice(const QVector<AnswerRecord> &answers)
{
    struct History {
        Word word;
        // Days of first-try successes after the last miss seen so far.
        QSet<QDate> cleanDays;
    };
    QVector<const AnswerRecord *> byTime;
    byTime.reserve(answers.size());
    for (const AnswerRecord &answer : answers)
        byTime.append(&answer);
    // Stable, so that answers of the same moment keep the order they were recorded in.
    std::stable_sort(
        byTime.begin(), byTime.end(),
        [](const AnswerRecord *a, const AnswerRecord *b) { return a->when < b->when; });

    QHash<QString, History> histories;
    for (const AnswerRecord *answer : std::as_const(byTime)) {
        if (answer->missed()) {
            History &history = histories[answer->word];
            history.word.word = answer->word;
            history.word.lastMissed = answer->when;
            ++history.word.misses;
            history.cleanDays.clear();
        } else {
            const auto found = histories.find(answer->word);
            if (found != histories.end())
                found->cleanDays.insert(answer->when.date());
        }
    }

    QVector<Word> words;
    for (const History &history : std::as_const(histories))
        if (history.cleanDays.size() < DaysToLeave)
            words.append(history.word);
    std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        if (a.lastMissed != b.lastMissed)
            return a.lastMissed > b.lastMissed;
        if (a.misses != b.misses)
            return a.misses > b.misses;
        return a.word < b.word;
    });
    return words;
}

} // namespace Practice
