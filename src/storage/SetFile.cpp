#include "storage/SetFile.h"

#include "storage/AppendPoint.h"
#include "storage/FileFaults.h"
#include "storage/OrdinaryFile.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/SetFileLock.h"
#include "storage/TempFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace fs = std::filesystem;

namespace {

bool writeAllAt(int descriptor, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

std::string readAt(int descriptor, std::size_t length, off_t offset)
{
    std::string bytes(length, '\0');
    const ssize_t got = ::pread(descriptor, bytes.data(), length, offset);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

// Writes the record where the append point says, cutting off the blank lines after it. On
// failure the bytes it covered and the old length come back: the file is as it was.
std::optional<FileError> writeAtAppendPoint(int descriptor, const AppendPoint &point, std::string_view bytes,
                                            off_t sizeBefore)
{
    const auto at = static_cast<off_t>(point.offset);
    const auto end = static_cast<off_t>(at + static_cast<off_t>(bytes.size()));
    const std::string covered = readAt(descriptor, static_cast<std::size_t>(std::min(end, sizeBefore) - at), at);
    if (faultInjected(FileStep::WriteRecord))
        return injectedFault();
    int error = 0;
    if (!writeAllAt(descriptor, bytes, at) || (end < sizeBefore && ::ftruncate(descriptor, end) != 0)
        || ::fsync(descriptor) != 0) {
        error = errno;
    }
    if (error == 0)
        return std::nullopt;
    // Half a record would swallow the next card appended after it.
    writeAllAt(descriptor, covered, at);
    [[maybe_unused]] const int ignored = ::ftruncate(descriptor, sizeBefore);
    return errorFromErrno(error);
}

// Sides read from files of other writers may hold a double quote (inside an unquoted
// field); written as they are, it would end the field early and split the card.
void appendStoredRecord(std::string &out, const Record &record)
{
    const std::string &sideA = record.sideA.text;
    const std::string &sideB = record.sideB.text;
    if (sideA.find('"') == std::string::npos && sideB.find('"') == std::string::npos)
        appendFormattedRecord(out, sideA, sideB);
    else
        appendFormattedRecord(out, substituteQuotes(sideA), substituteQuotes(sideB));
}

constexpr std::size_t WriteBlockSize = std::size_t{64} * 1024;

} // namespace

Presence lookUp(const fs::path &file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return Presence::Absent;
        return errno == ENAMETOOLONG ? Presence::NameTooLong : Presence::Unknown;
    }
    return S_ISREG(status.st_mode) ? Presence::Present : Presence::NotOrdinaryFile;
}

std::optional<FileError> failureOf(Presence presence)
{
    switch (presence) {
    case Presence::NotOrdinaryFile:
        return FileError{Failure::NotOrdinaryFile, {}};
    case Presence::NameTooLong:
        return FileError{Failure::NameTooLong, {}};
    case Presence::Present:
    case Presence::Absent:
    case Presence::Unknown:
        break;
    }
    return std::nullopt;
}

bool exists(const fs::path &file)
{
    return lookUp(file) == Presence::Present;
}

AppendOutcome appendRecord(const fs::path &file, std::string_view sideA, std::string_view sideB)
{
    if (std::optional<FileError> refusal = writeRefusal(file))
        return {refusal};
    if (faultInjected(FileStep::OpenForAppend))
        return {injectedFault()};
    const SetFileLock set = SetFileLock::lock(file, O_RDWR | O_CREAT);
    if (!set.isLocked())
        return {set.error()};

    const AppendPoint point = findAppendPoint(set.descriptor());
    if (point.error)
        return {point.error};
    const std::string bytes = point.repair + formatRecord(sideA, sideB);
    if (std::optional<FileError> error = writeAtAppendPoint(set.descriptor(), point, bytes, set.status().st_size))
        return {error};
    return {std::nullopt, point.hiddenBehindBlankLine};
}

FileOutcome createEmpty(const fs::path &file)
{
    if (faultInjected(FileStep::CreateEmpty))
        return {injectedFault()};
    // Read access is enough to create a missing file and to leave an existing one alone.
    OrdinaryFile created = OrdinaryFile::open(file, O_RDONLY | O_CREAT);
    if (!created.isOpen())
        return {created.error()};
    if (!created.close())
        return {errorFromErrno(errno)};
    return {};
}

DeleteOutcome deleteFile(const fs::path &file)
{
    const Presence presence = lookUp(file);
    if (presence == Presence::Absent)
        return DeleteOutcome::AlreadyGone;
    // A folder or a device of the set's name is not the set: it stays.
    if (presence != Presence::Present || faultInjected(FileStep::DeleteFile))
        return DeleteOutcome::Failed;
    // unlink takes the name literally (a '*' in it is just a character), and removes a link
    // to a set, never the file it points to.
    return ::unlink(file.c_str()) == 0 ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

bool RecordKey::matches(const Record &record) const
{
    return matches(record.sideA.text, record.sideB.text);
}

bool RecordKey::matches(std::string_view recordSideA, std::string_view recordSideB) const
{
    if (!sideA && !sideB)
        return false;
    return (!sideA || recordSideA == *sideA) && (!sideB || recordSideB == *sideB);
}

RemoveOutcome removeRecords(const fs::path &file, const RecordKey &key)
{
    if (std::optional<FileError> refusal = writeRefusal(file))
        return {refusal};
    // A set that is a link to a file elsewhere: the file it points to is rewritten, in its
    // own folder, and the link stays as it is.
    std::error_code resolving;
    const fs::path target = fs::canonical(file, resolving);
    if (resolving)
        return {errorFromErrno(resolving.value())};
    const SetFileLock set = SetFileLock::lock(target, O_RDONLY);
    if (!set.isLocked())
        return {set.error()};
    RecordReader reader(set.descriptor());
    if (!reader.isOpen())
        return {reader.openError()};

    TempFile temp = TempFile::createIn(target.parent_path());
    if (!temp.isOpen())
        return {temp.error()};

    // Records are gathered into blocks of about 64 KiB: one write call per block, not per
    // record, and never more than a block and one record in memory.
    std::string block;
    block.reserve(2 * WriteBlockSize);
    std::optional<FileError> error;
    const auto writeBlock = [&] {
        error = temp.write(block);
        block.clear();
    };
    std::uint64_t removed = 0;
    Record record;
    while (!error && !reader.atEnd()) {
        // Records that stay and lie whole in the reader's block as every writer leaves them
        // are written from there as they are, a run at a time.
        const std::string_view kept = reader.passPlainRecords(
            [&](std::string_view sideA, std::string_view sideB) { return !key.matches(sideA, sideB); });
        if (!kept.empty()) {
            if (!block.empty())
                writeBlock();
            if (!error)
                error = temp.write(kept);
            continue;
        }
        reader.readRecord(record);
        if (key.matches(record)) {
            ++removed;
            continue;
        }
        appendStoredRecord(block, record);
        if (block.size() >= WriteBlockSize)
            writeBlock();
    }
    if (!error && reader.failed())
        error = FileError{Failure::Io, {}};
    if (error)
        return {error};
    // Nothing to take out: the set file stays exactly as it is.
    if (removed == 0)
        return {std::nullopt, 0};
    if (!block.empty())
        error = temp.write(block);
    if (!error)
        error = temp.takePermissionsOf(set.status());
    if (!error)
        error = temp.flushToDisk();
    if (!error)
        error = temp.replace(target);
    if (error)
        return {error};
    return {std::nullopt, removed};
}

std::optional<FileError> writeRefusal(const fs::path &file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt; // missing or not a set file: opening it says why
    const bool noWriteBit = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (noWriteBit || (::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)))
        return FileError{Failure::ReadOnly, {}};
    return std::nullopt;
}

bool isRewriteTemp(const fs::path &file)
{
    return file.filename().string().starts_with(RewriteTempPrefix);
}

} // namespace storage
