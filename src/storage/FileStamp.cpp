/*
 * Takes one stat of a name and packs the result into a stamp that can be compared with a later
 * one.
 */
#include "storage/FileStamp.h"

#include <cerrno>
#include <sys/stat.h>

namespace storage {

FileStamp stampOf(const std::filesystem::path &file)
{
    FileStamp stamp;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        // ENOTDIR means a parent in the path is no folder, so nothing can be there. The numbers
        // stay 0, so two stamps of the same failed kind compare equal.
        stamp.kind = errno == ENOENT || errno == ENOTDIR ? FileStamp::Kind::Missing : FileStamp::Kind::Unreachable;
        return stamp;
    }
    stamp.kind = S_ISREG(status.st_mode) ? FileStamp::Kind::SetFile : FileStamp::Kind::NotASetFile;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::int64_t>(status.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return stamp;
}

} // namespace storage
