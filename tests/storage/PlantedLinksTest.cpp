// Links that others planted: in a folder that others may write to, a link made by neither the
// user nor the folder's owner is never followed for writing, and no set file is ever created
// through a link.
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

// No second side is given, yet the key is enough to take out the card A2/B2.
const RecordKey DropA2{std::string("A2"), std::nullopt};
const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
const std::string WithoutA2 = records({{"A1", "B1"}, {"A3", "B3"}});
// An append is expected to leave the earlier bytes as they are and put the new record last.
const std::string WithA4 = ThreeCards + records({{"A4", "B4"}});

// Users other than the one running the tests.
constexpr uid_t FolderOwner = 4242;
constexpr uid_t ThirdUser = 4343;
// The cases of LinkInAFolder are skipped unless this is 0, so there the user's own link is one
// owned by root.
const uid_t Self = ::geteuid();

// One case: the mode of the shared folder, who owns the link in it, and whether a write through
// the link should go ahead. The folder itself belongs to FolderOwner in each case.
struct SharedFolder {
    const char *name;
    mode_t folderMode;
    uid_t linkOwner;
    bool followed;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const SharedFolder &folder, std::ostream *os)
{
    *os << folder.name;
}

// "shared/french.dfc" is a link to "victim.dfc" beside the shared folder, made by the given
// user in a folder of another.
class LinkInAFolder : public ::testing::TestWithParam<SharedFolder> {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the bodies can rely on the
        // owners set below.
        if (Self != 0)
            GTEST_SKIP() << "only a privileged process may make links in other users' names";
        writeBytes("victim.dfc", ThreeCards);
        fs::create_directory("shared");
        ASSERT_EQ(::chown("shared", FolderOwner, FolderOwner), 0);
        // The mode is set separately because create_directory applies the umask, which could strip
        // the write bits a case depends on.
        ASSERT_EQ(::chmod("shared", GetParam().folderMode), 0);
        // A relative target is resolved from the folder that holds the link, hence the "../".
        fs::create_symlink("../victim.dfc", "shared/french.dfc");
        // lchown changes the owner of the link itself; chown would follow it and change victim.dfc
        // instead.
        ASSERT_EQ(::lchown("shared/french.dfc", GetParam().linkOwner, GetParam().linkOwner), 0);
    }

    // A refusal must leave three things alone: the target's bytes, the folder's list of names (no
    // temporary file stays behind) and the link, which must not have become an ordinary file.
    void expectRefused(const std::optional<FileError> &error)
    {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->reason, Failure::PlantedLink);
        EXPECT_EQ(readBytes("victim.dfc"), ThreeCards);
        EXPECT_EQ(namesIn("shared"), (std::vector<std::string>{"french.dfc"}));
        EXPECT_TRUE(fs::is_symlink("shared/french.dfc"));
    }

    ScopedWorkingDirectory folder;
};

TEST_P(LinkInAFolder, AppendingFollowsItOnlyWhenItsOwnerIsTrusted)
{
    const AppendOutcome outcome = appendRecord("shared/french.dfc", "A4", "B4");
    // The case decides which outcome is right, and the early return keeps the checks for a
    // successful write from running after a refusal.
    if (!GetParam().followed) {
        expectRefused(outcome.error);
        return;
    }
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(readBytes("victim.dfc"), WithA4);
}

TEST_P(LinkInAFolder, RewritingFollowsItOnlyWhenItsOwnerIsTrusted)
{
    const RemoveOutcome outcome = removeRecords("shared/french.dfc", DropA2);
    if (!GetParam().followed) {
        expectRefused(outcome.error);
        return;
    }
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(readBytes("victim.dfc"), WithoutA2);
    // The rewrite must replace victim.dfc, not the name it was given: a new file renamed over
    // french.dfc would destroy the link and leave the target with its old cards.
    EXPECT_TRUE(fs::is_symlink("shared/french.dfc"));
    EXPECT_EQ(namesIn("shared"), (std::vector<std::string>{"french.dfc"}));
}

// The third user's link is refused under 01777, 0777 and 01775, the last of which gives others no
// write bit, and followed under 0755, where the owner alone may write. Under 01777 the link's
// owner decides: the user and the folder's owner are both accepted.
INSTANTIATE_TEST_SUITE_P(Folders, LinkInAFolder,
                         ::testing::Values(SharedFolder{"StickyAndWorldWritableByAThirdUser", 01777, ThirdUser, false},
                                           SharedFolder{"WorldWritableByAThirdUser", 0777, ThirdUser, false},
                                           SharedFolder{"StickyByAThirdUser", 01775, ThirdUser, false},
                                           SharedFolder{"StickyAndWorldWritableByTheUser", 01777, Self, true},
                                           SharedFolder{"StickyAndWorldWritableByTheFolderOwner", 01777, FolderOwner,
                                                        true},
                                           SharedFolder{"PrivateFolderByAThirdUser", 0755, ThirdUser, true}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// "new.dfc" is a link to a file that does not exist yet.
class DanglingLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The target's folder has to exist: without it, opening through the link would fail anyway
        // and the tests would prove nothing.
        fs::create_directory("elsewhere");
        fs::create_symlink("elsewhere/made.dfc", "new.dfc");
    }

    static void expectNothingMade(const std::optional<FileError> &error)
    {
        // The error is checked first because the next line reads through the optional; a failed
        // ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->reason, Failure::DanglingLink);
        EXPECT_TRUE(namesIn("elsewhere").empty()) << "a file was made through the link";
        EXPECT_TRUE(fs::is_symlink("new.dfc"));
    }

    ScopedWorkingDirectory folder;
};

TEST_F(DanglingLink, CreatingTheSetMakesNoFileThroughIt)
{
    expectNothingMade(createEmpty("new.dfc").error);
}

TEST_F(DanglingLink, AppendingMakesNoFileThroughIt)
{
    expectNothingMade(appendRecord("new.dfc", "A1", "B1").error);
}

TEST_F(DanglingLink, AChainOfLinksEndingInNothingMakesNoFileEither)
{
    // first.dfc leads to new.dfc, which does exist as a link, so looking one step ahead is not
    // enough: the missing file shows up at the second step. The same chain serves both calls, as
    // the first must leave it intact.
    fs::create_symlink("new.dfc", "first.dfc");
    expectNothingMade(appendRecord("first.dfc", "A1", "B1").error);
    expectNothingMade(createEmpty("first.dfc").error);
}

TEST(ExistingLinks, ALinkToALinkToASetIsFollowedToTheSet)
{
    ScopedWorkingDirectory folder;
    fs::create_directory("sets");
    writeBytes("sets/verbs.dfc", ThreeCards);
    fs::create_symlink("sets/verbs.dfc", "middle.dfc");
    fs::create_symlink("middle.dfc", "verbs.dfc");

    // The append makes the cards A1, A2, A3, A4 and the removal then leaves A1, A3, A4, so the
    // expected bytes show that both changes reached the file at the end of the chain.
    EXPECT_FALSE(appendRecord("verbs.dfc", "A4", "B4").error);
    EXPECT_EQ(removeRecords("verbs.dfc", DropA2).removed, 1u);
    EXPECT_EQ(readBytes("sets/verbs.dfc"), records({{"A1", "B1"}, {"A3", "B3"}, {"A4", "B4"}}));
    EXPECT_EQ(namesIn("sets"), (std::vector<std::string>{"verbs.dfc"}));
    EXPECT_TRUE(fs::is_symlink("verbs.dfc"));
    EXPECT_TRUE(fs::is_symlink("middle.dfc"));
}

TEST(ExistingLinks, CreatingASetWhoseNameIsALinkToASetLeavesBothAsTheyWere)
{
    ScopedWorkingDirectory folder;
    writeBytes("target.dfc", ThreeCards);
    fs::create_symlink("target.dfc", "verbs.dfc");

    // Creating a set that is already there counts as success and must not truncate it, even when
    // the name reaches it through a link.
    EXPECT_FALSE(createEmpty("verbs.dfc").error);
    EXPECT_EQ(readBytes("target.dfc"), ThreeCards);
    EXPECT_TRUE(fs::is_symlink("verbs.dfc"));
}

} // namespace
