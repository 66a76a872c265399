#include "storage/RecordReader.h"

#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using storage::Field;
using storage::Record;
using storage::RecordReader;

namespace {

// Expected fields: a text, or nullopt for a field with no value.
using Expected = std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>;

struct ReaderCase {
    const char *name;
    std::string bytes;
    Expected records;
};

void PrintTo(const ReaderCase &c, std::ostream *os)
{
    *os << c.name;
}

std::optional<std::string> asExpected(const Field &field)
{
    if (!field.hasValue)
        return std::nullopt;
    return field.text;
}

Expected readAll(const std::string &file)
{
    RecordReader reader(file);
    Expected found;
    while (!reader.atEnd()) {
        const Record record = reader.readRecord();
        found.emplace_back(asExpected(record.sideA), asExpected(record.sideB));
    }
    return found;
}

class RecordReaderTest : public ::testing::TestWithParam<ReaderCase> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(RecordReaderTest, ReadsRecordsAsTheReadingRulesSay)
{
    writeBytes("set.dfc", GetParam().bytes);
    EXPECT_EQ(readAll("set.dfc"), GetParam().records);
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReaderTest,
    ::testing::Values(
        ReaderCase{"ZeroBytes", "", {}},
        ReaderCase{"ThirtyNineByteRecord",
                   "\"Who said, then stop\",\"Ann, then Tom\"\r\n",
                   {{"Who said, then stop", "Ann, then Tom"}}},
        ReaderCase{"ApostrophesAndCrLfInsideSides",
                   "\"it's ''so''\",\"line 1\r\nline 2\"\r\n\"b\",\"c\"\r\n",
                   {{"it's ''so''", "line 1\r\nline 2"}, {"b", "c"}}},
        ReaderCase{"QuotedEmptySidesHaveTheEmptyText", "\"\",\"\"\r\n", {{"", ""}}},
        ReaderCase{"ExtraBlankLineAtTheEnd", "\"a\",\"b\"\r\n\r\n", {{"a", "b"}, {none, none}}},
        // Fields, not lines, make records: a blank line is one field and shifts the pairing.
        ReaderCase{
            "BlankLineBetweenRecords", "\"a\",\"b\"\r\n\r\n\"c\",\"d\"\r\n", {{"a", "b"}, {none, "c"}, {"d", none}}},
        ReaderCase{"BlankFirstLine", "\r\n\"a\",\"b\"\r\n", {{none, "a"}, {"b", none}}},
        ReaderCase{"SpacesBeforeFieldsAreSkipped", "  \"a\",   \"b\"\r\n", {{"a", "b"}}},
        ReaderCase{"UnquotedFields", "plain text,42\r\n", {{"plain text", "42"}}},
        ReaderCase{"LineBeginningWithComma", ",\"b\"\r\n", {{none, "b"}}},
        ReaderCase{"LoneLineFeeds", "\"a\",\"b\"\n\"c\",\"d\"\n", {{"a", "b"}, {"c", "d"}}},
        ReaderCase{"LoneCarriageReturns", "\"a\",\"b\"\r\"c\",\"d\"\r", {{"a", "b"}, {"c", "d"}}},
        ReaderCase{"LastRecordWithoutLineEnd", "\"a\",\"b\"", {{"a", "b"}}},
        ReaderCase{"RecordCutAfterSideA", "\"a\",", {{"a", none}}},
        ReaderCase{"UnterminatedQuoteRunsToTheEnd", "\"a\",\"never clo,sed\r\n", {{"a", "never clo,sed\r\n"}}},
        ReaderCase{"BytesAfterClosingQuoteAreDropped", "\"a\"xyz,\"b\" q\r\n", {{"a", "b"}}},
        ReaderCase{"NulAndHighBytesAreKept",
                   std::string("\"a\0b\x80\x9f\xff\",\"c\"\r\n", 13),
                   {{std::string("a\0b\x80\x9f\xff", 6), "c"}}},
        ReaderCase{"OnlyCommas", ",,,,,", {{none, none}, {none, none}, {none, none}}},
        ReaderCase{"OnlySpaces", "     ", {{none, none}}}, ReaderCase{"LoneQuote", "\"", {{"", none}}}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(RecordReader, MissingFileIsNotOpenAndAtItsEnd)
{
    ScopedWorkingDirectory folder;
    RecordReader reader("missing.dfc");
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(reader.atEnd());
}

TEST(RecordReader, FolderIsNotReadAsASet)
{
    ScopedWorkingDirectory folder;
    std::filesystem::create_directory("folder.dfc");
    RecordReader reader("folder.dfc");
    EXPECT_FALSE(reader.isOpen());
}

TEST(RecordReader, FiftyMegabyteFieldIsReadWhole)
{
    ScopedWorkingDirectory folder;
    const std::string side(50 * 1024 * 1024, 'x');
    writeBytes("big.dfc", "\"" + side + "\",\"b\"\r\n");
    const Expected found = readAll("big.dfc");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first->size(), side.size());
    EXPECT_EQ(found[0].second, "b");
}

TEST(RecordReader, FieldsSpanningBlockBoundariesAreJoined)
{
    ScopedWorkingDirectory folder;
    // Sides of odd lengths put quotes, commas and CR LF pairs on every position of a block.
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> cards;
    for (int i = 0; i < 20000; ++i) {
        cards.emplace_back(std::string(static_cast<std::size_t>(i % 37), 'a'), "b" + std::to_string(i));
        bytes += "\"" + cards.back().first + "\",\"" + cards.back().second + "\"\r\n";
    }
    writeBytes("set.dfc", bytes);
    const Expected found = readAll("set.dfc");
    ASSERT_EQ(found.size(), cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(found[i].first, cards[i].first) << i;
        EXPECT_EQ(found[i].second, cards[i].second) << i;
    }
}

} // namespace
