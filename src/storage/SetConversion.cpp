#include "storage/SetConversion.h"

#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/SetEncoding.h"
#include "storage/SetFile.h"
#include "storage/SetFileLock.h"
#include "storage/TempFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t WriteBlockSize = std::size_t{64} * 1024;

// A side read from another writer's file may hold a double quote, which would end its field
// early once written: it is stored as a typed side is.
std::string recodedSide(const std::string &side, const RecodeToUtf8 &recode)
{
    return recode(side.find('"') == std::string::npos ? side : substituteQuotes(side));
}

// The conversion under the set's lock; `utf8Already` tells that there was nothing to convert.
FileOutcome convertLocked(const fs::path &file, const RecodeToUtf8 &recode, const std::vector<NewRecord> &added,
                          bool &utf8Already)
{
    const SetFileLock set = SetFileLock::lock(file, O_RDONLY);
    if (!set.isLocked())
        return {set.error()};
    // Another copy of the program may have converted it while this one waited for the lock.
    if (isUtf8(detectEncoding(set.descriptor()))) {
        utf8Already = true;
        return {};
    }
    return convertLockedToUtf8(set, recode, added);
}

} // namespace

FileOutcome convertLockedToUtf8(const SetFileLock &set, const RecodeToUtf8 &recode, const std::vector<NewRecord> &added)
{
    RecordReader reader(set.descriptor());
    if (!reader.isOpen())
        return {reader.openError()};
    TempFile temp = TempFile::createBeside(set.location());
    if (!temp.isOpen())
        return {temp.error()};

    std::string block(ByteOrderMark);
    std::optional<FileError> error;
    Record record;
    while (!error && !reader.atEnd()) {
        reader.readRecord(record);
        appendFormattedRecord(block, recodedSide(record.sideA.text, recode), recodedSide(record.sideB.text, recode));
        if (block.size() >= WriteBlockSize) {
            error = temp.write(block);
            block.clear();
        }
    }
    if (!error && reader.failed())
        error = FileError{Failure::Io, {}};
    for (const NewRecord &newRecord : added)
        appendStoredRecord(block, newRecord.sideA, newRecord.sideB);
    if (!error)
        error = temp.write(block);
    if (!error)
        error = temp.takeMetadataOf(set.descriptor(), set.status());
    if (!error)
        error = temp.flushToDisk();
    if (!error)
        error = temp.replace(set.location());
    return {error};
}

FileOutcome convertToUtf8(const fs::path &file, const RecodeToUtf8 &recode, const std::vector<NewRecord> &added)
{
    if (std::optional<FileError> refusal = writeRefusal(file))
        return {refusal};
    bool utf8Already = false;
    FileOutcome outcome = convertLocked(file, recode, added, utf8Already);
    // Appended after the lock is let go: the rewrite takes it again.
    if (utf8Already && !added.empty())
        outcome.error = rewriteRecords(file, RecordSelection{}, added).error;
    return outcome;
}

} // namespace storage
