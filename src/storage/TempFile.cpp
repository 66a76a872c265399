#include "storage/TempFile.h"

#include "storage/FileFaults.h"
#include "storage/SetFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace storage {

namespace fs = std::filesystem;

namespace {

void flushFolder(const fs::path &folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

TempFile TempFile::createIn(const fs::path &folder)
{
    TempFile temp;
    if (faultInjected(FileStep::CreateTemp)) {
        temp.error_ = injectedFault();
        return temp;
    }
    // mkostemp opens with O_CREAT | O_EXCL, which never opens an existing name and never
    // follows a link, and tries other random names while one is taken.
    std::string pattern = (folder / (std::string(RewriteTempPrefix) + "XXXXXX")).string();
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        temp.error_ = errorFromErrno(errno);
        return temp;
    }
    temp.descriptor_ = descriptor;
    temp.path_ = pattern;
    return temp;
}

TempFile::~TempFile()
{
    discard();
}

TempFile::TempFile(TempFile &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
    , path_(std::exchange(other.path_, {}))
    , error_(std::move(other.error_))
{
}

void TempFile::discard()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    if (!path_.empty())
        ::unlink(std::exchange(path_, {}).c_str());
}

std::optional<FileError> TempFile::write(std::string_view bytes)
{
    if (faultInjected(FileStep::WriteTemp))
        return injectedFault();
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errorFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<FileError> TempFile::takePermissionsOf(const struct stat &set)
{
    if (faultInjected(FileStep::CopyPermissions))
        return injectedFault();
    struct stat own {};
    if (::fstat(descriptor_, &own) != 0)
        return errorFromErrno(errno);
    // Owner and group first: changing them may clear the set-user and set-group bits, which
    // the mode then gives back where they were. Only a privileged process may give a file
    // away, and only to a group it belongs to otherwise; where it may not, the new file stays
    // the process's own, as any file it writes.
    if ((own.st_uid != set.st_uid || own.st_gid != set.st_gid) && ::fchown(descriptor_, set.st_uid, set.st_gid) != 0
        && ::fchown(descriptor_, static_cast<uid_t>(-1), set.st_gid) != 0 && errno != EPERM) {
        return errorFromErrno(errno);
    }
    if (::fchmod(descriptor_, set.st_mode & 07777) != 0)
        return errorFromErrno(errno);
    return std::nullopt;
}

std::optional<FileError> TempFile::flushToDisk()
{
    if (faultInjected(FileStep::FlushTemp))
        return injectedFault();
    if (::fsync(descriptor_) != 0)
        return errorFromErrno(errno);
    return std::nullopt;
}

std::optional<FileError> TempFile::replace(const fs::path &target)
{
    // A close can report a write that failed late (on some network file systems).
    if (::close(std::exchange(descriptor_, -1)) != 0)
        return errorFromErrno(errno);
    if (faultInjected(FileStep::ReplaceSetFile))
        return injectedFault();
    if (::rename(path_.c_str(), target.c_str()) != 0)
        return errorFromErrno(errno);
    path_.clear();
    flushFolder(target.parent_path());
    return std::nullopt;
}

} // namespace storage
