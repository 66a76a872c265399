#pragma once

#include <random>

// The one pseudo-random sequence of the process. It always starts from the same state, so
// the same actions give the same cards in every run.
class RandomSource {
public:
    RandomSource();

    // Uniform in [0, 1) with 24 bits of resolution.
    float next();

    static RandomSource &processWide();

private:
    std::mt19937 engine_;
};
