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
        ReaderCase{"OnlySpaces", "     ", {{none, none}}}, ReaderCase{"LoneQuote", "\"", {{"", none}}},
        // Quotes doubled inside a quoted side, as spreadsheets write them, are one quote each.
        ReaderCase{"DoubledQuotesInSideA", "\"He said \"\"hi\"\"\",\"b\"\r\n", {{"He said \"hi\"", "b"}}},
        ReaderCase{"DoubledQuotesAtTheEndOfSideB",
                   "\"a\",\"say \"\"no\"\"\"\r\n\"c\",\"d\"\r\n",
                   {{"a", "say \"no\""}, {"c", "d"}}},
        ReaderCase{"DoubledQuoteAlone", "\"\"\"\",\"b\"\r\n", {{"\"", "b"}}},
        ReaderCase{"CommaBetweenDoubledQuotes", "\"a \"\"b, c\"\" d\",\"e\"\r\n", {{"a \"b, c\" d", "e"}}},
        ReaderCase{"DoubledQuoteThenTheEnd", "\"a\",\"b\"\"", {{"a", "b\""}}}),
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

namespace {

// Plain records ("A","B" CR LF, side A not empty) are passed a block at a time by skimming
// and rewriting: what they pass must be exactly what reading every record in full finds,
// wherever the quotes fall in the 64-byte steps and the 64 KiB blocks.
struct PlainCase {
    const char *name;
    std::string (*make)();
};

void PrintTo(const PlainCase &c, std::ostream *os)
{
    *os << c.name;
}

std::string plainRecordOf(const std::string &sideA, const std::string &sideB)
{
    return "\"" + sideA + "\",\"" + sideB + "\"\r\n";
}

// Sides of every length up to 130 bytes, so records start and end on every byte of a step.
std::string everyLength()
{
    std::string bytes;
    for (std::size_t i = 0; i < 6000; ++i)
        bytes += plainRecordOf(std::string(1 + i % 130, 'a'), std::string(i * 7 % 97, 'b'));
    return bytes;
}

// Plain records among every irregular form, each also lying across block boundaries.
std::string plainAmongIrregular()
{
    const std::string irregular[] = {
        "\"\",\"empty question\"\r\n",
        "  \"spaced\" , \"b\"\r\n",
        "unquoted,plain\r\n",
        "\"lf only\",\"b\"\n",
        "\"cr only\",\"b\"\r",
        "\"x\"junk,\"b\"\r\n",
        "\r\n",
        "\"a\",\"b\",\"c\"\r\n",
        "\"q\",unquoted \"quote\"\r\n",
        "\"cr\",\"b\"\r\r\n",
        ",\"comma first\"\r\n",
    };
    std::string bytes;
    for (std::size_t i = 0; i < 9000; ++i) {
        if (i % 5 == 0)
            bytes += irregular[i / 5 % std::size(irregular)];
        else
            bytes += plainRecordOf("Q" + std::to_string(i) + std::string(i % 61, ','), "A" + std::to_string(i));
    }
    return bytes;
}

std::string oneLongSide()
{
    return plainRecordOf(std::string(200000, 'w'), "b") + plainRecordOf("after", "it");
}

std::string endsWithoutLineEnd()
{
    return everyLength() + "\"last\",\"b\"";
}

class PlainRecords : public ::testing::TestWithParam<PlainCase> {
protected:
    void SetUp() override
    {
        writeBytes("set.dfc", GetParam().make());
        RecordReader reader("set.dfc");
        while (!reader.atEnd())
            inFull.push_back(reader.readRecord());
    }

    void expectSame(const Record &found, std::size_t at) const
    {
        ASSERT_LT(at, inFull.size());
        EXPECT_EQ(asExpected(found.sideA), asExpected(inFull[at].sideA)) << at;
        EXPECT_EQ(asExpected(found.sideB), asExpected(inFull[at].sideB)) << at;
    }

    void expectPlain(std::string_view sideA, std::string_view sideB, std::size_t at) const
    {
        ASSERT_LT(at, inFull.size());
        EXPECT_FALSE(sideA.empty()) << at;
        EXPECT_EQ(sideA, inFull[at].sideA.text) << at;
        EXPECT_EQ(sideB, inFull[at].sideB.text) << at;
    }

    ScopedWorkingDirectory folder;
    std::vector<Record> inFull;
};

TEST_P(PlainRecords, SkimmingCountsWhatReadingInFullFinds)
{
    RecordReader reader("set.dfc");
    std::size_t at = 0;
    std::size_t skimmed = 0;
    while (!reader.atEnd()) {
        if (const std::size_t passed = reader.skimPlainRecords(1000); passed > 0) {
            EXPECT_LE(passed, 1000u);
            for (std::size_t i = at; i < at + passed; ++i) {
                ASSERT_LT(i, inFull.size());
                EXPECT_FALSE(inFull[i].sideA.text.empty()) << i;
            }
            at += passed;
            skimmed += passed;
            continue;
        }
        expectSame(reader.readRecord(), at++);
    }
    EXPECT_EQ(at, inFull.size());
    EXPECT_GT(skimmed, 0u);
}

TEST_P(PlainRecords, PassingGivesTheStoredBytesOfWhatReadingInFullFinds)
{
    RecordReader reader("set.dfc");
    std::size_t at = 0;
    std::string passedBytes;
    std::string expectedBytes;
    while (!reader.atEnd()) {
        // Every third plain record is refused, as a rewrite refuses the records it drops.
        std::size_t offered = 0;
        const std::string_view passed = reader.passPlainRecords([&](std::string_view sideA, std::string_view sideB) {
            expectPlain(sideA, sideB, at + offered);
            return ++offered % 3 != 0;
        });
        const std::size_t kept = offered > 0 && offered % 3 == 0 ? offered - 1 : offered;
        for (std::size_t i = at; i < at + kept && i < inFull.size(); ++i)
            expectedBytes += plainRecordOf(inFull[i].sideA.text, inFull[i].sideB.text);
        passedBytes += passed;
        at += kept;
        if (passed.empty() && !reader.atEnd())
            expectSame(reader.readRecord(), at++);
    }
    EXPECT_EQ(at, inFull.size());
    EXPECT_EQ(passedBytes, expectedBytes);
}

INSTANTIATE_TEST_SUITE_P(Files, PlainRecords,
                         ::testing::Values(PlainCase{"EveryLength", &everyLength},
                                           PlainCase{"AmongIrregular", &plainAmongIrregular},
                                           PlainCase{"OneLongSide", &oneLongSide},
                                           PlainCase{"EndsWithoutLineEnd", &endsWithoutLineEnd}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(RecordReader, LongSideIsReadIntoStorageOfItsOwnSize)
{
    ScopedWorkingDirectory folder;
    // Room for the rest of the file is taken at once, and given back when the side is short
    // beside the rest of the file.
    writeBytes("set.dfc", plainRecordOf(std::string(300000, 'w'), "b") + std::string(3000000, '\n'));
    RecordReader reader("set.dfc");
    std::string side;
    EXPECT_TRUE(reader.readField(side));
    EXPECT_EQ(side, std::string(300000, 'w'));
    EXPECT_LT(side.capacity(), 2 * side.size() + 64 * 1024);
}

} // namespace

namespace {

// A long side is read from the file straight into its text: wherever its closing quote falls,
// on a read's last byte or its first, and when there is none, the fields read are those of
// the file.
class LongField : public ::testing::TestWithParam<std::size_t> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(LongField, IsReadWholeAndTheReadingGoesOnAfterIt)
{
    std::string side(GetParam(), 'w');
    for (std::size_t i = 0; i < side.size(); i += 4099)
        side[i] = ','; // commas and line breaks belong to the side
    side[side.size() / 2] = '\n';
    writeBytes("set.dfc", "\"" + side + "\",\"b\"\r\n\"next\",\"card\"\r\n\"open to the end\",\"" + side);
    const Expected found = readAll("set.dfc");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].first, side);
    EXPECT_EQ(found[0].second, "b");
    EXPECT_EQ(found[1], (std::pair<std::optional<std::string>, std::optional<std::string>>{"next", "card"}));
    EXPECT_EQ(found[2].first, "open to the end");
    EXPECT_EQ(found[2].second, side);
}

// A doubled quote is one quote wherever it falls in a long side: inside the block, across the
// end of a read, or in the part read straight into the text.
TEST_P(LongField, DoubledQuotesAreOneQuoteAnywhereInIt)
{
    std::string stored(GetParam(), 'w');
    for (const std::size_t at : {std::size_t{10}, GetParam() / 2, GetParam() - 3})
        stored.replace(at, 2, "\"\"");
    std::string text;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        text += stored[i];
        if (stored[i] == '"')
            ++i;
    }
    writeBytes("set.dfc", "\"" + stored + "\",\"b\"\r\n\"next\",\"card\"\r\n");
    const Expected found = readAll("set.dfc");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].first, text);
    EXPECT_EQ(found[0].second, "b");
    EXPECT_EQ(found[1], (std::pair<std::optional<std::string>, std::optional<std::string>>{"next", "card"}));
}

std::size_t lineBreaksIn(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 1))
        ++count;
    return count;
}

// A long side's line breaks are counted while it is read: a CR LF cut by the end of a read, one
// beside a doubled quote, CR CR LF and a lone CR or LF each count as in the text read.
TEST_P(LongField, LineBreaksAreCountedWhereverTheyFall)
{
    constexpr std::size_t Block = 256 * 1024;
    std::string stored(GetParam(), 'w');
    const auto put = [&](std::size_t at, std::string_view bytes) {
        if (at + bytes.size() <= stored.size())
            stored.replace(at, bytes.size(), bytes);
    };
    put(0, "\r\n");
    put(20, "\"\"\r\n\"\"");
    put(40, "\r\r\n\n\r");
    // The side's byte i is the file's byte i + 1: a read ends after the side's byte k * Block - 2.
    for (std::size_t end = Block - 2; end < stored.size(); end += Block) {
        put(end, "\r\n");
        put(end - 100, "\r\n\"\"");
        put(end + 100, "\"\"\r\n");
    }
    put(stored.size() - 2, "\r\n");
    std::string text;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        text += stored[i];
        if (stored[i] == '"')
            ++i;
    }
    writeBytes("set.dfc", "\"" + stored + "\",\"b\r\n\"\r\n");
    RecordReader reader("set.dfc");
    std::string side;
    ASSERT_TRUE(reader.readField(side));
    ASSERT_EQ(side, text);
    if (text.size() >= Block)
        EXPECT_EQ(reader.lineBreaksOfLastField(), lineBreaksIn(text));
    else
        EXPECT_EQ(reader.lineBreaksOfLastField(), std::nullopt);
    ASSERT_TRUE(reader.readField(side));
    EXPECT_EQ(reader.lineBreaksOfLastField(), std::nullopt) << "a short side is not counted";
}

constexpr std::size_t Block = 256 * 1024;
INSTANTIATE_TEST_SUITE_P(Lengths, LongField,
                         ::testing::Values(Block - 2, Block - 1, Block, Block + 1, 2 * Block - 2, 2 * Block - 1,
                                           2 * Block, 3 * Block + 7, 5 * Block - 3));

} // namespace
