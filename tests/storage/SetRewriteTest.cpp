// One change of a set in one rewrite: the records chosen go, new records go at the end, and
// every other byte of the file stays exactly as it was, whoever wrote it.
#include "storage/SetRewrite.h"

#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

// Builds a selection that names both sides and a place. Places count from 1, so card(2, "A2",
// "B2") means the second record of ThreeCards. The sides are given as they read once unquoted: `He
// said "hi"` matches a record whose bytes hold doubled quotes.
RecordSelection card(std::uint64_t place, std::string sideA, std::string sideB)
{
    return {RecordKey{std::move(sideA), std::move(sideB)}, place};
}

// Chooses no record, so a rewrite with it can only append; with no new records either, the set's
// file must be left alone.
const RecordSelection Nothing{};

// One row of the table. The set is given as whole file contents before and after, not as parsed
// cards, so a changed line end, space or mark fails the case as surely as a lost card.
struct RewriteCase {
    const char *name;
    std::string before;
    RecordSelection selection;
    std::vector<NewRecord> added;
    std::string after;
    // Counts only the records taken out: an edit that drops one record and adds another expects 1,
    // and two matches without a place expect 2.
    std::uint64_t removed;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const RewriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class RewriteRecords : public ::testing::TestWithParam<RewriteCase> {
protected:
    // GoogleTest builds a new fixture for each case, so each one gets its own folder. The relative
    // name "set.dfc" and the check that nothing else lies in "." both depend on that.
    ScopedWorkingDirectory folder;
};

TEST_P(RewriteRecords, TakesOutTheChosenRecordsAndKeepsEveryOtherByte)
{
    const RewriteCase &c = GetParam();
    writeBytes("set.dfc", c.before);
    const RewriteOutcome outcome = rewriteRecords("set.dfc", c.selection, c.added);
    EXPECT_FALSE(outcome.error);
    // No refusal is passed in this test, so even a case that changes nothing, such as the twins
    // away from their place, has to come back as neither an error nor a refusal.
    EXPECT_FALSE(outcome.refused);
    EXPECT_EQ(outcome.removed, c.removed);
    EXPECT_EQ(readBytes("set.dfc"), c.after);
    // The rewrite goes through a temporary file in the same folder; the set being the only name
    // left shows that it was renamed or removed.
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

// Three plain records, each ended by a line end, from which most cases start. The literal cases
// spell out their bytes where the line end or the quoting is the point.
const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
// Written by other programs: unquoted sides with a quote in either side, doubled quotes,
// spaces around the fields, bytes after a closing quote, lone line ends.
const std::string Irregular = "say \"hi\",plain\r\n"
                              "plain,say \"no\"\r\n"
                              "\"He said \"\"hi\"\"\",\"She said \"\"no\"\"\"\r\n"
                              "  \"spaced\" , \"b\"\n"
                              "\"tail\"xyz,\"b\" q\r";

// A record matches at its place first. Failing that, it is taken only if a single record has its
// sides: card(3, "A3", "B3") in a set of two finds record 2, while card(1, "Q", "A") with twins at
// 2 and 3 finds none, and then the new record is not added either. Irregular holds five records,
// which makes "drop" number 6. The names become parts of test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteRecords,
    ::testing::Values(RewriteCase{"EditInOneStep",
                                  ThreeCards,
                                  card(2, "A2", "B2"),
                                  {{"A2", "C2"}},
                                  records({{"A1", "B1"}, {"A3", "B3"}, {"A2", "C2"}}),
                                  1},
                      RewriteCase{"DeleteTakesTheCardAtItsPlaceAndNotItsTwin",
                                  records({{"Q", "A"}, {"x", "y"}, {"Q", "A"}}),
                                  card(3, "Q", "A"),
                                  {},
                                  records({{"Q", "A"}, {"x", "y"}}),
                                  1},
                      RewriteCase{"ACardThatSharesOnlyTheQuestionStays",
                                  records({{"Q", "1"}, {"Q", "2"}}),
                                  card(2, "Q", "2"),
                                  {},
                                  records({{"Q", "1"}}),
                                  1},
                      // Another program took a card out before it: the card is found as the only one of
                      // its sides.
                      RewriteCase{"ACardThatMovedIsFoundAsTheOnlyOneWithItsSides",
                                  records({{"A1", "B1"}, {"A3", "B3"}}),
                                  card(3, "A3", "B3"),
                                  {{"A3", "C3"}},
                                  records({{"A1", "B1"}, {"A3", "C3"}}),
                                  1},
                      RewriteCase{"TwinsAwayFromThePlaceAreNotGuessedAt",
                                  records({{"A1", "B1"}, {"Q", "A"}, {"Q", "A"}}),
                                  card(1, "Q", "A"),
                                  {{"Q", "new"}},
                                  records({{"A1", "B1"}, {"Q", "A"}, {"Q", "A"}}),
                                  0},
                      // A blank line hides the cards after it: they are kept byte for byte, not paired anew.
                      RewriteCase{"CardsHiddenBehindABlankLineStayWhole",
                                  records({{"A1", "B1"}, {"A2", "B2"}}) + "\r\n" + ThreeCards,
                                  card(1, "A1", "B1"),
                                  {},
                                  records({{"A2", "B2"}}) + "\r\n" + ThreeCards,
                                  1},
                      RewriteCase{"RecordsOfOtherWritersAreCopiedAsTheyWere",
                                  Irregular + records({{"drop", "me"}}) + Irregular,
                                  card(6, "drop", "me"),
                                  {},
                                  Irregular + Irregular,
                                  1},
                      RewriteCase{"DoubledQuotesAreKeptUnlessTheCardIsEdited",
                                  "\"He said \"\"hi\"\"\",\"b\"\r\n\"x\",\"He said \"\"no\"\"\"\r\n",
                                  card(1, "He said \"hi\"", "b"),
                                  {{"He said ''hi''", "b"}},
                                  "\"x\",\"He said \"\"no\"\"\"\r\n" + records({{"He said ''hi''", "b"}}),
                                  1},
                      RewriteCase{"QuotesOfNewRecordsBecomeApostrophesInBothSides",
                                  ThreeCards,
                                  card(1, "A1", "B1"),
                                  {{"say \"a\"", "say \"b\""}},
                                  records({{"A2", "B2"}, {"A3", "B3"}, {"say ''a''", "say ''b''"}}),
                                  1},
                      RewriteCase{"BlankLinesAtTheEndGiveWayToTheNewRecord",
                                  ThreeCards + "\r\n\r\n",
                                  card(1, "A1", "B1"),
                                  {{"A1", "C1"}},
                                  records({{"A2", "B2"}, {"A3", "B3"}, {"A1", "C1"}}),
                                  1},
                      RewriteCase{"ALastRecordWithoutLineEndGetsOne",
                                  "\"A1\",\"B1\"\r\n\"A2\",\"B2\"",
                                  card(1, "A1", "B1"),
                                  {{"A1", "C1"}},
                                  "\"A2\",\"B2\"\r\n" + records({{"A1", "C1"}}),
                                  1},
                      RewriteCase{"TheEditedLastRecordNeedsNoRepair",
                                  "\"A1\",\"B1\"\r\n\"A2\",\"B2\"",
                                  card(2, "A2", "B2"),
                                  {{"A2", "C2"}},
                                  records({{"A1", "B1"}, {"A2", "C2"}}),
                                  1},
                      RewriteCase{"AQuoteLeftOpenAtTheEndIsClosed",
                                  "\"A1\",\"B1\"\r\n\"A2\",\"open",
                                  card(1, "A1", "B1"),
                                  {{"A1", "C1"}},
                                  "\"A2\",\"open\"\r\n" + records({{"A1", "C1"}}),
                                  1},
                      // Taking out a record between a lone CR and a LF must not make them one line end: the
                      // blank line after it would go, and the hidden cards be paired anew.
                      RewriteCase{"ALoneCarriageReturnIsNotJoinedToTheLineFeedAfterTheGap",
                                  "\"A1\",\"B1\"\r\"A2\",\"B2\"\n\n\"A4\",\"B4\"\r\n",
                                  card(2, "A2", "B2"),
                                  {},
                                  "\"A1\",\"B1\"\r\r\n\"A4\",\"B4\"\r\n",
                                  1},
                      // A set without the mark whose second card begins with its bytes, unquoted: once the
                      // first card goes, they must not be read as the mark and dropped from the card.
                      RewriteCase{"ACardThatBeginsWithTheMarkBytesKeepsThemWhenItComesFirst",
                                  "\"A1\",\"B1\"\r\n\xEF\xBB\xBFq,b\r\n",
                                  card(1, "A1", "B1"),
                                  {},
                                  " \xEF\xBB\xBFq,b\r\n",
                                  1},
                      RewriteCase{"ASetWithTheMarkKeepsItAndTheCardsAfterIt",
                                  "\xEF\xBB\xBF\"A1\",\"B1\"\r\n\xEF\xBB\xBFq,b\r\n",
                                  card(1, "A1", "B1"),
                                  {},
                                  "\xEF\xBB\xBF\xEF\xBB\xBFq,b\r\n",
                                  1},
                      RewriteCase{"ManyRecordsAddedAtTheEndInOneRewrite",
                                  ThreeCards,
                                  Nothing,
                                  {{"N1", "M1"}, {"N2", "M2"}},
                                  ThreeCards + records({{"N1", "M1"}, {"N2", "M2"}}),
                                  0},
                      RewriteCase{"EveryMatchGoesWithoutAPlace",
                                  records({{"Q", "1"}, {"x", "y"}, {"Q", "1"}}),
                                  RecordSelection{RecordKey{std::string("Q"), std::nullopt}, std::nullopt},
                                  {},
                                  records({{"x", "y"}}),
                                  2}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The keyword struct is needed because the function stat hides the type of the same name.
struct stat statusOf(const char *file)
{
    struct stat status {};
    // EXPECT rather than ASSERT, since ASSERT returns without a value and works only in void
    // functions. After a failure the caller gets the zeroed struct.
    EXPECT_EQ(::stat(file, &status), 0);
    return status;
}

// A change that is not made leaves the set's own file in place, not a copy of it: its other
// names (hard links) keep seeing the set.
struct UnmadeChange {
    const char *name;
    RecordSelection selection;
    std::vector<NewRecord> added;
    // True makes the test pass a refusal that says yes to any question; false leaves the refusal
    // empty, so that no question is checked.
    bool refusesEveryQuestion;
};

void PrintTo(const UnmadeChange &c, std::ostream *os)
{
    *os << c.name;
}

class UnmadeChanges : public ::testing::TestWithParam<UnmadeChange> {
protected:
    ScopedWorkingDirectory folder;
};

// Comparing bytes alone would not tell the old file from an identical copy renamed over it. The
// inode number and the link count do.
TEST_P(UnmadeChanges, LeaveTheSameFileInPlace)
{
    // Unusual quoting, a blank line and cards behind it: a rewrite that tidied anything up would
    // show in the final comparison even if no record went.
    const std::string before = Irregular + "\r\n" + ThreeCards;
    writeBytes("set.dfc", before);
    // The second name gives the file a link count of 2. It also keeps the old inode in use, so a
    // replacement file could not be given the same number by chance.
    fs::create_hard_link("set.dfc", "other.dfc");
    // Taken after the link is made and before the rewrite, as the state to compare with.
    const struct stat was = statusOf("set.dfc");

    const UnmadeChange &c = GetParam();
    QuestionRefusal refuse;
    if (c.refusesEveryQuestion)
        refuse = [](std::string_view) { return true; };
    const RewriteOutcome outcome = rewriteRecords("set.dfc", c.selection, c.added, refuse);
    // Finding no record, having nothing to do and being refused are ordinary answers, not errors;
    // callers have to look at changed to learn that the set is as it was.
    EXPECT_FALSE(outcome.error);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.removed, 0u);

    const struct stat is = statusOf("set.dfc");
    EXPECT_EQ(is.st_ino, was.st_ino);
    // A rename over set.dfc would leave other.dfc with the old file, and set.dfc with a new one
    // whose count is 1.
    EXPECT_EQ(is.st_nlink, 2u);
    EXPECT_EQ(readBytes("set.dfc"), before);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"other.dfc", "set.dfc"}));
}

// In the second and fourth rows a new record is given but must not be added: once because the card
// it replaces is not there, once because its question is refused although card 1 matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnmadeChanges,
    ::testing::Values(UnmadeChange{"NoRecordMatches",
                                   RecordSelection{RecordKey{std::string("none"), std::nullopt}, std::nullopt},
                                   {},
                                   false},
                      UnmadeChange{"TheEditedCardIsGone", card(2, "gone", "B2"), {{"new", "card"}}, false},
                      UnmadeChange{"NothingToDo", Nothing, {}, false},
                      UnmadeChange{"AQuestionIsRefused", card(1, "say \"hi\"", "plain"), {{"new", "card"}}, true}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// TEST derives from ::testing::Test and not from the fixture of the same name, so the working
// folder is made in the body here and in the tests below.
TEST(RewriteRecords, ARefusedQuestionIsLookedForInTheRecordsThatStay)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", ThreeCards);
    // The refusal is asked about questions already in the set. With A2 chosen to go, A1 and A3
    // stay, and A3 answers true, which stops the whole change, the removal included.
    const auto sameAsA3 = [](std::string_view sideA) { return sideA == "A3"; };
    const RewriteOutcome refused = rewriteRecords("set.dfc", card(2, "A2", "B2"), {{"A3", "x"}}, sameAsA3);
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);

    // The record that goes refuses nothing.
    const auto sameAsA2 = [](std::string_view sideA) { return sideA == "A2"; };
    // Starts from the file the refused call left untouched. Only A1 and A3 are asked about; were
    // the outgoing record or the new one asked too, "A2" would answer true and the edit would be
    // refused.
    const RewriteOutcome edited = rewriteRecords("set.dfc", card(2, "A2", "B2"), {{"A2", "x"}}, sameAsA2);
    EXPECT_TRUE(edited.changed);
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}, {"A2", "x"}}));
}

// Checks by reading what the table checks by bytes: the space written before the mark bytes keeps
// them from being taken for the file's mark, and the reader drops that space around the unquoted
// field, so the question comes back unchanged.
TEST(RewriteRecords, ACardBeginningWithTheMarkBytesReadsTheSameWhenItComesFirst)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", "\"A1\",\"B1\"\r\n\xEF\xBB\xBFq,b\r\n");
    ASSERT_TRUE(rewriteRecords("set.dfc", card(1, "A1", "B1"), {}).changed);
    std::vector<Record> read;
    // push_back returns nothing, so the comma operator supplies the true that tells the reader to
    // go on to the next record.
    EXPECT_EQ(readRecords("set.dfc", [&](const Record &record) { return read.push_back(record), true; }),
              ReadOutcome::Completed);
    // ASSERT, because read[0] below would be out of range if no record came back.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].sideA.text, "\xEF\xBB\xBFq");
    EXPECT_EQ(read[0].sideB.text, "b");
}

// A record with an empty question counts as a blank line for whoever reads the set. Once A1 goes,
// that record comes first and the new card lands after it, so the change is made and reported as
// hidden at the same time.
TEST(RewriteRecords, ACardAddedBehindAnEmptyQuestionIsReportedHidden)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", records({{"A1", "B1"}, {"", "x"}, {"A3", "B3"}}));
    const RewriteOutcome outcome = rewriteRecords("set.dfc", card(1, "A1", "B1"), {{"A1", "C1"}});
    EXPECT_TRUE(outcome.changed);
    EXPECT_TRUE(outcome.hiddenBehindBlankLine);
    EXPECT_EQ(readBytes("set.dfc"), records({{"", "x"}, {"A3", "B3"}, {"A1", "C1"}}));
}

// Every step of an edit made to fail in turn: the set is the old one, byte for byte, and the
// failure is reported.
class FailedEdit : public ::testing::TestWithParam<std::string> {
protected:
    // Runs even when an ASSERT leaves the test early. The hook outlives the test body, and the
    // lambdas set below refer to its local variables.
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

// Works in two passes: the first edit runs undisturbed and records its steps, then the same edit
// is repeated once for each recorded step with just that one failing.
TEST_P(FailedEdit, EveryStepLeavesTheOldSetByteForByte)
{
    const std::string before = GetParam();
    std::vector<FileStep> steps;
    writeBytes("set.dfc", before);
    // Returning false lets the step go ahead, so this hook only observes.
    setFaultHook([&steps](FileStep step) {
        steps.push_back(step);
        return false;
    });
    ASSERT_TRUE(rewriteRecords("set.dfc", card(1, "A1", "B1"), {{"A1", "C1"}}).changed);
    setFaultHook({});
    // With no steps recorded, the loop would check nothing and the test would pass.
    ASSERT_FALSE(steps.empty());

    std::map<FileStep, int> seen;
    for (const FileStep failing : steps) {
        // The folder is flushed after the new file took the set's place: a failure there
        // leaves the change made and is reported as not confirmed on the disk.
        if (failing == FileStep::FlushFolder)
            continue;
        // Tells repeated steps apart: steps X, Y, X are failed as X #1, Y #1 and X #2. The map
        // starts a missing count at 0.
        const int occurrence = ++seen[failing];
        SCOPED_TRACE(::testing::Message() << "failing step " << static_cast<int>(failing) << " #" << occurrence);
        writeBytes("set.dfc", before);
        int count = 0;
        // The && stops at a different step, so count rises only when the failing kind begins, and
        // just its chosen occurrence returns true.
        setFaultHook([&](FileStep step) { return step == failing && ++count == occurrence; });
        const RewriteOutcome outcome = rewriteRecords("set.dfc", card(1, "A1", "B1"), {{"A1", "C1"}});
        setFaultHook({});
        EXPECT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.changed);
        EXPECT_EQ(readBytes("set.dfc"), before);
        EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
    }
}

// Each set must hold the card A1, B1, or the recording pass would make no change. The sets cover
// plain records, blank lines that give way, an open quote that has to be closed, and a large file.
INSTANTIATE_TEST_SUITE_P(Sets, FailedEdit,
                         ::testing::Values(ThreeCards, ThreeCards + "\r\n\r\n", "\"A1\",\"B1\"\r\n\"A2\",\"open",
                                           numberedRecords(20000)));

} // namespace
