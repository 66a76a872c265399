// Another flashcard program's "Notes in Plain Text" export and spreadsheets with a header row,
// imported through the exchange layer from a small file: header lines are read and never cards,
// the columns they name are never sides, cloze notes become one card, sounds and pictures are
// left out and counted, and a chosen header row and columns are followed.
#include "exchange/CardImport.h"
#include "exchange/HeaderRowGuess.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

using namespace exchange;

namespace {

// Writes a small source file, imports it and compares the set's bytes, the counts and the sentence
// shown to the user. AnkiCase covers files whose own header lines describe them. ColumnsCase
// starts from the format that loadSource detects, changes the header row and the columns in it and
// hands it to importCards. HeaderRowGuessCase needs no file: it asks whether a first row holds
// names or a card. The single tests between them cover cards that begin with a hash sign, a column
// that no row has, and where column names are taken from.
struct AnkiCase {
    const char *name;
    std::string source;
    // For a cloze note the question shows "[...]" or the hint in place of each deletion, and the
    // answer shows the full sentence. {{c1::Rome::city}} gives "[city]" and "Rome", and a second
    // field, if it is not empty, follows the answer on a new line.
    std::string setAfter;
    std::size_t imported;
    // Sounds first, then pictures. The {2, 2} case counts haus.mp3 and house.mp3, haus.jpg and the
    // IMG tag written in capitals with single quotes; {1, 0} shows that a sound tag is taken out
    // of a file with #html:false too.
    MediaLeftOut leftOut;
    std::string said; // what the command line says, before " into ..."
};

void PrintTo(const AnkiCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnkiExport : public ::testing::TestWithParam<AnkiCase> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(AnkiExport, BecomesTheseCards)
{
    writeBytes("notes.txt", GetParam().source);
    // No format is put into the request, so the separator, the HTML flag and the columns that are
    // no sides have to come from the file itself.
    ImportRequest request;
    request.source = "notes.txt";
    request.set = "set.dfc";
    const ImportResult result = importCards(request);
    // Stops here on a failed import, with its message, instead of going on to read a set that may
    // not have been made.
    ASSERT_TRUE(result.done()) << describe(result.error);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().setAfter);
    EXPECT_EQ(result.counts.imported, GetParam().imported);
    // Every row below the header lines is meant to become a card, so a row skipped for an empty
    // question points to a wrongly chosen column.
    EXPECT_EQ(result.counts.skipped(), 0u);
    EXPECT_EQ(result.leftOut.sounds, GetParam().leftOut.sounds);
    EXPECT_EQ(result.leftOut.pictures, GetParam().leftOut.pictures);
    // The part about sounds and pictures names what was left out and no more: {1, 0} says "1
    // sound" without a word on pictures, and {} ends after the counts.
    EXPECT_EQ(describeImport(result.counts, result.leftOut), GetParam().said);
}

// The GUID, note type, deck and tags take columns 1, 2, 3 and 6, which leaves 4 and 5, Front and
// Back, as question and answer. The last lines name no column and must be passed over as well.
const std::string EveryHeaderLine = "#separator:tab\n"
                                    "#html:true\n"
                                    "#guid column:1\n"
                                    "#notetype column:2\n"
                                    "#deck column:3\n"
                                    "#tags column:6\n"
                                    "#columns:GUID\tNote type\tDeck\tFront\tBack\tTags\n"
                                    "#if matches:update current\n"
                                    "#deck:Default\n"
                                    "#notetype:Basic\n";

// In TagsInTheFirstColumn the row nouns;Hund;dog becomes Hund and dog: the tags take column 1, and
// the sides move to the next two. ClozeWithHintAndBackExtra has no note type column, so the double
// braces alone must make it a cloze note. The names of the cases become parts of test names and
// therefore hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Notes, AnkiExport,
    ::testing::Values(
        AnkiCase{"EveryHeaderLineIsReadAndItsColumnsAreNoSides",
                 EveryHeaderLine + "Fx8!a\tBasic\tGerman\tHaus\thouse\tnouns\nQz2#b\tBasic\tGerman\tBaum\ttree\t\n",
                 records({{"Haus", "house"}, {"Baum", "tree"}}),
                 2,
                 {},
                 "2 cards imported; 0 skipped: duplicates 0, empty questions 0"},
        AnkiCase{"TagsInTheFirstColumn",
                 "#separator:semicolon\n#tags column:1\nnouns;Hund;dog\n",
                 records({{"Hund", "dog"}}),
                 1,
                 {},
                 "1 cards imported; 0 skipped: duplicates 0, empty questions 0"},
        AnkiCase{"ClozeDeletions",
                 "#separator:tab\n#html:true\n#notetype column:1\nCloze\t{{c1::Berlin}} is the capital of "
                 "{{c2::Germany}}\t\n",
                 records({{"[...] is the capital of [...]", "Berlin is the capital of Germany"}}),
                 1,
                 {},
                 "1 cards imported; 0 skipped: duplicates 0, empty questions 0"},
        AnkiCase{"ClozeWithHintAndBackExtra",
                 "#separator:tab\n#html:true\n{{c1::Rome::city}} lies on the {{c1::Tiber}}\t<b>Italy</b>\n",
                 records({{"[city] lies on the [...]", "Rome lies on the Tiber\r\nItaly"}}),
                 1,
                 {},
                 "1 cards imported; 0 skipped: duplicates 0, empty questions 0"},
        AnkiCase{"SoundsAndPicturesAreLeftOutAndCounted",
                 "#separator:tab\n#html:true\nHaus [sound:haus.mp3]\thouse<img src=\"haus.jpg\"> "
                 "[sound:house.mp3]\nBaum\t<IMG SRC='baum.png'/>tree\n",
                 records({{"Haus", "house"}, {"Baum", "tree"}}),
                 2,
                 {2, 2},
                 "2 cards imported; 0 skipped: duplicates 0, empty questions 0; 2 sounds and 2 pictures left out: "
                 "sets hold text"},
        AnkiCase{"OneSoundIsOneSound",
                 "#separator:tab\n#html:false\nHund\tdog [sound:dog.mp3]\n",
                 records({{"Hund", "dog"}}),
                 1,
                 {1, 0},
                 "1 cards imported; 0 skipped: duplicates 0, empty questions 0; 1 sound left out: sets hold text"},
        AnkiCase{"OnePictureIsOnePicture",
                 "#separator:tab\n#html:true\nKatze\t<img src=\"cat.jpg\">cat\n",
                 records({{"Katze", "cat"}}),
                 1,
                 {0, 1},
                 "1 cards imported; 0 skipped: duplicates 0, empty questions 0; 1 picture left out: sets hold text"},
        AnkiCase{"AnyOtherNamedHeaderLineIsRead",
                 "#separator:tab\n#created:2026-12-18\n#tags:Russian lesson_1\nja\tyes\n",
                 records({{"ja", "yes"}}),
                 1,
                 {},
                 "1 cards imported; 0 skipped: duplicates 0, empty questions 0"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(AnkiExport, AHashCardAfterTheHeaderLinesStaysACard)
{
    // TEST does not use the AnkiExport class above, only a plain ::testing::Test, so the folder
    // has to be made here.
    ScopedWorkingDirectory folder;
    // The second line has a hash sign but no colon, so it is not a named header line; dropping
    // every line that starts with a hash would lose this card.
    writeBytes("notes.txt", "#separator:tab\n#1 rule\tnever give up\n");
    ImportRequest request;
    request.source = "notes.txt";
    request.set = "set.dfc";
    ASSERT_TRUE(importCards(request).done());
    EXPECT_EQ(readBytes("set.dfc"), records({{"#1 rule", "never give up"}}));
}

// A tab before the colon makes the line no header, whatever follows: the reader once threw on it.
TEST(AnkiExport, AHashCardWithATabBeforeAColonStaysACard)
{
    ScopedWorkingDirectory folder;
    writeBytes("notes.txt", "#separator:tab\n#word\tmeaning: one\n");
    ImportRequest request;
    request.source = "notes.txt";
    request.set = "set.dfc";
    ASSERT_TRUE(importCards(request).done());
    EXPECT_EQ(readBytes("set.dfc"), records({{"#word", "meaning: one"}}));
}

// A spreadsheet's header row and columns picked by the user, as the preview and the command
// line hand them over.
struct ColumnsCase {
    const char *name;
    bool headerRow;
    // Counted from 0, while --columns on the command line counts from 1: the pair 1 and 2 here
    // means Russisch and Deutsch, the second and third columns of the file.
    std::size_t question;
    std::size_t answer;
    std::string setAfter;
};

void PrintTo(const ColumnsCase &c, std::ostream *os)
{
    *os << c.name;
}

class ChosenColumns : public ::testing::TestWithParam<ColumnsCase> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(ChosenColumns, MakeTheseCards)
{
    writeBytes("words.csv", "Nummer;Russisch;Deutsch\n1;da;ja\n2;net;nein\n");
    LoadedSource loaded = loadSource("words.csv", std::nullopt);
    // source is empty when nothing could be loaded, so this has to be known before it is used
    // below.
    ASSERT_TRUE(loaded.source);
    ImportRequest request;
    request.source = "words.csv";
    request.set = "set.dfc";
    // The detected format is the starting point: the semicolon and the rest stay as found, and the
    // three choices of the case replace what was guessed for them.
    request.format = loaded.source->format;
    request.format->headerRow = GetParam().headerRow;
    request.format->questionColumn = GetParam().question;
    request.format->answerColumn = GetParam().answer;
    const ImportResult result = importCards(request);
    ASSERT_TRUE(result.done()) << describe(result.error);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().setAfter);
}

// Column 0, the running number, is a side in none of these cases. With the header row kept, the
// column names become the first card, before da and net.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenColumns,
    ::testing::Values(ColumnsCase{"HeaderRowOutOfTheCards", true, 1, 2, records({{"da", "ja"}, {"net", "nein"}})},
                      ColumnsCase{"AnswerBeforeQuestion", true, 2, 1, records({{"ja", "da"}, {"nein", "net"}})},
                      ColumnsCase{"HeaderRowKept", false, 1, 2,
                                  records({{"Russisch", "Deutsch"}, {"da", "ja"}, {"net", "nein"}})}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(ChosenColumns, AQuestionColumnNoRowHasIsRefused)
{
    ScopedWorkingDirectory folder;
    writeBytes("words.csv", "da;ja\nnet;nein\n");
    LoadedSource loaded = loadSource("words.csv", std::nullopt);
    ASSERT_TRUE(loaded.source);
    ImportRequest request;
    request.source = "words.csv";
    request.set = "set.dfc";
    request.format = loaded.source->format;
    // The index 4 is the fifth column, and the message says 5, as a user counts; both rows of the
    // file have two.
    request.format->questionColumn = 4;
    const ImportResult result = importCards(request);
    EXPECT_FALSE(result.done());
    EXPECT_EQ(describe(result.error), "No row of the file has a column 5 for the questions.");
    // The request named a set that did not exist yet, and a refused import must not leave an empty
    // one behind.
    EXPECT_FALSE(std::filesystem::exists("set.dfc"));
}

TEST(ChosenColumns, TheNamesComeFromTheHeaderRowOrTheColumnsLine)
{
    Source source;
    source.text = "Russisch;Deutsch\nda;ja\n";
    source.format.fieldSeparator = ";";
    // With this set, rowsOf takes the first row out of the rows and keeps it as the names, so one
    // row is left and it starts with "da".
    source.format.headerRow = true;
    const SourceRows named = rowsOf(source);
    EXPECT_EQ(named.columnNames, (std::vector<std::string>{"Russisch", "Deutsch"}));
    ASSERT_EQ(named.parsed.rows.size(), 1u);
    EXPECT_EQ(named.parsed.rows.front().fields.front(), "da");

    source.text = "#separator:tab\n#columns:Front\tBack\nHaus\thouse\n";
    // The text was replaced, so its header lines are read again before rowsOf; the separator is
    // set by hand because nothing detects the format here.
    source.headers = readHeaders(source.text);
    source.format.fieldSeparator = "\t";
    // Now no row is taken out for the names: they come from the #columns line, and Haus, house
    // stays a card.
    source.format.headerRow = false;
    EXPECT_EQ(rowsOf(source).columnNames, (std::vector<std::string>{"Front", "Back"}));
}

struct HeaderRowGuessCase {
    const char *name;
    std::vector<std::vector<std::string>> rows;
    // True when the first row should be taken for names of columns and kept out of the cards.
    bool namesColumns;
};

void PrintTo(const HeaderRowGuessCase &c, std::ostream *os)
{
    *os << c.name;
}

class HeaderRowGuesses : public ::testing::TestWithParam<HeaderRowGuessCase> {};

TEST_P(HeaderRowGuesses, TellNamesFromACard)
{
    std::vector<SourceRow> rows;
    for (const std::vector<std::string> &fields : GetParam().rows)
        rows.push_back(SourceRow{fields, 0});
    EXPECT_EQ(firstRowNamesColumns(rows), GetParam().namesColumns);
}

// A first row passes when it has two or more different names and another row follows: Russisch,
// Deutsch does before da, ja, but not alone. Being short single words is not enough, or the card
// Haus, house would be lost. A question mark, a digit as in "Lektion 1", or the same name twice
// also speaks for a card.
INSTANTIATE_TEST_SUITE_P(
    FirstRows, HeaderRowGuesses,
    ::testing::Values(HeaderRowGuessCase{"LanguageNames", {{"Russisch", "Deutsch"}, {"da", "ja"}}, true},
                      HeaderRowGuessCase{"SideNamesInAnyCase", {{"QUESTION", "answer"}, {"2+2", "4"}}, true},
                      HeaderRowGuessCase{"CyrillicNames", {{"Слово", "Перевод"}, {"дом", "Haus"}}, true},
                      HeaderRowGuessCase{"AFirstCardShapedLikeNames", {{"Haus", "house"}, {"Baum", "tree"}}, false},
                      HeaderRowGuessCase{"AQuestionIsNoName", {{"Deutsch?", "German"}, {"Baum", "tree"}}, false},
                      HeaderRowGuessCase{"NothingFollows", {{"Russisch", "Deutsch"}}, false},
                      HeaderRowGuessCase{"OneColumn", {{"Deutsch"}, {"Baum"}}, false},
                      HeaderRowGuessCase{"TheSameNameTwice", {{"Deutsch", "Deutsch"}, {"Baum", "Baum"}}, false},
                      HeaderRowGuessCase{"ANumber", {{"Lektion 1", "Deutsch"}, {"Baum", "tree"}}, false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
