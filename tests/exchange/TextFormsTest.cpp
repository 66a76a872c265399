// Encodings of sources and sets, header lines, the guessed format, HTML to text and back.
#include "exchange/FormatGuess.h"
#include "exchange/HtmlText.h"
#include "exchange/SourceHeaders.h"
#include "exchange/TextEncoding.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

// The encoding in guessed serves twice: as the expected guess and as the encoding the bytes are
// then decoded with.
struct EncodingCase {
    const char *name;
    std::string bytes;
    SourceEncoding guessed;
    std::string text; // UTF-8
};

void PrintTo(const EncodingCase &c, std::ostream *os)
{
    *os << c.name;
}

class SourceEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(SourceEncodings, AreGuessedAndDecoded)
{
    // Decoding takes the expected encoding, not the guessed one, so a wrong guess does not also
    // fail the second check.
    EXPECT_EQ(guessEncoding(GetParam().bytes), GetParam().guessed);
    EXPECT_EQ(decodeToUtf8(GetParam().bytes, GetParam().guessed), GetParam().text);
}

// Literals are split after an escape such as \x9F because a following e would be read as another
// hex digit. The UTF-16 cases give their length, since a NUL would otherwise end the string. AC 20
// in little-endian order is U+20AC, the euro sign; D83D DE00 is a surrogate pair for the single
// character U+1F600. The byte order mark is not part of the decoded text.
INSTANTIATE_TEST_SUITE_P(Sources, SourceEncodings,
                         ::testing::Values(EncodingCase{"Utf8",
                                                        "Stra\xC3\x9F"
                                                        "e\tstreet",
                                                        SourceEncoding::Utf8,
                                                        "Stra\xC3\x9F"
                                                        "e\tstreet"},
                                           EncodingCase{"Utf8WithByteOrderMark",
                                                        "\xEF\xBB\xBF"
                                                        "a\tb",
                                                        SourceEncoding::Utf8, "a\tb"},
                                           EncodingCase{"Utf16LittleEndian",
                                                        std::string("\xFF\xFE"
                                                                    "a\0\t\0\xAC\x20",
                                                                    8),
                                                        SourceEncoding::Utf16LE, "a\t\xE2\x82\xAC"},
                                           EncodingCase{"Utf16BigEndian",
                                                        std::string("\xFE\xFF\0a\0\t\xD8\x3D\xDE\x00", 10),
                                                        SourceEncoding::Utf16BE, "a\t\xF0\x9F\x98\x80"},
                                           EncodingCase{"Windows1252", "caf\xE9\t\x80 5", SourceEncoding::Windows1252,
                                                        "caf\xC3\xA9\t\xE2\x82\xAC 5"},
                                           EncodingCase{"Ascii", "plain", SourceEncoding::Utf8, "plain"}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(SourceEncodings, ABrokenSequenceBecomesTheReplacementCharacter)
{
    // C3 announces a two-byte sequence, but the parenthesis cannot continue it. Only C3 is
    // replaced, by U+FFFD; the parenthesis is kept as text.
    EXPECT_EQ(decodeToUtf8("a\xC3(", SourceEncoding::Utf8), "a\xEF\xBF\xBD(");
}

TEST(SetEncodings, FollowTheByteOrderMarkOrMultiByteText)
{
    EXPECT_EQ(setEncodingOf("\xEF\xBB\xBF\"a\",\"b\"\r\n"), SetEncoding::Utf8);
    EXPECT_EQ(setEncodingOf("\"Stra\xC3\x9F"
                            "e\",\"b\"\r\n"),
              SetEncoding::Utf8);
    // Plain ASCII without a mark counts as Windows-1252 in a set, whereas guessEncoding calls such
    // a source UTF-8.
    EXPECT_EQ(setEncodingOf("\"plain\",\"b\"\r\n"), SetEncoding::Windows1252);
    EXPECT_EQ(setEncodingOf("\"caf\xE9\",\"b\"\r\n"), SetEncoding::Windows1252);
}

TEST(Windows1252, HoldsItsOwnCharactersAndNoOthers)
{
    // The euro sign and the oe ligature lie at 80 and 9C, in the range where Windows-1252 differs
    // from Latin-1; the accented e has the same value, E9, in both.
    EXPECT_EQ(utf8ToWindows1252("\xE2\x82\xAC caf\xC3\xA9 \xC5\x93"), std::optional<std::string>("\x80 caf\xE9 \x9C"));
    EXPECT_EQ(utf8ToWindows1252("\xE6\x97\xA5"), std::nullopt); // 日
    // Each byte must survive the round trip, also those to which Windows-1252 gives no character,
    // such as 81; otherwise converting a text and back could lose bytes.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(one)), std::optional<std::string>(one)) << byte;
    }
}

TEST(Sources, WithControlBytesAreBinary)
{
    // The length is given because the string holds NUL bytes. Tab, CR and LF are control
    // characters too, but the next check shows that they do not make a text binary.
    EXPECT_TRUE(looksBinary(std::string("PK\x03\x04\0\0", 6)));
    EXPECT_FALSE(looksBinary("a\tb\r\nc\n"));
}

TEST(Headers, OfOtherProgramsSayHowToRead)
{
    // The deck line sets nothing that is checked here, yet it counts as a header, so it is not
    // taken for a card. The length includes the line ends, CR LF as two: 22 + 11 + 12 = 45, the
    // offset at which Haus starts.
    const SourceHeaders headers = readHeaders("#separator:Semicolon\r\n#html:true\n#deck:Words\nHaus;house\n");
    EXPECT_EQ(headers.fieldSeparator, std::optional<std::string>(";"));
    EXPECT_EQ(headers.html, std::optional<bool>(true));
    EXPECT_EQ(headers.lines, 3u);
    EXPECT_EQ(headers.length, std::string("#separator:Semicolon\r\n#html:true\n#deck:Words\n").size());
}

TEST(Headers, EachSeparatorName)
{
    // Semicolon is written in lower case here and with a capital in the test above; both must be
    // understood.
    const std::pair<const char *, const char *> names[] = {{"Comma", ","}, {"semicolon", ";"}, {"Tab", "\t"},
                                                           {"Space", " "}, {"Pipe", "|"},      {"Colon", ":"}};
    for (const auto &[name, separator] : names)
        EXPECT_EQ(readHeaders(std::string("#separator:") + name + "\n").fieldSeparator,
                  std::optional<std::string>(separator));
}

TEST(Headers, AHashWithoutNameAndColonIsACard)
{
    // The line starts with a hash but has no colon, so no header line is counted and the card
    // stays in the text.
    EXPECT_EQ(readHeaders("#1 rule\tanswer\n").lines, 0u);
}

// The separator and the HTML flag that guessFormat must find from the text alone.
struct GuessCase {
    const char *name;
    std::string text;
    std::string separator;
    bool html;
};

void PrintTo(const GuessCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormatGuesses : public ::testing::TestWithParam<GuessCase> {};

TEST_P(FormatGuesses, FindTheSeparator)
{
    const DelimitedFormat format = guessFormat(GetParam().text);
    EXPECT_EQ(format.fieldSeparator, GetParam().separator);
    EXPECT_EQ(format.html, GetParam().html);
}

// In Tabs, the tab is in both lines, the comma and the semicolon in one each. In Commas, the
// semicolon is inside quotes. A word list has no separator at all and gets the tab. Only a header
// can turn HTML on: a br tag in a card leaves it off.
INSTANTIATE_TEST_SUITE_P(Sources, FormatGuesses,
                         ::testing::Values(GuessCase{"Tabs", "a\tb, c\nd\te; f\n", "\t", false},
                                           GuessCase{"Commas", "a,b\nc,\"d; e\"\n", ",", false},
                                           GuessCase{"Semicolons", "a;b, c\nd;e\n", ";", false},
                                           GuessCase{"WordList", "alpha\nbeta\n", "\t", false},
                                           GuessCase{"Headers", "#separator:Pipe\n#html:false\na|b<br>\n", "|", false},
                                           GuessCase{"HtmlOnlyByHeader", "a\tone<br>two\n", "\t", false}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct HtmlCase {
    const char *name;
    std::string html;
    std::string text;
};

void PrintTo(const HtmlCase &c, std::ostream *os)
{
    *os << c.name;
}

class HtmlSides : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlSides, BecomePlainText)
{
    EXPECT_EQ(htmlToText(GetParam().html), GetParam().text);
}

// Where one block closes and the next opens there is one line break, not two, and none after the
// last block. Numeric entities are read in decimal and in hex: 233 is é, x20AC the euro sign. The
// blank before the dropped img tag stays, so that text ends in a blank.
INSTANTIATE_TEST_SUITE_P(
    Sides, HtmlSides,
    ::testing::Values(HtmlCase{"LineBreakTags", "one<br>two<BR/>three<br />four", "one\ntwo\nthree\nfour"},
                      HtmlCase{"Blocks", "one<div>two</div><div>three</div>", "one\ntwo\nthree"},
                      HtmlCase{"Paragraphs", "<p>one</p><p>two</p>", "one\ntwo"},
                      HtmlCase{"Entities", "a &amp; b &lt;c&gt; &quot;d&quot; &#233;&#x20AC;&nbsp;e",
                               "a & b <c> \"d\" \xC3\xA9\xE2\x82\xAC e"},
                      HtmlCase{"OtherTagsDropped", "<b>bold</b> <span style=\"x\">and</span> <img src=a.png>",
                               "bold and "},
                      HtmlCase{"UnknownEntityStays", "&bogus; & alone", "&bogus; & alone"},
                      HtmlCase{"LessThanWithoutTag", "1 < 2", "1 < 2"},
                      HtmlCase{"LineBreakAtTheEndStays", "a<br>", "a\n"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(HtmlSides, TextGoesBackThroughHtmlUnchanged)
{
    // The text ends in a literal &amp;, which must become &amp;amp; and be decoded just once on
    // the way back. CR LF and LF both become a br tag, so the CR LF returns as a bare LF; the rest
    // returns as it was.
    const std::string text = "a & <b> \"c\"\r\nline\ttab\nlast &amp;";
    EXPECT_EQ(textToHtml(text), "a &amp; &lt;b&gt; &quot;c&quot;<br>line&#9;tab<br>last &amp;amp;");
    EXPECT_EQ(htmlToText(textToHtml(text)), "a & <b> \"c\"\nline\ttab\nlast &amp;");
}

} // namespace
