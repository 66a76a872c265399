// Appending a card to set files as other programs leave them: whatever the end of the file
// looks like, the new card is read back as a card of its own, the bytes of the records
// before it stay as they were, and a card that reading will not reach is reported.
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace storage;

namespace {

using Cards = std::vector<std::pair<std::string, std::string>>;

struct AppendCase {
    const char *name;
    std::string before;
    std::string after; // the file's bytes once "new","card" is appended
    Cards readBack;    // every record read from the file afterwards
    bool hidden;       // opening the set stops before the new card
};

void PrintTo(const AppendCase &c, std::ostream *os)
{
    *os << c.name;
}

Cards readAll(const std::filesystem::path &file)
{
    Cards cards;
    readRecords(file, [&cards](const Record &record) {
        cards.emplace_back(record.sideA.text, record.sideB.text);
        return true;
    });
    return cards;
}

const std::string NewCard = records({{"new", "card"}});

class AppendRecordTest : public ::testing::TestWithParam<AppendCase> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(AppendRecordTest, TheNewCardIsReadBackAsACardOfItsOwn)
{
    const AppendCase &c = GetParam();
    writeBytes("set.dfc", c.before);
    const AppendOutcome outcome = appendRecord("set.dfc", "new", "card");
    ASSERT_TRUE(outcome.written()) << outcome.error->detail;
    EXPECT_EQ(outcome.hiddenBehindBlankLine, c.hidden);
    EXPECT_EQ(readBytes("set.dfc"), c.after);
    EXPECT_EQ(readAll("set.dfc"), c.readBack);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

const std::string Q1 = records({{"q1", "a1"}});

INSTANTIATE_TEST_SUITE_P(
    Ends, AppendRecordTest,
    ::testing::Values(
        AppendCase{"EmptyFile", "", NewCard, {{"new", "card"}}, false},
        AppendCase{"EndsWithALineEnd", Q1, Q1 + NewCard, {{"q1", "a1"}, {"new", "card"}}, false},
        // As many text editors save a file: the new card must not be glued onto the last one.
        AppendCase{"LastRecordWithoutLineEnd", "\"q1\",\"a1\"", Q1 + NewCard, {{"q1", "a1"}, {"new", "card"}}, false},
        AppendCase{
            "UnquotedLastRecordWithoutLineEnd", "q1,a1", "q1,a1\r\n" + NewCard, {{"q1", "a1"}, {"new", "card"}}, false},
        AppendCase{"BlanksAfterTheLastQuoteWithoutLineEnd",
                   "\"q1\",\"a1\"  ",
                   "\"q1\",\"a1\"  \r\n" + NewCard,
                   {{"q1", "a1"}, {"new", "card"}},
                   false},
        AppendCase{"LoneCarriageReturnAtTheEnd",
                   "\"q1\",\"a1\"\r",
                   "\"q1\",\"a1\"\r" + NewCard,
                   {{"q1", "a1"}, {"new", "card"}},
                   false},
        AppendCase{
            "CommaAtTheEnd", "\"q1\",\"a1\",", "\"q1\",\"a1\"," + NewCard, {{"q1", "a1"}, {"new", "card"}}, false},
        // Blank lines at the very end hold nothing; left there, the first would end the
        // reading before the new card.
        AppendCase{"OneBlankLineAtTheEnd", Q1 + "\r\n", Q1 + NewCard, {{"q1", "a1"}, {"new", "card"}}, false},
        AppendCase{
            "BlankLinesAndBlanksAtTheEnd", Q1 + "\r\n  \r\n\n\r", Q1 + NewCard, {{"q1", "a1"}, {"new", "card"}}, false},
        AppendCase{"OnlyBlankLines", "\r\n\r\n\r\n", NewCard, {{"new", "card"}}, false},
        AppendCase{"OnlyBlanks", "   ", NewCard, {{"new", "card"}}, false},
        // A question without its answer would take the new question as its answer.
        AppendCase{"LoneQuestionAtTheEnd",
                   Q1 + "\"lonely\"\r\n",
                   Q1 + "\"lonely\"\r\n\"\"\r\n" + NewCard,
                   {{"q1", "a1"}, {"lonely", ""}, {"new", "card"}},
                   false},
        AppendCase{"LoneQuestionAndBlankLinesAtTheEnd",
                   Q1 + "\"lonely\",\r\n\r\n",
                   Q1 + "\"lonely\",\r\n" + NewCard,
                   {{"q1", "a1"}, {"lonely", ""}, {"new", "card"}},
                   false},
        // A quote never closed would take the new card into its text.
        AppendCase{"QuoteNeverClosed",
                   Q1 + "\"open, and\r\nmore",
                   Q1 + "\"open, and\r\nmore\"\r\n\"\"\r\n" + NewCard,
                   {{"q1", "a1"}, {"open, and\r\nmore", ""}, {"new", "card"}},
                   false},
        AppendCase{"AnswerNeverClosed",
                   Q1 + "\"q2\",\"open",
                   Q1 + "\"q2\",\"open\"\r\n" + NewCard,
                   {{"q1", "a1"}, {"q2", "open"}, {"new", "card"}},
                   false},
        // An empty question inside the file ends the reading there: the card is written, and
        // the caller learns that it will not be shown.
        AppendCase{"EmptyQuestionInside",
                   Q1 + records({{"", "x"}, {"q3", "a3"}}),
                   Q1 + records({{"", "x"}, {"q3", "a3"}}) + NewCard,
                   {{"q1", "a1"}, {"", "x"}, {"q3", "a3"}, {"new", "card"}},
                   true},
        AppendCase{"BlankLineInside",
                   Q1 + "\r\n\r\n" + records({{"q3", "a3"}}),
                   Q1 + "\r\n\r\n" + records({{"q3", "a3"}}) + NewCard,
                   {{"q1", "a1"}, {"", ""}, {"q3", "a3"}, {"new", "card"}},
                   true},
        AppendCase{"LoneCommaLineAtTheEnd",
                   Q1 + ",",
                   Q1 + ",\"\"\r\n" + NewCard,
                   {{"q1", "a1"}, {"", ""}, {"new", "card"}},
                   true}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct FailedAppend {
    const char *name;
    std::string before;
    FileStep failing;
};

void PrintTo(const FailedAppend &c, std::ostream *os)
{
    *os << c.name;
}

class FailedAppendTest : public ::testing::TestWithParam<FailedAppend> {
protected:
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(FailedAppendTest, LeavesTheFileByteForByteAndSaysSo)
{
    writeBytes("set.dfc", GetParam().before);
    const FileStep failing = GetParam().failing;
    setFaultHook([failing](FileStep step) { return step == failing; });
    EXPECT_FALSE(appendRecord("set.dfc", "new", "card").written());
    EXPECT_EQ(readBytes("set.dfc"), GetParam().before);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedAppendTest,
    ::testing::Values(FailedAppend{"Open", Q1, FileStep::OpenForAppend},
                      FailedAppend{"Lock", Q1, FileStep::LockSetFile}, FailedAppend{"Write", Q1, FileStep::WriteRecord},
                      FailedAppend{"WriteOverBlankLines", Q1 + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
                                   FileStep::WriteTemp},
                      FailedAppend{"FlushOverBlankLines", Q1 + "\r\n\r\n\r\n", FileStep::FlushTemp},
                      FailedAppend{"Flush", Q1, FileStep::FlushRecord},
                      FailedAppend{"FlushAfterAnOpenEnd", "\"q1\",\"a1", FileStep::FlushRecord},
                      FailedAppend{"WriteAfterAnOpenEnd", "\"q1\",\"a1", FileStep::WriteRecord}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Every step an append takes, made to fail in turn, on files whose ends an append treats
// differently: the file is byte for byte as it was each time, never cut and padded.
class EveryStepOfAnAppend : public ::testing::TestWithParam<FailedAppend> {
protected:
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(EveryStepOfAnAppend, FailingLeavesTheFileByteForByte)
{
    const std::string &before = GetParam().before;
    writeBytes("set.dfc", before);
    std::vector<FileStep> steps;
    setFaultHook([&steps](FileStep step) {
        steps.push_back(step);
        return false;
    });
    ASSERT_TRUE(appendRecord("set.dfc", "new", "card").written());
    setFaultHook({});
    ASSERT_NE(readBytes("set.dfc"), before);

    std::map<FileStep, int> seen;
    for (const FileStep failing : steps) {
        // The folder is flushed after the new file took the set's place: a failure there
        // leaves the change made and is reported as not confirmed on the disk.
        if (failing == FileStep::FlushFolder)
            continue;
        const int occurrence = ++seen[failing];
        SCOPED_TRACE(::testing::Message() << "failing step " << static_cast<int>(failing) << " #" << occurrence);
        writeBytes("set.dfc", before);
        int count = 0;
        setFaultHook([&](FileStep step) { return step == failing && ++count == occurrence; });
        EXPECT_FALSE(appendRecord("set.dfc", "new", "card").written());
        setFaultHook({});
        EXPECT_EQ(readBytes("set.dfc"), before);
        EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EveryStepOfAnAppend,
    ::testing::Values(FailedAppend{"LineEnd", Q1, FileStep::WriteRecord},
                      FailedAppend{"BlankLinesAtTheEnd", Q1 + "\r\n\r\n\r\n\r\n\r\n", FileStep::WriteRecord},
                      FailedAppend{"CarriageReturnsAtTheEnd", Q1 + "\r\r\r\r\r", FileStep::WriteRecord},
                      FailedAppend{"QuoteLeftOpen", "\"q1\",\"a1", FileStep::WriteRecord},
                      FailedAppend{"NoLineEnd", "\"q1\",\"a1\"", FileStep::WriteRecord},
                      FailedAppend{"Empty", "", FileStep::WriteRecord},
                      FailedAppend{"LargeSetWithBlankLinesAtTheEnd", numberedRecords(20000) + "\r\n\r\n",
                                   FileStep::WriteRecord}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(AppendRecord, QuotesBecomeApostrophesInBothSides)
{
    ScopedWorkingDirectory folder;
    ASSERT_TRUE(appendRecord("set.dfc", "say \"a\"", "say \"b\"").written());
    EXPECT_EQ(readBytes("set.dfc"), records({{"say ''a''", "say ''b''"}}));
}

TEST(AppendRecord, AQuestionTheCallerRefusesLeavesTheSetAsItWas)
{
    ScopedWorkingDirectory folder;
    const std::string before = Q1 + "\"He said \"\"hi\"\"\",\"x\"\r\n";
    writeBytes("set.dfc", before);
    const auto refuse = [](std::string_view sideA) { return sideA == "He said \"hi\""; };
    const AppendOutcome outcome = appendRecord("set.dfc", "He said ''hi''", "y", refuse);
    EXPECT_TRUE(outcome.refused);
    EXPECT_FALSE(outcome.written());
    EXPECT_EQ(readBytes("set.dfc"), before);
}

} // namespace
