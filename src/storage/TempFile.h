#pragma once

#include "storage/FileError.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace storage {

// A new file that is to take a set file's place, made in the set's own folder (a rename
// never crosses file systems) under a name that no file had before it. It is created
// exclusively, as mkstemp does: never an existing file, never through a link. Its name starts
// with a dot and never ends in ".dfc", so it is never taken for a set. Until it has taken the
// set's place it is removed when it goes, so a failed rewrite leaves nothing behind.
class TempFile {
public:
    static TempFile createIn(const std::filesystem::path &folder);

    TempFile() = default;
    ~TempFile();
    TempFile(TempFile &&other) noexcept;
    TempFile &operator=(TempFile &&other) = delete;
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    const std::optional<FileError> &error() const { return error_; }
    const std::filesystem::path &path() const { return path_; }

    // Each returns nothing when done, else why not.
    std::optional<FileError> write(std::string_view bytes);
    // The set's owner and group where the process may give them (others keep the process's
    // own), then its permission bits.
    std::optional<FileError> takePermissionsOf(const struct stat &set);
    std::optional<FileError> flushToDisk();
    // Closes the file and renames it over the target in one atomic step, then flushes the
    // folder so that the rename itself survives a power cut.
    std::optional<FileError> replace(const std::filesystem::path &target);

private:
    void discard();

    int descriptor_ = -1;
    std::filesystem::path path_;
    std::optional<FileError> error_;
};

} // namespace storage
