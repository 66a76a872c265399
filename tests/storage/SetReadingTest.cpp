#include "storage/SetReading.h"

#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

using namespace storage;
using Outcome = ReadBack::Outcome;

namespace {


class LoadSetTest : public ::testing::Test {
protected:
    FlashcardSet openSet(const std::string &bytes)
    {
        writeBytes("set.dfc", bytes);
        FlashcardSet set;
        set.SetFileName = "set.dfc";
        set.TotalCards = 42; // left from an earlier set
        set.store(5, "old", "old");
        return set;
    }
    ScopedWorkingDirectory folder;
};

TEST_F(LoadSetTest, ZeroByteFileCompletesWithNoCardsAndKeepsTheTotal)
{
    FlashcardSet set = openSet("");
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.records, 0);
    EXPECT_EQ(set.CardNumber, 0);
    EXPECT_EQ(set.TotalCards, 42);
    EXPECT_EQ(set.SideA(5), "");
}

TEST_F(LoadSetTest, ThousandRecordsFillEverySlot)
{
    FlashcardSet set = openSet(numberedRecords(1000));
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.records, 1000);
    EXPECT_EQ(set.TotalCards, 1000);
    EXPECT_EQ(set.CardNumber, 0);
    EXPECT_EQ(set.SideA(1), "A1");
    EXPECT_EQ(set.SideB(1000), "B1000");
}

TEST_F(LoadSetTest, RecordsBeyondTheThousandthAreCountedButNotKept)
{
    FlashcardSet set = openSet(numberedRecords(1001));
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.records, 1001);
    EXPECT_EQ(set.TotalCards, 1001);
    EXPECT_EQ(set.SideA(1000), "A1000");
    EXPECT_EQ(set.SideA(1001), std::nullopt);
}

TEST_F(LoadSetTest, BlankFirstLineStopsBeforeAnyCard)
{
    FlashcardSet set = openSet("\r\n" + numberedRecords(2));
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, Outcome::Stopped);
    EXPECT_EQ(result.records, 0);
    EXPECT_EQ(set.CardNumber, 0);
    EXPECT_EQ(set.TotalCards, 42);
    EXPECT_EQ(set.SideA(1), "");
}

TEST_F(LoadSetTest, BlankLineAfterThreeRecordsStopsWithThreeCards)
{
    FlashcardSet set = openSet(numberedRecords(3) + "\r\n");
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, Outcome::Stopped);
    EXPECT_EQ(result.records, 3);
    EXPECT_EQ(set.CardNumber, 3);
    EXPECT_EQ(set.TotalCards, 3);
    EXPECT_EQ(set.SideA(3), "A3");
}

TEST_F(LoadSetTest, EmptySideBIsAnOrdinaryCardAndLineBreaksAreKept)
{
    FlashcardSet set = openSet(records({{"question", ""}, {"two\r\nlines", "answer"}}));
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.records, 2);
    EXPECT_EQ(set.SideB(1), "");
    EXPECT_EQ(set.SideA(2), "two\r\nlines");
}

TEST_F(LoadSetTest, MissingFileStopsLikeAnEmptyRecord)
{
    FlashcardSet set;
    set.SetFileName = "gone.dfc";
    EXPECT_EQ(loadSet(set).outcome, Outcome::Stopped);
    EXPECT_EQ(set.CardNumber, 0);
}

// Each reading of the set back after a change has its own stop rule.
struct StopCase {
    const char *name;
    Record record;
    bool emptySideA;
    bool blankRecord;
};

void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << c.name;
}

class StopRuleTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopRuleTest, StopsAtTheRecordsItsRuleNames)
{
    const StopCase &c = GetParam();
    EXPECT_EQ(stopsAt(StopRule::EmptySideA, c.record), c.emptySideA);
    EXPECT_EQ(stopsAt(StopRule::BlankRecord, c.record), c.blankRecord);
    EXPECT_FALSE(stopsAt(StopRule::Never, c.record));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopRuleTest,
    ::testing::Values(StopCase{"OrdinaryCard", {{"a", true}, {"b", true}}, false, false},
                      StopCase{"QuotedEmptySideA", {{"", true}, {"b", true}}, true, false},
                      StopCase{"SideAWithNoValue", {{"", false}, {"b", true}}, true, true},
                      StopCase{"BothQuotedEmpty", {{"", true}, {"", true}}, true, true},
                      StopCase{"EmptySideB", {{"a", true}, {"", true}}, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoadSetTest, ReadingWithoutStopReadsPastBlankRecords)
{
    FlashcardSet set = openSet(records({{"A1", "B1"}, {"", ""}, {"A3", "B3"}}));
    const ReadBack result = readSetBack(set, StopRule::Never);
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.records, 3);
    EXPECT_EQ(set.CardNumber, 3);
    EXPECT_EQ(set.TotalCards, 3);
    EXPECT_EQ(set.SideA(3), "A3");
}

} // namespace
