/*
 * Changes a file by renaming within its folder instead of writing into it. writeWholeFile looks at
 * what has the name now, fills a TempFile, gives it metadata, flushes it and renames it over the
 * name; on an early return the TempFile's destructor removes the temporary. keepAside renames the
 * file itself to a free name. Both end with a flush of the folder.
 */
#include "storage/WholeFile.h"

#include "storage/OrdinaryFile.h"
#include "storage/SetLocation.h"
#include "storage/TempFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace storage {

namespace {

bool isLink(const SetLocation &location)
{
    struct stat status {};
    return ::fstatat(location.folder(), location.name().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISLNK(status.st_mode);
}

// What the process gives every file it makes, as open(2) with 0666 would.
std::optional<FileError> giveNewFileMode(const SetLocation &location, const TempFile &temp)
{
    // The mask can only be read by setting another, so it is put back at once. With a mask of 022
    // the file ends as 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmodat(location.folder(), temp.name().c_str(), 0666 & ~mask, 0) != 0)
        return errorFromErrno(errno);
    return std::nullopt;
}

} // namespace

std::optional<FileError> writeWholeFile(const std::filesystem::path &file, std::string_view bytes)
{
    const SetLocation location = SetLocation::forChange(file);
    if (!location.isOpen())
        return location.error();
    // The file there now, looked at without following a link and never opened if it is no
    // ordinary file (a FIFO would wait for a writer).
    const OrdinaryFile existing = OrdinaryFile::open(location, O_RDONLY);
    if (!existing.isOpen()) {
        // Missing is the only failure that lets the write go on, as the making of a new file.
        if (existing.error()->reason != Failure::Missing)
            return existing.error();
        if (location.throughLink() || isLink(location))
            return FileError{Failure::DanglingLink, {}};
    }
    TempFile temp = TempFile::createBeside(location);
    if (!temp.isOpen())
        return temp.error();
    if (std::optional<FileError> error = temp.write(bytes))
        return error;
    // After the bytes, because a write may clear the set-user-ID and set-group-ID bits, and before
    // the flush, so that fsync covers the metadata too.
    if (std::optional<FileError> error = existing.isOpen()
                                             ? temp.takeMetadataOf(existing.descriptor(), existing.status())
                                             : giveNewFileMode(location, temp))
        return error;
    if (std::optional<FileError> error = temp.flushToDisk())
        return error;
    return temp.replace(location);
}

KeptAside keepAside(const std::filesystem::path &file, std::string_view suffix)
{
    KeptAside kept;
    const SetLocation location = SetLocation::of(file);
    if (!location.isOpen()) {
        kept.error = location.error();
        return kept;
    }
    const std::string base = location.name() + std::string(suffix);
    for (int number = 1;; ++number) {
        std::string name = number == 1 ? base : base + "-" + std::to_string(number);
        // The rename itself refuses a taken name, which leaves no gap between a check and the
        // move. EEXIST leads to the next number; another error ends the search.
        if (::renameat2(location.folder(), location.name().c_str(), location.folder(), name.c_str(), RENAME_NOREPLACE)
            == 0) {
            // Set before the flush, so the caller learns the new name even when the flush fails.
            kept.name = std::move(name);
            kept.error = location.flushFolder();
            return kept;
        }
        if (errno != EEXIST) {
            kept.error = errorFromErrno(errno);
            return kept;
        }
    }
}

} // namespace storage
