#pragma once

#include "storage/FileError.h"
#include "storage/Record.h"
#include "storage/SetConversion.h"
#include "storage/SetEncoding.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

struct AppendRecordsOutcome {
    // Nothing: every record is in the set and on the disk. NotFlushed: every record is in the
    // set, but the folder was not flushed after the change (madeButNotFlushed).
    std::optional<FileError> error;
    // Written, but an empty question before them ends the reading of the set there.
    bool hiddenBehindBlankLine = false;
    // The set could not be read under the lock to choose the records: nothing was written.
    bool unreadable = false;
    // The set was missing and these records made it (no other writer made it meanwhile).
    bool madeSet = false;
    bool written() const { return !error || madeButNotFlushed(error); }
};

// Adds many records at the end of a set in one safe rewrite: under the set's lock, the set
// file is copied byte for byte into a new temporary file beside it (finished as an append
// finishes it: a missing line end, an open last record, blank lines at its very end), the
// records follow, and the new file takes the set's permission bits, is flushed and renamed
// over the set. A missing set is made the same way, starting with `startOfNewSet` (a byte
// order mark). All or nothing: on any failure the set is byte for byte as it was (or still
// missing) and no temporary file is left behind; only a folder flush that failed after the
// change was made leaves the records in (reported, not undone).
AppendRecordsOutcome appendRecords(const std::filesystem::path &file, const std::vector<Record> &records,
                                   std::string_view startOfNewSet = {});

// A set as it stands under its lock, for a caller that chooses what to add to it from what it
// holds (an import skips the questions the set has): read under the same lock as the change,
// so that no other writer adds the same question in between.
struct SetUnderLock {
    std::vector<std::string> questions; // side A of every record, stored form, empty ones too
    std::vector<std::string> answers;   // side B of the same records, in the same order
    SetEncoding encoding = SetEncoding::Windows1252;
    // No byte at all (a new set, or an empty file): the set takes the encoding its first cards
    // need. A file of the byte order mark alone is UTF-8 already.
    bool noEncodingYet = true;
};

// What a caller adds to the set it was shown.
struct ChosenRecords {
    std::vector<Record> records; // stored form, in the set's encoding (UTF-8 for the two below)
    // For a set without an encoding yet: the records are UTF-8, and the set starts with the mark.
    bool withByteOrderMark = false;
    // For a Windows-1252 set: it becomes UTF-8 (its sides through `recode`) in the same
    // rewrite that adds the records.
    bool convertToUtf8 = false;
};
using ChooseRecords = std::function<ChosenRecords(const SetUnderLock &)>;

// Adds the records `choose` picks from the set as it is under the lock, in one safe rewrite as
// appendRecords does. A missing set is built whole under a temporary name beside it, flushed,
// and only then given the set's name, never over a file: a set appears complete or not at all.
// When another writer made the set meanwhile, `choose` is asked again with that set, under its
// lock. `unreadable` in the outcome: the set could not be read, nothing was written.
AppendRecordsOutcome appendChosenRecords(const std::filesystem::path &file, const ChooseRecords &choose,
                                         const RecodeToUtf8 &recode = {});

// Adds records, UTF-8 already, to a Windows-1252 set that cannot hold them: the set is
// converted to UTF-8 (its bytes through `recode`, nothing else changed) and the records
// follow in the same safe rewrite, so the set is the old one or the converted one with every
// record added.
AppendRecordsOutcome appendRecordsConvertingToUtf8(const std::filesystem::path &file,
                                                   const std::vector<Record> &records, const RecodeToUtf8 &recode);

} // namespace storage
