// The order in which a change reaches the disk, seen at the system calls themselves: this
// program's own fsync and rename calls are taken in here (a definition in the executable
// comes before the C library's), noted, and passed on. A new set file must be on the disk
// before it is renamed over the set, or a power cut can leave an empty set; the folder must
// be flushed after the rename, or a power cut can undo the change after it was reported.
#include "storage/SetFile.h"
#include "storage/SetRewrite.h"
#include "study/ReviewLog.h"
#include "study/ReviewSnapshot.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Call {
    std::string what; // "fsync" or "rename"
    std::string path; // what was flushed, or the name renamed
    std::string to;   // where it was renamed to
};

bool noting = false;
std::vector<Call> &calls()
{
    static std::vector<Call> noted;
    return noted;
}

std::string pathOf(int descriptor)
{
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

std::string atFolder(int folder, const char *name)
{
    if (name[0] == '/' || folder == AT_FDCWD)
        return fs::absolute(name).lexically_normal().string();
    return (fs::path(pathOf(folder)) / name).lexically_normal().string();
}

template <class Function>
Function *next(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

void noteFlush(int descriptor)
{
    if (noting)
        calls().push_back({"fsync", pathOf(descriptor), {}});
}

void noteRename(std::string from, std::string to)
{
    if (noting)
        calls().push_back({"rename", std::move(from), std::move(to)});
}

} // namespace

extern "C" {

int fsync(int descriptor)
{
    noteFlush(descriptor);
    static auto *const real = next<int(int)>("fsync");
    return real(descriptor);
}

int fdatasync(int descriptor)
{
    noteFlush(descriptor);
    static auto *const real = next<int(int)>("fdatasync");
    return real(descriptor);
}

int rename(const char *from, const char *to)
{
    noteRename(atFolder(AT_FDCWD, from), atFolder(AT_FDCWD, to));
    static auto *const real = next<int(const char *, const char *)>("rename");
    return real(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    noteRename(atFolder(fromFolder, from), atFolder(toFolder, to));
    static auto *const real = next<int(int, const char *, int, const char *)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    noteRename(atFolder(fromFolder, from), atFolder(toFolder, to));
    static auto *const real = next<int(int, const char *, int, const char *, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

} // extern "C"

namespace {

class FlushOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeBytes("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}}) + "\r\n\r\n");
        set = fs::canonical("set.dfc").string();
        calls().clear();
        noting = true;
    }
    void TearDown() override { noting = false; }

    // The new file was flushed, then renamed over the set (or the target given), then the
    // folder was flushed.
    void expectNewFileFlushedRenamedThenFolderFlushed(std::string target = {})
    {
        noting = false;
        if (target.empty())
            target = set;
        const std::vector<Call> &noted = calls();
        std::size_t renamed = noted.size();
        for (std::size_t i = 0; i < noted.size(); ++i)
            if (noted[i].what == "rename" && noted[i].to == target)
                renamed = i;
        ASSERT_LT(renamed, noted.size()) << "the set was not replaced";
        const std::string newFile = noted[renamed].path;
        EXPECT_TRUE(storage::isRewriteTemp(fs::path(newFile).filename())) << newFile;
        bool flushedBefore = false;
        for (std::size_t i = 0; i < renamed; ++i)
            flushedBefore = flushedBefore || (noted[i].what == "fsync" && noted[i].path == newFile);
        EXPECT_TRUE(flushedBefore) << "the new file was not flushed before the rename";
        bool folderAfter = false;
        for (std::size_t i = renamed + 1; i < noted.size(); ++i)
            folderAfter = folderAfter || (noted[i].what == "fsync" && noted[i].path == fs::path(target).parent_path());
        EXPECT_TRUE(folderAfter) << "the folder was not flushed after the rename";
    }

    ScopedWorkingDirectory folder;
    std::string set;
};

TEST_F(FlushOrder, OfAnEdit)
{
    ASSERT_TRUE(storage::rewriteRecords(
                    "set.dfc", storage::RecordSelection{storage::RecordKey{std::string("A1"), std::string("B1")}, 1},
                    {{"A1", "C1"}})
                    .changed);
    expectNewFileFlushedRenamedThenFolderFlushed();
}

TEST_F(FlushOrder, OfADeletion)
{
    ASSERT_EQ(storage::removeRecords("set.dfc", storage::RecordKey{std::string("A1"), std::nullopt}).removed, 1u);
    expectNewFileFlushedRenamedThenFolderFlushed();
}

// Blank lines at the end give way to the new card through a new file.
TEST_F(FlushOrder, OfAnAppendOverBlankLines)
{
    ASSERT_TRUE(storage::appendRecord("set.dfc", "A3", "B3").written());
    expectNewFileFlushedRenamedThenFolderFlushed();
}

// A card added at the end is on the disk before the append says it is.
TEST_F(FlushOrder, OfAnAppendAtTheEnd)
{
    noting = false;
    writeBytes("set.dfc", records({{"A1", "B1"}}));
    noting = true;
    ASSERT_TRUE(storage::appendRecord("set.dfc", "A3", "B3").written());
    noting = false;
    ASSERT_FALSE(calls().empty());
    EXPECT_EQ(calls().back().what, "fsync");
    EXPECT_EQ(calls().back().path, set);
}

// A new set is a new name in its folder: the folder is flushed after it is made, or a power
// cut can take the set away after the user was told it was there.
TEST_F(FlushOrder, OfANewEmptySet)
{
    ASSERT_TRUE(storage::createEmpty("new.dfc").done());
    noting = false;
    ASSERT_FALSE(calls().empty());
    EXPECT_EQ(calls().back().what, "fsync");
    EXPECT_EQ(calls().back().path, fs::path(set).parent_path());
}

// A card added to a set the append makes: the card is flushed, then the folder with the
// set's new name.
TEST_F(FlushOrder, OfAnAppendThatMakesTheSet)
{
    ASSERT_TRUE(storage::appendRecord("new.dfc", "A3", "B3").written());
    noting = false;
    const std::string made = (fs::path(set).parent_path() / "new.dfc").string();
    ASSERT_GE(calls().size(), 2U);
    EXPECT_EQ(calls()[calls().size() - 2].what, "fsync");
    EXPECT_EQ(calls()[calls().size() - 2].path, made);
    EXPECT_EQ(calls().back().what, "fsync");
    EXPECT_EQ(calls().back().path, fs::path(set).parent_path());
}

// A grade is on the disk before the grading goes on: the last step of an append to the
// review log is the flush of the log.
TEST_F(FlushOrder, OfAGrade)
{
    noting = false;
    writeBytes(".set.dfc.reviews", "2026-12-15T09:00:00Z\tgood\tA1\n");
    noting = true;
    ASSERT_TRUE(study::ReviewLog::of("set.dfc").append({1797422400, study::ReviewRecord::Kind::Good, "A2", {}}));
    noting = false;
    ASSERT_FALSE(calls().empty());
    EXPECT_EQ(calls().back().what, "fsync");
    EXPECT_EQ(calls().back().path, fs::path(set).parent_path() / ".set.dfc.reviews");
}

// The first grade makes the log: the grade is flushed, then the folder that holds the log's
// new name.
TEST_F(FlushOrder, OfAGradeThatMakesTheLog)
{
    ASSERT_TRUE(study::ReviewLog::of("set.dfc").append({1797422400, study::ReviewRecord::Kind::Good, "A2", {}}));
    noting = false;
    ASSERT_GE(calls().size(), 2U);
    EXPECT_EQ(calls()[calls().size() - 2].what, "fsync");
    EXPECT_EQ(calls()[calls().size() - 2].path, fs::path(set).parent_path() / ".set.dfc.reviews");
    EXPECT_EQ(calls().back().what, "fsync");
    EXPECT_EQ(calls().back().path, fs::path(set).parent_path());
}

// The cached history is written as a set is rewritten: never half a snapshot under its name.
TEST_F(FlushOrder, OfAReviewSnapshot)
{
    noting = false;
    fs::create_directory("cache");
    noting = true;
    ASSERT_TRUE(study::ReviewSnapshot::save("cache/snapshot", "bytes"));
    expectNewFileFlushedRenamedThenFolderFlushed(fs::canonical("cache").string() + "/snapshot");
}

} // namespace
