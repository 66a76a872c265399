#pragma once

#include "study/RandomSource.h"

#include <random>

namespace study {

// The one pseudo-random sequence of the process. It starts from the same state, so the same
// actions give the same cards in every run, unless it is started again from a fresh seed.
class SeededRandomSource : public RandomSource {
public:
    SeededRandomSource();

    // Uniform in [0, 1) with 24 bits of resolution.
    double next() override;

    // Starts the sequence again: from the fixed state that every run shares, or from a seed
    // drawn from the system's entropy, for an order of its own.
    void restartRepeatable();
    void restartFresh();

    static SeededRandomSource &processWide();

private:
    std::mt19937 engine_;
};

} // namespace study
