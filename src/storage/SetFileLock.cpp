#include "storage/SetFileLock.h"

#include "storage/FileFaults.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <utility>

namespace storage {

namespace {

// A rewrite of a set of a million cards takes a fraction of a second; a writer that holds
// the lock much longer is not a copy of this program at work, and the user hears of it.
constexpr std::chrono::milliseconds LockWait{2000};
constexpr std::chrono::milliseconds LockPoll{10};
// A name replaced again and again while we wait for it: given up after this many tries.
constexpr int ReplacedNameTries = 20;

// Nothing once the lock is ours; Locked when another writer kept it all the while.
std::optional<FileError> waitForLock(int descriptor)
{
    const auto giveUp = std::chrono::steady_clock::now() + LockWait;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errorFromErrno(errno);
        if (std::chrono::steady_clock::now() >= giveUp)
            return FileError{Failure::Locked, {}};
        std::this_thread::sleep_for(LockPoll);
    }
    return std::nullopt;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SetFileLock SetFileLock::lock(const std::filesystem::path &file, int flags)
{
    SetFileLock held;
    if (faultInjected(FileStep::LockSetFile)) {
        held.error_ = injectedFault();
        return held;
    }
    held.location_ = SetLocation::forChange(file);
    if (!held.location_.isOpen()) {
        held.error_ = held.location_.error();
        return held;
    }
    const SetLocation &location = held.location_;
    for (int tries = 0; tries < ReplacedNameTries; ++tries) {
        OrdinaryFile opened = OrdinaryFile::open(location, flags);
        if (!opened.isOpen()) {
            held.error_ = opened.error();
            return held;
        }
        if (std::optional<FileError> refused = waitForLock(opened.descriptor())) {
            held.error_ = std::move(refused);
            return held;
        }
        // While we waited, the writer before us may have put a new file in the set's place:
        // the lock we hold is then on the old one, and the new one is what we must change.
        struct stat named {};
        if (::fstatat(location.folder(), location.name().c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
            held.error_ = errorFromErrno(errno);
            return held;
        }
        if (::fstat(opened.descriptor(), &held.status_) != 0) {
            held.error_ = errorFromErrno(errno);
            return held;
        }
        if (sameFile(named, held.status_)) {
            held.file_ = std::move(opened);
            return held;
        }
    }
    held.error_ = FileError{Failure::Locked, {}};
    return held;
}

} // namespace storage
