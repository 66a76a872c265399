// A rewrite changes the set file and nothing else: other files in the folder, whatever their
// names, stay byte for byte; the set keeps its permission bits, owner and links; a read-only
// set is refused; a second writer waits for the first or is refused, and never loses a card.
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

const RecordKey DropA2{std::string("A2"), std::nullopt};
const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
const std::string WithoutA2 = records({{"A1", "B1"}, {"A3", "B3"}});

mode_t modeOf(const fs::path &file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

// Another file in the set's folder, and what it must still be afterwards.
struct Bystander {
    const char *name;
    void (*arrange)();
    void (*check)();
};

void PrintTo(const Bystander &c, std::ostream *os)
{
    *os << c.name;
}

class RewriteBesideOtherFiles : public ::testing::TestWithParam<Bystander> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(RewriteBesideOtherFiles, ChangesTheSetAndLeavesTheOtherFileAsItWas)
{
    GetParam().arrange();
    writeBytes("set.dfc", ThreeCards);
    const RemoveOutcome outcome = removeRecords("set.dfc", DropA2);
    EXPECT_EQ(outcome.removed, 1u);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    GetParam().check();
}

const std::string UsersTemp = "the user's own notes, not a set";

INSTANTIATE_TEST_SUITE_P(
    Files, RewriteBesideOtherFiles,
    ::testing::Values(
        Bystander{"UsersFileNamedTemp", [] { writeBytes("Temp", UsersTemp); },
                  [] {
                      EXPECT_EQ(readBytes("Temp"), UsersTemp);
                      EXPECT_EQ(namesIn("."), (std::vector<std::string>{"Temp", "set.dfc"}));
                  }},
        Bystander{"LinkNamedTemp",
                  [] {
                      writeBytes("target.txt", UsersTemp);
                      fs::create_symlink("target.txt", "Temp");
                  },
                  [] {
                      EXPECT_TRUE(fs::is_symlink("Temp"));
                      EXPECT_EQ(fs::read_symlink("Temp"), "target.txt");
                      EXPECT_EQ(readBytes("target.txt"), UsersTemp);
                      EXPECT_EQ(namesIn("."), (std::vector<std::string>{"Temp", "set.dfc", "target.txt"}));
                  }},
        Bystander{"DanglingLinkNamedTemp", [] { fs::create_symlink("nowhere/at/all", "Temp"); },
                  [] {
                      EXPECT_EQ(fs::read_symlink("Temp"), "nowhere/at/all");
                      EXPECT_FALSE(fs::exists("nowhere"));
                  }},
        Bystander{"FolderNamedTemp", [] { fs::create_directory("Temp"); },
                  [] { EXPECT_TRUE(fs::is_directory("Temp")); }},
        // What a rewrite cut off by a crash leaves: never read, never in the way, and removed
        // by the next rewrite, since no process holds it.
        Bystander{"LeftOverFromACrash", [] { writeBytes(std::string(RewriteTempPrefix) + "AbC123", "\"half a rec"); },
                  [] { EXPECT_EQ(namesIn("."), (std::vector<std::string>{"set.dfc"})); }}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(Rewrite, ASetLiterallyNamedTempKeepsItsOtherCards)
{
    ScopedWorkingDirectory folder;
    writeBytes("Temp", ThreeCards);
    EXPECT_EQ(removeRecords("Temp", DropA2).removed, 1u);
    EXPECT_EQ(readBytes("Temp"), WithoutA2);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"Temp"});
}

TEST(Rewrite, TheTemporaryNameIsNeverASetName)
{
    EXPECT_TRUE(isRewriteTemp(std::string(RewriteTempPrefix) + "x1Y2z3"));
    EXPECT_FALSE(isRewriteTemp("Temp"));
    EXPECT_FALSE(std::string(RewriteTempPrefix).ends_with(".dfc"));
    EXPECT_EQ(RewriteTempPrefix[0], '.');
}

class RewriteKeepsTheMode : public ::testing::TestWithParam<mode_t> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(RewriteKeepsTheMode, PermissionBitsStayAsTheyWere)
{
    writeBytes("set.dfc", ThreeCards);
    ASSERT_EQ(::chmod("set.dfc", GetParam()), 0);
    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);
    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    EXPECT_EQ(modeOf("set.dfc"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, RewriteKeepsTheMode, ::testing::Values(0640, 0600, 0644, 0664, 0666, 0604));

TEST(Rewrite, OwnerAndGroupStayWhereTheProcessMayGiveThem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a file to another owner";
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", ThreeCards);
    ASSERT_EQ(::chown("set.dfc", 4321, 8765), 0);
    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);
    struct stat status {};
    ASSERT_EQ(::stat("set.dfc", &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
}

TEST(Rewrite, ALinkedSetRewritesItsTargetInTheTargetsFolderAndStaysALink)
{
    ScopedWorkingDirectory folder;
    fs::create_directory("elsewhere");
    writeBytes("elsewhere/real.dfc", ThreeCards);
    ASSERT_EQ(::chmod("elsewhere/real.dfc", 0640), 0);
    fs::create_symlink("elsewhere/real.dfc", "set.dfc");

    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);
    EXPECT_TRUE(fs::is_symlink("set.dfc"));
    EXPECT_EQ(fs::read_symlink("set.dfc"), "elsewhere/real.dfc");
    EXPECT_EQ(readBytes("elsewhere/real.dfc"), WithoutA2);
    EXPECT_EQ(modeOf("elsewhere/real.dfc"), 0640u);
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"elsewhere", "set.dfc"}));
    EXPECT_EQ(namesIn("elsewhere"), std::vector<std::string>{"real.dfc"});
}

// A rename gives the set a new file: another name of the old one keeps the old cards, so
// nothing is lost, and the set is changed only under its own name.
TEST(Rewrite, AHardLinkedSetIsReplacedUnderItsNameAndTheOtherNameKeepsTheOldCards)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", ThreeCards);
    fs::create_hard_link("set.dfc", "copy.dfc");
    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);
    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    EXPECT_EQ(readBytes("copy.dfc"), ThreeCards);
    EXPECT_EQ(fs::hard_link_count("copy.dfc"), 1u);
}

// The tests run as root too, who may write any file: the refusal must come from the
// permission bits, not from a failed open.
TEST(Rewrite, AReadOnlySetIsRefusedAndStaysByteForByte)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", ThreeCards);
    ASSERT_EQ(::chmod("set.dfc", 0444), 0);

    const RemoveOutcome removal = removeRecords("set.dfc", DropA2);
    ASSERT_TRUE(removal.error);
    EXPECT_EQ(removal.error->reason, Failure::ReadOnly);
    const AppendOutcome append = appendRecord("set.dfc", "A4", "B4");
    ASSERT_TRUE(append.error);
    EXPECT_EQ(append.error->reason, Failure::ReadOnly);

    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    EXPECT_EQ(modeOf("set.dfc"), 0444u);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

// Another copy of the program holding the set's lock for longer than a rewrite takes.
class HeldLock {
public:
    explicit HeldLock(const char *file)
        : descriptor_(::open(file, O_RDONLY | O_CLOEXEC))
    {
        locked_ = descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) == 0;
    }
    ~HeldLock()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;
    bool locked() const { return locked_; }

private:
    int descriptor_;
    bool locked_ = false;
};

TEST(Rewrite, ASetLockedByAnotherWriterIsRefusedAsLockedAndStaysByteForByte)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", ThreeCards);
    {
        const HeldLock other("set.dfc");
        ASSERT_TRUE(other.locked());
        const RemoveOutcome removal = removeRecords("set.dfc", DropA2);
        ASSERT_TRUE(removal.error);
        EXPECT_EQ(removal.error->reason, Failure::Locked);
        const AppendOutcome append = appendRecord("set.dfc", "A4", "B4");
        ASSERT_TRUE(append.error);
        EXPECT_EQ(append.error->reason, Failure::Locked);
        EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
        EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
    }
    // Once the other writer is done, the set can be changed again.
    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);
    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
}

} // namespace
