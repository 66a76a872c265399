#pragma once

#include <cstdint>
#include <filesystem>

namespace storage {

// What a set file was when it was looked at: which file (device and inode), how long, and
// when it was last written, to the nanosecond. Another program's save, an append, or a new
// file renamed over the name changes at least one of them, so two equal stamps mean the
// view read from the file is still what the file holds.
struct FileStamp {
    enum class Kind {
        Missing,     // nothing at the name (or a link that leads nowhere)
        SetFile,     // an ordinary file
        NotASetFile, // a folder, FIFO, socket or device took the name
        Unreachable, // the name could not be looked at: a link loop, no permission
    };
    Kind kind = Kind::Missing;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp &other) const = default;
};

// Looks at the name without opening anything (stat follows links), so a FIFO never blocks.
FileStamp stampOf(const std::filesystem::path &file);

} // namespace storage
