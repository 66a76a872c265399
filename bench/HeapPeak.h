#pragma once

#include <cstddef>

// Counts the bytes this process holds through operator new, so a benchmark can tell how much
// memory an operation needed at its peak beyond what was held before it.
namespace HeapPeak {
void reset();             // the current bytes become the baseline
std::size_t sinceReset(); // the highest number of bytes held above the baseline since reset()
} // namespace HeapPeak
