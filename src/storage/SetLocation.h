#pragma once

#include "storage/FileError.h"

#include <filesystem>
#include <optional>
#include <string>

namespace storage {

// Where a set file is: an open descriptor of its folder and its name in that folder, the bytes
// of the name as they are, whatever the desktop's encoding. Every step on the set goes through
// the folder's descriptor (the *at calls), so a working folder whose path is longer than the
// system takes in one call works like any other.
class SetLocation {
public:
    // The folder of the name as given (the working folder for a bare name). A link at the name
    // is left to whoever opens it.
    static SetLocation of(const std::filesystem::path &file);
    // Where a change of the set goes: a link at the name is followed, link by link, to the file
    // it points to in that file's own folder. In a folder that others may write to (sticky or
    // world-writable), a link made by someone other than the user or the folder's owner is
    // not followed: such a link may lead to any file of the user's.
    static SetLocation forChange(const std::filesystem::path &file);

    SetLocation() = default;
    ~SetLocation();
    SetLocation(SetLocation &&other) noexcept;
    SetLocation &operator=(SetLocation &&other) noexcept;
    SetLocation(const SetLocation &) = delete;
    SetLocation &operator=(const SetLocation &) = delete;

    bool isOpen() const { return folder_ >= 0; }
    const std::optional<FileError> &error() const { return error_; }
    int folder() const { return folder_; }
    const std::string &name() const { return name_; }
    // Made by forChange: the name is no link, and opening it must not follow one.
    bool linksResolved() const { return linksResolved_; }
    // The name was reached through a link: a missing file here is not created.
    bool throughLink() const { return throughLink_; }

    // Flushes the folder to the disk, so that a name made or replaced in it survives a power
    // cut. A folder that cannot be opened for reading cannot be flushed and is left as it is.
    std::optional<FileError> flushFolder() const;

private:
    explicit SetLocation(FileError error);

    int folder_ = -1;
    std::string name_;
    std::optional<FileError> error_;
    bool linksResolved_ = false;
    bool throughLink_ = false;
};

// Whether others than the folder's owner may make names in the folder (it is sticky or
// world-writable): a name there may have been planted by anyone.
bool othersMayMakeNamesIn(int folder);

} // namespace storage
