/*
 * Decides from a file's status and at most its first 64 KiB whether to refuse it before it is read
 * whole. The path version only opens the file and leaves the looking to the descriptor version.
 */
#include "storage/ReadingCheck.h"

#include "storage/OrdinaryFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

std::optional<FileError> refusalBeforeReading(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (static_cast<std::uint64_t>(status.st_size) > LargestReadableFile)
        return FileError{Failure::TooLarge, {}};
    std::string start(std::min<std::size_t>(KindLookedAt, static_cast<std::size_t>(status.st_size)), '\0');
    std::size_t got = 0;
    while (got < start.size()) {
        // pread leaves the descriptor's offset where it was, so a reader that later starts from
        // there misses nothing.
        const ssize_t read = ::pread(descriptor, start.data() + got, start.size() - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    // Only the bytes got are searched: after a short read the rest of start still holds its NUL
    // filling, which would pass for NotText.
    if (std::string_view(start).substr(0, got).find('\0') != std::string_view::npos)
        return FileError{Failure::NotText, {}};
    return std::nullopt;
}

std::optional<FileError> refusalBeforeReading(const std::filesystem::path &file)
{
    // Only an ordinary file is opened, never a FIFO that would wait for a writer.
    const OrdinaryFile opened = OrdinaryFile::open(file, O_RDONLY);
    if (!opened.isOpen())
        return std::nullopt;
    return refusalBeforeReading(opened.descriptor());
}

} // namespace storage
