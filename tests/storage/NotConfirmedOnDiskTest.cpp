// A change whose last step, flushing the set's folder, failed: the change is made and stays
// made, and it is reported as not confirmed on the disk, never as a failure (which would have
// the user type a card again that the set already holds) nor as plain success.
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace storage;

namespace {

struct UnflushedAppend {
    const char *name;
    std::optional<std::string> before; // nothing: no set file yet
    std::string after;
};

void PrintTo(const UnflushedAppend &c, std::ostream *os)
{
    *os << c.name;
}

class AppendWithFolderNotFlushed : public ::testing::TestWithParam<UnflushedAppend> {
protected:
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(AppendWithFolderNotFlushed, AddsTheCardAndSaysItIsNotConfirmed)
{
    if (GetParam().before)
        writeBytes("set.dfc", *GetParam().before);
    setFaultHook([](FileStep step) { return step == FileStep::FlushFolder; });
    const AppendOutcome outcome = appendRecord("set.dfc", "new", "card");
    setFaultHook({});
    EXPECT_TRUE(outcome.written());
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, Failure::NotFlushed);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().after);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

INSTANTIATE_TEST_SUITE_P(Appends, AppendWithFolderNotFlushed,
                         ::testing::Values(
                             // The blank lines give way through a new file renamed over the set, then the folder.
                             UnflushedAppend{"OverBlankLinesAtTheEnd", records({{"q1", "a1"}}) + "\r\n\r\n",
                                             records({{"q1", "a1"}, {"new", "card"}})},
                             // A set the append makes is a new name in the folder.
                             UnflushedAppend{"IntoASetItMakes", std::nullopt, records({{"new", "card"}})}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// An append at the end of an existing file changes no name: the folder is not flushed, and
// a failure to flush it cannot come up.
TEST(AppendAtTheEnd, LeavesTheFolderAlone)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", records({{"q1", "a1"}}));
    std::vector<FileStep> steps;
    setFaultHook([&steps](FileStep step) {
        steps.push_back(step);
        return false;
    });
    const AppendOutcome outcome = appendRecord("set.dfc", "new", "card");
    setFaultHook({});
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), FileStep::FlushFolder), 0);
}

class CreateEmptyTest : public ::testing::Test {
protected:
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_F(CreateEmptyTest, ANewSetIsMadeAndSaidToBeNotConfirmedWhenItsFolderIsNotFlushed)
{
    setFaultHook([](FileStep step) { return step == FileStep::FlushFolder; });
    const FileOutcome outcome = createEmpty("verbs.dfc");
    setFaultHook({});
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, Failure::NotFlushed);
    EXPECT_TRUE(exists("verbs.dfc"));
    EXPECT_EQ(readBytes("verbs.dfc"), "");
}

TEST_F(CreateEmptyTest, AnExistingSetIsLeftAloneWithoutFlushingItsFolder)
{
    writeBytes("verbs.dfc", records({{"q1", "a1"}}));
    std::vector<FileStep> steps;
    setFaultHook([&steps](FileStep step) {
        steps.push_back(step);
        return step == FileStep::FlushFolder;
    });
    const FileOutcome outcome = createEmpty("verbs.dfc");
    setFaultHook({});
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), FileStep::FlushFolder), 0);
    EXPECT_EQ(readBytes("verbs.dfc"), records({{"q1", "a1"}}));
}

} // namespace
