#pragma once

#include "storage/FileError.h"
#include "storage/Record.h"
#include "storage/RecordReader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
// An ordinary file of no bytes: a set with no encoding yet, which its first cards choose (a
// file of the byte order mark alone is UTF-8 already).
bool hasNoEncodingYet(const std::filesystem::path &file);

// The outcome of a step that either happened or failed for a reason. No conversion to bool:
// a caller says which it asks for.
struct FileOutcome {
    std::optional<FileError> error; // nothing: done
    bool done() const { return !error.has_value(); }
};

struct AppendOutcome {
    // Nothing: the whole record is on the disk. NotFlushed: the record is in the set, but the
    // system reported an error flushing the set's folder after the change, so the card may not
    // outlive a power cut; it is added all the same.
    std::optional<FileError> error;
    // The set could not be read to its end to find where the record goes or to look for its
    // question: nothing was written. error says why.
    bool unreadable = false;
    // The set holds a question the caller refused: nothing was written.
    bool refused = false;
    // Written, but an empty question before it ends the reading of the set there, so opening
    // the set will not show the new card.
    bool hiddenBehindBlankLine = false;
    bool written() const { return (!error || madeButNotFlushed(error)) && !refused; }
};

// A question the set must not hold for a change to be made: true for a side A that refuses
// it (the caller's rule for the same question).
using QuestionRefusal = std::function<bool(std::string_view sideA)>;

// Writes one record at the end, creating a missing file, under the set's lock. With a
// refusal given, the set's questions are looked at under the same lock first, and a question
// it refuses leaves the set as it was: no other copy of the program can add the same question
// in between. A file whose last record has no line end gets one first, so the new record is
// read back as a card of its own. Blank lines at the very end are dropped: then the set is
// rewritten with the record in their place, as rewriteRecords does, rather than cut in place.
// A double quote in a side is stored as two apostrophes. On any failure the file is byte for
// byte as it was: a record written at the end and not flushed is cut off again. A set the
// append made, or a rewrite's new file, is a new name in the folder: the folder is flushed
// after it.
AppendOutcome appendRecord(const std::filesystem::path &file, std::string_view sideA, std::string_view sideB,
                           const QuestionRefusal &refuse = {});

// Why a set file may not be changed, checked before anything is opened: a file without write
// permission (also for root), or one the system will not let the process write.
std::optional<FileError> writeRefusal(const std::filesystem::path &file);

// Creates a missing file with zero bytes and leaves an existing one untouched. A file it makes
// is followed by a flush of its folder, which alone keeps the new name through a power cut:
// NotFlushed when that flush failed (the file is there all the same).
FileOutcome createEmpty(const std::filesystem::path &file);

enum class DeleteOutcome { Deleted, AlreadyGone, Failed };
DeleteOutcome deleteFile(const std::filesystem::path &file);

enum class ReadOutcome {
    Completed,  // the end of the file was reached
    Stopped,    // the visitor asked to stop at a record
    Unreadable, // the file could not be opened, or reading failed on the way
};

// Reads the records in file order; the visitor returns false to stop at the record it was
// given. The record handed over is reused for the next one. From a reader already made (one
// that finds the encoding on the way), or from the file.
template <class Visitor>
ReadOutcome readRecords(RecordReader &reader, Visitor &&visit)
{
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

template <class Visitor>
ReadOutcome readRecords(const std::filesystem::path &file, Visitor &&visit)
{
    RecordReader reader(file);
    return readRecords(reader, std::forward<Visitor>(visit));
}

// The same, finding the file's encoding in the same reading (as opening the set finds it),
// for callers that need it only once the records are read.
template <class Visitor>
ReadOutcome readRecords(const std::filesystem::path &file, Visitor &&visit, SetEncoding &encoding)
{
    EncodingDetection detection;
    RecordReader reader(file);
    reader.detectEncodingOnTheWay(detection);
    const ReadOutcome outcome = readRecords(reader, std::forward<Visitor>(visit));
    reader.readRestForEncoding();
    encoding = detection.encoding();
    return outcome;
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

// Takes every record that matches the key out of the set: rewriteRecords with nothing added.
RemoveOutcome removeRecords(const std::filesystem::path &file, const RecordKey &key);

// A temporary file of a rewrite is named so that it can never be taken for a set: it starts
// with this (a hidden name) and never ends in ".dfc".
inline constexpr const char *RewriteTempPrefix = ".mnemoria-rewrite-";
bool isRewriteTemp(const std::filesystem::path &file);

} // namespace storage
