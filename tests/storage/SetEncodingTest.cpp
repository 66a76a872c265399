/*
 * Checks which encoding the bytes of a set file stand for, and that later changes to the file
 * respect it. One table of byte strings goes through three routes that must agree: detection from
 * the file, detection from bytes handed over in pieces, and the reading that loads the cards. The
 * tests after it append to, remove from and convert real files, then compare the bytes left on
 * disk. Those tests share a fixture that gives them a working folder and takes off the fault hook,
 * through which a chosen file step is made to fail.
 */
#include "storage/SetEncoding.h"

#include "storage/FileFaults.h"
#include "storage/FlashcardSet.h"
#include "storage/SetConversion.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"
#include "support/FileBytes.h"
#include "support/Latin1.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

const std::string Mark(ByteOrderMark);
// The reader's and the detection's block: sequences that a block's end cuts in two.
constexpr std::size_t Block = std::size_t{256} * 1024;

struct DetectionCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char *name;
    // A std::string because some files hold NUL bytes: those cases pass a length, since a bare
    // literal would end at its first NUL.
    std::string bytes;
    SetEncoding expected;
};

// GoogleTest prints a parameter through this function, so a failure shows the short name instead
// of a dump of the struct.
void PrintTo(const DetectionCase &c, std::ostream *os)
{
    *os << c.name;
}

// Plain records filling the file up to `length` bytes before what follows.
std::string paddedTo(std::size_t length)
{
    std::string bytes;
    // One padding record is 21 bytes with its quotes, comma and line end, so it is added only
    // while it still fits. The subtraction below therefore cannot go under zero, and 0 to 20 bytes
    // of 'x' fill the rest: for 60 * 1024 = 61440 bytes, 2925 records make 61425 and 15 'x'
    // follow.
    while (bytes.size() + 20 < length)
        bytes += records({{"padding", "1234567"}});
    bytes += std::string(length - bytes.size(), 'x');
    return bytes;
}

class Detection : public ::testing::TestWithParam<DetectionCase> {
protected:
    ScopedWorkingDirectory folder;
};

// The bytes are compared again after the detection, so a file that was cut, rewritten or given a
// mark fails even when the answer is right.
TEST_P(Detection, FindsTheEncodingAndLeavesTheFileAsItWas)
{
    writeBytes("set.dfc", GetParam().bytes);
    EXPECT_EQ(detectEncoding(fs::path("set.dfc")), GetParam().expected);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().bytes);
}

// Bytes handed over in pieces of any size, cut anywhere (inside the mark, inside a sequence),
// decide as the whole file does.
TEST_P(Detection, FindsTheSameEncodingFromTheBytesInPieces)
{
    const std::string &bytes = GetParam().bytes;
    // One byte at a time cuts every sequence at every place; two bytes cut the three-byte mark
    // after its second byte; 4093 and Block - 1 keep the cuts off the round sizes where the blocks
    // end.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{4093}, Block - 1}) {
        // A new object for each size, because a detection carries what it has seen from one piece
        // to the next.
        EncodingDetection detection;
        // Stops as soon as the answer is settled, as a caller would; the last piece may be
        // shorter, since substr clamps to the end.
        for (std::size_t at = 0; at < bytes.size() && !detection.decided(); at += piece)
            detection.take(std::string_view(bytes).substr(at, piece));
        // Tells the detection that no more bytes come. This settles a sequence still waiting for
        // its end, as in CutOffAtTheEnd, and the empty file, for which take() is never called.
        detection.finish();
        EXPECT_EQ(detection.encoding(), GetParam().expected) << "pieces of " << piece;
    }
}

// Opening a set finds its encoding in the same reading as its cards, sides of megabytes and
// a reading that stops at a blank line included.
TEST_P(Detection, OpeningTheSetFindsTheSameEncoding)
{
    writeBytes("set.dfc", GetParam().bytes);
    FlashcardSet set;
    set.SetFileName = "set.dfc";
    const ReadBack read = loadSet(set);
    // A NUL byte near the start is no set's (UTF-16 text, binary data): it is refused before any
    // reading, and its encoding is never looked for.
    if (GetParam().bytes.substr(0, 64 * 1024).find('\0') != std::string::npos) {
        // NulBytesInUtf8 shows the difference: detection alone answers Utf8, while loadSet refuses
        // the same bytes, so there is no encoding to compare here.
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->reason, Failure::NotText);
        return;
    }
    EXPECT_EQ(set.Encoding, GetParam().expected);
}

// Sizes are chosen so that one byte falls exactly on an edge. In StretchEndingInsideASequence, 2 +
// 65533 bytes put \xE2 at offset 65535, the last of the 64 KiB; the rest of its sequence lies past
// them and must still not count as broken, nor may the later \xE9 count at all. In
// LeadByteEndingAReadInALongSide the opening quote takes offset 0, so \xC3 lands at 2 * Block - 1,
// the last byte of a block. Files without a mark and without a byte above 0x7F answer Windows1252.
INSTANTIATE_TEST_SUITE_P(
    Files, Detection,
    ::testing::Values(
        DetectionCase{"Empty", "", SetEncoding::Windows1252},
        DetectionCase{"Ascii", records({{"cat", "Katze"}}), SetEncoding::Windows1252},
        DetectionCase{"Windows1252Letters", records({{"caf\xE9", "na\xEFve \x80"}}), SetEncoding::Windows1252},
        DetectionCase{"Utf8Letters", records({{"caf\xC3\xA9", "\xD0\x81\xD0\xB6"}}), SetEncoding::Utf8},
        DetectionCase{"Utf8FourBytes", records({{"\xF0\x9F\x98\x80", "smile"}}), SetEncoding::Utf8},
        DetectionCase{"MarkAlone", Mark, SetEncoding::Utf8WithMark},
        DetectionCase{"MarkAndAscii", Mark + records({{"cat", "Katze"}}), SetEncoding::Utf8WithMark},
        // The mark says UTF-8 whatever follows: the broken bytes show as replacement characters.
        DetectionCase{"MarkAndInvalid", Mark + records({{"caf\xE9", "x"}}), SetEncoding::Utf8WithMark},
        DetectionCase{"OverlongSlash", records({{"\xC0\xAF", "x"}, {"\xC3\xA9", "y"}}), SetEncoding::Windows1252},
        DetectionCase{"OverlongThreeBytes", records({{"\xE0\x80\xAF", "\xC3\xA9"}}), SetEncoding::Windows1252},
        DetectionCase{"Surrogate", records({{"\xED\xA0\x80", "\xC3\xA9"}}), SetEncoding::Windows1252},
        DetectionCase{"PastTheLastCharacter", records({{"\xF4\x90\x80\x80", "\xC3\xA9"}}), SetEncoding::Windows1252},
        DetectionCase{"CutOffAtTheEnd", records({{"\xC3\xA9", "x"}}) + "\xE2\x82", SetEncoding::Windows1252},
        DetectionCase{"Utf16LittleEndian", std::string("\xFF\xFE\"\0A\0\"\0", 8), SetEncoding::Windows1252},
        DetectionCase{"Utf16BigEndian", std::string("\xFE\xFF\0\"\0A\0\"", 8), SetEncoding::Windows1252},
        DetectionCase{"NulBytesInUtf8", std::string("\"a\0\xC3\xA9\",\"b\"\r\n", 11), SetEncoding::Utf8},
        // The 64 KiB from the first byte above 0x7F decide; what lies past them does not.
        DetectionCase{"InvalidWithinTheDecidingStretch", "\"\xC3\xA9\",\"x\"\r\n" + paddedTo(60 * 1024) + "\xE9",
                      SetEncoding::Windows1252},
        DetectionCase{"InvalidPastTheDecidingStretch", "\"\xC3\xA9\",\"x\"\r\n" + paddedTo(3 * Block) + "\xE9",
                      SetEncoding::Utf8},
        DetectionCase{"Windows1252AfterLongAscii", paddedTo(3 * Block) + "caf\xE9", SetEncoding::Windows1252},
        DetectionCase{"StretchEndingInsideASequence",
                      "\xC3\xA9" + std::string(64 * 1024 - 3, 'x') + "\xE2\x82\xAC" + std::string(100, 'y') + "\xE9",
                      SetEncoding::Utf8},
        DetectionCase{"SequenceAcrossABlockEnd", paddedTo(Block - 1) + "\xE2\x82\xAC", SetEncoding::Utf8},
        DetectionCase{"MultiByteOnlyPastTheFirstBlock", paddedTo(2 * Block + 5) + "\xD0\x81", SetEncoding::Utf8},
        // A side longer than a block is read past the reader's block, straight into its text.
        DetectionCase{"Utf8AtTheEndOfALongSide", records({{std::string(3 * Block, 'w') + "\xC3\xA9", "x"}}),
                      SetEncoding::Utf8},
        DetectionCase{"Windows1252AtTheEndOfALongSide", records({{std::string(3 * Block, 'w') + "\xE9", "x"}}),
                      SetEncoding::Windows1252},
        // In a long side, runs without a byte above 0x7F pass in one look: what lies between
        // them, and a sequence cut by a read, still decide (the side begins at the file's byte 1).
        DetectionCase{"Utf8InsideALongSideThenAsciiPastTheStretch",
                      records({{std::string(Block + 100, 'w') + "\xC3\xA9" + std::string(3 * Block, 'w'), "x"}}),
                      SetEncoding::Utf8},
        DetectionCase{"InvalidPastTheStretchInALongSide",
                      records({{std::string(Block + 100, 'w') + "\xC3\xA9" + std::string(Block, 'w') + "\xE9"
                                    + std::string(Block, 'w'),
                                "x"}}),
                      SetEncoding::Utf8},
        DetectionCase{"Windows1252InsideALongSide",
                      records({{std::string(2 * Block + 70, 'w') + "\xE9" + std::string(Block, 'w'), "x"}}),
                      SetEncoding::Windows1252},
        DetectionCase{"Utf8CutByAReadInALongSide",
                      records({{std::string(2 * Block - 2, 'w') + "\xC3\xA9" + std::string(Block, 'w'), "x"}}),
                      SetEncoding::Utf8},
        DetectionCase{"LeadByteEndingAReadInALongSide",
                      records({{std::string(2 * Block - 2, 'w') + "\xC3" + std::string(Block, 'w'), "x"}}),
                      SetEncoding::Windows1252},
        // The lead byte waits for the next read, which begins with whole runs of ASCII: they
        // end it, however well the byte after them would have.
        DetectionCase{"LeadByteEndingAReadThenAsciiRuns",
                      records({{std::string(2 * Block - 2, 'w') + "\xC3" + std::string(64 * 100, 'w') + "\xA9"
                                    + std::string(Block, 'w'),
                                "x"}}),
                      SetEncoding::Windows1252},
        DetectionCase{"Windows1252AfterALongSide", records({{std::string(3 * Block, 'w'), "x"}, {"caf\xE9", "y"}}),
                      SetEncoding::Windows1252},
        DetectionCase{"Utf8AfterABlankLine", records({{"cat", "Katze"}, {"", ""}, {"caf\xC3\xA9", "y"}}),
                      SetEncoding::Utf8}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(Utf8Validity, RefusesWhatUtf8Forbids)
{
    // One sequence of each length, from one byte to four.
    EXPECT_TRUE(isValidUtf8("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    // In order: two overlong two-byte forms, an overlong three-byte form, a surrogate, a value
    // past U+10FFFF, a continuation byte with no lead, and sequences of two, three and four bytes
    // that each lack their last byte.
    for (const char *invalid : {"\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xBF\xBF", "\xF5\x80\x80\x80", "\x80",
                                "\xC3", "\xE2\x82", "\xF0\x9F\x98"})
        EXPECT_FALSE(isValidUtf8(invalid)) << invalid;
}

class MarkedSet : public ::testing::Test {
protected:
    // The hook is installed outside the fixture, so one left behind by a test that ended early
    // would make steps fail in the next test.
    void TearDown() override { setFaultHook({}); }

    // The tests use relative names, which resolve in here. It has to start out empty, because
    // namesIn(".") is expected to list set.dfc alone.
    ScopedWorkingDirectory folder;
};

TEST_F(MarkedSet, TheMarkIsNoPartOfTheFirstQuestion)
{
    writeBytes("set.dfc", Mark + records({{"\xD0\x81\xD0\xB6", "hedgehog"}, {"two", "2"}}));
    FlashcardSet set;
    set.SetFileName = "set.dfc";
    const ReadBack read = loadSet(set);

    EXPECT_EQ(read.records, 2);
    // Slots count from 1. A mark taken for text would stand in front of this side, and no search
    // for the question would match it.
    EXPECT_EQ(set.SideA(1), "\xD0\x81\xD0\xB6");
    EXPECT_EQ(set.Encoding, SetEncoding::Utf8WithMark);
}

TEST_F(MarkedSet, AnAppendKeepsTheMarkInFrontOfTheFirstCard)
{
    // A set that holds the mark and no card: the first append must go behind the mark, not treat
    // the file as empty and start it over.
    writeBytes("set.dfc", Mark);
    ASSERT_TRUE(appendRecord("set.dfc", "\xCE\xBB", "lambda").written());
    ASSERT_TRUE(appendRecord("set.dfc", "two", "2").written());

    EXPECT_EQ(readBytes("set.dfc"), Mark + records({{"\xCE\xBB", "lambda"}, {"two", "2"}}));
}

TEST_F(MarkedSet, AnAppendAfterALastRecordWithoutLineEndKeepsTheMark)
{
    // The last record lacks its line end, so the append has to supply \r\n before its own record;
    // otherwise "1" and "two" would run together on one line.
    writeBytes("set.dfc", Mark + "\"one\",\"1\"");
    ASSERT_TRUE(appendRecord("set.dfc", "two", "2").written());

    EXPECT_EQ(readBytes("set.dfc"), Mark + records({{"one", "1"}, {"two", "2"}}));
}

TEST_F(MarkedSet, ARemovalKeepsTheMarkAndEveryOtherCardsBytes)
{
    writeBytes("set.dfc", Mark + records({{"\xCE\xB1", "1"}, {"\xCE\xB2", "2"}, {"\xCE\xB3", "3"}}));
    // The first record touches the mark, so removing it is where the mark could be lost; the next
    // call removes the record at the other end. The nullopt leaves side B out of the match.
    ASSERT_EQ(removeRecords("set.dfc", {std::string("\xCE\xB1"), std::nullopt}).removed, 1U);
    ASSERT_EQ(removeRecords("set.dfc", {std::string("\xCE\xB3"), std::nullopt}).removed, 1U);

    EXPECT_EQ(readBytes("set.dfc"), Mark + records({{"\xCE\xB2", "2"}}));
}

TEST_F(MarkedSet, RemovingTheLastCardLeavesTheMark)
{
    writeBytes("set.dfc", Mark + records({{"\xCE\xB1", "1"}}));
    ASSERT_EQ(removeRecords("set.dfc", {std::string("\xCE\xB1"), std::nullopt}).removed, 1U);

    EXPECT_EQ(readBytes("set.dfc"), Mark);
    // The mark is all that tells this emptied set from a new one: a file of zero bytes would be
    // detected as Windows1252, and the next cards would change encoding.
    EXPECT_EQ(detectEncoding(fs::path("set.dfc")), SetEncoding::Utf8WithMark);
}

TEST_F(MarkedSet, AWindows1252SetKeepsItsBytesThroughAnAppendAndARemoval)
{
    const std::string before = records({{"caf\xE9", "\x80"}, {"na\xEFve", "x"}});
    writeBytes("set.dfc", before);
    // The side goes into the file byte for byte, without recoding, and the removal then finds it
    // by the same single byte.
    ASSERT_TRUE(appendRecord("set.dfc", "\xDF", "y").written());
    ASSERT_EQ(removeRecords("set.dfc", {std::string("\xDF"), std::nullopt}).removed, 1U);

    EXPECT_EQ(readBytes("set.dfc"), before);
    EXPECT_EQ(detectEncoding(fs::path("set.dfc")), SetEncoding::Windows1252);
}

TEST_F(MarkedSet, ConvertingRecodesEverySideAndWritesTheMark)
{
    // The middle record has an empty question, at which loading a set would stop. The conversion
    // has to carry on past it, or the third record would be lost.
    writeBytes("set.dfc", records({{"caf\xE9", "line\r\nbreak"}, {"", "empty question"}, {"na\xEFve", "x"}}));
    ::chmod("set.dfc", 0640);
    ASSERT_TRUE(convertToUtf8("set.dfc", latin1AsUtf8).done());

    EXPECT_EQ(readBytes("set.dfc"),
              Mark + records({{"caf\xC3\xA9", "line\r\nbreak"}, {"", "empty question"}, {"na\xC3\xAFve", "x"}}));
    // The conversion puts a new file in the set's place, so the permissions must be carried over
    // to it. The mask 0777 drops the file type, which st_mode holds too.
    struct stat status {};
    ASSERT_EQ(::stat("set.dfc", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640U);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"});
}

TEST_F(MarkedSet, ConvertingAnEmptySetLeavesTheMarkAlone)
{
    writeBytes("set.dfc", "");
    ASSERT_TRUE(convertToUtf8("set.dfc", latin1AsUtf8).done());

    // Without the mark the converted set would still be zero bytes long and be detected as
    // Windows1252 again.
    EXPECT_EQ(readBytes("set.dfc"), Mark);
}

TEST_F(MarkedSet, ConvertingAUtf8SetChangesNothing)
{
    // Already UTF-8, though without a mark. Recoding it again would turn \xC3\xA9 into
    // \xC3\x83\xC2\xA9, so the call reports success and writes nothing, not even the mark.
    const std::string before = records({{"caf\xC3\xA9", "x"}});
    writeBytes("set.dfc", before);
    ASSERT_TRUE(convertToUtf8("set.dfc", latin1AsUtf8).done());

    EXPECT_EQ(readBytes("set.dfc"), before);
}

TEST_F(MarkedSet, AConversionThatFailsLeavesTheSetAsItWas)
{
    const std::string before = records({{"caf\xE9", "x"}, {"two", "2"}});
    // The steps up to the replacement itself, at which the old file is still in place. Flushing
    // the folder is not among them, because by then the set has been converted.
    for (const FileStep step : {FileStep::LockSetFile, FileStep::CreateTemp, FileStep::WriteTemp,
                                FileStep::CopyPermissions, FileStep::FlushTemp, FileStep::ReplaceSetFile}) {
        writeBytes("set.dfc", before);
        setFaultHook([step](FileStep taken) { return taken == step; });
        EXPECT_FALSE(convertToUtf8("set.dfc", latin1AsUtf8).done()) << static_cast<int>(step);
        setFaultHook({});
        EXPECT_EQ(readBytes("set.dfc"), before) << static_cast<int>(step);
        // A temporary file left over from the failed attempt would show up here as a second name.
        EXPECT_EQ(namesIn("."), std::vector<std::string>{"set.dfc"}) << static_cast<int>(step);
    }
}

TEST_F(MarkedSet, AReadOnlySetIsNotConverted)
{
    const std::string before = records({{"caf\xE9", "x"}});
    writeBytes("set.dfc", before);
    ::chmod("set.dfc", 0444);
    // Replacing a file by renaming needs write permission on the folder, not on the file, so the
    // system alone would let this through; the conversion has to look at the file's own
    // permissions.
    const ConversionOutcome converted = convertToUtf8("set.dfc", latin1AsUtf8);

    // An assertion that ends the test, because the next line dereferences the error.
    ASSERT_FALSE(converted.done());
    EXPECT_EQ(converted.error->reason, Failure::ReadOnly);
    EXPECT_EQ(readBytes("set.dfc"), before);
}

} // namespace
