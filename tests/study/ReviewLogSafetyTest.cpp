// The review log holds a set's questions: it is never written through a link or into another
// user's file, and one the program makes is no more open than its set. A log that cannot be
// used turns grading off with a reason the window can give.
#include "study/ReviewSession.h"
#include "study/ReviewSnapshot.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using study::Grade;
using study::LogProblem;

constexpr std::int64_t day0 = 1797422400; // 2026-12-16T12:00:00Z
constexpr uid_t otherUser = 65534;
constexpr gid_t otherGroup = 65534;

const char *const SetFile = "set.dfc";
const char *const LogFile = ".set.dfc.reviews";
const std::string Grades = "2026-12-15T09:00:00Z\tgood\tQ1\n";

mode_t modeOf(const fs::path &file)
{
    struct stat status {};
    EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
    return status.st_mode & 07777;
}

// Makes the working folder one that everyone may write to, as /tmp.
void shareFolder()
{
    ASSERT_EQ(::chmod(".", 01777), 0);
}

struct UnusableLog {
    const char *name;
    std::string setFile;
    std::function<void()> plant; // makes what stands at the log's name
    LogProblem::Kind reason;
    // What stands there afterwards, unchanged: a file's bytes; empty: nothing checked.
    const char *untouchedFile = "";
};

void PrintTo(const UnusableLog &c, std::ostream *os)
{
    *os << c.name;
}

class LogThatCannotBeUsed : public ::testing::TestWithParam<UnusableLog> {};

TEST_P(LogThatCannotBeUsed, TurnsGradingOffWithItsReasonAndIsNeverWritten)
{
    const ScopedWorkingDirectory folder;
    const UnusableLog &log = GetParam();
    writeBytes(log.setFile, records({{"Q1", "A1"}}));
    log.plant();
    study::ReviewSession review;
    review.open(log.setFile);
    EXPECT_FALSE(review.gradingOn());
    ASSERT_TRUE(review.logProblem().has_value());
    EXPECT_EQ(review.logProblem()->kind, log.reason);
    EXPECT_FALSE(review.grade("Q1", Grade::Good, day0));
    EXPECT_EQ(review.history().find("Q1"), nullptr) << "a grade of a refused log was counted";
    if (*log.untouchedFile) {
        EXPECT_EQ(readBytes(log.untouchedFile), Grades);
    }

    // Once the name is free, the next opening grades again.
    if (!log.setFile.empty() && log.reason != LogProblem::Kind::NameTooLong) {
        std::error_code error;
        fs::remove(study::ReviewLog::pathFor(log.setFile), error);
        review.open(log.setFile);
        EXPECT_TRUE(review.gradingOn());
        EXPECT_FALSE(review.logProblem().has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, LogThatCannotBeUsed,
    ::testing::Values(
        UnusableLog{"Folder", SetFile, [] { fs::create_directory(LogFile); }, LogProblem::Kind::NotOrdinaryFile},
        UnusableLog{"Fifo", SetFile, [] { ASSERT_EQ(::mkfifo(LogFile, 0600), 0); }, LogProblem::Kind::NotOrdinaryFile},
        UnusableLog{"LinkToAFile", SetFile,
                    [] {
                        writeBytes("elsewhere", Grades);
                        fs::create_symlink("elsewhere", LogFile);
                    },
                    LogProblem::Kind::Link, "elsewhere"},
        UnusableLog{"LinkToNothing", SetFile, [] { fs::create_symlink("nowhere", LogFile); }, LogProblem::Kind::Link},
        UnusableLog{"LinkPlantedInASharedFolder", SetFile,
                    [] {
                        shareFolder();
                        writeBytes("victim", Grades);
                        fs::create_symlink("victim", LogFile);
                        ASSERT_EQ(::lchown(LogFile, otherUser, otherGroup), 0);
                    },
                    LogProblem::Kind::Link, "victim"},
        UnusableLog{"AnotherUsersLogInASharedFolder", SetFile,
                    [] {
                        shareFolder();
                        writeBytes(LogFile, Grades);
                        ASSERT_EQ(::chown(LogFile, otherUser, otherGroup), 0);
                    },
                    LogProblem::Kind::OtherOwner, LogFile},
        UnusableLog{"NameTooLongForTheFileSystem", std::string(246, 'n') + ".dfc", [] {},
                    LogProblem::Kind::NameTooLong}),
    [](const ::testing::TestParamInfo<UnusableLog> &testInfo) { return std::string(testInfo.param.name); });

// In a folder of the user's own, whoever made the log, it is the user's to use; in a shared
// one, the user's own log is used as any other.
TEST(ReviewLogOwner, OnlyASharedFolderAsksWhoseTheLogIs)
{
    const ScopedWorkingDirectory folder;
    writeBytes(LogFile, Grades);
    ASSERT_EQ(::chown(LogFile, otherUser, otherGroup), 0);
    study::ReviewSession review;
    review.open(SetFile);
    EXPECT_TRUE(review.gradingOn());
    EXPECT_NE(review.history().find("Q1"), nullptr);

    ASSERT_EQ(::chown(LogFile, ::geteuid(), ::getegid()), 0);
    shareFolder();
    review.open(SetFile);
    EXPECT_TRUE(review.gradingOn());
    EXPECT_TRUE(review.grade("Q2", Grade::Good, day0));
    EXPECT_EQ(readBytes(LogFile), Grades + "2026-12-16T12:00:00Z\tgood\tQ2\n");
}

// The umask for one test.
class CreationMask {
public:
    explicit CreationMask(mode_t mask)
        : previous_(::umask(mask))
    {
    }
    ~CreationMask() { ::umask(previous_); }
    CreationMask(const CreationMask &) = delete;
    CreationMask &operator=(const CreationMask &) = delete;

private:
    mode_t previous_;
};

struct Permissions {
    mode_t set;
    mode_t mask;
    mode_t log;
};

void PrintTo(const Permissions &c, std::ostream *os)
{
    *os << "set " << std::oct << c.set << ", umask " << c.mask;
}

class NewLogPermissions : public ::testing::TestWithParam<Permissions> {};

TEST_P(NewLogPermissions, AreTheSetsNeverWider)
{
    const ScopedWorkingDirectory folder;
    const CreationMask mask(GetParam().mask);
    writeBytes(SetFile, records({{"Q1", "A1"}}));
    ASSERT_EQ(::chmod(SetFile, GetParam().set), 0);
    ASSERT_EQ(::chown(SetFile, ::geteuid(), otherGroup), 0);
    study::ReviewSession review;
    review.open(SetFile);
    ASSERT_TRUE(review.grade("Q1", Grade::Good, day0));
    EXPECT_EQ(modeOf(LogFile), GetParam().log) << std::oct << modeOf(LogFile);
    struct stat log {};
    ASSERT_EQ(::stat(LogFile, &log), 0);
    EXPECT_EQ(log.st_gid, otherGroup) << "the log does not have the set's group";
}

INSTANTIATE_TEST_SUITE_P(Sets, NewLogPermissions,
                         ::testing::Values(Permissions{0600, 022, 0600}, Permissions{0640, 022, 0640},
                                           Permissions{0644, 022, 0644}, Permissions{0666, 022, 0644},
                                           Permissions{0604, 022, 0604}, Permissions{0755, 077, 0600},
                                           // The user may always write the log of a read-only set:
                                           // its second grade must not be refused.
                                           Permissions{0400, 022, 0600}, Permissions{0440, 022, 0640}));

// A log that is there keeps the permissions it has: they are the user's choice.
TEST(ReviewLogPermissions, AnExistingLogKeepsItsOwn)
{
    const ScopedWorkingDirectory folder;
    writeBytes(SetFile, records({{"Q1", "A1"}}));
    ASSERT_EQ(::chmod(SetFile, 0600), 0);
    writeBytes(LogFile, Grades);
    ASSERT_EQ(::chmod(LogFile, 0664), 0);
    study::ReviewSession review;
    review.open(SetFile);
    ASSERT_TRUE(review.grade("Q1", Grade::Good, day0));
    EXPECT_EQ(modeOf(LogFile), 0664U);
}

// The snapshot holds the set's questions too: in a folder of the user's alone, open to the
// user alone, whatever the umask.
TEST(ReviewSnapshotFile, IsOpenToTheUserAlone)
{
    const ScopedWorkingDirectory folder;
    const CreationMask mask(0);
    writeBytes(LogFile, Grades);
    study::ReviewSession review(study::Fsrs::defaultRetention, 0, "cache/reviews", 0);
    review.open(SetFile);
    const std::string snapshot = study::ReviewSnapshot::fileFor("cache/reviews", LogFile);
    ASSERT_TRUE(fs::is_regular_file(snapshot));
    EXPECT_EQ(modeOf(snapshot), 0600U);
    EXPECT_EQ(modeOf("cache"), 0700U);
    EXPECT_EQ(modeOf("cache/reviews"), 0700U);
    EXPECT_EQ(std::distance(fs::directory_iterator("cache/reviews"), fs::directory_iterator()), 1)
        << "a temporary file was left beside the snapshot";
}

} // namespace
