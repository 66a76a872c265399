#pragma once

#include "storage/FileError.h"
#include "storage/SetLocation.h"

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace storage {

// An open descriptor of an ordinary file, closed when it goes. Opening looks at the name
// first and refuses a folder, FIFO, socket or device without opening it, then looks again at
// what was opened (the name may have changed in between): opening never waits for a writer
// of a FIFO, nor wakes a device. A missing file is created only at its own name, never
// through a link (O_EXCL | O_NOFOLLOW), so a link that points nowhere makes no file elsewhere.
class OrdinaryFile {
public:
    // flags as for open(2): O_RDONLY, or O_RDWR with O_CREAT to create a missing file.
    static OrdinaryFile open(const std::filesystem::path &file, int flags);
    // The same at a location: one made for a change is opened without following a link.
    // creationMode: the permission bits a file it creates starts with (less the umask).
    static OrdinaryFile open(const SetLocation &location, int flags, mode_t creationMode = 0666);

    OrdinaryFile() = default;
    ~OrdinaryFile();
    OrdinaryFile(OrdinaryFile &&other) noexcept;
    OrdinaryFile &operator=(OrdinaryFile &&other) noexcept;
    OrdinaryFile(const OrdinaryFile &) = delete;
    OrdinaryFile &operator=(const OrdinaryFile &) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    // Why it is not open.
    const std::optional<FileError> &error() const { return error_; }
    // What the descriptor was opened on, as fstat saw it right after opening.
    const struct stat &status() const { return status_; }
    // True when opening made the file: its name is new in the folder, and only flushing the
    // folder keeps that name through a power cut.
    bool created() const { return created_; }

    // Closes, telling whether the close reported an error (a delayed write error).
    bool close();

private:
    explicit OrdinaryFile(FileError error);

    int descriptor_ = -1;
    std::optional<FileError> error_;
    struct stat status_ {};
    bool created_ = false;
};

} // namespace storage
