// The rules that cut text into cards and sides: RFC 4180 quoting, tabs, semicolons, separators
// of any text between sides and between cards, blanks around unquoted fields, blank lines.
#include "exchange/DelimitedReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace exchange;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// One text and the rows it must be cut into under the given format. GoogleTest makes the name part
// of the test's own name, so it takes letters and digits only and occurs once in the list.
struct ReadCase {
    const char *name;
    std::string text;
    DelimitedFormat format;
    Rows expected;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of ReadCase; a
// failure then shows the case's name instead of a dump of the object's bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

// With an empty card separator, cards end at line ends, as the TabLines case shows. Members not
// set here keep the defaults of DelimitedFormat.
DelimitedFormat separatedBy(std::string field, std::string card = {}, bool quoted = true)
{
    DelimitedFormat format;
    format.fieldSeparator = std::move(field);
    format.cardSeparator = std::move(card);
    format.quoted = quoted;
    return format;
}

// Keeps the fields alone, so that rows compare with plain nested lists whatever else a SourceRow
// carries.
Rows fieldsOf(const ParsedRows &parsed)
{
    Rows rows;
    for (const SourceRow &row : parsed.rows)
        rows.push_back(row.fields);
    return rows;
}

class ReadingRows : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRows, CutsTheTextIntoTheseFields)
{
    const ParsedRows parsed = readRows(GetParam().text, GetParam().format);
    // An expected list of rows says nothing about a quote left open, so this is checked apart from
    // the fields.
    EXPECT_FALSE(parsed.unclosedQuoteAt);
    EXPECT_EQ(fieldsOf(parsed), GetParam().expected);
}

// A quote opens a quoted field only at the field's start: in 5" disk it is text. Inside quotes a
// doubled quote stands for one, and separators and line breaks are content. With --- between
// cards, the line ends around it go too, so Hund and cat come out bare; with three line feeds
// between cards, a single one stays in its side.
INSTANTIATE_TEST_SUITE_P(
    Formats, ReadingRows,
    ::testing::Values(
        ReadCase{"TabLines", "a\tb\r\nc\td\n", separatedBy("\t"), {{"a", "b"}, {"c", "d"}}},
        ReadCase{"LastLineWithoutLineEnd", "a\tb\nc\td", separatedBy("\t"), {{"a", "b"}, {"c", "d"}}},
        ReadCase{"LoneCarriageReturns", "a,b\rc,d\r", separatedBy(","), {{"a", "b"}, {"c", "d"}}},
        ReadCase{"QuotedCommaAndQuote", "\"a, b\",\"say \"\"hi\"\"\"\n", separatedBy(","), {{"a, b", "say \"hi\""}}},
        ReadCase{"LineBreakInsideQuotes",
                 "\"one\r\ntwo\",x\r\ny,z\r\n",
                 separatedBy(","),
                 {{"one\r\ntwo", "x"}, {"y", "z"}}},
        ReadCase{"EmptyQuotedField", "\"\",b\n", separatedBy(","), {{"", "b"}}},
        ReadCase{"QuoteInsideUnquotedField", "5\" disk,floppy\n", separatedBy(","), {{"5\" disk", "floppy"}}},
        ReadCase{"SemicolonsOfEuropeanSpreadsheets",
                 "Haus;house\nBaum;\"tree; wood\"\n",
                 separatedBy(";"),
                 {{"Haus", "house"}, {"Baum", "tree; wood"}}},
        ReadCase{"BlanksAroundUnquotedFieldsGo", "  a , b  \n", separatedBy(","), {{"a", "b"}}},
        ReadCase{"BlanksInsideQuotesStay", "\" a \",b\n", separatedBy(","), {{" a ", "b"}}},
        ReadCase{"BlanksOfTabSeparatedFieldsStay", " a \t b \n", separatedBy("\t"), {{" a ", " b "}}},
        ReadCase{"BlankLinesArePassedOver", "a,b\n\n\r\nc,d\n", separatedBy(","), {{"a", "b"}, {"c", "d"}}},
        ReadCase{"OneFieldIsAWordListEntry", "word\nother\n", separatedBy("\t"), {{"word"}, {"other"}}},
        ReadCase{"ThirdColumnIsKept", "a,b,c\n", separatedBy(","), {{"a", "b", "c"}}},
        ReadCase{"EmptyQuestion", ",b\n", separatedBy(","), {{"", "b"}}},
        ReadCase{"TextSeparators",
                 "dog$$Hund---cat$$Katze---",
                 separatedBy("$$", "---", false),
                 {{"dog", "Hund"}, {"cat", "Katze"}}},
        ReadCase{"TextCardSeparatorOnLinesOfItsOwn",
                 "dog$$Hund\n---\ncat$$Katze\n",
                 separatedBy("$$", "---", false),
                 {{"dog", "Hund"}, {"cat", "Katze"}}},
        ReadCase{"LineBreaksInsideCardsOfTextSeparators",
                 "dog - a\nbarking animal\n\n\ncat - mews",
                 separatedBy(" - ", "\n\n\n", false),
                 {{"dog", "a\nbarking animal"}, {"cat", "mews"}}},
        ReadCase{"QuotesAreTextWithoutQuoting", "\"a\",b\n", separatedBy(",", {}, false), {{"\"a\"", "b"}}},
        ReadCase{"SeparatorNeverOccurs", "a b\nc d\n", separatedBy("$$"), {{"a b"}, {"c d"}}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(ReadingRows, AQuoteNeverClosedIsFoundWithItsLine)
{
    const std::string text = "a,b\nc,\"d\ne,f\n";
    const ParsedRows parsed = readRows(text, separatedBy(","));
    // ASSERT stops the test here, as the next line dereferences the optional.
    ASSERT_TRUE(parsed.unclosedQuoteAt);
    EXPECT_EQ(lineAt(text, *parsed.unclosedQuoteAt), 2u);
}

// Each line end counts once; an offset between the CR and the LF of one is still on its line.
TEST(ReadingRows, LinesAreCountedByTheirEnds)
{
    // The offsets are a 0, CR 1, LF 2, b 3, LF 4, c 5, CR 6, d 7, CR 8, LF 9, e 10. Four line ends
    // make five lines.
    const std::string text = "a\r\nb\nc\rd\r\ne";
    EXPECT_EQ(lineAt(text, 0), 1u);
    EXPECT_EQ(lineAt(text, 2), 1u); // the LF of the first CR LF
    EXPECT_EQ(lineAt(text, 3), 2u);
    EXPECT_EQ(lineAt(text, 5), 3u);
    EXPECT_EQ(lineAt(text, 7), 4u);
    // The size, one past the last character, is a valid offset too and lies on the last line.
    EXPECT_EQ(lineAt(text, text.size()), 5u);
}

TEST(ReadingRows, TheStartOfASourceLeavesItsCutOffRowOut)
{
    const ParsedRows parsed = readRows("a,b\nc,\"d\ne", separatedBy(","), false);
    EXPECT_FALSE(parsed.unclosedQuoteAt);
    EXPECT_TRUE(parsed.cutOff);
    EXPECT_EQ(fieldsOf(parsed), (Rows{{"a", "b"}}));
}

} // namespace
