// Every set operation works where the working folder's path is longer than the system takes
// in one call (4,096 bytes), and on a set whose name is not valid UTF-8: names are bytes, used
// relative to the folder.
#include "storage/FlashcardSet.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});

// Folders of 200 bytes each, 25 deep: a path of over 5,000 bytes.
const std::string Step(200, 'd');
constexpr int Depth = 25;

// Goes down the folders one by one (each chdir takes a short relative name) and back up,
// removing them on the way: no call ever sees the whole path.
class LongWorkingFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int level = 0; level < Depth; ++level) {
            ASSERT_EQ(::mkdir(Step.c_str(), 0755), 0);
            ASSERT_EQ(::chdir(Step.c_str()), 0);
            ++depth_;
        }
        ASSERT_GT(Depth * (Step.size() + 1), std::size_t{PATH_MAX});
    }

    void TearDown() override
    {
        for (const std::string &name : namesIn("."))
            ::unlink(name.c_str());
        for (; depth_ > 0; --depth_) {
            ASSERT_EQ(::chdir(".."), 0);
            ASSERT_EQ(::rmdir(Step.c_str()), 0);
        }
    }

    ScopedWorkingDirectory top;

private:
    int depth_ = 0;
};

TEST_F(LongWorkingFolder, EverySetOperationWorks)
{
    EXPECT_EQ(lookUp("set.dfc"), Presence::Absent);
    EXPECT_FALSE(createEmpty("set.dfc").error);
    EXPECT_EQ(lookUp("set.dfc"), Presence::Present);
    for (const char *side : {"1", "2", "3"})
        EXPECT_FALSE(appendRecord("set.dfc", std::string("A") + side, std::string("B") + side).error);
    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);

    const RemoveOutcome removed = removeRecords("set.dfc", RecordKey{std::string("A2"), std::nullopt});
    EXPECT_FALSE(removed.error) << removed.error->detail;
    EXPECT_EQ(removed.removed, 1u);
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}}));
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"set.dfc"}));

    FlashcardSet set;
    set.SetFileName = "set.dfc";
    EXPECT_EQ(loadSet(set).records, 2u);

    EXPECT_EQ(deleteFile("set.dfc"), DeleteOutcome::Deleted);
    EXPECT_TRUE(namesIn(".").empty());
}

TEST_F(LongWorkingFolder, ALinkedSetIsRewrittenInItsTargetsFolder)
{
    ASSERT_EQ(::mkdir("sets", 0755), 0);
    writeBytes("sets/verbs.dfc", ThreeCards);
    fs::create_symlink("sets/verbs.dfc", "verbs.dfc");

    EXPECT_EQ(removeRecords("verbs.dfc", RecordKey{std::string("A2"), std::nullopt}).removed, 1u);

    EXPECT_EQ(readBytes("sets/verbs.dfc"), records({{"A1", "B1"}, {"A3", "B3"}}));
    EXPECT_TRUE(fs::is_symlink("verbs.dfc"));
    EXPECT_EQ(namesIn("sets"), (std::vector<std::string>{"verbs.dfc"}));
    ::unlink("sets/verbs.dfc");
    ::rmdir("sets");
}

TEST(NameBytes, ASetWhoseNameIsNotValidUtf8WorksByTheBytesOfItsName)
{
    ScopedWorkingDirectory folder;
    const std::string name = "caf\xe9.dfc";

    EXPECT_FALSE(createEmpty(name).error);
    EXPECT_EQ(lookUp(name), Presence::Present);
    for (const char *side : {"1", "2", "3"})
        EXPECT_FALSE(appendRecord(name, std::string("A") + side, std::string("B") + side).error);
    EXPECT_EQ(removeRecords(name, RecordKey{std::string("A2"), std::nullopt}).removed, 1u);
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{name}));
    EXPECT_EQ(readBytes(name), records({{"A1", "B1"}, {"A3", "B3"}}));

    FlashcardSet set;
    set.SetFileName = name;
    EXPECT_EQ(loadSet(set).records, 2u);

    EXPECT_EQ(deleteFile(name), DeleteOutcome::Deleted);
    EXPECT_TRUE(namesIn(".").empty());
}

} // namespace
