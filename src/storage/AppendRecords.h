#pragma once

#include "storage/FileError.h"
#include "storage/Record.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace storage {

struct AppendRecordsOutcome {
    std::optional<FileError> error; // nothing: every record is in the set
    // Written, but an empty question before them ends the reading of the set there.
    bool hiddenBehindBlankLine = false;
    bool written() const { return !error.has_value(); }
};

// Adds many records at the end of a set in one safe rewrite: under the set's lock, the set
// file is copied byte for byte into a new temporary file beside it (finished as an append
// finishes it: a missing line end, an open last record, blank lines at its very end), the
// records follow, and the new file takes the set's permission bits, is flushed and renamed
// over the set. A missing set is made the same way, starting with `startOfNewSet` (a byte
// order mark). All or nothing: on any failure the set is byte for byte as it was (or still
// missing) and no temporary file is left behind.
AppendRecordsOutcome appendRecords(const std::filesystem::path &file, const std::vector<Record> &records,
                                   std::string_view startOfNewSet = {});

} // namespace storage
