#pragma once

#include "study/RandomSource.h"

#include <random>

namespace study {

// The one pseudo-random sequence of the process. It always starts from the same state, so
// the same actions give the same cards in every run.
class SeededRandomSource : public RandomSource {
public:
    SeededRandomSource();

    // Uniform in [0, 1) with 24 bits of resolution.
    double next() override;

    static SeededRandomSource &processWide();

private:
    std::mt19937 engine_;
};

} // namespace study
