#include "storage/AppendRecords.h"

#include "storage/AppendPoint.h"
#include "storage/RecordWriter.h"
#include "storage/SetFile.h"
#include "storage/SetFileLock.h"
#include "storage/TempFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t BlockSize = std::size_t{256} * 1024;

// The first `length` bytes of the locked set, copied as they are.
std::optional<FileError> copyStart(int descriptor, std::uint64_t length, TempFile &temp)
{
    std::string block(BlockSize, '\0');
    std::uint64_t offset = 0;
    while (offset < length) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(BlockSize, length - offset));
        const ssize_t got = ::pread(descriptor, block.data(), wanted, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errorFromErrno(errno);
        if (got == 0)
            return FileError{Failure::Io, {}}; // the set became shorter under its lock
        if (std::optional<FileError> error = temp.write(std::string_view(block.data(), static_cast<std::size_t>(got))))
            return error;
        offset += static_cast<std::uint64_t>(got);
    }
    return std::nullopt;
}

std::optional<FileError> writeRecords(const std::vector<Record> &records, TempFile &temp)
{
    std::string block;
    block.reserve(BlockSize * 2);
    for (const Record &record : records) {
        appendFormattedRecord(block, record.sideA.text, record.sideB.text);
        if (block.size() >= BlockSize) {
            if (std::optional<FileError> error = temp.write(block))
                return error;
            block.clear();
        }
    }
    return block.empty() ? std::nullopt : temp.write(block);
}

// What a new file gets where no set was: what the process gives every file it makes.
struct stat newSetStatus()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status {};
    status.st_uid = ::geteuid();
    status.st_gid = ::getegid();
    status.st_mode = S_IFREG | (0666 & ~mask);
    return status;
}

std::optional<FileError> finish(TempFile &temp, const struct stat &status, const fs::path &target)
{
    std::optional<FileError> error = temp.takePermissionsOf(status);
    if (!error)
        error = temp.flushToDisk();
    if (!error)
        error = temp.replace(target);
    return error;
}

AppendRecordsOutcome makeNewSet(const fs::path &file, const std::vector<Record> &records, std::string_view start)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    TempFile temp = TempFile::createIn(folder);
    if (!temp.isOpen())
        return {temp.error()};
    std::optional<FileError> error = start.empty() ? std::nullopt : temp.write(start);
    if (!error)
        error = writeRecords(records, temp);
    if (!error)
        error = finish(temp, newSetStatus(), file);
    return {error};
}

} // namespace

AppendRecordsOutcome appendRecords(const fs::path &file, const std::vector<Record> &records,
                                   std::string_view startOfNewSet)
{
    const Presence presence = lookUp(file);
    if (presence == Presence::Absent)
        return makeNewSet(file, records, startOfNewSet);
    if (std::optional<FileError> failure = failureOf(presence))
        return {failure};
    if (std::optional<FileError> refusal = writeRefusal(file))
        return {refusal};
    if (records.empty())
        return {};
    // A linked set: the file it points to is rewritten in its own folder; the link stays.
    std::error_code resolving;
    const fs::path target = fs::canonical(file, resolving);
    if (resolving)
        return {errorFromErrno(resolving.value())};
    const SetFileLock set = SetFileLock::lock(target, O_RDONLY);
    if (!set.isLocked())
        return {set.error()};
    const AppendPoint point = findAppendPoint(set.descriptor());
    if (point.error)
        return {point.error};

    TempFile temp = TempFile::createIn(target.parent_path());
    if (!temp.isOpen())
        return {temp.error()};
    std::optional<FileError> error = copyStart(set.descriptor(), point.offset, temp);
    if (!error && !point.repair.empty())
        error = temp.write(point.repair);
    if (!error)
        error = writeRecords(records, temp);
    if (!error)
        error = finish(temp, set.status(), target);
    if (error)
        return {error};
    return {std::nullopt, point.hiddenBehindBlankLine};
}

} // namespace storage
