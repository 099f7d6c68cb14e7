// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>

#include <array>

// The FSRS-6 memory model with its published default parameters: from a word's answers in
// time order it gives the word's stability (the days until its recall probability falls to
// 90%), its difficulty (1 to 10) and the probability that it is recalled at a given moment,
// and from these the day it is due again. Same-day answers change the stability by FSRS-6's
// short-term formula (w17, w18, w19). Intermediate figures are rounded to 8 decimals where
// the reference implementation rounds them, so that both agree to far better than 1e-6.
//
// Days between answers are the learner's calendar days (the dates of the answers' local
// times); the recall probability at a moment counts the exact time since the last answer.
namespace Fsrs {

// The game knows two outcomes: spelled right at the first try (Good) or not (Again).
enum class Grade { Again = 1, Good = 3 };

inline constexpr int ParameterCount = 21;
using Weights = std::array<double, ParameterCount>;
inline constexpr Weights DefaultWeights = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                           0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                           1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
inline constexpr double DesiredRetention = 0.9;
inline constexpr int MaximumInterval = 36500; // days
inline constexpr double MinimumStability = 0.001;
inline constexpr double MaximumStability = 36500;

struct MemoryState {
    double stability = 0;  // 0: never answered
    double difficulty = 0; // 1 to 10 once answered
    QDateTime lastReview;
    int reviews = 0;

    bool isNew() const { return reviews == 0; }
};

// The recall probability after elapsedDays (fractional) with the given stability.
double forgettingCurve(double elapsedDays, double stability);

// The state after one more answer at when; answers must come in time order.
MemoryState review(const MemoryState &state, const QDateTime &when, Grade grade);

// The probability that the word is recalled at the moment at (1 before any answer).
double retrievability(const MemoryState &state, const QDateTime &at);

// The whole days from the last answer to the next, at which the recall probability has
// fallen to the desired retention (at least 1, at most MaximumInterval).
int intervalDays(double stability);

// The learner's day on which the word is due again; invalid before any answer.
QDate dueDate(const MemoryState &state);

} // namespace Fsrs
