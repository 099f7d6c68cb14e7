// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/answerrecord.h"
#include "core/progress/practice.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

// The questions asked of a progress record's database, shared by the record's own connection
// and the worker's. Each answers nothing (with SQLite's reason in error) when the database
// failed.
namespace ProgressQueries {

struct Summary {
    int words = 0; // words asked
    int rightAtFirstTry = 0;
    // Share of the words spelled right at the first try, 0 to 1; 0 when none was asked.
    double accuracy() const { return words == 0 ? 0.0 : double(rightAtFirstTry) / words; }
};
struct Day {
    QDate date;
    Summary summary;
};
struct ErrorKindCount {
    QString code; // as AnswerRecord::wrongKinds keeps it
    int count = 0;
    // The latest attempt of this kind: the word asked and what was typed.
    QString exampleWord;
    QString exampleTyped;
};
struct MissedWord {
    QString word;
    int misses = 0;
    QDateTime lastMissed;
    // The different wrong answers typed for it, the most recent first.
    QStringList wrongAttempts;
};
// What the Progress window shows of one learner.
struct Figures {
    qint64 learner = 0;
    Summary today;
    Summary week; // Monday to today
    QVector<Day> days;
    QVector<MissedWord> missed;
    Practice::DueCounts due;
    // The kinds of error among the wrong attempts, the commonest first.
    QVector<ErrorKindCount> errorKinds;
    int soundsAlike = 0; // wrong attempts that sound like the word
    QString error;       // empty when every figure was read
};

// The learner's date of an answer, as the `day` column keeps it.
QString dayText(QDate day);
QString encodeAttempts(const QStringList &attempts);
QStringList decodeAttempts(const QString &text);
// One character an attempt: '1' sounds like the word, '0' does not.
QString encodeSoundsAlike(const QList<bool> &soundsAlike);
QList<bool> decodeSoundsAlike(const QString &text);
// A cell as the CSV export writes it: a cell a spreadsheet would take for a formula gets a
// leading apostrophe, and a cell with a separator, quote, tab or line break is quoted.
QString csvField(const QString &field);

// The columns an answer is read from, in the order answerAt() takes them.
inline constexpr char AnswerColumns[] =
    "asked_at, utc_offset, word, list, level, wrong_attempts, right_on_try, wrong_kinds,"
    " wrong_sounds_alike, uuid";
// The answer on the query's row, selected with AnswerColumns first.
AnswerRecord answerAt(const QSqlQuery &query);

std::optional<QVector<AnswerRecord>> answers(const QSqlDatabase &db, qint64 learner,
                                             QString *error);
std::optional<Summary> summary(const QSqlDatabase &db, qint64 learner, QDate from, QDate to,
                               QString *error);
// One entry for each of the `days` days ending with today, oldest first.
std::optional<QVector<Day>> dailyAccuracy(const QSqlDatabase &db, qint64 learner, int days,
                                          QDate today, QString *error);
std::optional<QVector<MissedWord>> mostMissed(const QSqlDatabase &db, qint64 learner, int limit,
                                              QString *error);
// The first limit words of the learner's practice due at now, in the order they are asked.
std::optional<QVector<Practice::Word>> practiceWords(const QSqlDatabase &db, qint64 learner,
                                                     const QDateTime &now, int limit,
                                                     QString *error);
std::optional<Practice::DueCounts> dueCounts(const QSqlDatabase &db, qint64 learner, QDate today,
                                             QString *error);
std::optional<QVector<ErrorKindCount>> errorKinds(const QSqlDatabase &db, qint64 learner,
                                                  int *soundsAlike, QString *error);
// Rewrites the word's row of the word_states table from its answers; in the writer's
// transaction.
bool updateWordState(const QSqlDatabase &db, qint64 learner, const QString &word, QString *error);
// Rewrites every row of the word_states table from all answers.
bool rebuildWordStates(const QSqlDatabase &db, QString *error);
// Rewrites the rows of the words in stale_words; in the writer's transaction.
bool updateStaleWordStates(const QSqlDatabase &db, QString *error);
Figures figures(const QSqlDatabase &db, qint64 learner, QDate today, int chartDays,
                int missedLimit);
// The learner's answers as CSV, written atomically to path; stops (false) when stop is set.
bool exportCsv(const QSqlDatabase &db, qint64 learner, const QString &path, QString *error,
               const std::atomic<bool> *stop = nullptr);

} // namespace ProgressQueries
