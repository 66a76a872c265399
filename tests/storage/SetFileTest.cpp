/*
 * Checks the operations on a set file as a whole: appending a record, creating, looking up and
 * deleting a file, and visiting its records. Each test writes files into its own working folder,
 * calls one operation and compares the result with the bytes or names on disk. Failures that are
 * hard to bring about come from a fault hook, which the fixture removes after each test.
 */
#include "storage/SetFile.h"

#include "storage/FileFaults.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

class SetFileTest : public ::testing::Test {
protected:
    // Some tests end with their hook still installed and rely on this to remove it.
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_F(SetFileTest, AppendCreatesAMissingFile)
{
    ASSERT_TRUE(appendRecord("new.dfc", "A1", "B1").written());
    EXPECT_EQ(readBytes("new.dfc"), records({{"A1", "B1"}}));
}

TEST_F(SetFileTest, AppendAddsOneRecordAfterAnotherWritersRecords)
{
    writeBytes("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}}));
    ASSERT_TRUE(appendRecord("set.dfc", "A3", "B3").written());
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
}

TEST_F(SetFileTest, FailedAppendLeavesTheFileAsItWasAndSaysSo)
{
    const std::string before = records({{"A1", "B1"}});
    writeBytes("set.dfc", before);
    // The file is written once, before the loop: the second round starts from what the first
    // failure left, so damage from either step shows. Each hook replaces the one before it.
    for (const FileStep step : {FileStep::OpenForAppend, FileStep::WriteRecord}) {
        setFaultHook([step](FileStep s) { return s == step; });
        EXPECT_FALSE(appendRecord("set.dfc", "A2", "B2").written());
        EXPECT_EQ(readBytes("set.dfc"), before);
    }
}

TEST_F(SetFileTest, AppendIntoAFolderFails)
{
    // A folder may carry a set's name, but there is nothing in it to append to.
    fs::create_directory("folder.dfc");
    EXPECT_FALSE(appendRecord("folder.dfc", "A", "B").written());
}

TEST_F(SetFileTest, CreateEmptyMakesZeroBytesAndLeavesAnExistingFileAlone)
{
    ASSERT_TRUE(createEmpty("verbs.dfc").done());
    EXPECT_TRUE(exists("verbs.dfc"));
    EXPECT_EQ(fs::file_size("verbs.dfc"), 0u);

    const std::string content = records({{"A", "B"}});
    writeBytes("verbs.dfc", content);
    // Creating a set that already exists counts as done, yet must not truncate it.
    ASSERT_TRUE(createEmpty("verbs.dfc").done());
    EXPECT_EQ(readBytes("verbs.dfc"), content);
}

TEST_F(SetFileTest, ExistsMeansAnOrdinaryFile)
{
    writeBytes("set.dfc", "");
    fs::create_directory("folder.dfc");
    EXPECT_TRUE(exists("set.dfc"));
    EXPECT_FALSE(exists("folder.dfc"));
    EXPECT_FALSE(exists("missing.dfc"));
    EXPECT_EQ(lookUp("folder.dfc"), Presence::NotOrdinaryFile);
    EXPECT_EQ(lookUp("missing.dfc"), Presence::Absent);
    // 5004 characters are more than a file name or path may have on Linux. Such a name gets its
    // own answer instead of passing for a missing file.
    EXPECT_EQ(lookUp(std::string(5000, 'n') + ".dfc"), Presence::NameTooLong);
}

TEST_F(SetFileTest, DeleteTakesTheNameLiterally)
{
    writeBytes("*.dfc", "");
    writeBytes("verbs.dfc", records({{"A", "B"}}));
    writeBytes("nouns.dfc", records({{"C", "D"}}));

    // Taken as a pattern, this name would match all three files; only the one really called *.dfc
    // may go.
    EXPECT_EQ(deleteFile("*.dfc"), DeleteOutcome::Deleted);
    EXPECT_FALSE(exists("*.dfc"));
    EXPECT_TRUE(exists("verbs.dfc"));
    EXPECT_TRUE(exists("nouns.dfc"));
}

TEST_F(SetFileTest, DeleteTellsAFileAlreadyGoneFromAFailure)
{
    EXPECT_EQ(deleteFile("missing.dfc"), DeleteOutcome::AlreadyGone);

    writeBytes("set.dfc", "");
    setFaultHook([](FileStep s) { return s == FileStep::DeleteFile; });
    // The file is still there, so the answer must differ from AlreadyGone, where the caller has
    // nothing left to do.
    EXPECT_EQ(deleteFile("set.dfc"), DeleteOutcome::Failed);
    EXPECT_TRUE(exists("set.dfc"));
}

TEST_F(SetFileTest, ReadRecordsStopsWhereTheVisitorSays)
{
    writeBytes("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
    int seen = 0;
    EXPECT_EQ(readRecords("set.dfc",
                          [&](const Record &r) {
                              ++seen;
                              return r.sideA.text != "A2";
                          }),
              ReadOutcome::Stopped);
    // The record at which the visitor returns false has been visited too, so A1 and A2 count and
    // A3 is never handed over.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(readRecords("missing.dfc", [](const Record &) { return true; }), ReadOutcome::Unreadable);
}

} // namespace
