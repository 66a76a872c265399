#include "storage/ConflictCopies.h"

#include <algorithm>
#include <regex>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace storage {

namespace {

// What a sync tool puts between the set's name and its extension, e.g. "NAME" + this + ".dfc".
// The set's own name is compared as it is, outside the pattern, so the pattern is the same for
// every set and is compiled once: compiling it took longer than the rest of looking for copies.
const std::regex &copySuffixPattern()
{
    static const std::regex pattern = [] {
        const std::string date = R"(\d{4}-\d{2}-\d{2})";
        const std::string alternatives[] = {
            // Syncthing: the date, the time and the first characters of the device's ID.
            R"(\.sync-conflict-\d{8}-\d{6}-[A-Za-z0-9]+)",
            // Dropbox (and Nextcloud since version 3): whose copy, the date, maybe a time or a
            // number, and maybe a number after the brackets.
            R"( \((?:[^()/]+(?:'|\xE2\x80\x99)s )?conflicted copy )" + date
                + R"((?: \d{2}[-.:]?\d{2}[-.:]?\d{2}| \(\d+\))?\)(?: \(\d+\))?)",
            // Nextcloud before version 3.
            R"( \(conflict )" + date + R"(-\d{2}-\d{2}-\d{2}\))",
            // ownCloud.
            R"(_conflict-\d{8}-\d{6})",
        };
        std::string joined;
        for (const std::string &alternative : alternatives) {
            if (!joined.empty())
                joined += '|';
            joined += "(?:" + alternative + ")";
        }
        return std::regex(joined, std::regex::ECMAScript | std::regex::optimize);
    }();
    return pattern;
}

// The set file's name split as a copy's name keeps it: NAME and .EXTENSION.
struct NameParts {
    std::string stem;
    std::string extension;
};

NameParts partsOf(std::string_view setFileName)
{
    const fs::path name{std::string(setFileName)};
    return {name.stem().string(), name.extension().string()};
}

bool isCopyOf(const NameParts &set, std::string_view candidate)
{
    if (candidate.size() < set.stem.size() + set.extension.size() || !candidate.starts_with(set.stem)
        || !candidate.ends_with(set.extension))
        return false;
    const std::string_view between =
        candidate.substr(set.stem.size(), candidate.size() - set.stem.size() - set.extension.size());
    return std::regex_match(between.begin(), between.end(), copySuffixPattern());
}

} // namespace

bool isConflictCopyName(std::string_view setFileName, std::string_view candidate)
{
    if (candidate == setFileName)
        return false;
    return isCopyOf(partsOf(setFileName), candidate);
}

std::vector<ConflictCopy> findConflictCopies(const fs::path &set, std::uintmax_t largest)
{
    std::vector<ConflictCopy> copies;
    const std::string setName = set.filename().string();
    if (setName.empty())
        return copies;
    const NameParts parts = partsOf(setName);
    fs::path folder = set.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code failure;
    fs::directory_iterator entry(folder, failure);
    for (; !failure && entry != fs::directory_iterator(); entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (name == setName || !isCopyOf(parts, name))
            continue;
        std::error_code unknown;
        // The entry itself, never what a link leads to.
        if (!fs::is_regular_file(entry->symlink_status(unknown)) || unknown)
            continue;
        const std::uintmax_t size = entry->file_size(unknown);
        if (unknown)
            continue;
        copies.push_back({entry->path(), size, size > largest});
    }
    std::ranges::sort(copies, {}, &ConflictCopy::path);
    return copies;
}

} // namespace storage
