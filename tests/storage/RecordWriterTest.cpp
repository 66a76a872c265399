/*
 * Checks how one card is turned into the bytes of a record and read back from them. A side goes
 * through substituteQuotes before appendRecord stores it, and RecordReader must then find the same
 * text, commas and line breaks included.
 */
#include "storage/RecordWriter.h"

#include "storage/RecordReader.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

using storage::formatRecord;
using storage::substituteQuotes;

namespace {

TEST(RecordWriter, WritesTheThirtyNineByteRecord)
{
    // The sides are 19 and 13 bytes; the 7 added around them make 39.
    const std::string record = formatRecord("Who said, then stop", "Ann, then Tom");
    EXPECT_EQ(record.size(), 39u);
    EXPECT_EQ(record, "\"Who said, then stop\",\"Ann, then Tom\"\r\n");
}

TEST(RecordWriter, RecordIsSevenBytesLongerThanItsSides)
{
    // Four quotes, a comma and CR LF are the 7 bytes, written even when both sides are empty.
    EXPECT_EQ(formatRecord("", ""), "\"\",\"\"\r\n");
}

struct QuoteCase {
    std::string typed;
    std::string stored;
};

class QuoteSubstitution : public ::testing::TestWithParam<QuoteCase> {};

// The text may grow: 200 quotes become 400 apostrophes.
TEST_P(QuoteSubstitution, EveryDoubleQuoteBecomesTwoApostrophes)
{
    EXPECT_EQ(substituteQuotes(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteSubstitution,
                         ::testing::Values(QuoteCase{"say \"yes\"", "say ''yes''"},
                                           QuoteCase{"no quotes, but 'one'", "no quotes, but 'one'"},
                                           QuoteCase{"\"", "''"},
                                           QuoteCase{std::string(200, '"'), std::string(400, '\'')},
                                           QuoteCase{"", ""}));

TEST(RecordWriter, WrittenSidesReadBackUnchanged)
{
    ScopedWorkingDirectory folder;
    const std::string sideA = substituteQuotes("He said \"stop, now\"\r\nand left");
    const std::string sideB = "commas, 'apostrophes' and\r\nline breaks";
    ASSERT_TRUE(storage::appendRecord("set.dfc", sideA, sideB).written());

    storage::RecordReader reader("set.dfc");
    ASSERT_FALSE(reader.atEnd());
    const storage::Record record = reader.readRecord();
    EXPECT_EQ(record.sideA.text, "He said ''stop, now''\r\nand left");
    EXPECT_EQ(record.sideB.text, sideB);
    // The record's own CR LF must not count as a further blank record.
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
