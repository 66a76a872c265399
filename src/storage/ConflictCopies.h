#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace storage {

// The most of a conflict copy that is read: a copy of a set is as large as the set, and a
// bigger file beside it is no copy anyone would merge (a disk image given a copy's name).
inline constexpr std::uintmax_t LargestConflictCopy = std::uintmax_t{64} * 1024 * 1024;

// A file that a sync tool left beside the set when two machines changed it at once.
struct ConflictCopy {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    bool tooLarge = false; // larger than the most that is read: named, never read
};

// Whether `candidate` is a conflict copy's name of the set file named `setFileName`
// (NAME.dfc), as the common sync tools name them:
//   NAME.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.dfc                 (Syncthing)
//   NAME (conflicted copy YYYY-MM-DD).dfc,
//   NAME (USER's conflicted copy YYYY-MM-DD).dfc, with a time or a number after the date,
//   or a number after the brackets                                (Dropbox, newer Nextcloud)
//   NAME (conflict YYYY-MM-DD-HH-MM-SS).dfc                       (Nextcloud)
//   NAME_conflict-YYYYMMDD-HHMMSS.dfc                             (ownCloud)
// The set's name is taken as it is, whatever characters it holds.
bool isConflictCopyName(std::string_view setFileName, std::string_view candidate);

// The conflict copies beside the set, in name order. Only ordinary files count, by the
// entry itself (a link, a folder or a FIFO with a copy's name is passed over, so nothing
// here can block or loop); a folder that cannot be read has none.
std::vector<ConflictCopy> findConflictCopies(const std::filesystem::path &set,
                                             std::uintmax_t largest = LargestConflictCopy);

} // namespace storage
