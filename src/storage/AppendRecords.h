#pragma once

#include "storage/FileError.h"
#include "storage/Record.h"
#include "storage/SetConversion.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace storage {

struct AppendRecordsOutcome {
    // Nothing: every record is in the set and on the disk. NotFlushed: every record is in the
    // set, but the folder was not flushed after the change (madeButNotFlushed).
    std::optional<FileError> error;
    // Written, but an empty question before them ends the reading of the set there.
    bool hiddenBehindBlankLine = false;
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

// Adds records, UTF-8 already, to a Windows-1252 set that cannot hold them: the set is
// converted to UTF-8 (its bytes through `recode`, nothing else changed) and the records
// follow in the same safe rewrite, so the set is the old one or the converted one with every
// record added.
AppendRecordsOutcome appendRecordsConvertingToUtf8(const std::filesystem::path &file,
                                                   const std::vector<Record> &records, const RecodeToUtf8 &recode);

} // namespace storage
