#pragma once

#include "storage/FileError.h"
#include "storage/SetLocation.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace storage {

// A new file that is to take a set file's place, made in the set's own folder (a rename
// never crosses file systems) under a name that no file had before it. It is created
// exclusively: never an existing file, never through a link (O_EXCL | O_NOFOLLOW). Its name
// starts with a dot and never ends in ".dfc", so it is never taken for a set. Until it has
// taken the set's place it is removed when it goes, so a failed rewrite leaves nothing behind.
//
// It is held under an exclusive lock (flock) from its creation until it is gone or has taken
// the set's place. A file of such a name that nobody holds is what a crash or a power cut left
// behind: making a new one removes those first, so they never pile up.
class TempFile {
public:
    // Beside the file at the location, in the same folder. `mode`: the permission bits it is
    // made with, less the process's umask; a file to replace a set takes the set's own later,
    // a new set keeps these, as any file the user makes.
    static TempFile createBeside(const SetLocation &set, mode_t mode = 0600);

    TempFile() = default;
    ~TempFile();
    TempFile(TempFile &&other) noexcept;
    TempFile &operator=(TempFile &&other) = delete;
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    const std::optional<FileError> &error() const { return error_; }
    // Its name in the set's folder.
    const std::string &name() const { return name_; }

    // Each returns nothing when done, else why not.
    std::optional<FileError> write(std::string_view bytes);
    // Gives the new file what decides who may use the set: the set's owner and group where
    // the process may give them (others keep the process's own), its access control list and
    // user.* attributes, then its permission bits with the set-user-ID, set-group-ID and sticky
    // bits. setDescriptor: the set, open.
    std::optional<FileError> takeMetadataOf(int setDescriptor, const struct stat &set);
    std::optional<FileError> flushToDisk();
    // Renames the file over the set in one atomic step, then flushes the folder so that the
    // rename itself survives a power cut. A failed flush comes after the set was replaced:
    // it is reported as NotFlushed.
    std::optional<FileError> replace(const SetLocation &set);
    // Gives the file the name at the location, where no file may be: a file of that name
    // made meanwhile (another import making the same set) stays, and the outcome is
    // NameTaken. Then flushes the folder, as replace does.
    enum class Placed { Done, NameTaken };
    std::optional<FileError> placeAsNew(const SetLocation &set, Placed &placed);

private:
    void discard();

    int descriptor_ = -1;
    int folder_ = -1;
    std::string name_;
    std::optional<FileError> error_;
};

} // namespace storage
