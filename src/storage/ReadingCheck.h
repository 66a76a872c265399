#pragma once

#include "storage/FileError.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace storage {

// The most bytes of a file that is read whole as a set or as a list of cards to import. Real
// sets stay far below it: a million ordinary cards take some 30 MB, and a set with a side of
// 50 MB is a set of 50 MB. A larger file is no set anyone studies (a disk image, a video
// picked by mistake), and one without a line end would take as much memory as it has bytes.
inline constexpr std::uint64_t LargestReadableFile = std::uint64_t{256} * 1024 * 1024;

// How much of a file's start is looked at for its kind.
inline constexpr std::size_t KindLookedAt = std::size_t{64} * 1024;

// Why a file is not read whole as a set, found from its size and its first block alone, before
// any reading: larger than LargestReadableFile (TooLarge), or a NUL byte in its first block
// (NotText). No program writes a NUL into a set: text in Windows-1252 or UTF-8 never holds one,
// while executables, archives, pictures and disk images are full of them. Nothing when the file
// may be read; a file that cannot be looked at is left to the reading, which says why.
std::optional<FileError> refusalBeforeReading(int descriptor);
std::optional<FileError> refusalBeforeReading(const std::filesystem::path &file);

} // namespace storage
