/*
 * Checks how the records of a file become the cards of a FlashcardSet, and where that reading
 * ends. loadSet and readSetBack fill the slots from 1 to 1000, go on counting past them, and leave
 * the total, the current card and the outcome for the caller. A stop rule decides which record
 * ends a reading; it is tested alone through stopsAt and then within whole files. The last tests
 * count a long file's records a second time with readRecords and compare the two results.
 */
#include "storage/SetReading.h"

#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

using namespace storage;
using Outcome = ReadBack::Outcome;

namespace {

class LoadSetTest : public ::testing::Test {
protected:
    // Writes the file and returns a set that still carries the state of an earlier one, so a test
    // can tell what a reading clears from what it leaves alone.
    FlashcardSet openSet(const std::string &bytes)
    {
        writeBytes("set.dfc", bytes);
        FlashcardSet set;
        set.SetFileName = "set.dfc";
        set.TotalCards = 42; // left from an earlier set
        // Text in a slot that short files do not reach: it must be gone after a reading.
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
    // With no card read the old total stays, although the slots have been emptied.
    EXPECT_EQ(set.TotalCards, 42);
    EXPECT_EQ(set.SideA(5), "");
}

// A long side's line breaks come with it from the reading, found by the side's own storage as
// the card on display keeps it. A short side, a slot changed since and a side no slot holds
// have none.
TEST_F(LoadSetTest, LongSidesKeepTheLineBreaksCountedWhileTheyWereRead)
{
    std::string longSide(300000, 'w');
    std::size_t lineBreaks = 0;
    // Breaks go in at 1000, 71001, 141002, 211003 and 281004, so five are expected. Two characters
    // replace two, which keeps the length and the later positions unchanged.
    for (std::size_t at = 1000; at + 2 < longSide.size(); at += 70001, ++lineBreaks)
        longSide.replace(at, 2, "\r\n");
    FlashcardSet set = openSet("\"short\r\nside\",\"" + longSide + "\"\r\n\"q\",\"a\"\r\n");
    ASSERT_EQ(loadSet(set).records, 2);
    const SharedSide shown = set.sharedSideB(1);
    ASSERT_EQ(*shown, longSide);
    EXPECT_EQ(set.countedLineBreaks(*shown), lineBreaks);
    // This side does contain a line break. No value means that nobody counted, not that there are
    // none, so a caller has to count for itself.
    EXPECT_EQ(set.countedLineBreaks(*set.sharedSideA(1)), std::nullopt);
    const std::string copy = longSide;
    // Equal text in other storage is not recognised: the lookup goes by where the text lies, not
    // by what it says.
    EXPECT_EQ(set.countedLineBreaks(copy), std::nullopt);

    set.store(1, "new", longSide);
    // Storing drops the count even though the text is the same, because a count belongs to one
    // reading. The old text is still alive through `shown`, but no slot holds it any more.
    EXPECT_EQ(set.countedLineBreaks(*set.sharedSideB(1)), std::nullopt);
    EXPECT_EQ(set.countedLineBreaks(*shown), std::nullopt);
    loadSet(set);
    EXPECT_EQ(set.countedLineBreaks(*set.sharedSideB(1)), lineBreaks);
}

TEST_F(LoadSetTest, ThousandRecordsFillEverySlot)
{
    FlashcardSet set = openSet(numberedRecords(1000));
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.records, 1000);
    EXPECT_EQ(set.TotalCards, 1000);
    // After a completed loadSet no card is current, however many were read.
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
    // There is no slot 1001, which gives no value; an empty slot within the range gives ""
    // instead.
    EXPECT_EQ(set.SideA(1001), std::nullopt);
}

TEST_F(LoadSetTest, BlankFirstLineStopsBeforeAnyCard)
{
    FlashcardSet set = openSet("\r\n" + numberedRecords(2));
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, Outcome::Stopped);
    EXPECT_EQ(result.records, 0);
    EXPECT_EQ(set.CardNumber, 0);
    // Stopping before the first card keeps the old total, just as the file of zero bytes does.
    EXPECT_EQ(set.TotalCards, 42);
    EXPECT_EQ(set.SideA(1), "");
}

// A blank line, or a card without a question, ends the set where more follows it; blank lines
// at the very end (a text editor's last line end, a spreadsheet's empty rows) end nothing.
struct BlankLineCase {
    const char *name;
    // Written in front of `after`, and also the count and total expected: nothing in `after` may
    // count as a card.
    int cardsBefore;
    std::string after;
    Outcome outcome;
};

void PrintTo(const BlankLineCase &c, std::ostream *os)
{
    *os << c.name;
}

// LoadSetTest is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in Test a second time.
class BlankLines : public LoadSetTest, public ::testing::WithParamInterface<BlankLineCase> {};

TEST_P(BlankLines, EndTheSetOnlyWhereMoreFollows)
{
    const BlankLineCase &c = GetParam();
    FlashcardSet set = openSet(numberedRecords(c.cardsBefore) + c.after);
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.records, c.cardsBefore);
    EXPECT_EQ(set.TotalCards, c.cardsBefore);
    // A completed reading leaves no card chosen; a stopped one stands at the last card read.
    EXPECT_EQ(set.CardNumber, c.outcome == Outcome::Completed ? 0 : c.cardsBefore);
    // Holds in every case, since none has fewer than three cards in front.
    EXPECT_EQ(set.SideA(3), "A3");
}

// What decides is whether any text comes later. EmptyRowsAtTheEnd has three rows without any and
// completes, while a lone answer such as "B4" stops the reading. In BlankLineThenAnswerOnly the
// blank line pairs with the empty field after it into a blank record, so only the "B4" left behind
// them shows that more follows. The cases with 1001 cards ask the same beyond the last slot.
INSTANTIATE_TEST_SUITE_P(
    Files, BlankLines,
    ::testing::Values(BlankLineCase{"OneBlankLineInside", 3, "\r\n" + records({{"A4", "B4"}}), Outcome::Stopped},
                      BlankLineCase{"CardWithoutQuestionInside", 3, records({{"", "B4"}, {"A5", "B5"}}),
                                    Outcome::Stopped},
                      BlankLineCase{"CardWithoutQuestionAtTheEnd", 3, records({{"", "B4"}}), Outcome::Stopped},
                      BlankLineCase{"BlankLineThenAnswerOnly", 3, "\r\n,\"B4\"\r\n", Outcome::Stopped},
                      BlankLineCase{"OneBlankLineAtTheEnd", 3, "\r\n", Outcome::Completed},
                      BlankLineCase{"ManyBlankLinesAtTheEnd", 3, "\r\n\r\n\r\n\n\r\n", Outcome::Completed},
                      BlankLineCase{"EmptyRowsAtTheEnd", 3, ",\r\n\"\",\"\"\r\n\r\n", Outcome::Completed},
                      BlankLineCase{"PastTheSlotsInside", 1001, "\r\n" + records({{"A", "B"}}), Outcome::Stopped},
                      BlankLineCase{"PastTheSlotsAtTheEnd", 1001, "\r\n\r\n", Outcome::Completed}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(LoadSetTest, EmptySideBIsAnOrdinaryCardAndLineBreaksAreKept)
{
    FlashcardSet set = openSet(records({{"question", ""}, {"two\r\nlines", "answer"}}));
    const ReadBack result = loadSet(set);
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.records, 2);
    // Only an empty question can end a set; an empty answer is kept as it is.
    EXPECT_EQ(set.SideB(1), "");
    EXPECT_EQ(set.SideA(2), "two\r\nlines");
}

TEST_F(LoadSetTest, MissingFileStopsLikeAnEmptyRecord)
{
    FlashcardSet set;
    set.SetFileName = "gone.dfc";
    // Zero bytes complete and a missing file stops, so the outcome tells the two apart.
    EXPECT_EQ(loadSet(set).outcome, Outcome::Stopped);
    EXPECT_EQ(set.CardNumber, 0);
}

// Each reading of the set back after a change has its own stop rule.
struct StopCase {
    const char *name;
    // Each side is its text and whether the field had a value: a quoted "" has one, a blank line
    // has none.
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

// EmptySideA looks at the question's text alone. BlankRecord wants more: a question with no value
// at all, whatever the answer, or both sides empty. A quoted empty question with the answer "b"
// therefore stops the first rule and not the second.
INSTANTIATE_TEST_SUITE_P(Cases, StopRuleTest,
                         ::testing::Values(StopCase{"OrdinaryCard", {{"a", true}, {"b", true}}, false, false},
                                           StopCase{"QuotedEmptySideA", {{"", true}, {"b", true}}, true, false},
                                           StopCase{"SideAWithNoValue", {{"", false}, {"b", true}}, true, true},
                                           StopCase{"BothQuotedEmpty", {{"", true}, {"", true}}, true, true},
                                           StopCase{"EmptySideB", {{"a", true}, {"", true}}, false, false}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(LoadSetTest, ReadingWithoutStopReadsPastBlankRecords)
{
    FlashcardSet set = openSet(records({{"A1", "B1"}, {"", ""}, {"A3", "B3"}}));
    const ReadBack result = readSetBack(set, StopRule::Never);
    EXPECT_EQ(result.outcome, Outcome::Completed);
    EXPECT_EQ(result.records, 3);
    // Unlike loadSet, which goes back to 0 on completion, readSetBack leaves the last record read
    // as the current card.
    EXPECT_EQ(set.CardNumber, 3);
    EXPECT_EQ(set.TotalCards, 3);
    EXPECT_EQ(set.SideA(3), "A3");
}

} // namespace

namespace {

// Past the thousandth card records are only skimmed: the count and the stops must be those
// of reading every record in full, for well-formed and irregular records alike.
std::string mixedRecords(int count, int emptySideAAt)
{
    std::string bytes;
    // Counting starts at 1, so an emptySideAAt of 0 matches no record. The first matching branch
    // wins: record 77 divides by 7 and by 11 and comes out spaced, and record 1000 divides by none
    // of the four and gets the ordinary form.
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        if (i == emptySideAAt)
            bytes += "\"\",\"no question\"\r\n";
        else if (i % 7 == 0)
            bytes += "  \"spaced " + n + "\" , \"b\"\r\n";
        else if (i % 11 == 0)
            bytes += "unquoted " + n + ",plain\n";
        else if (i % 13 == 0)
            bytes += "\"" + std::string(static_cast<std::size_t>(100 + i % 50), 'l') + "\",\"long\"\r\n";
        else if (i % 17 == 0)
            bytes += "\"a " + n + "\",\"\"\r\n";
        else
            bytes += "\"Q" + n + ", with a comma\",\"A" + n + "\"\r\n";
    }
    return bytes;
}

struct SkimCase {
    const char *name;
    StopRule rule;
    int emptySideAAt; // 0 for none
    ReadBack::Outcome outcome;
    // The record that stops the reading is not counted: a stop at 4321 gives 4320.
    int records;
};

void PrintTo(const SkimCase &c, std::ostream *os)
{
    *os << c.name;
}

class SkimmedRecords : public ::testing::TestWithParam<SkimCase> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(SkimmedRecords, CountAndStopAsIfReadInFull)
{
    const SkimCase &c = GetParam();
    writeBytes("set.dfc", mixedRecords(6000, c.emptySideAAt));
    int fullCount = 0;
    // The reference count: readRecords hands over each record in full, and the same rule is
    // applied by hand before counting.
    readRecords("set.dfc", [&](const Record &record) {
        if (stopsAt(c.rule, record))
            return false;
        ++fullCount;
        return true;
    });
    FlashcardSet set;
    set.SetFileName = "set.dfc";
    const ReadBack result = readSetBack(set, c.rule);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.records, c.records);
    // The fixed number catches both counts going wrong together; this comparison ties the skimmed
    // reading to the full one.
    EXPECT_EQ(result.records, fullCount);
    // The last slot, right before skimming begins, must still hold its whole text.
    EXPECT_EQ(set.SideA(1000), "Q1000, with a comma");
}

// Record 4321 has a quoted empty question and an answer. That is enough for EmptySideA, but
// BlankRecord does not see it as blank and reads on to 6000.
INSTANTIATE_TEST_SUITE_P(Rules, SkimmedRecords,
                         ::testing::Values(SkimCase{"AllRead", StopRule::Never, 0, ReadBack::Outcome::Completed, 6000},
                                           SkimCase{"EmptyQuestionStops", StopRule::EmptySideA, 4321,
                                                    ReadBack::Outcome::Stopped, 4320},
                                           SkimCase{"BlankRecordRuleReadsPastIt", StopRule::BlankRecord, 4321,
                                                    ReadBack::Outcome::Completed, 6000}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
