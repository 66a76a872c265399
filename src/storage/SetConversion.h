#pragma once

#include "storage/FileError.h"
#include "storage/SetEncoding.h"
#include "storage/SetFileLock.h"
#include "storage/SetRewrite.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace storage {

struct ConversionOutcome {
    // Nothing: converted (or UTF-8 already) and on the disk. NotFlushed: converted, with the
    // records added, but the folder was not flushed after the rename (madeButNotFlushed).
    std::optional<FileError> error;
    // Records were added, but an empty question before them ends the reading of the set there.
    bool hiddenBehindBlankLine = false;
    bool done() const { return !error.has_value(); }
};

// Rewrites a Windows-1252 set as UTF-8 with the byte order mark, the way a card is removed:
// under the set's lock, into a new file beside the set that is flushed and then renamed over
// it, so that the set file is at every moment either the old set or the whole converted one.
// A set that is UTF-8 already is left as it is.
//
// The encoding changes and nothing else: the whole file goes through `recode` a piece at a
// time, byte for byte as it lies, never read into records and written anew. Every record reads
// back as it read before, in the same pairs and order, and so do the bytes no reading takes
// for a side (whatever follows a blank line, a third field, a quote doubled inside a side).
//
// `added` records, UTF-8 already, follow the converted ones in the same new file, where an
// append would put them: cards that needed the conversion go in with it or not at all. When
// another copy of the program made the set UTF-8 meanwhile, they are appended to it as it is.
ConversionOutcome convertToUtf8(const std::filesystem::path &file, const RecodeToUtf8 &recode,
                                const std::vector<NewRecord> &added = {});

// The same conversion of a Windows-1252 set whose lock the caller holds already.
ConversionOutcome convertLockedToUtf8(const SetFileLock &set, const RecodeToUtf8 &recode,
                                      const std::vector<NewRecord> &added);

} // namespace storage
