#include "storage/ConflictCopies.h"

#include <algorithm>
#include <regex>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace storage {

namespace {

// The text as a pattern that matches exactly it: every character the pattern language gives a
// meaning to is escaped; every other byte (spaces, UTF-8 sequences) stands for itself.
std::string literalPattern(std::string_view text)
{
    static constexpr std::string_view Special = R"(\^$.|?*+()[]{})";
    std::string pattern;
    pattern.reserve(text.size() * 2);
    for (const char c : text) {
        if (Special.find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::regex copyNamePattern(std::string_view setFileName)
{
    const fs::path name{std::string(setFileName)};
    const std::string stem = literalPattern(name.stem().string());
    const std::string extension = literalPattern(name.extension().string());
    const std::string date = R"(\d{4}-\d{2}-\d{2})";
    const std::string alternatives[] = {
        // Syncthing: the date, the time and the first characters of the device's ID.
        stem + R"(\.sync-conflict-\d{8}-\d{6}-[A-Za-z0-9]+)",
        // Dropbox (and Nextcloud since version 3): whose copy, the date, maybe a time or a
        // number, and maybe a number after the brackets.
        stem + R"( \((?:[^()/]+(?:'|\xE2\x80\x99)s )?conflicted copy )" + date
            + R"((?: \d{2}[-.:]?\d{2}[-.:]?\d{2}| \(\d+\))?\)(?: \(\d+\))?)",
        // Nextcloud before version 3.
        stem + R"( \(conflict )" + date + R"(-\d{2}-\d{2}-\d{2}\))",
        // ownCloud.
        stem + R"(_conflict-\d{8}-\d{6})",
    };
    std::string pattern;
    for (const std::string &alternative : alternatives) {
        if (!pattern.empty())
            pattern += '|';
        pattern += "(?:" + alternative + ")";
    }
    return std::regex("(?:" + pattern + ")" + extension, std::regex::ECMAScript | std::regex::optimize);
}

} // namespace

bool isConflictCopyName(std::string_view setFileName, std::string_view candidate)
{
    if (candidate == setFileName)
        return false;
    return std::regex_match(candidate.begin(), candidate.end(), copyNamePattern(setFileName));
}

std::vector<ConflictCopy> findConflictCopies(const fs::path &set, std::uintmax_t largest)
{
    std::vector<ConflictCopy> copies;
    const std::string setName = set.filename().string();
    if (setName.empty())
        return copies;
    const std::regex pattern = copyNamePattern(setName);
    fs::path folder = set.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code failure;
    fs::directory_iterator entry(folder, failure);
    for (; !failure && entry != fs::directory_iterator(); entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (name == setName || !std::regex_match(name, pattern))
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
