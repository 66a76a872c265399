/*
 * Checks that removing cards by key takes out the matching records, keeps the others in order, and
 * changes nothing when it fails. The table cases write a set, call removeRecords and compare the
 * count, the file's bytes and the names in the folder, so a temporary file left behind fails them
 * too. The fault cases make one file step fail through a shared hook that has to be cleared
 * afterwards. The last tests use records in irregular forms, which must come through byte for
 * byte.
 */
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

struct RemoveCase {
    const char *name;
    std::string before;
    // A side that is nullopt is not compared; when both sides are given, both must match.
    RecordKey key;
    std::string after;
    std::uint64_t removed;
};

void PrintTo(const RemoveCase &c, std::ostream *os)
{
    *os << c.name;
}

// Leaves side B open, so cards with the same side A match whatever their side B is: "A2" takes out
// both "A2","x" and "A2","y".
RecordKey sideA(std::string text)
{
    return {std::move(text), std::nullopt};
}

RecordKey sideB(std::string text)
{
    return {std::nullopt, std::move(text)};
}

class RemoveRecordsTest : public ::testing::TestWithParam<RemoveCase> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(RemoveRecordsTest, KeepsEveryOtherRecordInOrder)
{
    writeBytes("set.dfc", GetParam().before);
    const RemoveOutcome outcome = removeRecords("set.dfc", GetParam().key);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.removed, GetParam().removed);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().after);
    // Holds when nothing matched as well: the set file alone is left in the folder.
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

// Matching is by exact bytes: of "Paris", "paris" and "Paris " only the first goes. The key is not
// put through substituteQuotes either, so a key with double quotes does not find the card stored
// with apostrophes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveRecordsTest,
    ::testing::Values(RemoveCase{"MiddleCard", records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}), sideA("A2"),
                                 records({{"A1", "B1"}, {"A3", "B3"}}), 1},
                      RemoveCase{"EveryMatchGoes", records({{"A1", "B1"}, {"A2", "x"}, {"A3", "B3"}, {"A2", "y"}}),
                                 sideA("A2"), records({{"A1", "B1"}, {"A3", "B3"}}), 2},
                      RemoveCase{"CaseAndTrailingBlankCount",
                                 records({{"Paris", "1"}, {"paris", "2"}, {"Paris ", "3"}}), sideA("Paris"),
                                 records({{"paris", "2"}, {"Paris ", "3"}}), 1},
                      RemoveCase{"KeySideBLooksAtSideBOnly", records({{"B2", "x"}, {"A2", "B2"}, {"A3", "B3"}}),
                                 sideB("B2"), records({{"B2", "x"}, {"A3", "B3"}}), 1},
                      RemoveCase{"BothSidesSingleOutOneCard", records({{"A1", "same"}, {"A2", "same"}}),
                                 RecordKey{"A2", "same"}, records({{"A1", "same"}}), 1},
                      RemoveCase{"StoredApostrophesMatchOnlyApostrophes", records({{"say ''hi''", "1"}}),
                                 sideA("say \"hi\""), records({{"say ''hi''", "1"}}), 0},
                      RemoveCase{"NoMatchKeepsTheSameRecords", records({{"A1", "B1"}, {"A2", "B2"}}), sideA("none"),
                                 records({{"A1", "B1"}, {"A2", "B2"}}), 0},
                      RemoveCase{"EmptyFileStaysEmpty", "", sideA("A1"), "", 0},
                      RemoveCase{"OnlyCardLeavesZeroBytes", records({{"A1", "B1"}}), sideA("A1"), "", 1},
                      RemoveCase{"LineBreaksInSidesAreCopied", records({{"a\r\nb", "c, d"}, {"x", "y"}}), sideA("x"),
                                 records({{"a\r\nb", "c, d"}}), 1}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(RemoveRecords, MissingSetFileIsNotMadeOutOfNothing)
{
    ScopedWorkingDirectory folder;
    const RemoveOutcome outcome = removeRecords("gone.dfc", sideA("A1"));
    ASSERT_TRUE(outcome.error);
    // An empty result would look like a set whose cards were all removed, so the missing file has
    // to be reported as an error.
    EXPECT_EQ(outcome.error->reason, Failure::Missing);
    EXPECT_TRUE(namesIn(".").empty());
}

class RemoveRecordsFault : public ::testing::TestWithParam<FileStep> {
protected:
    // The hook outlives the test that sets it. Clearing it here also works after a failed
    // assertion; otherwise the next test's file steps would fail too.
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(RemoveRecordsFault, FailedStepLeavesTheSetFileByteForByte)
{
    const std::string before = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
    writeBytes("set.dfc", before);
    const FileStep failing = GetParam();
    // Returning true makes the step fail. Only the chosen step does, so the steps before it run as
    // usual and may leave work that has to be undone.
    setFaultHook([failing](FileStep step) { return step == failing; });

    EXPECT_TRUE(removeRecords("set.dfc", sideA("A2")).error);
    EXPECT_EQ(readBytes("set.dfc"), before);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

// Even when the replacement itself fails, the old bytes must stay and the temporary file must be
// gone.
INSTANTIATE_TEST_SUITE_P(EachStep, RemoveRecordsFault,
                         ::testing::Values(FileStep::LockSetFile, FileStep::OpenForReading, FileStep::CreateTemp,
                                           FileStep::WriteTemp, FileStep::CopyPermissions, FileStep::FlushTemp,
                                           FileStep::ReplaceSetFile));

} // namespace

namespace {

TEST(RemoveRecords, QuoteInsideAnUnquotedFieldIsKeptAsItWas)
{
    ScopedWorkingDirectory folder;
    // The first record's sides are unquoted, so its quotes are plain text. Formatting it anew
    // would put quotes around both sides and change its bytes.
    writeBytes("set.dfc", "say \"hi\" there,plain\r\n\"drop\",\"me\"\r\n");
    EXPECT_EQ(removeRecords("set.dfc", sideA("drop")).removed, 1u);
    // Copied as it was: it reads the same again.
    EXPECT_EQ(readBytes("set.dfc"), "say \"hi\" there,plain\r\n");
}

} // namespace

namespace {

// Records that stay are copied as they were, byte for byte, whoever wrote them: only the
// records taken out are missing.
TEST(RemoveRecords, LargeSetWithIrregularRecordsKeepsTheirBytes)
{
    ScopedWorkingDirectory folder;
    std::string before;
    std::string expected;
    for (std::size_t i = 0; i < 30000; ++i) {
        const std::string n = std::to_string(i);
        std::string line;
        // The irregular forms are chosen before the "drop" side, so they stay even where i is a
        // multiple of 3: i = 3 gives a "drop" card, but i = 2991 (3 * 997) gives a spaced one.
        if (i % 997 == 0)
            line = "  \"spaced " + n + "\" , \"b\"\n";
        else if (i % 1009 == 0)
            line = "unquoted \"" + n + "\",plain\r\n";
        else
            line = "\"" + (i % 3 == 0 ? std::string("drop") : "Q" + n + std::string(i % 70, ',')) + "\",\"A" + n
                   + "\"\r\n";
        before += line;
        // Mirrors the choice above: a line is missing from the expected bytes only when i is a
        // multiple of 3 and of neither 997 nor 1009.
        if (i % 3 != 0 || i % 997 == 0 || i % 1009 == 0)
            expected += line;
    }
    writeBytes("set.dfc", before);
    ASSERT_TRUE(removeRecords("set.dfc", sideA("drop")).removedAny());
    // Not EXPECT_EQ: a difference of megabytes would take minutes to print.
    EXPECT_TRUE(readBytes("set.dfc") == expected);
}

} // namespace
