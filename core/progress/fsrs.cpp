// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/fsrs.h"

#include <algorithm>
#include <cmath>

namespace Fsrs {

namespace {

constexpr const Weights &w = DefaultWeights;

// The reference rounds many intermediate figures to 8 decimals (JavaScript's toFixed(8)).
double round8(double x)
{
    return std::round(x * 1e8) / 1e8;
}

// As the reference's clamp: the upper bound wins when the bounds cross.
double clamp(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

double decay()
{
    return -w[20];
}

// Chosen so that the curve passes 90% at t = stability.
double factor()
{
    return round8(std::exp(std::log(0.9) / decay()) - 1);
}

double intervalModifier()
{
    return round8((std::pow(DesiredRetention, 1 / decay()) - 1) / factor());
}

double gradeValue(Grade grade)
{
    return double(int(grade));
}

double initialStability(Grade grade)
{
    return std::max(w[size_t(int(grade) - 1)], 0.1);
}

double initialDifficulty(double g)
{
    return round8(w[4] - std::exp((g - 1) * w[5]) + 1);
}

double nextDifficulty(double d, double g)
{
    const double delta = -w[6] * (g - 3);
    // Linear damping: the nearer to 10, the smaller the step.
    const double next = d + round8(delta * (10 - d) / 9);
    // Mean reversion towards the difficulty of a first answer "Easy".
    return clamp(round8(w[7] * initialDifficulty(4) + (1 - w[7]) * next), 1, 10);
}

double recallStability(double d, double s, double r)
{
    // Good: neither the Hard penalty (w15) nor the Easy bonus (w16) applies.
    return round8(clamp(
        s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp((1 - r) * w[10]) - 1)),
        MinimumStability, MaximumStability));
}

double forgetStability(double d, double s, double r)
{
    return round8(clamp(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) *
                            std::exp((1 - r) * w[14]),
                        MinimumStability, MaximumStability));
}

double shortTermStability(double s, double g)
{
    const double increase = std::pow(s, -w[19]) * std::exp(w[17] * (g - 3 + w[18]));
    // A right answer never lowers the stability.
    const double masked = g >= 3 ? std::max(increase, 1.0) : increase;
    return round8(clamp(s * masked, MinimumStability, MaximumStability));
}

} // namespace

double forgettingCurve(double elapsedDays, double stability)
{
    return round8(std::pow(1 + factor() * elapsedDays / stability, decay()));
}

MemoryState review(const MemoryState &state, const QDateTime &when, Grade grade)
{
    const double g = gradeValue(grade);
    MemoryState next = state;
    next.lastReview = when;
    ++next.reviews;
    if (state.isNew()) {
        next.difficulty = clamp(initialDifficulty(g), 1, 10);
        next.stability = initialStability(grade);
        return next;
    }
    const qint64 days = std::max<qint64>(0, state.lastReview.date().daysTo(when.date()));
    const double d = state.difficulty;
    const double s = state.stability;
    const double r = forgettingCurve(double(days), s);
    double stability = recallStability(d, s, r);
    if (grade == Grade::Again) {
        // After a miss, the smaller of the forgetting formula's stability and the old one
        // divided by e^(w17 w18).
        const double floor = round8(s / std::exp(w[17] * w[18]));
        stability = clamp(floor, MinimumStability, forgetStability(d, s, r));
    }
    if (days == 0)
        stability = shortTermStability(s, g);
    next.stability = stability;
    next.difficulty = nextDifficulty(d, g);
    return next;
}

double retrievability(const MemoryState &state, const QDateTime &at)
{
    if (state.isNew())
        return 1;
    const double days = std::max<qint64>(0, state.lastReview.msecsTo(at)) / 86400000.0;
    return forgettingCurve(days, round8(state.stability));
}

int intervalDays(double stability)
{
    const double days = std::max(1.0, std::round(stability * intervalModifier()));
    return int(std::min(days, double(MaximumInterval)));
}

QDate dueDate(const MemoryState &state)
{
    if (state.isNew())
        return {};
    return state.lastReview.date().addDays(intervalDays(state.stability));
}

} // namespace Fsrs
