#pragma once

#include "study/Fsrs.h"
#include "study/ReviewHistory.h"
#include "study/ReviewLog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace study {

// The history a review log gave up to the end of one of its lines, kept in the user's cache
// folder so that opening the set again reads only the lines written since. It is a cache and
// nothing more: the log stays the only store of progress, and a snapshot that is missing,
// damaged, of another format, made with other scheduler parameters or another time zone, or of
// a log that no longer begins with the bytes it was made from is not used, and the whole log
// is read.
//
// The file: a magic word and the format version, the desired retention and the scheduler's
// weights, the UTC offset, the length and hash of the log's bytes it was made from, the
// history, and a hash of all that. Numbers are little-endian, doubles their exact bits.
struct ReviewSnapshot {
    static constexpr std::uint32_t formatVersion = 1;

    LogPrefix log;
    ReviewHistory::State state;

    // The snapshot file of a log in the cache folder, named by a hash of the log's absolute path.
    static std::string fileFor(const std::string &cacheFolder, const std::string &logPath);

    static std::string encode(const LogPrefix &log, const ReviewHistory::State &state, const Fsrs &scheduler,
                              std::int64_t utcOffsetSeconds);
    // The snapshot in the bytes when they are whole and were made with this scheduler and UTC
    // offset; nothing otherwise.
    // The cards' questions stay in the bytes, which the snapshot's history keeps.
    static std::optional<ReviewSnapshot> decode(std::shared_ptr<const std::string> bytes, const Fsrs &scheduler,
                                                std::int64_t utcOffsetSeconds);

    // The snapshot in the file, as decode() takes it; nothing for a missing or unreadable file
    // or one that is not an ordinary file.
    static std::optional<ReviewSnapshot> load(const std::string &file, const Fsrs &scheduler,
                                              std::int64_t utcOffsetSeconds);
    // Writes the snapshot to a new file (mode 600) in the file's folder (made if missing, open to
    // the user alone), flushes it and renames it over the file, then flushes the folder; false
    // on any failure, which leaves the old snapshot or none.
    static bool save(const std::string &file, std::string_view bytes);
};

} // namespace study
