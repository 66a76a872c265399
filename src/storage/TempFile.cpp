#include "storage/TempFile.h"

#include "storage/ExtendedAttributes.h"
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "storage/TempNames.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace storage {

namespace {

// Names taken one after another before giving up: with six random letters or digits, a
// folder would need billions of leftovers for this to be reached.
constexpr int NameTries = 100;

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The descriptor's file is still the one at the name in the folder.
bool stillNamed(int folder, const std::string &name, int descriptor)
{
    struct stat named {};
    struct stat opened {};
    return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(descriptor, &opened) == 0
           && sameFile(named, opened);
}

std::vector<std::string> tempNamesIn(int folder)
{
    std::vector<std::string> names;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return names;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return names;
    }
    while (const dirent *entry = ::readdir(entries)) {
        if (isRewriteTemp(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    return names;
}

// Removes the temporary files in the folder that no rewrite holds: a rewrite holds its own
// under a lock until it is done. Only ordinary files are looked at, and each is opened without
// following a link. One that cannot be opened or removed (another user's, in a sticky folder)
// stays.
void removeLeftovers(int folder)
{
    for (const std::string &name : tempNamesIn(folder)) {
        struct stat status {};
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        const int descriptor =
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        // Removed only while locked here, and only if the name still holds what was locked.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillNamed(folder, name, descriptor))
            ::unlinkat(folder, name.c_str(), 0);
        ::close(descriptor);
    }
}

} // namespace

TempFile TempFile::createBeside(const SetLocation &set, mode_t mode)
{
    TempFile temp;
    if (faultInjected(FileStep::CreateTemp)) {
        temp.error_ = injectedFault();
        return temp;
    }
    temp.folder_ = ::fcntl(set.folder(), F_DUPFD_CLOEXEC, 0);
    if (temp.folder_ < 0) {
        temp.error_ = errorFromErrno(errno);
        return temp;
    }
    removeLeftovers(temp.folder_);
    for (int tries = 0; tries < NameTries; ++tries) {
        std::string name = std::string(RewriteTempPrefix) + nextTempSuffix();
        // O_EXCL never opens an existing name, O_NOFOLLOW never a link planted at it.
        const int descriptor =
            ::openat(temp.folder_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            temp.error_ = errorFromErrno(errno);
            return temp;
        }
        // Between the creation and the lock, another rewrite may have taken the new file for a
        // leftover: it then holds the lock, or has removed the name. That name is left to it.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || !stillNamed(temp.folder_, name, descriptor)) {
            ::close(descriptor);
            continue;
        }
        temp.descriptor_ = descriptor;
        temp.name_ = std::move(name);
        return temp;
    }
    temp.error_ = errorFromErrno(EEXIST);
    return temp;
}

TempFile::~TempFile()
{
    discard();
}

TempFile::TempFile(TempFile &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
    , folder_(std::exchange(other.folder_, -1))
    , name_(std::exchange(other.name_, {}))
    , error_(std::move(other.error_))
{
}

void TempFile::discard()
{
    // Removed while still locked, so no other rewrite ever finds it unheld.
    if (!name_.empty())
        ::unlinkat(folder_, std::exchange(name_, {}).c_str(), 0);
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    if (folder_ >= 0)
        ::close(std::exchange(folder_, -1));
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

std::optional<FileError> TempFile::takeMetadataOf(int setDescriptor, const struct stat &set)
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
    // The access control list before the mode: the group bits of a set with a list are its
    // mask, and given to a file without the list they would give the owning group the mask's
    // rights. With the list in place, the mode sets the mask back to what it was.
    if (std::optional<FileError> refused = copyExtendedAttributes(setDescriptor, descriptor_))
        return refused;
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

std::optional<FileError> TempFile::replace(const SetLocation &set)
{
    // A close can report a write that failed late (on some network file systems). A copy of
    // the descriptor is closed for that, so the file stays locked until it has the set's name.
    const int copy = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
    if (copy < 0 || ::close(copy) != 0)
        return errorFromErrno(errno);
    if (faultInjected(FileStep::ReplaceSetFile))
        return injectedFault();
    if (::renameat(folder_, name_.c_str(), set.folder(), set.name().c_str()) != 0)
        return errorFromErrno(errno);
    name_.clear();
    return set.flushFolder();
}

std::optional<FileError> TempFile::placeAsNew(const SetLocation &set, Placed &placed)
{
    placed = Placed::Done;
    const int copy = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
    if (copy < 0 || ::close(copy) != 0)
        return errorFromErrno(errno);
    if (faultInjected(FileStep::ReplaceSetFile))
        return injectedFault();
    // One atomic step that never replaces a file. A file system without it (EINVAL) takes a
    // second name made the same way, by a hard link, and then loses the temporary one.
    int result = ::renameat2(folder_, name_.c_str(), set.folder(), set.name().c_str(), RENAME_NOREPLACE);
    bool linked = false;
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        result = ::linkat(folder_, name_.c_str(), set.folder(), set.name().c_str(), 0);
        linked = result == 0;
    }
    if (result != 0) {
        if (errno != EEXIST)
            return errorFromErrno(errno);
        placed = Placed::NameTaken;
        return std::nullopt;
    }
    if (linked)
        ::unlinkat(folder_, name_.c_str(), 0);
    name_.clear();
    return set.flushFolder();
}

} // namespace storage
