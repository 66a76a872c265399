#pragma once

#include "storage/FileError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace storage {

// Where a new record goes so that reading the set pairs its two fields as a card of their
// own, whatever another program left at the end of the file.
struct AppendPoint {
    // Where the new record starts: the end of the file, or where the blank lines at its very
    // end begin (they hold nothing, and a blank line would end the reading before the card).
    std::uint64_t offset = 0;
    // Bytes written in front of the record to finish what the file leaves open: a closing
    // quote, the line end the last record lacks, an empty answer for a lone question.
    std::string repair;
    // A record before the new one has an empty question, so reading the set stops there and
    // the new card will not be shown.
    bool hiddenBehindBlankLine = false;
    std::optional<FileError> error; // the file could not be read to its end
};

// Reads the file from its start, one block at a time, following the same field rules as the
// record reader: memory stays flat in the file's size.
AppendPoint findAppendPoint(int descriptor);

} // namespace storage
