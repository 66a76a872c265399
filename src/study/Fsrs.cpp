/*
 * Computes the FSRS-6 memory model. From a card's earlier state, the days since and the grade,
 * next gives the new stability and difficulty; intervalDays then turns a stability into days to
 * wait. Stability takes one of three paths, for a grade on the same day, a lapse or a later
 * recall, while difficulty is updated the same way in each. The constructor works out the
 * constants these formulas share.
 */
#include "study/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace study {

namespace {

// FSRS-6's published default parameters, w0 .. w20.
constexpr std::array<double, 21> defaultWeights{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

// Stability must stay above zero, because it is divided by and raised to negative powers.
constexpr double minimumStability = 0.001;
constexpr double maximumStability = 36500.0;

// The model keeps eight decimals at every step; doing the same keeps long histories on the
// same days as other implementations of it.
double round8(double value)
{
    return std::round(value * 1e8) / 1e8;
}

double gradeValue(Grade grade)
{
    return static_cast<double>(static_cast<int>(grade));
}

} // namespace

// The factor makes recall 0.9 when the days passed equal the stability. At a retention of 0.9 the
// modifier is thus about 1, and the interval is the stability in days. A retention out of range,
// or NaN, falls back to the default.
Fsrs::Fsrs(double desiredRetention)
    : weights_(defaultWeights)
    , decay_(-defaultWeights[20])
    , factor_(round8(std::exp(std::log(0.9) / decay_) - 1.0))
    , retention_(desiredRetention > 0.0 && desiredRetention <= 1.0 ? desiredRetention : defaultRetention)
    , intervalModifier_(round8((std::pow(retention_, 1.0 / decay_) - 1.0) / factor_))
{
}

MemoryState Fsrs::next(const std::optional<MemoryState> &previous, int elapsedDays, Grade grade) const
{
    // A state with neither value above zero counts as none. Stability then comes straight from the
    // grade's weight: grade 3 starts at 2.3065.
    if (!previous || (previous->stability <= 0.0 && previous->difficulty <= 0.0))
        return {std::max(weights_[static_cast<std::size_t>(grade) - 1], 0.1),
                std::clamp(initialDifficulty(grade), 1.0, 10.0)};
    const MemoryState state{std::max(previous->stability, minimumStability),
                            std::clamp(previous->difficulty, 1.0, 10.0)};
    // A negative count is treated as the same day.
    const int days = std::max(elapsedDays, 0);
    double stability = 0.0;
    if (days == 0) {
        stability = shortTermStability(state.stability, grade);
    } else {
        const double recall = retrievability(days, state.stability);
        if (grade == Grade::Again) {
            // Used as an upper limit: a lapse at stability 10 gives at most about 9.52.
            // forgetStability is itself held to the minimum, so the bounds of the clamp stay in
            // order.
            const double floor = round8(state.stability / std::exp(weights_[17] * weights_[18]));
            stability = std::clamp(floor, minimumStability, forgetStability(state, recall));
        } else {
            stability = recallStability(state, recall, grade);
        }
    }
    return {stability, nextDifficulty(state.difficulty, grade)};
}

int Fsrs::intervalDays(double stability) const
{
    // A retention of 1 makes the modifier 0; the lower bound then gives one day.
    const double days = std::round(stability * intervalModifier_);
    return static_cast<int>(std::clamp(days, 1.0, static_cast<double>(maximumInterval)));
}

double Fsrs::retrievability(int elapsedDays, double stability) const
{
    const double days = std::max(elapsedDays, 0);
    return round8(std::pow(1.0 + factor_ * days / std::max(stability, minimumStability), decay_));
}

double Fsrs::initialDifficulty(Grade grade) const
{
    // Not clamped here: grade 4 gives about -4.77. next clamps it for a first grade, but
    // nextDifficulty pulls towards the raw value.
    return round8(weights_[4] - std::exp((gradeValue(grade) - 1.0) * weights_[5]) + 1.0);
}

double Fsrs::nextDifficulty(double difficulty, Grade grade) const
{
    const double change = -weights_[6] * (gradeValue(grade) - 3.0);
    // The change shrinks as difficulty nears 10. From 5 with grade 1, 6.0388 times 5/9 gives about
    // 8.355 before the slight pull towards the value for Easy.
    const double damped = difficulty + round8(change * (10.0 - difficulty) / 9.0);
    const double reverted = round8(weights_[7] * initialDifficulty(Grade::Easy) + (1.0 - weights_[7]) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

double Fsrs::recallStability(const MemoryState &state, double recall, Grade grade) const
{
    const double hardPenalty = grade == Grade::Hard ? weights_[15] : 1.0;
    const double easyBonus = grade == Grade::Easy ? weights_[16] : 1.0;
    // Growth is not negative, since difficulty is at most 10 and recall at most 1. The lower the
    // recall was, the more a pass adds.
    const double growth = std::exp(weights_[8]) * (11.0 - state.difficulty) * std::pow(state.stability, -weights_[9])
                          * (std::exp((1.0 - recall) * weights_[10]) - 1.0) * hardPenalty * easyBonus;
    return round8(std::clamp(state.stability * (1.0 + growth), minimumStability, maximumStability));
}

double Fsrs::forgetStability(const MemoryState &state, double recall) const
{
    const double stability = weights_[11] * std::pow(state.difficulty, -weights_[12])
                             * (std::pow(state.stability + 1.0, weights_[13]) - 1.0)
                             * std::exp((1.0 - recall) * weights_[14]);
    return round8(std::clamp(stability, minimumStability, maximumStability));
}

double Fsrs::shortTermStability(double stability, Grade grade) const
{
    // For grade 3 at stability 10 this is about 0.90, which the limit below raises to 1.
    double increase =
        std::pow(stability, -weights_[19]) * std::exp(weights_[17] * (gradeValue(grade) - 3.0 + weights_[18]));
    // A pass on the same day never lowers stability; only Again may.
    if (grade != Grade::Again)
        increase = std::max(increase, 1.0);
    return round8(std::clamp(stability * increase, minimumStability, maximumStability));
}

} // namespace study
