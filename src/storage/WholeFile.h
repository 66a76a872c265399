#pragma once

#include "storage/FileError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Puts the bytes in the file as its whole content, the way a set is rewritten: into a new file
// made exclusively beside it, flushed, renamed over the name in one step, then the folder
// flushed. A link at the name is followed as a set's link is (never one planted by another
// user in a folder open to others, never one that points nowhere); only an ordinary file is
// replaced. A file replaced keeps its owner, group, access control list, user.* attributes and
// mode; a new one gets what the process gives every file it makes.
//
// Nothing when done. A failure before the rename leaves the file as it was; NotFlushed comes
// after it: the file holds the bytes, but the system did not confirm it on the disk.
std::optional<FileError> writeWholeFile(const std::filesystem::path &file, std::string_view bytes);

struct KeptAside {
    std::optional<FileError> error; // none: done
    std::string name;               // the name it has now, in its folder
};

// Renames the file (a link at the name: the link itself) to its name with the suffix, or,
// when that name is taken, with the suffix and "-2", "-3", ...: a file kept aside before is
// never replaced. The folder is flushed after; NotFlushed says the rename is made but not
// confirmed on the disk.
KeptAside keepAside(const std::filesystem::path &file, std::string_view suffix);

} // namespace storage
