#pragma once

#include "storage/FileError.h"
#include "storage/SetFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

class SetFileLock;

// Which records a change takes out of a set.
struct RecordSelection {
    // A record must match it to go. A key without sides selects nothing.
    RecordKey key;
    // With a place given, one record at most goes: the record at that place (counted from 1
    // in file order, as the cards are numbered) when it still matches the key, else the one
    // record of the file that matches it, when exactly one does. Without one, every record
    // that matches goes.
    std::optional<std::uint64_t> place;

    bool selectsAny() const { return key.sideA.has_value() || key.sideB.has_value(); }
};

// A card to put at the end of a set, its sides in their stored form. The sides are views: the
// text they show lives with the caller for as long as the change takes, so that a hundred
// thousand imported cards are not copied once more only to be written.
struct NewRecord {
    std::string_view sideA;
    std::string_view sideB;
};

struct RewriteOutcome {
    std::optional<FileError> error; // nothing: the set was read to its end
    // The set could not be read to its end: nothing was written. error says why.
    bool unreadable = false;
    // A record that stays holds a question the caller refused: nothing was written.
    bool refused = false;
    // Records taken out.
    std::uint64_t removed = 0;
    // Records were added, but an empty question before them ends the reading of the set there.
    bool hiddenBehindBlankLine = false;
    // The set file now holds the change.
    bool changed = false;
};

// One change of a set as one step, under the set's lock: the records the selection picks go,
// the new records go at the end, and the set's file is replaced once. Every byte that is
// neither taken out nor after the last card (blank lines at the very end, dropped when records
// are added) is copied exactly as it was: records written by other programs, blank lines, and
// the cards hidden behind them stay as they were. The new file is made as replaceWithCopy
// says, so the set file is at every moment either the old set or the new one.
//
// Nothing is written, and the file stays as it was (the same file, not a copy), when the
// selection picks no record although it names one (the records to add were to replace it),
// when there is nothing to take out or add, when a record that stays holds a question that
// `refuse` refuses, or on any failure.
RewriteOutcome rewriteRecords(const std::filesystem::path &file, const RecordSelection &selection,
                              const std::vector<NewRecord> &added, const QuestionRefusal &refuse = {});

// The same change of a set whose lock the caller holds already, its descriptor at the start
// of the file: for a caller that first reads the set under the lock to choose the change.
RewriteOutcome rewriteLockedRecords(const SetFileLock &set, const RecordSelection &selection,
                                    const std::vector<NewRecord> &added, const QuestionRefusal &refuse = {});

} // namespace storage
