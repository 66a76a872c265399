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
#include "support/SystemCallLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FlushOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeBytes("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}}) + "\r\n\r\n");
        set = fs::canonical("set.dfc").string();
        startNotingCalls();
    }
    void TearDown() override { stopNotingCalls(); }

    // The new file was flushed, then renamed over the set (or the target given), then the
    // folder was flushed.
    void expectNewFileFlushedRenamedThenFolderFlushed(const std::string &target = {})
    {
        EXPECT_EQ(replacementFlushFault(stopNotingCalls(), target.empty() ? set : target), "");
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
    stopNotingCalls();
    writeBytes("set.dfc", records({{"A1", "B1"}}));
    startNotingCalls();
    ASSERT_TRUE(storage::appendRecord("set.dfc", "A3", "B3").written());
    const std::vector<SystemCall> calls = stopNotingCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().what, "fsync");
    EXPECT_EQ(calls.back().path, set);
}

// A new set is a new name in its folder: the folder is flushed after it is made, or a power
// cut can take the set away after the user was told it was there.
TEST_F(FlushOrder, OfANewEmptySet)
{
    ASSERT_TRUE(storage::createEmpty("new.dfc").done());
    const std::vector<SystemCall> calls = stopNotingCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().what, "fsync");
    EXPECT_EQ(calls.back().path, fs::path(set).parent_path());
}

// A card added to a set the append makes: the card is flushed, then the folder with the
// set's new name.
TEST_F(FlushOrder, OfAnAppendThatMakesTheSet)
{
    ASSERT_TRUE(storage::appendRecord("new.dfc", "A3", "B3").written());
    const std::vector<SystemCall> calls = stopNotingCalls();
    const std::string made = (fs::path(set).parent_path() / "new.dfc").string();
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls[calls.size() - 2].what, "fsync");
    EXPECT_EQ(calls[calls.size() - 2].path, made);
    EXPECT_EQ(calls.back().what, "fsync");
    EXPECT_EQ(calls.back().path, fs::path(set).parent_path());
}

// A grade is on the disk before the grading goes on: the last step of an append to the
// review log is the flush of the log.
TEST_F(FlushOrder, OfAGrade)
{
    stopNotingCalls();
    writeBytes(".set.dfc.reviews", "2026-12-15T09:00:00Z\tgood\tA1\n");
    startNotingCalls();
    ASSERT_TRUE(study::ReviewLog::of("set.dfc").append({1797422400, study::ReviewRecord::Kind::Good, "A2", {}}));
    const std::vector<SystemCall> calls = stopNotingCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().what, "fsync");
    EXPECT_EQ(calls.back().path, fs::path(set).parent_path() / ".set.dfc.reviews");
}

// The first grade makes the log: the grade is flushed, then the folder that holds the log's
// new name.
TEST_F(FlushOrder, OfAGradeThatMakesTheLog)
{
    ASSERT_TRUE(study::ReviewLog::of("set.dfc").append({1797422400, study::ReviewRecord::Kind::Good, "A2", {}}));
    const std::vector<SystemCall> calls = stopNotingCalls();
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls[calls.size() - 2].what, "fsync");
    EXPECT_EQ(calls[calls.size() - 2].path, fs::path(set).parent_path() / ".set.dfc.reviews");
    EXPECT_EQ(calls.back().what, "fsync");
    EXPECT_EQ(calls.back().path, fs::path(set).parent_path());
}

// The cached history is written as a set is rewritten: never half a snapshot under its name.
TEST_F(FlushOrder, OfAReviewSnapshot)
{
    stopNotingCalls();
    fs::create_directory("cache");
    startNotingCalls();
    ASSERT_TRUE(study::ReviewSnapshot::save("cache/snapshot", "bytes"));
    expectNewFileFlushedRenamedThenFolderFlushed(fs::canonical("cache").string() + "/snapshot");
}

} // namespace
