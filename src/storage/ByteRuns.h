#pragma once

#include <cstddef>

namespace storage {

// Scans that pass long stretches of ordinary text 64 bytes at a time, in vector registers (twice
// as wide where the processor has them), so that a set of megabytes is looked at about as fast
// as it is read. Each gives how many bytes from the start lie in whole runs of 64 of the kind.

// Runs that hold no byte above 0x7F.
std::size_t asciiRuns(const char *bytes, std::size_t length);

// Runs that hold no double quote, no CR and no byte above 0x7F: in such bytes of a long side
// there is nothing for the reader to end at, no line break to count and nothing for the
// encoding to decide.
std::size_t plainRuns(const char *bytes, std::size_t length);

} // namespace storage
