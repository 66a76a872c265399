#pragma once

#include "storage/FileError.h"
#include "storage/OrdinaryFile.h"
#include "storage/SetLocation.h"

#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace storage {

// A set file opened and held under an exclusive advisory lock (flock) for as long as this
// lives. Every copy of the program takes it before changing a set, so two of them never
// change one set at once: the second waits a moment for the first to finish, and is refused
// as Locked if it does not. The lock goes with the descriptor, so a crash never leaves it
// behind.
//
// The lock is taken to change the set, so the name is resolved for a change: a link is
// followed to the file it points to, unless another user planted it (SetLocation::forChange).
class SetFileLock {
public:
    // flags as for OrdinaryFile::open.
    static SetFileLock lock(const std::filesystem::path &file, int flags);

    bool isLocked() const { return file_.isOpen(); }
    const std::optional<FileError> &error() const { return error_; }
    int descriptor() const { return file_.descriptor(); }
    // The set file as it is under the lock.
    const struct stat &status() const { return status_; }
    // True when locking made the set file (flags with O_CREAT, and no file of the name).
    bool createdFile() const { return file_.created(); }
    // Where the locked file is: the folder a rewrite puts its new file in, and the name the
    // new file takes.
    const SetLocation &location() const { return location_; }

private:
    SetLocation location_;
    OrdinaryFile file_;
    std::optional<FileError> error_;
    struct stat status_ {};
};

} // namespace storage
