#include "storage/SetLocation.h"

#include "storage/FileFaults.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace storage {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows in one path before it gives up with ELOOP.
constexpr int MostLinks = 40;

// A folder the process can list and flush; one it may only pass through (execute permission
// alone) is still a folder its files can be reached in.
int openFolder(int at, const fs::path &folder)
{
    const char *name = folder.empty() ? "." : folder.c_str();
    const int descriptor = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 || errno != EACCES)
        return descriptor;
    return ::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

std::string nameIn(const fs::path &file)
{
    const fs::path name = file.filename();
    // "set/" names the folder "set" itself: opening it says that it is no set file.
    return name.empty() ? std::string(".") : name.string();
}

std::optional<std::string> linkText(int folder, const std::string &name, FileError &error)
{
    std::vector<char> text(256);
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
        if (length < 0) {
            error = errorFromErrno(errno);
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) < text.size())
            return std::string(text.data(), static_cast<std::size_t>(length));
        text.resize(text.size() * 2);
    }
}

// The kernel's rule for protected links, kept whatever the system is set to: in a folder
// where others may make names, only a link of the user's own or of the folder's owner is
// followed.
bool mayFollow(int folder, const struct stat &link)
{
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return false;
    return !othersMayMakeNamesIn(folder) || link.st_uid == ::geteuid() || link.st_uid == status.st_uid;
}

} // namespace

bool othersMayMakeNamesIn(int folder)
{
    struct stat status {};
    // A folder that cannot be looked at is taken for a shared one.
    return ::fstat(folder, &status) != 0 || (status.st_mode & (S_ISVTX | S_IWOTH)) != 0;
}

SetLocation::SetLocation(FileError error)
    : error_(std::move(error))
{
}

SetLocation SetLocation::of(const fs::path &file)
{
    const int folder = openFolder(AT_FDCWD, file.parent_path());
    if (folder < 0)
        return SetLocation(errorFromErrno(errno));
    SetLocation location;
    location.folder_ = folder;
    location.name_ = nameIn(file);
    return location;
}

SetLocation SetLocation::forChange(const fs::path &file)
{
    SetLocation location = of(file);
    if (!location.isOpen())
        return location;
    location.linksResolved_ = true;
    for (int links = 0;; ++links) {
        struct stat named {};
        if (::fstatat(location.folder_, location.name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISLNK(named.st_mode)) {
            return location; // missing, or no link: opening it tells the rest
        }
        if (links == MostLinks)
            return SetLocation(errorFromErrno(ELOOP));
        if (!mayFollow(location.folder_, named))
            return SetLocation(FileError{Failure::PlantedLink, {}});
        FileError error;
        const std::optional<std::string> text = linkText(location.folder_, location.name_, error);
        if (!text)
            return SetLocation(error);
        // A relative link points from its own folder; an absolute one ignores the descriptor.
        const fs::path target(*text);
        const int folder = openFolder(location.folder_, target.parent_path());
        if (folder < 0)
            return SetLocation(errorFromErrno(errno));
        ::close(std::exchange(location.folder_, folder));
        location.name_ = nameIn(target);
        location.throughLink_ = true;
    }
}

SetLocation::~SetLocation()
{
    if (folder_ >= 0)
        ::close(folder_);
}

SetLocation::SetLocation(SetLocation &&other) noexcept
    : folder_(std::exchange(other.folder_, -1))
    , name_(std::move(other.name_))
    , error_(std::move(other.error_))
    , linksResolved_(other.linksResolved_)
    , throughLink_(other.throughLink_)
{
}

SetLocation &SetLocation::operator=(SetLocation &&other) noexcept
{
    if (this != &other) {
        if (folder_ >= 0)
            ::close(folder_);
        folder_ = std::exchange(other.folder_, -1);
        name_ = std::move(other.name_);
        error_ = std::move(other.error_);
        linksResolved_ = other.linksResolved_;
        throughLink_ = other.throughLink_;
    }
    return *this;
}

std::optional<FileError> SetLocation::flushFolder() const
{
    const int readable = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0)
        return std::nullopt;
    std::optional<FileError> error;
    if (faultInjected(FileStep::FlushFolder))
        error = FileError{Failure::NotFlushed, injectedFault().detail};
    // EINVAL: a file system that has nothing to flush for a folder.
    else if (::fsync(readable) != 0 && errno != EINVAL)
        error = FileError{Failure::NotFlushed, errorFromErrno(errno).detail};
    ::close(readable);
    return error;
}

} // namespace storage
