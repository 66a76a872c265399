#include "window/RandomSource.h"

RandomSource::RandomSource()
    : engine_(std::mt19937::default_seed)
{
}

float RandomSource::next()
{
    // The top 24 bits of a draw are exactly representable as a float in [0, 1).
    return static_cast<float>(engine_() >> 8) / static_cast<float>(1u << 24);
}

RandomSource &RandomSource::processWide()
{
    static RandomSource source;
    return source;
}
