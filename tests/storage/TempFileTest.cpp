// The temporary file of a rewrite: made only where no file was (a link planted at its name is
// never followed), held under a lock while in use so that the next rewrite removes only what a
// crash left behind, and a failure to flush the folder after the rename is reported.
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "storage/TempNames.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

// No side B is given, so any record with the question A2 matches; ThreeCards has one, which is why
// the tests expect removed to be 1.
const RecordKey DropA2{std::string("A2"), std::nullopt};
const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
const std::string WithoutA2 = records({{"A1", "B1"}, {"A3", "B3"}});
const std::string VictimText = "the user's own file\n";

// Gives the name the rewrite would form from a suffix, so that a test can put something there
// beforehand or open the file while it is in use.
std::string tempName(const std::string &suffix)
{
    return std::string(RewriteTempPrefix) + suffix;
}

class TemporaryFile : public ::testing::Test {
protected:
    // Both sources are set for the whole process, so a test that left one behind would steer the
    // names or the faults of the next test.
    void TearDown() override
    {
        setTempSuffixSource({});
        setFaultHook({});
    }

    // The rewrite tries these suffixes in turn.
    static void useSuffixes(std::vector<std::string> suffixes)
    {
        // The position lives in the closure, which is mutable so that it can advance between
        // calls. With {"PLANTD", "SECOND"} the first try gets PLANTD, the second SECOND, and later
        // ones a random suffix, so a rewrite that needs more names still gets them.
        setTempSuffixSource([suffixes = std::move(suffixes), next = std::size_t{0}]() mutable {
            return next < suffixes.size() ? suffixes[next++] : randomTempSuffix();
        });
    }

    ScopedWorkingDirectory folder;
};

// A link that someone planted at the name the rewrite is about to take.
struct PlantedLink {
    const char *name;
    // A relative target is resolved from the folder of the link, here the working folder, so the
    // same text serves for the link and for the checks.
    const char *target;
    bool targetExists;
};

void PrintTo(const PlantedLink &link, std::ostream *os)
{
    *os << link.name;
}

// TemporaryFile already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LinkAtTheTemporaryName : public TemporaryFile, public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(LinkAtTheTemporaryName, IsNeverFollowedAndTheRewriteTakesAnotherName)
{
    const PlantedLink &link = GetParam();
    // Made in both cases: if the folder were missing, following the link to nothing would fail on
    // its own and the test would prove little.
    fs::create_directory("elsewhere");
    if (link.targetExists)
        writeBytes(link.target, VictimText);
    writeBytes("set.dfc", ThreeCards);
    fs::create_symlink(link.target, tempName("PLANTD"));
    useSuffixes({"PLANTD", "SECOND"});

    const RemoveOutcome outcome = removeRecords("set.dfc", DropA2);

    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.removed, 1u);
    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    if (link.targetExists)
        EXPECT_EQ(readBytes(link.target), VictimText);
    else
        EXPECT_FALSE(fs::exists(fs::symlink_status(link.target))) << "a file was made through the link";
    // The rewrite must leave the link itself alone too, neither removing it nor renaming over it.
    EXPECT_TRUE(fs::is_symlink(tempName("PLANTD")));
    EXPECT_EQ(fs::read_symlink(tempName("PLANTD")), link.target);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkAtTheTemporaryName,
                         ::testing::Values(PlantedLink{"ToAnExistingFile", "elsewhere/notes.txt", true},
                                           PlantedLink{"ToNothing", "elsewhere/made.txt", false}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(TemporaryFile, IsLockedWhileTheRewriteWritesIt)
{
    writeBytes("set.dfc", ThreeCards);
    useSuffixes({"INUSE1"});
    int lockTries = 0;
    int refusedLocks = 0;
    setFaultHook([&](FileStep step) {
        if (step == FileStep::FlushTemp) {
            // A second open has a lock of its own, so flock treats it as a rival even within the
            // same process.
            const int descriptor = ::open(tempName("INUSE1").c_str(), O_RDONLY | O_CLOEXEC);
            if (descriptor >= 0) {
                ++lockTries;
                // LOCK_NB is essential: the hook runs inside the rewrite that holds the lock, so a
                // waiting call would never return.
                if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                    ++refusedLocks;
                ::close(descriptor);
            }
        }
        return false;
    });

    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);
    EXPECT_EQ(lockTries, 1) << "the temporary file was not there while it was flushed";
    EXPECT_EQ(refusedLocks, 1) << "nobody held the temporary file while it was in use";
}

// The lock decides what is a leftover, not the name or the contents: CRASH1 and CRASH2 are held by
// nobody and go, while INUSE1 stays because this test keeps it locked until the rewrite is over.
TEST_F(TemporaryFile, LeftoversThatNoProcessHoldsAreRemovedByTheNextRewrite)
{
    writeBytes("set.dfc", ThreeCards);
    writeBytes(tempName("CRASH1"), ThreeCards);
    writeBytes(tempName("CRASH2"), "");
    writeBytes(tempName("INUSE1"), "a rewrite of another copy, still going on");
    const int held = ::open(tempName("INUSE1").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Names of that shape that are no ordinary file were made by someone else: they stay.
    fs::create_directory(tempName("FOLDER"));
    writeBytes("notes.txt", VictimText);
    fs::create_symlink("notes.txt", tempName("LINK01"));

    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);
    ::close(held);

    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{tempName("FOLDER"), tempName("INUSE1"), tempName("LINK01"),
                                                      "notes.txt", "set.dfc"}));
    EXPECT_EQ(readBytes("notes.txt"), VictimText);
}

TEST_F(TemporaryFile, AFailedFolderFlushAfterTheRenameIsReportedWithTheChangeMade)
{
    writeBytes("set.dfc", ThreeCards);
    // Fails the flush after the rename, when the old set can no longer be kept.
    setFaultHook([](FileStep step) { return step == FileStep::FlushFolder; });

    const RemoveOutcome outcome = removeRecords("set.dfc", DropA2);

    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, Failure::NotFlushed);
    EXPECT_TRUE(madeButNotFlushed(outcome.error));
    // removedAny() is false as soon as there is an error, even though removed is 1 and the file
    // has changed; madeButNotFlushed tells this case from a change not made.
    EXPECT_FALSE(outcome.removedAny());
    EXPECT_EQ(outcome.removed, 1u);
    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"set.dfc"}));
}

TEST_F(TemporaryFile, TheFolderIsFlushedAfterTheSetIsReplaced)
{
    writeBytes("set.dfc", ThreeCards);
    std::string setWhenFlushed;
    // Reads the set at the moment the folder's flush begins. Finding the new contents shows that
    // the rename came first; if the step never came, the string would stay empty and the
    // comparison would fail as well.
    setFaultHook([&](FileStep step) {
        if (step == FileStep::FlushFolder)
            setWhenFlushed = readBytes("set.dfc");
        return false;
    });

    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);
    EXPECT_EQ(setWhenFlushed, WithoutA2);
}

} // namespace
