#pragma once

#include "storage/Record.h"
#include "storage/RecordReader.h"

#include <filesystem>
#include <optional>
#include <string>

// The operations on a set file. Every name is one literal file name resolved against the
// working directory, never a pattern; the program never changes the working directory.
namespace storage {

// The temporary file a rewrite goes through, beside the set file.
inline constexpr const char *TempFileName = "Temp";

enum class Presence {
    Present, // an ordinary file of that name
    Absent,  // nothing of that name, or something that is not an ordinary file
    Unknown, // the name could not be looked up at all
};

Presence lookUp(const std::filesystem::path &file);
bool exists(const std::filesystem::path &file);

// Writes one record at the end, creating a missing file. A record that cannot be written
// completely is taken back out, so the file never ends in half a record. True when the
// whole record reached the disk.
bool appendRecord(const std::filesystem::path &file, std::string_view sideA, std::string_view sideB);

// Creates a missing file with zero bytes and leaves an existing one untouched.
bool createEmpty(const std::filesystem::path &file);

enum class DeleteOutcome { Deleted, AlreadyGone, Failed };
DeleteOutcome deleteFile(const std::filesystem::path &file);

enum class ReadOutcome {
    Completed,  // the end of the file was reached
    Stopped,    // the visitor asked to stop at a record
    Unreadable, // the file could not be opened, or reading failed on the way
};

// Reads the records in file order; the visitor returns false to stop at the record it was
// given. The record handed over is reused for the next one.
template <class Visitor>
ReadOutcome readRecords(const std::filesystem::path &file, Visitor &&visit)
{
    RecordReader reader(file);
    if (!reader.isOpen())
        return ReadOutcome::Unreadable;
    Record record;
    while (!reader.atEnd()) {
        reader.readRecord(record);
        if (!visit(static_cast<const Record &>(record)))
            return ReadOutcome::Stopped;
    }
    return reader.failed() ? ReadOutcome::Unreadable : ReadOutcome::Completed;
}

// Which records a rewrite drops: a record matches when each given side equals its field
// exactly, byte for byte, in the stored form.
struct RecordKey {
    std::optional<std::string> sideA;
    std::optional<std::string> sideB;

    bool matches(const Record &record) const;
    bool matches(std::string_view recordSideA, std::string_view recordSideB) const;
};

// Streams the records that do not match the key into "Temp", flushes it to the disk and only
// then puts it in the set file's place with one atomic rename, so that the set file is at
// every moment either the old file or the complete new one. True when the set file was
// replaced; on false the set file is as it was and no "Temp" is left behind.
bool removeRecords(const std::filesystem::path &file, const RecordKey &key);

} // namespace storage
