#include "storage/SetFile.h"

#include "storage/AppendPoint.h"
#include "storage/FileFaults.h"
#include "storage/OrdinaryFile.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/SetCopy.h"
#include "storage/SetEncoding.h"
#include "storage/SetFileLock.h"
#include "storage/SetRewrite.h"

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

// Writes the record at the end of the file and flushes it to the disk. On failure the file
// is cut back to its old length: only bytes past it were written, so it is byte for byte as
// it was. Half a record would swallow the next card appended after it.
std::optional<FileError> writeAtEnd(int descriptor, std::string_view bytes, off_t sizeBefore)
{
    if (faultInjected(FileStep::WriteRecord))
        return injectedFault();
    const bool written = writeAllAt(descriptor, bytes, sizeBefore);
    std::optional<FileError> failure;
    if (written && faultInjected(FileStep::FlushRecord))
        failure = injectedFault();
    else if (!written || ::fsync(descriptor) != 0)
        failure = errorFromErrno(errno);
    if (failure && ::ftruncate(descriptor, sizeBefore) == 0)
        ::fsync(descriptor);
    return failure;
}

// Looks for a question the caller refuses, reading the set under the lock the caller holds.
AppendOutcome lookForRefusedQuestion(int descriptor, const QuestionRefusal &refuse)
{
    RecordReader reader(descriptor);
    if (!reader.isOpen())
        return {reader.openError(), true};
    const auto passes = [&refuse](std::string_view sideA, std::string_view) { return !refuse(sideA); };
    Record record;
    while (!reader.atEnd()) {
        if (!reader.passPlainRecords(passes).empty())
            continue;
        reader.readRecord(record);
        if (refuse(record.sideA.text))
            return {std::nullopt, false, true};
    }
    if (reader.failed())
        return {FileError{Failure::Io, {}}, true};
    return {};
}

} // namespace

// A set file that may not be changed: refused before anything is opened. The permission bits
// are read as they are, because a process running as root may write any file, and a set
// that its owner made read-only must stay as it is all the same.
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

bool hasNoEncodingYet(const fs::path &file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

AppendOutcome appendRecord(const fs::path &file, std::string_view sideA, std::string_view sideB,
                           const QuestionRefusal &refuse)
{
    if (std::optional<FileError> refusal = writeRefusal(file))
        return {refusal};
    if (faultInjected(FileStep::OpenForAppend))
        return {injectedFault()};
    const SetFileLock set = SetFileLock::lock(file, O_RDWR | O_CREAT);
    if (!set.isLocked())
        return {set.error()};
    if (refuse) {
        if (AppendOutcome found = lookForRefusedQuestion(set.descriptor(), refuse); !found.written())
            return found;
    }

    const AppendPoint point = findAppendPoint(set.descriptor());
    if (point.error)
        return {point.error, true};
    std::string bytes = point.repair;
    appendStoredRecord(bytes, sideA, sideB);
    const off_t size = set.status().st_size;
    AppendOutcome outcome;
    outcome.hiddenBehindBlankLine = point.hiddenBehindBlankLine;
    if (point.offset < static_cast<std::uint64_t>(size)) {
        // Blank lines at the end give way to the record: a new file takes the set's place, so
        // that a failure on the way cannot leave the end cut. Once it is renamed over the set,
        // the card is added, even when flushing the folder after it fails.
        if (std::optional<FileError> error = replaceWithCopy(set, {{}, point.offset, bytes})) {
            if (!madeButNotFlushed(error))
                return {error};
            outcome.error = error;
        }
    } else if (std::optional<FileError> error = writeAtEnd(set.descriptor(), bytes, size)) {
        return {error};
    } else if (set.createdFile()) {
        // The set is new: its name is on the disk only with its folder.
        outcome.error = set.location().flushFolder();
    }
    return outcome;
}

FileOutcome createEmpty(const fs::path &file)
{
    if (faultInjected(FileStep::CreateEmpty))
        return {injectedFault()};
    const SetLocation location = SetLocation::of(file);
    if (!location.isOpen())
        return {location.error()};
    // Read access is enough to create a missing file and to leave an existing one alone.
    OrdinaryFile created = OrdinaryFile::open(location, O_RDONLY | O_CREAT);
    if (!created.isOpen())
        return {created.error()};
    const bool madeNow = created.created();
    if (!created.close())
        return {errorFromErrno(errno)};
    // Until its folder is on the disk, a power cut may take the new set away again.
    if (madeNow)
        return {location.flushFolder()};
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
    const RewriteOutcome outcome = rewriteRecords(file, RecordSelection{key, std::nullopt}, {});
    return {outcome.error, outcome.removed};
}

bool isRewriteTemp(const fs::path &file)
{
    return file.filename().string().starts_with(RewriteTempPrefix);
}

} // namespace storage
