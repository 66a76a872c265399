#pragma once

namespace study {

// The draws behind shuffled order.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

} // namespace study
