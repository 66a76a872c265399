#include "storage/SetFile.h"

#include "storage/FileFaults.h"
#include "storage/OrdinaryFile.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE *file) const
    {
        if (file)
            std::fclose(file);
    }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

bool flushToDisk(std::FILE *file)
{
    return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
}

// A rename is only durable once the folder that holds both names is on the disk too.
void flushFolderOf(const fs::path &file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool closeChecked(FileHandle &file)
{
    return std::fclose(file.release()) == 0;
}

constexpr std::size_t WriteBlockSize = 64 * 1024;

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

bool exists(const fs::path &file)
{
    return lookUp(file) == Presence::Present;
}

AppendOutcome appendRecord(const fs::path &file, std::string_view sideA, std::string_view sideB)
{
    if (faultInjected(FileStep::OpenForAppend))
        return {FileError{Failure::Io, "injected fault"}};
    FileHandle out(std::fopen(file.c_str(), "ab"));
    if (!out)
        return {errorFromErrno(errno)};
    std::fseek(out.get(), 0, SEEK_END);
    const long sizeBefore = std::ftell(out.get());
    const std::string record = formatRecord(sideA, sideB);
    const bool written = !faultInjected(FileStep::WriteRecord)
                         && std::fwrite(record.data(), 1, record.size(), out.get()) == record.size()
                         && flushToDisk(out.get());
    if (!written && sizeBefore >= 0) {
        // Half a record would swallow the next card appended after it.
        std::fflush(out.get());
        [[maybe_unused]] const int ignored = ::ftruncate(::fileno(out.get()), sizeBefore);
    }
    if (!(closeChecked(out) && written))
        return {FileError{Failure::Io, "the record could not be written"}};
    return {};
}

FileOutcome createEmpty(const fs::path &file)
{
    if (faultInjected(FileStep::CreateEmpty))
        return {FileError{Failure::Io, "injected fault"}};
    OrdinaryFile created = OrdinaryFile::open(file, O_RDWR | O_CREAT);
    if (!created.isOpen())
        return {created.error()};
    if (!created.close())
        return {errorFromErrno(errno)};
    return {};
}

DeleteOutcome deleteFile(const fs::path &file)
{
    if (lookUp(file) == Presence::Absent)
        return DeleteOutcome::AlreadyGone;
    if (faultInjected(FileStep::DeleteFile))
        return DeleteOutcome::Failed;
    std::error_code error;
    // remove() takes the name literally: a '*' in it is just a character.
    return fs::remove(file, error) && !error ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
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
    RecordReader reader(file);
    if (!reader.isOpen())
        return {reader.openError()};

    const fs::path temp = file.has_parent_path() ? file.parent_path() / "Temp" : fs::path("Temp");
    FileHandle out(faultInjected(FileStep::CreateTemp) ? nullptr : std::fopen(temp.c_str(), "wb"));
    if (!out)
        return {FileError{Failure::Io, "the temporary file could not be created"}};

    // Records are gathered into blocks of about 64 KiB: one write call per block, not per
    // record, and never more than a block and one record in memory.
    std::string block;
    block.reserve(2 * WriteBlockSize);
    const auto write = [&](std::string_view bytes) {
        return !faultInjected(FileStep::WriteTemp)
               && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
    };
    const auto writeBlock = [&] {
        const bool written = write(block);
        block.clear();
        return written;
    };

    std::uint64_t removed = 0;
    bool complete = true;
    Record record;
    while (complete && !reader.atEnd()) {
        // Records that stay and lie whole in the reader's block as every writer leaves them
        // are written from there as they are, a run at a time.
        const std::string_view kept = reader.passPlainRecords(
            [&](std::string_view sideA, std::string_view sideB) { return !key.matches(sideA, sideB); });
        if (!kept.empty()) {
            complete = (block.empty() || writeBlock()) && write(kept);
            continue;
        }
        reader.readRecord(record);
        if (key.matches(record)) {
            ++removed;
            continue;
        }
        appendStoredRecord(block, record);
        if (block.size() >= WriteBlockSize)
            complete = writeBlock();
    }
    complete = complete && (block.empty() || writeBlock()) && !reader.failed();
    complete = complete && !faultInjected(FileStep::FlushTemp) && flushToDisk(out.get());
    complete = closeChecked(out) && complete;

    std::error_code error;
    if (complete && removed == 0) {
        fs::remove(temp, error);
        return {std::nullopt, 0};
    }
    if (complete && !faultInjected(FileStep::ReplaceSetFile)) {
        fs::rename(temp, file, error);
        if (!error) {
            flushFolderOf(file);
            return {std::nullopt, removed};
        }
    }
    fs::remove(temp, error);
    return {FileError{Failure::Io, "the set file could not be rewritten"}};
}

bool isRewriteTemp(const fs::path &file)
{
    return file.filename().string().starts_with(RewriteTempPrefix);
}

} // namespace storage
