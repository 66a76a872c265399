/*
 * Records the flushes and renames this executable makes, and judges from the record whether a file
 * was replaced in the right order. The C-linkage functions at the end take the place of the C
 * library's: they note the call, then hand it to the real function and return its result. Between
 * startNotingCalls and stopNotingCalls the notes gather in one list under one lock, and
 * replacementFlushFault works on the list handed back. A call is noted before it is made, so one
 * that fails is in the list too.
 */
#include "support/SystemCallLog.h"

#include "storage/SetFile.h"

#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> noting{false};
std::mutex noted;
std::vector<SystemCall> &calls()
{
    static std::vector<SystemCall> made;
    return made;
}

// A descriptor that cannot be looked up gives an empty path; the error_code form keeps the failed
// lookup from throwing through fsync.
std::string pathOf(int descriptor)
{
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

std::string atFolder(int folder, const char *name)
{
    // An absolute name ignores the folder, as in the system call. Otherwise the folder's path goes
    // in front: a descriptor open on /tmp/a with the name "../b" gives /tmp/b.
    if (name[0] == '/' || folder == AT_FDCWD)
        return fs::absolute(name).lexically_normal().string();
    return (fs::path(pathOf(folder)) / name).lexically_normal().string();
}

template <class Function>
Function *next(const char *name)
{
    // RTLD_NEXT searches past this executable's own definition; calling the function by its plain
    // name would recurse.
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

void note(SystemCall call)
{
    const std::lock_guard<std::mutex> lock(noted);
    // Tested again under the lock, since noting may have stopped after the caller's unlocked test,
    // which spares the path lookup.
    if (noting)
        calls().push_back(std::move(call));
}

void noteFlush(int descriptor)
{
    if (noting)
        note({"fsync", pathOf(descriptor), {}});
}

void noteRename(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (noting)
        note({"rename", atFolder(fromFolder, from), atFolder(toFolder, to)});
}

} // namespace

void startNotingCalls()
{
    const std::lock_guard<std::mutex> lock(noted);
    calls().clear();
    noting = true;
}

std::vector<SystemCall> stopNotingCalls()
{
    const std::lock_guard<std::mutex> lock(noted);
    noting = false;
    return std::move(calls());
}

std::string replacementFlushFault(const std::vector<SystemCall> &calls, const std::string &file)
{
    // The list's size stands for "no rename found", and searching to the end keeps the last match.
    // With the new file's fsync at 0, the rename at 1 and the folder's fsync at 2, renamed is 1
    // and the result is empty.
    std::size_t renamed = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].what == "rename" && calls[i].to == file)
            renamed = i;
    if (renamed == calls.size())
        return file + " was not replaced";
    const std::string newFile = calls[renamed].path;
    if (!storage::isRewriteTemp(fs::path(newFile).filename()))
        return "the new file " + newFile + " has no temporary name";
    bool flushedBefore = false;
    for (std::size_t i = 0; i < renamed; ++i)
        flushedBefore = flushedBefore || (calls[i].what == "fsync" && calls[i].path == newFile);
    if (!flushedBefore)
        return "the new file was not flushed before the rename";
    const std::string folder = fs::path(file).parent_path().string();
    for (std::size_t i = renamed + 1; i < calls.size(); ++i)
        if (calls[i].what == "fsync" && calls[i].path == folder)
            return {};
    return "the folder was not flushed after the rename";
}

// The C library declares these with reserved parameter names, which a definition may not use.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int fsync(int descriptor)
{
    noteFlush(descriptor);
    static auto *const real = next<int(int)>("fsync");
    return real(descriptor);
}

int fdatasync(int descriptor)
{
    // Noted as "fsync" too, so either kind of flush satisfies replacementFlushFault.
    noteFlush(descriptor);
    static auto *const real = next<int(int)>("fdatasync");
    return real(descriptor);
}

int rename(const char *from, const char *to)
{
    noteRename(AT_FDCWD, from, AT_FDCWD, to);
    static auto *const real = next<int(const char *, const char *)>("rename");
    return real(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    noteRename(fromFolder, from, toFolder, to);
    static auto *const real = next<int(int, const char *, int, const char *)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    noteRename(fromFolder, from, toFolder, to);
    static auto *const real = next<int(int, const char *, int, const char *, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

} // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
