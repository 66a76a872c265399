// Names that are not set files: a FIFO, a socket, a device, a folder, a name longer than the
// file system allows. They count as taken, every operation refuses them at once with its
// reason, none of them is opened (a FIFO would wait for a writer for ever), and nothing
// changes on the disk.
#include "storage/FlashcardSet.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <type_traits>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

struct OddName {
    const char *name;
    std::string file;
    bool (*make)(const std::string &file);
    Presence presence;
    Failure reason;
};

void PrintTo(const OddName &c, std::ostream *os)
{
    *os << c.name;
}

bool makeFifo(const std::string &file)
{
    return ::mkfifo(file.c_str(), 0644) == 0;
}

bool makeSocket(const std::string &file)
{
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, file.c_str(), sizeof address.sun_path - 1);
    const bool bound = ::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(listening);
    return bound;
}

// Writing to it would swallow the card and report success.
bool linkToDevice(const std::string &file)
{
    return ::symlink("/dev/null", file.c_str()) == 0;
}

bool makeFolder(const std::string &file)
{
    return fs::create_directory(file);
}

bool makeNothing(const std::string &)
{
    return true;
}

class OddNames : public ::testing::TestWithParam<OddName> {
protected:
    void SetUp() override { ASSERT_TRUE(GetParam().make(GetParam().file)); }
    void expectNothingChanged()
    {
        EXPECT_EQ(lookUp(GetParam().file), GetParam().presence);
        EXPECT_EQ(namesIn(".").size(), GetParam().presence == Presence::NameTooLong ? 0u : 1u);
    }
    ScopedWorkingDirectory folder;
};

TEST_P(OddNames, CountAsTakenButNotAsASet)
{
    EXPECT_EQ(lookUp(GetParam().file), GetParam().presence);
    EXPECT_FALSE(exists(GetParam().file));
}

TEST_P(OddNames, AppendingIsRefusedWithTheReason)
{
    const AppendOutcome outcome = appendRecord(GetParam().file, "A", "B");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, GetParam().reason);
    expectNothingChanged();
}

TEST_P(OddNames, CreatingIsRefusedWithTheReason)
{
    const FileOutcome outcome = createEmpty(GetParam().file);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, GetParam().reason);
    expectNothingChanged();
}

TEST_P(OddNames, RewritingIsRefusedWithTheReason)
{
    const RemoveOutcome outcome = removeRecords(GetParam().file, RecordKey{std::string("A"), std::nullopt});
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, GetParam().reason);
    expectNothingChanged();
}

TEST_P(OddNames, ReadingIsRefusedWithTheReason)
{
    EXPECT_EQ(readRecords(GetParam().file, [](const Record &) { return true; }), ReadOutcome::Unreadable);
    FlashcardSet set;
    set.SetFileName = GetParam().file;
    const ReadBack loaded = loadSet(set);
    EXPECT_EQ(loaded.records, 0);
    ASSERT_TRUE(loaded.error);
    EXPECT_EQ(loaded.error->reason, GetParam().reason);
    expectNothingChanged();
}

TEST_P(OddNames, DeletingLeavesItAlone)
{
    if (GetParam().presence == Presence::NameTooLong)
        GTEST_SKIP() << "nothing of that name can exist";
    EXPECT_EQ(deleteFile(GetParam().file), DeleteOutcome::Failed);
    expectNothingChanged();
}

const std::string LongName = std::string(260, 'n') + ".dfc";

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddNames,
    ::testing::Values(OddName{"Fifo", "f.dfc", makeFifo, Presence::NotOrdinaryFile, Failure::NotOrdinaryFile},
                      OddName{"Socket", "s.dfc", makeSocket, Presence::NotOrdinaryFile, Failure::NotOrdinaryFile},
                      OddName{"LinkToADevice", "d.dfc", linkToDevice, Presence::NotOrdinaryFile,
                              Failure::NotOrdinaryFile},
                      OddName{"Folder", "folder.dfc", makeFolder, Presence::NotOrdinaryFile, Failure::NotOrdinaryFile},
                      OddName{"NameTooLong", LongName, makeNothing, Presence::NameTooLong, Failure::NameTooLong}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// A set that became a FIFO while it was open: the next change refuses it at once.
TEST(OddNamesLater, ASetReplacedByAFifoIsRefusedAtOnce)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", records({{"A1", "B1"}}));
    fs::remove("set.dfc");
    ASSERT_EQ(::mkfifo("set.dfc", 0644), 0);
    const RemoveOutcome outcome = removeRecords("set.dfc", RecordKey{std::string("A1"), std::nullopt});
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, Failure::NotOrdinaryFile);
}

// More than 2^31 records (a file of many gigabytes of commas holds that many) are counted,
// never overflowed: every count of records is 64 bits wide.
TEST(RecordCounts, HoldCountsBeyondTwoToThe31)
{
    constexpr auto beyond = static_cast<CardCount>(std::numeric_limits<std::int32_t>::max()) * 4;
    static_assert(std::is_same_v<decltype(FlashcardSet::TotalCards), CardCount>);
    static_assert(std::is_same_v<decltype(FlashcardSet::CardNumber), CardCount>);
    static_assert(std::is_same_v<decltype(ReadBack::records), CardCount>);
    static_assert(std::numeric_limits<decltype(RemoveOutcome::removed)>::max() >= beyond);
    static_assert(std::numeric_limits<CardCount>::max() >= beyond);
    // Cards past the slots have no slot, however far past.
    FlashcardSet set;
    EXPECT_FALSE(set.SideA(beyond));
    EXPECT_FALSE(set.SideA(std::numeric_limits<CardCount>::min()));
}

} // namespace
