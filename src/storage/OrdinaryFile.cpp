#include "storage/OrdinaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace storage {

OrdinaryFile::OrdinaryFile(FileError error)
    : error_(std::move(error))
{
}

OrdinaryFile OrdinaryFile::open(const std::filesystem::path &file, int flags)
{
    const SetLocation location = SetLocation::of(file);
    if (!location.isOpen())
        return OrdinaryFile(*location.error());
    return open(location, flags);
}

namespace {

// Creates the missing name itself: a name that is taken meanwhile, or a link that points
// nowhere, is no file to create (EEXIST).
int createExclusively(const SetLocation &location, int flags, mode_t creationMode)
{
    return ::openat(location.folder(), location.name().c_str(),
                    flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, creationMode);
}

bool isLink(const SetLocation &location)
{
    struct stat status {};
    return ::fstatat(location.folder(), location.name().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISLNK(status.st_mode);
}

} // namespace

OrdinaryFile OrdinaryFile::open(const SetLocation &location, int flags, mode_t creationMode)
{
    const bool create = (flags & O_CREAT) != 0;
    flags &= ~O_CREAT;
    if (location.linksResolved())
        flags |= O_NOFOLLOW;
    const int at = location.folder();
    const char *name = location.name().c_str();

    int descriptor = -1;
    bool created = false;
    struct stat before {};
    if (::fstatat(at, name, &before, 0) == 0) {
        if (!S_ISREG(before.st_mode))
            return OrdinaryFile(FileError{Failure::NotOrdinaryFile, {}});
    } else if (errno != ENOENT || !create) {
        return OrdinaryFile(errorFromErrno(errno));
    } else if (location.throughLink() || isLink(location)) {
        return OrdinaryFile(FileError{Failure::DanglingLink, {}});
    } else {
        descriptor = createExclusively(location, flags, creationMode);
        created = descriptor >= 0;
        if (descriptor < 0 && errno != EEXIST)
            return OrdinaryFile(errorFromErrno(errno));
        if (descriptor < 0 && isLink(location))
            return OrdinaryFile(FileError{Failure::DanglingLink, {}});
    }

    // O_NONBLOCK: should the name have become a FIFO since the look above, opening it returns
    // at once instead of waiting for the other end; fstat below then refuses it.
    if (descriptor < 0)
        descriptor = ::openat(at, name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return OrdinaryFile(errorFromErrno(errno));
    OrdinaryFile opened;
    opened.descriptor_ = descriptor;
    opened.created_ = created;
    if (::fstat(descriptor, &opened.status_) != 0) {
        const int error = errno;
        opened.close();
        return OrdinaryFile(errorFromErrno(error));
    }
    if (!S_ISREG(opened.status_.st_mode)) {
        opened.close();
        return OrdinaryFile(FileError{Failure::NotOrdinaryFile, {}});
    }
    // An ordinary file never blocks; the flag goes so that nothing downstream sees EAGAIN.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return opened;
}

OrdinaryFile::~OrdinaryFile()
{
    close();
}

OrdinaryFile::OrdinaryFile(OrdinaryFile &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
    , error_(std::move(other.error_))
    , status_(other.status_)
    , created_(other.created_)
{
}

OrdinaryFile &OrdinaryFile::operator=(OrdinaryFile &&other) noexcept
{
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        error_ = std::move(other.error_);
        status_ = other.status_;
        created_ = other.created_;
    }
    return *this;
}

bool OrdinaryFile::close()
{
    if (descriptor_ < 0)
        return true;
    return ::close(std::exchange(descriptor_, -1)) == 0;
}

} // namespace storage
