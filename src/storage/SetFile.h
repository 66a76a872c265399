#pragma once

#include "storage/FileError.h"
#include "storage/Record.h"
#include "storage/RecordReader.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The operations on a set file. Every name is one literal file name resolved against the
// working directory, never a pattern; the program never changes the working directory.
// Names that are not ordinary files (folders, FIFOs, sockets, devices) are never opened.
namespace storage {

enum class Presence {
    Present,         // an ordinary file of that name (or a link to one)
    Absent,          // nothing of that name
    NotOrdinaryFile, // the name is taken by a folder, FIFO, socket or device: not a set file
    NameTooLong,     // the file system cannot hold a name that long
    Unknown,         // the name could not be looked up at all
};

Presence lookUp(const std::filesystem::path &file);
// The failure a look-up stands for: a name taken by something that is not a set file, or one
// too long for a file; nothing for the rest.
std::optional<FileError> failureOf(Presence presence);
// True only for an ordinary file.
bool exists(const std::filesystem::path &file);

// The outcome of a step that either happened or failed for a reason. No conversion to bool:
// a caller says which it asks for.
struct FileOutcome {
    std::optional<FileError> error; // nothing: done
    bool done() const { return !error.has_value(); }
};

struct AppendOutcome {
    std::optional<FileError> error; // nothing: the whole record is on the disk
    // Written, but an empty question before it ends the reading of the set there, so opening
    // the set will not show the new card.
    bool hiddenBehindBlankLine = false;
    bool written() const { return !error.has_value(); }
};

// Writes one record at the end, creating a missing file, under the set's lock. A file whose
// last record has no line end gets one first, and blank lines at its very end are dropped, so
// the new record is read back as a card of its own. A record that cannot be written
// completely is taken back out: on failure the file is as it was.
AppendOutcome appendRecord(const std::filesystem::path &file, std::string_view sideA, std::string_view sideB);

// Creates a missing file with zero bytes and leaves an existing one untouched.
FileOutcome createEmpty(const std::filesystem::path &file);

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

struct RemoveOutcome {
    std::optional<FileError> error; // nothing: the set file was read to its end
    // Records taken out. 0 means none matched: that is "not found", and the file is untouched.
    std::uint64_t removed = 0;
    bool removedAny() const { return !error.has_value() && removed > 0; }
    bool notFound() const { return !error.has_value() && removed == 0; }
};

// Under the set's lock, streams the records that do not match the key into a new temporary
// file beside the set (in the folder of a linked set's target), gives it the set's permission
// bits, flushes it to the disk and only then puts it in the set file's place with one atomic
// rename, so that the set file is at every moment either the old file or the complete new
// one. On an error or when nothing matched, the set file is as it was and no temporary file
// is left behind.
RemoveOutcome removeRecords(const std::filesystem::path &file, const RecordKey &key);

// Why the set file may not be changed, checked before anything is opened: its permission bits
// forbid it (read as they are, because a process running as root may write any file, and a
// set that its owner made read-only must stay as it is all the same). Nothing for a file that
// may be changed, or that is missing or no set file (opening it says why).
std::optional<FileError> writeRefusal(const std::filesystem::path &file);

// A temporary file of a rewrite is named so that it can never be taken for a set: it starts
// with this (a hidden name) and never ends in ".dfc".
inline constexpr const char *RewriteTempPrefix = ".mnemoria-rewrite-";
bool isRewriteTemp(const std::filesystem::path &file);

} // namespace storage
