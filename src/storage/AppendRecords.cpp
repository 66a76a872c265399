#include "storage/AppendRecords.h"

#include "storage/ReadingCheck.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/SetConversion.h"
#include "storage/SetFile.h"
#include "storage/SetFileLock.h"
#include "storage/SetLocation.h"
#include "storage/SetRewrite.h"
#include "storage/TempFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace storage {

namespace {

// One write call per block of a new set.
constexpr std::size_t WriteBlockSize = std::size_t{64} * 1024;
// A new set whose name another writer takes each time it is about to be placed: after this
// many rounds the import gives up rather than loop.
constexpr int NameTakenRounds = 3;

std::vector<NewRecord> asNewRecords(const std::vector<Record> &records)
{
    std::vector<NewRecord> added;
    added.reserve(records.size());
    for (const Record &record : records)
        added.push_back({record.sideA.text, record.sideB.text});
    return added;
}

// Writes a set's whole content into a new temporary file: the mark where asked, then every
// record, a block at a time.
std::optional<FileError> writeWholeSet(TempFile &temp, const ChosenRecords &chosen)
{
    std::string block;
    if (chosen.withByteOrderMark)
        block = ByteOrderMark;
    for (const Record &record : chosen.records) {
        appendStoredRecord(block, record.sideA.text, record.sideB.text);
        if (block.size() >= WriteBlockSize) {
            if (std::optional<FileError> error = temp.write(block))
                return error;
            block.clear();
        }
    }
    if (std::optional<FileError> error = temp.write(block))
        return error;
    return temp.flushToDisk();
}

// A new set built whole under a temporary name in the folder where it goes, then given its
// name in one step that never replaces a file. A failure on the way leaves no file behind; a
// kill leaves at most a temporary file, which the next rewrite in the folder removes.
AppendRecordsOutcome makeNewSet(const fs::path &file, const ChooseRecords &choose, bool &nameTaken)
{
    nameTaken = false;
    const SetLocation location = SetLocation::forChange(file);
    if (!location.isOpen())
        return {location.error()};
    // A link left at the name points nowhere (forChange followed every link that leads to a
    // file): a new set is never made through one.
    struct stat named {};
    if (::fstatat(location.folder(), location.name().c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISLNK(named.st_mode)) {
        return {FileError{Failure::DanglingLink, {}}};
    }
    const ChosenRecords chosen = choose(SetUnderLock{});
    // Made with the permissions any new file of the user's gets: the umask decides.
    TempFile temp = TempFile::createBeside(location, 0666);
    if (!temp.isOpen())
        return {temp.error()};
    if (std::optional<FileError> error = writeWholeSet(temp, chosen))
        return {error};
    TempFile::Placed placed = TempFile::Placed::Done;
    std::optional<FileError> error = temp.placeAsNew(location, placed);
    nameTaken = placed == TempFile::Placed::NameTaken;
    AppendRecordsOutcome made{error};
    made.madeSet = !nameTaken && made.written();
    return made;
}

// The set as it stands under the lock: every question and the encoding, in one reading. The
// descriptor is put back at the start for the change that follows.
std::optional<SetUnderLock> readUnderLock(const SetFileLock &set)
{
    SetUnderLock content;
    content.noEncodingYet = set.status().st_size == 0;
    // A set that is no set (binary, or larger than any) is not read into memory to find its
    // questions.
    if (refusalBeforeReading(set.descriptor()))
        return std::nullopt;
    {
        EncodingDetection detection;
        RecordReader reader(set.descriptor());
        if (!reader.isOpen())
            return std::nullopt;
        reader.detectEncodingOnTheWay(detection);
        Record record;
        while (!reader.atEnd()) {
            reader.readRecord(record);
            content.questions.push_back(record.sideA.text);
            content.answers.push_back(record.sideB.text);
        }
        if (reader.failed())
            return std::nullopt;
        reader.readRestForEncoding();
        content.encoding = detection.encoding();
    }
    if (::lseek(set.descriptor(), 0, SEEK_SET) != 0)
        return std::nullopt;
    return content;
}

// An empty set given its first content: the mark and the records, in a new file that takes
// the set's place and permissions as a rewrite's does.
std::optional<FileError> fillEmptySet(const SetFileLock &set, const ChosenRecords &chosen)
{
    TempFile temp = TempFile::createBeside(set.location());
    if (!temp.isOpen())
        return temp.error();
    if (std::optional<FileError> error = temp.takeMetadataOf(set.descriptor(), set.status()))
        return error;
    if (std::optional<FileError> error = writeWholeSet(temp, chosen))
        return error;
    return temp.replace(set.location());
}

AppendRecordsOutcome addToExistingSet(const fs::path &file, const ChooseRecords &choose, const RecodeToUtf8 &recode)
{
    if (std::optional<FileError> refusal = writeRefusal(file))
        return {refusal};
    const SetFileLock set = SetFileLock::lock(file, O_RDONLY);
    if (!set.isLocked())
        return {set.error()};
    const std::optional<SetUnderLock> content = readUnderLock(set);
    if (!content) {
        AppendRecordsOutcome unreadable{FileError{Failure::Io, {}}};
        unreadable.unreadable = true;
        return unreadable;
    }
    const ChosenRecords chosen = choose(*content);
    if (chosen.records.empty())
        return {};
    if (content->noEncodingYet)
        return {fillEmptySet(set, chosen)};
    if (chosen.convertToUtf8 && !isUtf8(content->encoding)) {
        const ConversionOutcome converted = convertLockedToUtf8(set, recode, asNewRecords(chosen.records));
        return {converted.error, converted.hiddenBehindBlankLine};
    }
    const RewriteOutcome written = rewriteLockedRecords(set, RecordSelection{}, asNewRecords(chosen.records));
    return {written.error, written.hiddenBehindBlankLine};
}

} // namespace

AppendRecordsOutcome appendChosenRecords(const fs::path &file, const ChooseRecords &choose, const RecodeToUtf8 &recode)
{
    for (int round = 0; round < NameTakenRounds; ++round) {
        const Presence presence = lookUp(file);
        if (presence != Presence::Absent) {
            if (std::optional<FileError> failure = failureOf(presence))
                return {failure};
            return addToExistingSet(file, choose, recode);
        }
        bool nameTaken = false;
        AppendRecordsOutcome made = makeNewSet(file, choose, nameTaken);
        if (!nameTaken)
            return made;
        // Another writer made the set meanwhile: the records go into that set, under its lock.
    }
    return {FileError{Failure::Locked, {}}};
}

AppendRecordsOutcome appendRecords(const fs::path &file, const std::vector<Record> &records,
                                   std::string_view startOfNewSet)
{
    return appendChosenRecords(file, [&](const SetUnderLock &set) {
        ChosenRecords chosen;
        chosen.records = records;
        // The start is for a set made now; an existing set keeps its own encoding.
        chosen.withByteOrderMark = set.noEncodingYet && set.questions.empty() && !startOfNewSet.empty();
        return chosen;
    });
}

AppendRecordsOutcome appendRecordsConvertingToUtf8(const fs::path &file, const std::vector<Record> &records,
                                                   const RecodeToUtf8 &recode)
{
    const ConversionOutcome converted = convertToUtf8(file, recode, asNewRecords(records));
    return {converted.error, converted.hiddenBehindBlankLine};
}

} // namespace storage
