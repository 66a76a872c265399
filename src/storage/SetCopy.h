#pragma once

#include "storage/FileError.h"
#include "storage/SetEncoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace storage {

class SetFileLock;

// Bytes of a set file, from `begin` up to but not including `end`.
struct ByteRange {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
};

// What the new file of a change holds: the set's bytes up to `keptUpTo`, every one of them
// exactly as it was but for the ranges left out (in file order, not overlapping), then
// `added` at the end.
struct SetCopy {
    std::span<const ByteRange> leftOut;
    std::uint64_t keptUpTo = 0;
    std::string_view added;
    // Given, the new file is the set in UTF-8: it starts with the byte order mark, and every
    // byte kept goes through the recoding on its way (`added` is UTF-8 already). Nothing else
    // changes: no record is read anew or paired anew.
    const RecodeToUtf8 *recodeToUtf8 = nullptr;
};

// Under the lock the caller holds on the set, writes the copy into a new temporary file in
// the folder of the set's real file `target`, gives it the set's owner, group and permission
// bits, flushes it to the disk and only then renames it over `target`: the set file is at
// every moment the old file or the complete new one. On failure nothing is left behind.
//
// Where a range left out stood between a lone CR and a LF, a CR is written between them, so
// that they are not read as one line end: what the reader makes of every byte kept stays.
std::optional<FileError> replaceWithCopy(const SetFileLock &set, const SetCopy &copy);

} // namespace storage
