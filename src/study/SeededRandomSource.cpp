#include "study/SeededRandomSource.h"

namespace study {

SeededRandomSource::SeededRandomSource()
    : engine_(std::mt19937::default_seed)
{
}

double SeededRandomSource::next()
{
    // The top 24 bits of a draw, exactly as a float in [0, 1) would hold them.
    return static_cast<double>(engine_() >> 8) / static_cast<double>(1u << 24);
}

void SeededRandomSource::restartRepeatable()
{
    engine_.seed(std::mt19937::default_seed);
}

void SeededRandomSource::restartFresh()
{
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
    engine_.seed(seed);
}

SeededRandomSource &SeededRandomSource::processWide()
{
    static SeededRandomSource source;
    return source;
}

} // namespace study
