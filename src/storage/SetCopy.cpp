#include "storage/SetCopy.h"

#include "storage/SetEncoding.h"
#include "storage/SetFileLock.h"
#include "storage/TempFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <unistd.h>

namespace storage {

namespace {

// One write call per block of the copy.
constexpr std::size_t CopyBlockSize = std::size_t{64} * 1024;

class Copier {
public:
    Copier(int source, TempFile &temp, bool sourceHasMark, const RecodeToUtf8 *recode)
        : source_(source)
        , temp_(temp)
        , recode_(recode)
        , guardStart_(!sourceHasMark && recode == nullptr)
    {
    }

    // Copies the source's bytes from where the copy stands up to `end`.
    std::optional<FileError> copyUpTo(std::uint64_t end)
    {
        while (at_ < end) {
            const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(block_.size(), end - at_));
            const ssize_t got = ::pread(source_, block_.data(), wanted, static_cast<off_t>(at_));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return errorFromErrno(errno);
            if (got == 0) // shorter than it was read to be: another program cut it meanwhile
                return FileError{Failure::Io, {}};
            const std::string_view bytes(block_.data(), static_cast<std::size_t>(got));
            if (std::optional<FileError> error = recode_ ? write((*recode_)(bytes)) : write(bytes))
                return error;
            at_ += static_cast<std::uint64_t>(got);
        }
        return std::nullopt;
    }
    void skipTo(std::uint64_t end)
    {
        at_ = std::max(at_, end);
        afterGap_ = true;
    }
    std::optional<FileError> write(std::string_view bytes)
    {
        if (bytes.empty())
            return std::nullopt;
        if (guardStart_) {
            guardStart_ = false;
            // A set without the mark whose first kept card begins with its bytes: the reader
            // would take them for the mark and drop them from the card. A space before an
            // unquoted field is no part of it, so the card reads as it did.
            if (ByteOrderMark.starts_with(bytes.substr(0, std::min(bytes.size(), ByteOrderMark.size())))) {
                if (std::optional<FileError> error = temp_.write(" "))
                    return error;
            }
        }
        if (afterGap_ && last_ == '\r' && bytes.front() == '\n') {
            if (std::optional<FileError> error = temp_.write("\r"))
                return error;
        }
        afterGap_ = false;
        last_ = bytes.back();
        return temp_.write(bytes);
    }

private:
    int source_;
    TempFile &temp_;
    const RecodeToUtf8 *recode_;
    std::array<char, CopyBlockSize> block_{};
    std::uint64_t at_ = 0;
    char last_ = '\0';
    bool afterGap_ = false;
    bool guardStart_;
};

} // namespace

std::optional<FileError> replaceWithCopy(const SetFileLock &set, const SetCopy &copy)
{
    TempFile temp = TempFile::createBeside(set.location());
    if (!temp.isOpen())
        return temp.error();
    // The mark of a set made UTF-8 comes first: the kept bytes follow it, none of them a mark.
    if (copy.recodeToUtf8) {
        if (std::optional<FileError> error = temp.write(ByteOrderMark))
            return error;
    }
    Copier copier(set.descriptor(), temp, startsWithByteOrderMark(set.descriptor()), copy.recodeToUtf8);
    for (const ByteRange &range : copy.leftOut) {
        if (std::optional<FileError> error = copier.copyUpTo(std::min(range.begin, copy.keptUpTo)))
            return error;
        copier.skipTo(range.end);
    }
    if (std::optional<FileError> error = copier.copyUpTo(copy.keptUpTo))
        return error;
    if (std::optional<FileError> error = copier.write(copy.added))
        return error;
    if (std::optional<FileError> error = temp.takeMetadataOf(set.descriptor(), set.status()))
        return error;
    if (std::optional<FileError> error = temp.flushToDisk())
        return error;
    return temp.replace(set.location());
}

} // namespace storage
