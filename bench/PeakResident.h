#pragma once

#include <cstddef>

// The memory the process holds in RAM (its resident set), as the kernel counts it: every
// allocation, Qt's included, but not the page cache a read goes through.
namespace PeakResident {
void reset();             // the kernel's high-water mark starts again from what is held now
std::size_t currentKiB(); // held now
std::size_t peakKiB();    // the most held since reset()
} // namespace PeakResident
