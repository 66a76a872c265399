#pragma once

#include "storage/SetFile.h"
#include "storage/SetRewrite.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace storage {

// The bytes of one side in the set's old encoding, as the same text in UTF-8.
using RecodeToUtf8 = std::function<std::string(std::string_view)>;

// Rewrites a Windows-1252 set as UTF-8 with the byte order mark, every side of every record
// through `recode`, the way a card is removed: under the set's lock, into a new file beside
// the set that is flushed and then renamed over it, so that the set file is at every moment
// either the old set or the whole converted one. A set that is UTF-8 already is left as it is.
//
// `added` records, UTF-8 already, follow the converted ones in the same new file: cards that
// needed the conversion go in with it or not at all. When another copy of the program made the
// set UTF-8 meanwhile, they are appended to it as it is.
FileOutcome convertToUtf8(const std::filesystem::path &file, const RecodeToUtf8 &recode,
                          const std::vector<NewRecord> &added = {});

// The same conversion of a Windows-1252 set whose lock the caller holds already, its
// descriptor at the start of the file.
FileOutcome convertLockedToUtf8(const SetFileLock &set, const RecodeToUtf8 &recode,
                                const std::vector<NewRecord> &added);

} // namespace storage
