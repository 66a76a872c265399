#pragma once

#include <optional>
#include <string>

namespace storage {

// Why a set file operation did not happen. Each reason is one thing to tell the user.
enum class Failure {
    NotOrdinaryFile, // the name belongs to a folder, a FIFO, a socket or a device: never opened
    ReadOnly,        // the set file's permission bits forbid changing it
    Locked,          // another copy of the program is changing the set and did not finish in time
    NameTooLong,     // the file system cannot hold a name that long
    Missing,         // there is no file of that name
    PlantedLink,     // a link in a folder others may write to, made by someone else: never written through
    DanglingLink,    // a link to nothing: a new set is never created through a link
    NotFlushed,      // the change was made, but the system reported an error flushing it to the disk
    TooLarge,        // larger than any set: not read (refusalBeforeReading)
    NotText,         // binary data, not the text of a set: not read (refusalBeforeReading)
    Io,              // the system refused a step (a full disk, no permission, ...): see the detail
};

struct FileError {
    Failure reason = Failure::Io;
    // The system's own words for the error (strerror), where the system gave one.
    std::string detail;
};

// The failure a system call's errno stands for: ENAMETOOLONG and ENOENT have reasons of their
// own, the rest are Io with the system's text.
FileError errorFromErrno(int error);

// The change is in the file system, but may not outlive a power cut: the user must hear of it,
// yet nothing is to be undone.
bool madeButNotFlushed(const std::optional<FileError> &error);

} // namespace storage
