#include "storage/SetConversion.h"

#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/SetEncoding.h"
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

// A set file whose owner made it read-only stays as it is, even for a process that could
// write it all the same.
bool readOnly(const fs::path &file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false; // missing or not a set file: opening it says why
    const bool noWriteBit = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return noWriteBit || (::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS));
}

// A side read from another writer's file may hold a double quote, which would end its field
// early once written: it is stored as a typed side is.
std::string recodedSide(const std::string &side, const RecodeToUtf8 &recode)
{
    return recode(side.find('"') == std::string::npos ? side : substituteQuotes(side));
}

} // namespace

FileOutcome convertToUtf8(const fs::path &file, const RecodeToUtf8 &recode)
{
    if (readOnly(file))
        return {FileError{Failure::ReadOnly, {}}};
    const SetFileLock set = SetFileLock::lock(file, O_RDONLY);
    if (!set.isLocked())
        return {set.error()};
    // Another copy of the program may have converted it while this one waited for the lock.
    if (isUtf8(detectEncoding(set.descriptor())))
        return {};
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

} // namespace storage
