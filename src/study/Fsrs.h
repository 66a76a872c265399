#pragma once

#include <array>
#include <optional>

namespace study {

// How well a card was recalled, as the learner grades it.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// What the scheduler knows of a card's memory after its last grade.
struct MemoryState {
    double stability = 0.0;  // days until recall falls to 90 %
    double difficulty = 0.0; // 1 (easy) .. 10 (hard)
    bool operator==(const MemoryState &) const = default;
};

// The FSRS-6 memory model with its published default parameters: each grade gives the card a
// new stability and difficulty, and the stability an interval in whole days at the desired
// retention. Intervals are not fuzzed: the same log always gives the same schedule, so what a
// learner sees can be explained and tested. Grades on the same day use the short-term
// stability formula, so studying a card again after a lapse changes it only a little.
class Fsrs {
public:
    static constexpr double defaultRetention = 0.9;
    static constexpr int maximumInterval = 36500;

    // A retention outside (0, 1] falls back to the default.
    explicit Fsrs(double desiredRetention = defaultRetention);

    double desiredRetention() const { return retention_; }
    // The model's parameters, w0 .. w20.
    const std::array<double, 21> &weights() const { return weights_; }

    // The state after a grade given elapsedDays whole days after the previous one; a card
    // without a previous grade (no state) starts from the grade alone.
    MemoryState next(const std::optional<MemoryState> &previous, int elapsedDays, Grade grade) const;
    // Days until the card should be seen again, at least 1.
    int intervalDays(double stability) const;
    // The probability of recall elapsedDays after the last grade.
    double retrievability(int elapsedDays, double stability) const;

private:
    double initialDifficulty(Grade grade) const;
    double nextDifficulty(double difficulty, Grade grade) const;
    double recallStability(const MemoryState &state, double recall, Grade grade) const;
    double forgetStability(const MemoryState &state, double recall) const;
    double shortTermStability(double stability, Grade grade) const;

    std::array<double, 21> weights_;
    double decay_;
    double factor_;
    double retention_;
    double intervalModifier_;
};

} // namespace study
