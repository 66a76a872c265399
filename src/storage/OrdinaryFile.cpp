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
    struct stat before {};
    if (::stat(file.c_str(), &before) == 0) {
        if (!S_ISREG(before.st_mode))
            return OrdinaryFile(FileError{Failure::NotOrdinaryFile, {}});
    } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
        return OrdinaryFile(errorFromErrno(errno));
    }

    // O_NONBLOCK: should the name have become a FIFO since the look above, opening it returns
    // at once instead of waiting for the other end; fstat below then refuses it.
    const int descriptor = ::open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return OrdinaryFile(errorFromErrno(errno));
    OrdinaryFile opened;
    opened.descriptor_ = descriptor;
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
{
}

OrdinaryFile &OrdinaryFile::operator=(OrdinaryFile &&other) noexcept
{
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
        error_ = std::move(other.error_);
        status_ = other.status_;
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
