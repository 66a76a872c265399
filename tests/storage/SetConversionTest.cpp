// Converting a Windows-1252 set to UTF-8 changes the encoding and nothing else: every record
// reads back as it read before, in the same pairs and order, and every byte no reading takes
// for a side (after a blank line, a third field, a doubled quote) is carried over recoded,
// never paired anew or written anew.
#include "storage/SetConversion.h"

#include "storage/FileFaults.h"
#include "storage/RecordReader.h"
#include "storage/SetEncoding.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/Latin1.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace storage;

namespace {

const std::string Mark(ByteOrderMark);

// Every record the reader finds, to the end of the file, with whether each field had a value.
struct ReadRecord {
    std::string sideA;
    std::string sideB;
    bool sideAHasValue;
    bool sideBHasValue;
    bool operator==(const ReadRecord &) const = default;
};

std::vector<ReadRecord> recordsIn(const std::string &file)
{
    std::vector<ReadRecord> found;
    readRecords(std::filesystem::path(file), [&](const Record &record) {
        found.push_back({record.sideA.text, record.sideB.text, record.sideA.hasValue, record.sideB.hasValue});
        return true;
    });
    return found;
}

std::vector<ReadRecord> recoded(std::vector<ReadRecord> records)
{
    for (ReadRecord &record : records) {
        record.sideA = latin1AsUtf8(record.sideA);
        record.sideB = latin1AsUtf8(record.sideB);
    }
    return records;
}

struct ConversionCase {
    const char *name;
    std::string set;
};

void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << c.name;
}

const std::size_t Block = std::size_t{256} * 1024;

const std::vector<ConversionCase> ConversionCases = {
    // The reader takes the blank line for one empty field, so what follows pairs an answer with
    // the next question; written anew those pairs would become the file's records.
    {"CardsAfterABlankLine", "\"caf\xE9\",\"coffee\"\r\n\r\n\"q2\",\"a2\"\r\n\"q3\",\"a3\"\r\n"},
    {"AccentsAfterABlankLine", "\"q1\",\"a1\"\r\n\r\n\"\xE9t\xE9\",\"summer\"\r\n\"na\xEFve\",\"x\"\r\n"},
    {"ADoubledQuote", "\"He said \"\"hi\"\"\",\"caf\xE9\"\r\n\"q2\",\"a2\"\r\n"},
    {"AThirdField", "\"a\",\"b\",\"c\xE9\"\r\n\"q2\",\"a2\"\r\n"},
    {"UnquotedFieldsAndLoneLineEnds", "caf\xE9,coffee\n\"q2\",a2\r\"q3\",\"a3\""},
    {"SpacesAndBytesAfterAClosingQuote", "  \"q1\" x\xE9,\"a1\"\r\n\"q2\",\"a2\"\r\n"},
    {"AQuoteNeverClosed", "\"q1\",\"a1\"\r\n\"caf\xE9,\"open\r\nstill open"},
    {"BlankLinesAtTheEnd", "\"caf\xE9\",\"coffee\"\r\n\r\n\r\n"},
    {"AllOfTheHighBytes",
     [] {
         std::string side;
         for (int byte = 0x80; byte <= 0xFF; ++byte)
             side += static_cast<char>(byte);
         return "\"" + side + "\",\"x\"\r\n";
     }()},
    // Longer than a block of the reader and of the copy: accents on both sides of their edges.
    {"ALongSide", "\"" + std::string(Block - 3, 'w') + "\xE9\xE8\xE7" + std::string(Block, 'w') + "\xE9\",\"x\"\r\n"
                      + "\r\n\"q2\",\"a2\"\r\n"},
    {"AnEmptySet", ""},
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {
protected:
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(Conversion, RecodesEveryByteWhereItLiesAndKeepsEveryRecord)
{
    const std::string &before = GetParam().set;
    writeBytes("set.dfc", before);
    ASSERT_EQ(detectEncoding(std::filesystem::path("set.dfc")), SetEncoding::Windows1252);
    const std::vector<ReadRecord> recordsBefore = recordsIn("set.dfc");

    const ConversionOutcome converted = convertToUtf8("set.dfc", latin1AsUtf8);

    ASSERT_TRUE(converted.done());
    EXPECT_EQ(readBytes("set.dfc"), Mark + latin1AsUtf8(before));
    EXPECT_EQ(recordsIn("set.dfc"), recoded(recordsBefore));
    EXPECT_EQ(detectEncoding(std::filesystem::path("set.dfc")), SetEncoding::Utf8WithMark);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

// Cards that needed the conversion go in with it, exactly where and how an append would put
// them: after the last card, the end finished as an append finishes it, the rest carried over.
TEST_P(Conversion, AddedCardsGoWhereAnAppendPutsThem)
{
    const std::string &before = GetParam().set;
    writeBytes("set.dfc", before);
    writeBytes("appended.dfc", before);
    const AppendOutcome appended = appendRecord("appended.dfc", "new", "card");
    ASSERT_TRUE(appended.written());

    const ConversionOutcome converted = convertToUtf8("set.dfc", latin1AsUtf8, {{"new", "card"}});

    ASSERT_TRUE(converted.done());
    EXPECT_EQ(readBytes("set.dfc"), Mark + latin1AsUtf8(readBytes("appended.dfc")));
    EXPECT_EQ(converted.hiddenBehindBlankLine, appended.hiddenBehindBlankLine);
}

INSTANTIATE_TEST_SUITE_P(Sets, Conversion, ::testing::ValuesIn(ConversionCases),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

class ConversionBytes : public ::testing::Test {
protected:
    void TearDown() override { setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_F(ConversionBytes, BlankLinesAtTheEndGiveWayToTheAddedCard)
{
    writeBytes("set.dfc", "\"caf\xE9\",\"coffee\"\r\n\"q2\",\"a2\"\r\n\r\n");
    const ConversionOutcome converted = convertToUtf8("set.dfc", latin1AsUtf8, {{"\xD0\x96", "zh"}});

    ASSERT_TRUE(converted.done());
    EXPECT_EQ(readBytes("set.dfc"), Mark + records({{"caf\xC3\xA9", "coffee"}, {"q2", "a2"}, {"\xD0\x96", "zh"}}));
    EXPECT_FALSE(converted.hiddenBehindBlankLine);
}

// After the rename the set is converted: a folder that could not be flushed makes it not
// confirmed on the disk, never "as it was".
TEST_F(ConversionBytes, AFolderNotFlushedAfterTheRenameLeavesTheSetConvertedAndSaysSo)
{
    writeBytes("set.dfc", records({{"caf\xE9", "coffee"}}));
    setFaultHook([](FileStep step) { return step == FileStep::FlushFolder; });
    const ConversionOutcome converted = convertToUtf8("set.dfc", latin1AsUtf8, {{"\xD0\x96", "zh"}});
    setFaultHook({});

    ASSERT_TRUE(converted.error);
    EXPECT_EQ(converted.error->reason, Failure::NotFlushed);
    EXPECT_EQ(readBytes("set.dfc"), Mark + records({{"caf\xC3\xA9", "coffee"}, {"\xD0\x96", "zh"}}));
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

} // namespace
