// Importing a file of cards into a set and exporting a set, as the command line and the window
// do: the bytes of the set afterwards, the counts, round trips, and every bad input leaving
// the set byte for byte as it was.
#include "exchange/CardImport.h"

#include "exchange/SetExport.h"
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace exchange;

namespace {

// Runs importCards and exportSet on real files and compares the results byte for byte, because a
// set's encoding, line ends and odd records have to survive. Tables of cases feed most tests;
// importInto makes the plain request, and tests that need an answer about conversion, a progress
// callback or a set that must exist build their own. Disk failures come from
// storage::setFaultHook. A hook stays set after the call that used it, so each test that sets one
// clears it again with an empty hook.
ImportResult importInto(const std::string &source, const std::string &set)
{
    ImportRequest request;
    request.source = source;
    request.set = set;
    return importCards(request);
}

// The lines of a long side, joined by the line break given, each made by `line` from its number.
std::string manyLines(int count, const std::string &lineBreak, std::string (*line)(int))
{
    std::string lines;
    // The break goes in front of every line but the first, so three lines have two breaks and the
    // text does not end with one.
    for (int number = 0; number < count; ++number)
        lines += (number > 0 ? lineBreak : std::string()) + line(number);
    return lines;
}

std::string quotedLine(int number)
{
    return "\"\"line " + std::to_string(number) + "\"\"";
}

// What quotedLine becomes in the set, where each quote is stored as two apostrophes; the two
// functions have to be changed together.
std::string storedQuotedLine(int number)
{
    return "''line " + std::to_string(number) + "''";
}

// The comma is there to mislead: in a row separated by semicolons, fifty thousand commas inside
// the quoted side must not make the comma look like the separator.
std::string plainLine(int number)
{
    return "line, " + std::to_string(number);
}

struct ImportCase {
    const char *name;
    std::string source;
    std::string setBefore; // empty: no set yet
    std::string setAfter;
    // In the order imported, duplicates, empty questions, unstorable. For the rows DOG, bird, Bird
    // and one without a question, into a set that holds dog, this is {1, 2, 1, 0}: DOG repeats the
    // set, Bird repeats the file, and only bird goes in.
    ImportCounts counts;
};

void PrintTo(const ImportCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImportingFiles : public ::testing::TestWithParam<ImportCase> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(ImportingFiles, WriteTheseBytesAndCounts)
{
    writeBytes("cards.txt", GetParam().source);
    // With nothing to start from, the file is not written at all, so the import has to make the
    // set and does not just fill an empty one.
    if (!GetParam().setBefore.empty())
        writeBytes("set.dfc", GetParam().setBefore);
    const ImportResult result = importInto("cards.txt", "set.dfc");
    ASSERT_TRUE(result.done()) << describe(result.error);
    // An existing set keeps the bytes it had, even odd ones. After the fields a, 1 and a lone
    // "odd", an empty field is added before the new card; without it "odd" would pair with b, and
    // 2 would be left over.
    EXPECT_EQ(readBytes("set.dfc"), GetParam().setAfter);
    EXPECT_EQ(result.counts.imported, GetParam().counts.imported);
    EXPECT_EQ(result.counts.duplicates, GetParam().counts.duplicates);
    EXPECT_EQ(result.counts.emptyQuestions, GetParam().counts.emptyQuestions);
    EXPECT_EQ(result.counts.unstorable, GetParam().counts.unstorable);
    // Besides the source and the set nothing may be in the folder, so a temporary file that was
    // not cleaned up fails the test.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"cards.txt", "set.dfc"}));
}

// A new set is written in Windows-1252 while every character fits: the UTF-8 bytes C3 A9 become
// the single byte E9. One character that does not fit makes the whole new set UTF-8, with a byte
// order mark. An existing Windows-1252 set is not changed without being asked about, so there the
// card is counted as unstorable and the others go in. Questions are compared in the form they are
// stored in, with letter case and quotes already evened out.
INSTANTIATE_TEST_SUITE_P(
    Sources, ImportingFiles,
    ::testing::Values(
        ImportCase{"TabSeparatedIntoNewSet",
                   "dog\tHund\ncat\tKatze\n",
                   "",
                   records({{"dog", "Hund"}, {"cat", "Katze"}}),
                   {2, 0, 0, 0}},
        ImportCase{"CsvWithQuotesAndLineBreaks",
                   "\"say \"\"hi\"\"\",\"line one\r\nline two\"\r\n",
                   "",
                   records({{"say ''hi''", "line one\r\nline two"}}),
                   {1, 0, 0, 0}},
        // A quoted side longer than the sample the separator is guessed from, in the very first
        // row: the row is looked at whole, and the side is one side, whatever its lines.
        ImportCase{"AFirstAnswerOfFiftyThousandQuotedLines",
                   "\"q1\",\"" + manyLines(50000, "\r\n", quotedLine) + "\"\r\n\"q2\",\"a2\"\r\n",
                   "",
                   records({{"q1", manyLines(50000, "\r\n", storedQuotedLine)}, {"q2", "a2"}}),
                   {2, 0, 0, 0}},
        ImportCase{"AFirstQuestionOfFiftyThousandLines",
                   "\"" + manyLines(50000, "\n", plainLine) + "\";a1\nq2;a2\n",
                   "",
                   records({{manyLines(50000, "\r\n", plainLine), "a1"}, {"q2", "a2"}}),
                   {2, 0, 0, 0}},
        ImportCase{"LoneLineFeedsBecomeCrLf", "\"a\nb\",c\n", "", records({{"a\r\nb", "c"}}), {1, 0, 0, 0}},
        ImportCase{"SemicolonsInWindows1252",
                   "caf\xE9;coffee\nna\xEFve;naive\n",
                   "",
                   records({{"caf\xE9", "coffee"}, {"na\xEFve", "naive"}}),
                   {2, 0, 0, 0}},
        ImportCase{
            "Utf8ThatFitsTheCodePage", "caf\xC3\xA9\t\xE2\x82\xAC\n", "", records({{"caf\xE9", "\x80"}}), {1, 0, 0, 0}},
        ImportCase{"Utf8ThatDoesNotFitMakesAUtf8Set",
                   "\xE6\x97\xA5\tsun\ncaf\xC3\xA9\tcoffee\n",
                   "",
                   "\xEF\xBB\xBF" + records({{"\xE6\x97\xA5", "sun"}, {"caf\xC3\xA9", "coffee"}}),
                   {2, 0, 0, 0}},
        ImportCase{"Utf16FromASpreadsheet",
                   std::string("\xFF\xFE"
                               "a\0\t\0b\0\r\0\n\0",
                               12),
                   "",
                   records({{"a", "b"}}),
                   {1, 0, 0, 0}},
        ImportCase{"OtherProgramsExportWithHtml",
                   "#separator:tab\n#html:true\n#deck:x\none<br>two\t&lt;b&gt;\n",
                   "",
                   records({{"one\r\ntwo", "<b>"}}),
                   {1, 0, 0, 0}},
        ImportCase{
            "WordListGetsEmptyAnswers", "alpha\nbeta\n", "", records({{"alpha", ""}, {"beta", ""}}), {2, 0, 0, 0}},
        ImportCase{"ExtraColumnsIgnored", "a,b,c,d\n", "", records({{"a", "b"}}), {1, 0, 0, 0}},
        ImportCase{"DuplicatesOfTheSetAndOfTheFileAndEmptyQuestions",
                   "DOG\tx\nbird\ty\nBird\tz\n\tw\n",
                   records({{"dog", "Hund"}}),
                   records({{"dog", "Hund"}, {"bird", "y"}}),
                   {1, 2, 1, 0}},
        ImportCase{"DuplicatesFoldAccentedLetters",
                   "\xC3\x89t\xC3\xA9\tsummer\n",
                   records({{"\xE9t\xE9", "x"}}),
                   records({{"\xE9t\xE9", "x"}}),
                   {0, 1, 0, 0}},
        ImportCase{"QuotesBecomeApostrophesBeforeComparing",
                   "\"a \"\"b\"\"\",x\n",
                   records({{"a ''b''", "y"}}),
                   records({{"a ''b''", "y"}}),
                   {0, 1, 0, 0}},
        ImportCase{"UnstorableCardsOfAnExistingSetAreSkipped",
                   "\xE6\x97\xA5\tsun\nmoon\tMond\n",
                   records({{"a", "b"}}),
                   records({{"a", "b"}, {"moon", "Mond"}}),
                   {1, 0, 0, 1}},
        ImportCase{
            "ExistingSetWithoutLastLineEnd", "b\t2\n", "\"a\",\"1\"", records({{"a", "1"}, {"b", "2"}}), {1, 0, 0, 0}},
        ImportCase{"ExistingSetKeepsItsBytes",
                   "b\t2\n",
                   "\"a\",\"1\"\r\n\"odd\"\r\n",
                   "\"a\",\"1\"\r\n\"odd\"\r\n\"\"\r\n" + records({{"b", "2"}}),
                   {1, 0, 0, 0}},
        // Cyrillic capitals and a decomposed accent: the same questions by a UTF-8 set's rule.
        ImportCase{"DuplicatesOfAUtf8SetFoldEveryScript",
                   "\xD0\x81\xD0\xB6\tx\ne\xCC\x81t\xC3\xA9\ty\nnew\tz\n",
                   "\xEF\xBB\xBF" + records({{"\xD1\x91\xD0\xB6", "hedgehog"}, {"\xC3\xA9t\xC3\xA9", "summer"}}),
                   "\xEF\xBB\xBF"
                       + records({{"\xD1\x91\xD0\xB6", "hedgehog"}, {"\xC3\xA9t\xC3\xA9", "summer"}, {"new", "z"}}),
                   {1, 2, 0, 0}},
        ImportCase{"ExistingUtf8SetTakesEveryCharacter",
                   "\xE6\x97\xA5\tsun\n",
                   "\xEF\xBB\xBF" + records({{"a", "b"}}),
                   "\xEF\xBB\xBF" + records({{"a", "b"}, {"\xE6\x97\xA5", "sun"}}),
                   {1, 0, 0, 0}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Cards that need characters a Windows-1252 set cannot hold: the caller is asked, and Yes
// converts the set and adds them in one rewrite; No skips them.
class ImportNeedingUtf8 : public ::testing::Test {
protected:
    // The three rows are one card that Windows-1252 cannot hold, one that repeats the set's
    // question in capitals, and one that fits. The body runs after all members are made, so folder
    // and Before are ready here although they are declared further down.
    ImportNeedingUtf8()
    {
        writeBytes("cards.txt", "\xE6\x97\xA5\tsun\nCAF\xC3\x89\tx\nmoon\tMond\n");
        writeBytes("set.dfc", Before);
    }

    ImportResult importAnswering(bool convert)
    {
        ImportRequest request;
        request.source = "cards.txt";
        request.set = "set.dfc";
        // Each call is noted before it is answered, so a test can tell being asked once from being
        // asked twice or not at all.
        request.convertSetToUtf8 = [this, convert](std::size_t cards) {
            askedFor.push_back(cards);
            return convert;
        };
        return importCards(request);
    }

    ScopedWorkingDirectory folder;
    // The number of cards given with each question, one entry for each time the caller was asked.
    std::vector<std::size_t> askedFor;
    // In Windows-1252 the byte 80 is the euro sign and in Latin-1 it is a control character, so a
    // conversion with the wrong table would show in the set.
    const std::string Before = records({{"caf\xE9", "\x80 5"}});
};

TEST_F(ImportNeedingUtf8, YesConvertsTheSetAndAddsEveryCardInOneRewrite)
{
    const ImportResult result = importAnswering(true);
    ASSERT_TRUE(result.done()) << describe(result.error);
    // One question, about one card: the repeated CAFÉ and the plain moon give no reason to convert
    // the set.
    EXPECT_EQ(askedFor, std::vector<std::size_t>{1});
    // The set's question, converted, still makes "CAFÉ" a duplicate.
    EXPECT_EQ(readBytes("set.dfc"),
              "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "\xE2\x82\xAC 5"}, {"\xE6\x97\xA5", "sun"}, {"moon", "Mond"}}));
    // Three rows: two imported and one duplicate, with nothing left over as unstorable now that
    // the set is UTF-8.
    EXPECT_EQ(result.counts.imported, 2u);
    EXPECT_EQ(result.counts.duplicates, 1u);
    EXPECT_EQ(result.counts.unstorable, 0u);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"cards.txt", "set.dfc"}));
}

TEST_F(ImportNeedingUtf8, NoSkipsTheCardsThatNeedItAndKeepsTheSetInWindows1252)
{
    const ImportResult result = importAnswering(false);
    ASSERT_TRUE(result.done()) << describe(result.error);
    EXPECT_EQ(askedFor, std::vector<std::size_t>{1});
    // The old bytes come first, unchanged and without a byte order mark, and moon is added behind
    // them.
    EXPECT_EQ(readBytes("set.dfc"), Before + records({{"moon", "Mond"}}));
    EXPECT_EQ(result.counts.unstorable, 1u);
}

TEST_F(ImportNeedingUtf8, AFailedConversionLeavesTheSetByteForByte)
{
    using storage::FileStep;
    // These steps fail before the new file has taken the set's place, so the old set must still be
    // there. FlushFolder is not among them: at that step the cards are already in, which
    // ImportWithFolderNotFlushed covers below.
    for (const FileStep step : {FileStep::LockSetFile, FileStep::CreateTemp, FileStep::WriteTemp,
                                FileStep::CopyPermissions, FileStep::FlushTemp, FileStep::ReplaceSetFile}) {
        // The hook is asked at each step and makes the step fail by returning true; here that is
        // the step of this round and no other.
        storage::setFaultHook([step](FileStep taken) { return taken == step; });
        const ImportResult result = importAnswering(true);
        // Cleared before the checks and the next round, so the failure reaches this one import and
        // nothing else.
        storage::setFaultHook({});
        EXPECT_FALSE(result.done()) << static_cast<int>(step);
        EXPECT_EQ(readBytes("set.dfc"), Before) << static_cast<int>(step);
        // Some of the steps fail when the temporary file already exists, so this also checks that
        // it is removed again.
        EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"cards.txt", "set.dfc"}));
    }
}

// The set converted for the imported cards changes its encoding and nothing else: what follows a
// blank line, a doubled quote and a third field stay where they are, recoded, and the cards go
// where an append puts them.
struct ConvertingImport {
    const char *name;
    std::string setBefore;
    std::string setAfter;
    // True when a blank line stands in front of other records: reading stops there, so the card
    // that was just added behind them is not seen.
    bool hidden;
};

void PrintTo(const ConvertingImport &c, std::ostream *os)
{
    *os << c.name;
}

class ImportConvertingTheSet : public ::testing::TestWithParam<ConvertingImport> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(ImportConvertingTheSet, KeepsEveryRecordOfTheSetWhereItWas)
{
    writeBytes("cards.txt", "\xE6\x97\xA5\tsun\n");
    writeBytes("set.dfc", GetParam().setBefore);
    ImportRequest request;
    request.source = "cards.txt";
    request.set = "set.dfc";
    // The answer is always Yes, since each set here starts in Windows-1252 and the one card cannot
    // be stored in it.
    request.convertSetToUtf8 = [](std::size_t) { return true; };
    const ImportResult result = importCards(request);

    ASSERT_TRUE(result.done()) << describe(result.error);
    EXPECT_EQ(result.counts.imported, 1u);
    // The whole file is compared, which also covers the records behind a blank line that a list of
    // the set's cards would not show.
    EXPECT_EQ(readBytes("set.dfc"), GetParam().setAfter);
    EXPECT_EQ(result.hiddenBehindBlankLine, GetParam().hidden);
}

// In AThirdField the old records hold five fields: a, b, c, q2 and a2. The empty field added after
// them makes six, so the new card starts a pair of its own. ADoubledQuote keeps its doubled
// quotes: turning quotes into apostrophes is done to cards that come in, not to records that are
// already in the set.
INSTANTIATE_TEST_SUITE_P(
    Sets, ImportConvertingTheSet,
    ::testing::Values(
        // The blank line reads as one empty field, so the fields after it pair anew: the card
        // goes after them, finished as an append finishes them, and the blank line hides it.
        ConvertingImport{"CardsAfterABlankLine", "\"caf\xE9\",\"coffee\"\r\n\r\n\"q2\",\"a2\"\r\n\"q3\",\"a3\"\r\n",
                         "\xEF\xBB\xBF\"caf\xC3\xA9\",\"coffee\"\r\n\r\n\"q2\",\"a2\"\r\n\"q3\",\"a3\"\r\n\"\"\r\n"
                             + records({{"\xE6\x97\xA5", "sun"}}),
                         true},
        ConvertingImport{"ADoubledQuote", "\"He said \"\"hi\"\"\",\"caf\xE9\"\r\n",
                         "\xEF\xBB\xBF\"He said \"\"hi\"\"\",\"caf\xC3\xA9\"\r\n" + records({{"\xE6\x97\xA5", "sun"}}),
                         false},
        ConvertingImport{"AThirdField", "\"a\",\"b\",\"c\xE9\"\r\n\"q2\",\"a2\"\r\n",
                         "\xEF\xBB\xBF\"a\",\"b\",\"c\xC3\xA9\"\r\n\"q2\",\"a2\"\r\n\"\"\r\n"
                             + records({{"\xE6\x97\xA5", "sun"}}),
                         false},
        // Blank lines at the very end hide nothing: the card takes their place.
        ConvertingImport{"BlankLinesAtTheEnd", "\"caf\xE9\",\"coffee\"\r\n\r\n\r\n",
                         "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "coffee"}, {"\xE6\x97\xA5", "sun"}}), false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The set's folder not flushed after the cards went in: they are imported, and the result says
// the change is not confirmed on disk, never that the import failed (the user would import the
// cards again into a set that holds them).
struct UnflushedImport {
    const char *name;
    std::string source;
    std::optional<std::string> setBefore; // nothing: a new set
    std::string setAfter;
    // The answer if the caller is asked. It is false for the new UTF-8 set as well, whose encoding
    // does not depend on a Yes, as there is no old set to convert.
    bool convert;
};

void PrintTo(const UnflushedImport &c, std::ostream *os)
{
    *os << c.name;
}

class ImportWithFolderNotFlushed : public ::testing::TestWithParam<UnflushedImport> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(ImportWithFolderNotFlushed, AddsTheCardsAndSaysTheyAreNotConfirmed)
{
    writeBytes("cards.txt", GetParam().source);
    if (GetParam().setBefore)
        writeBytes("set.dfc", *GetParam().setBefore);
    ImportRequest request;
    request.source = "cards.txt";
    request.set = "set.dfc";
    request.convertSetToUtf8 = [](std::size_t) { return GetParam().convert; };
    // The folder is flushed after the finished file has been renamed into it, so when this step
    // fails the cards are already in the set.
    storage::setFaultHook([](storage::FileStep step) { return step == storage::FileStep::FlushFolder; });
    const ImportResult result = importCards(request);
    storage::setFaultHook({});
    // A failed folder flush still counts as done; the doubt is reported apart from the error, in
    // notConfirmedOnDisk.
    ASSERT_TRUE(result.done()) << describe(result.error);
    // ASSERT, because the next line looks into the value and there must be one.
    ASSERT_TRUE(result.notConfirmedOnDisk);
    EXPECT_EQ(result.notConfirmedOnDisk->reason, storage::Failure::NotFlushed);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().setAfter);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"cards.txt", "set.dfc"}));
}

INSTANTIATE_TEST_SUITE_P(
    Imports, ImportWithFolderNotFlushed,
    ::testing::Values(UnflushedImport{"IntoAnExistingSet", "b\t2\n", records({{"a", "1"}}),
                                      records({{"a", "1"}, {"b", "2"}}), false},
                      UnflushedImport{"IntoANewSet", "b\t2\n", std::nullopt, records({{"b", "2"}}), false},
                      // Made, given its mark and its cards in three steps, each renamed into the folder.
                      UnflushedImport{"IntoANewUtf8Set", "\xE6\x97\xA5\tsun\n", std::nullopt,
                                      "\xEF\xBB\xBF" + records({{"\xE6\x97\xA5", "sun"}}), false},
                      UnflushedImport{"ConvertingTheSet", "\xE6\x97\xA5\tsun\n", records({{"caf\xE9", "x"}}),
                                      "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "x"}, {"\xE6\x97\xA5", "sun"}}), true}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The number skipped is the sum of the reasons: 2 duplicates and 1 empty question make 3.
// Characters the set cannot hold are mentioned when there are such cards, and the phrase is
// missing when their count is 0.
TEST(ImportResultText, SaysWhatWasImportedAndSkipped)
{
    EXPECT_EQ(describeImport(ImportCounts{3, 2, 1, 0}), "3 cards imported; 3 skipped: duplicates 2, empty questions 1");
    EXPECT_EQ(describeImport(ImportCounts{1, 0, 0, 1}),
              "1 cards imported; 1 skipped: duplicates 0, empty questions 0, characters the set cannot hold 1");
}

// What a bad source or set gets: a clear message, the set as it was, nothing left beside it.
struct BadInputCase {
    const char *name;
    std::string source;
    // Run after the source and the set are written, to spoil one of them or to make a file step
    // fail. A null pointer means that the source itself is bad enough. As a plain function pointer
    // it takes lambdas without captures only.
    void (*arrange)();
    std::string message; // a part of it
};

void PrintTo(const BadInputCase &c, std::ostream *os)
{
    *os << c.name;
}

const std::string SetBytes = records({{"kept", "as it was"}});

class BadInput : public ::testing::TestWithParam<BadInputCase> {
protected:
    // Runs even when the test's body ends early, so a hook set by arrange does not reach the next
    // test.
    void TearDown() override { storage::setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(BadInput, IsRefusedWithTheSetUnchanged)
{
    writeBytes("cards.txt", GetParam().source);
    writeBytes("set.dfc", SetBytes);
    if (GetParam().arrange)
        GetParam().arrange();
    // Listed after arrange, which may itself add or remove a file; what counts is that the import
    // changes nothing from here on.
    const std::vector<std::string> before = namesIn(folder.path());
    // The cases that need a folder or a link as the source make it under the name source.txt; all
    // others use cards.txt.
    const std::string source = fs::exists("source.txt") ? "source.txt" : "cards.txt";
    const ImportResult result = importInto(source, "set.dfc");
    // The hook goes before the checks, so that they look at the files without a failing step in
    // the way.
    storage::setFaultHook({});
    EXPECT_FALSE(result.done());
    EXPECT_NE(describe(result.error).find(GetParam().message), std::string::npos) << describe(result.error);
    if (fs::exists("set.dfc")) {
        EXPECT_EQ(readBytes("set.dfc"), SetBytes);
    }
    EXPECT_EQ(namesIn(folder.path()), before);
}

// Leaves the hook set when it returns, since the import that should fail comes later; the test
// that calls it has to clear it.
void failStep(storage::FileStep step)
{
    storage::setFaultHook([step](storage::FileStep asked) { return asked == step; });
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInput,
    ::testing::Values(
        BadInputCase{"Binary", std::string("PK\x03\x04\0\0\x14\0", 8), nullptr, "is not a text file of cards"},
        BadInputCase{"Empty", "", nullptr, "is empty"},
        BadInputCase{"OnlyHeaders", "#separator:tab\n#html:true\n", nullptr, "header lines but no cards"},
        BadInputCase{"OnlyBlankLines", "\n\r\n\n", nullptr, "holds no cards"},
        BadInputCase{"UnbalancedQuotes", "a,b\nc,\"d\ne,f\n", nullptr, "quote opened on line 2 is never closed"},
        // A line is counted once whatever ends it: CR LF, LF or a lone CR, header lines too.
        BadInputCase{"UnbalancedQuotesAfterCrLf", "a,b\r\nc,d\r\ne,\"f\r\ng,h\r\n", nullptr,
                     "quote opened on line 3 is never closed"},
        BadInputCase{"UnbalancedQuotesAfterLoneCr", "a,b\rc,\"d\re,f\r", nullptr,
                     "quote opened on line 2 is never closed"},
        BadInputCase{"UnbalancedQuotesAfterHeadersInCrLf", "#separator:comma\r\n#html:false\r\na,b\r\nc,\"d\r\n",
                     nullptr, "quote opened on line 4 is never closed"},
        // Past the sample the separator is guessed from, a quote never closed is still one.
        BadInputCase{"AQuoteNeverClosedInALongFirstRow", "\"q1\",\"" + manyLines(50000, "\r\n", plainLine) + "\r\n",
                     nullptr, "quote opened on line 1 is never closed"},
        BadInputCase{"Missing", "", [] { fs::remove("cards.txt"); }, "does not exist"},
        BadInputCase{"Folder", "", [] { fs::create_directory("source.txt"); }, "not a file of cards"},
        BadInputCase{"SourceIsTheSetItself", "", [] { fs::create_symlink("set.dfc", "source.txt"); },
                     "is the set itself"},
        BadInputCase{"ReadOnlySet", "a\tb\n", [] { ::chmod("set.dfc", 0444); }, "is read-only"},
        BadInputCase{"FullDisk", "a\tb\n", [] { failStep(storage::FileStep::WriteTemp); }, "were not imported"},
        BadInputCase{"FlushFails", "a\tb\n", [] { failStep(storage::FileStep::FlushTemp); }, "were not imported"},
        BadInputCase{"RenameFails", "a\tb\n", [] { failStep(storage::FileStep::ReplaceSetFile); }, "were not imported"},
        BadInputCase{"NoTempFile", "a\tb\n", [] { failStep(storage::FileStep::CreateTemp); }, "were not imported"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(BadInput, AHugeFileIsRefusedBeforeItIsRead)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", SetBytes);
    {
        // A sparse file: one line of 300 MB without a line end, never written out.
        std::FILE *out = std::fopen("huge.txt", "wb");
        ASSERT_NE(out, nullptr);
        // One byte more than LargestSource. Growing a file this way fills it with zeros that take
        // no room on disk, and the wanted message is about the size, not about what the file
        // holds.
        ASSERT_EQ(::ftruncate(::fileno(out), static_cast<off_t>(LargestSource) + 1), 0);
        std::fclose(out);
    }
    const ImportResult result = importInto("huge.txt", "set.dfc");
    EXPECT_NE(describe(result.error).find("too large to import"), std::string::npos) << describe(result.error);
    EXPECT_EQ(readBytes("set.dfc"), SetBytes);
}

// A set that is no set (2 GB, sparse; binary bytes) is refused before its questions are read,
// and left as it is.
TEST(BadInput, ASetThatIsNoSetIsNeitherReadNorWritten)
{
    ScopedWorkingDirectory folder;
    writeBytes("cards.txt", "a\tb\n");
    // The size 0 stands for leaving the eight bytes as written. Writing off_t{2} makes the whole
    // product an off_t; as int, 2 * 1024 * 1024 * 1024 would overflow.
    for (const off_t size : {off_t{2} * 1024 * 1024 * 1024, off_t{0}}) {
        writeBytes("set.dfc", std::string("\x7F"
                                          "ELF\x02\x01\x01\0",
                                          8));
        // truncate makes the file longer here: the eight bytes stay in front, and zeros follow up
        // to 2 GB without being written.
        if (size > 0) {
            ASSERT_EQ(::truncate("set.dfc", size), 0);
        }
        const ImportResult result = importInto("cards.txt", "set.dfc");
        EXPECT_NE(describe(result.error).find("could not be read"), std::string::npos) << describe(result.error);
        // The size is enough to see that nothing was added or cut off, and it spares the test from
        // reading 2 GB.
        EXPECT_EQ(fs::file_size("set.dfc"), size > 0 ? static_cast<std::uintmax_t>(size) : 8u);
    }
}

TEST(BadInput, ANewSetThatFailsIsNeverMade)
{
    ScopedWorkingDirectory folder;
    writeBytes("cards.txt", "a\tb\n");
    failStep(storage::FileStep::WriteTemp);
    const ImportResult result = importInto("cards.txt", "new.dfc");
    storage::setFaultHook({});
    EXPECT_FALSE(result.done());
    // Neither new.dfc nor the temporary file it would have been made from is left, only the
    // source.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"cards.txt"}));
}

TEST(BadInput, ASetOnDisplayThatWentAwayIsNotMadeAgain)
{
    ScopedWorkingDirectory folder;
    writeBytes("cards.txt", "a\tb\n");
    ImportRequest request;
    request.source = "cards.txt";
    request.set = "gone.dfc";
    // Without this a missing set is simply made, as the cases that import into a new set rely on;
    // with it the missing file is an error.
    request.setMustExist = true;
    EXPECT_NE(describe(importCards(request).error).find("does not exist"), std::string::npos);
    EXPECT_FALSE(fs::exists("gone.dfc"));
}

TEST(Import, GivingUpBeforeWritingLeavesTheSet)
{
    ScopedWorkingDirectory folder;
    writeBytes("cards.txt", "a\tb\n");
    writeBytes("set.dfc", SetBytes);
    ImportRequest request;
    request.source = "cards.txt";
    request.set = "set.dfc";
    // Returning false asks the import to stop: it goes on below 50 percent and gives up at the
    // first report of 50 or more.
    request.progress = [](int percent) { return percent < 50; };
    // Giving up is reported in a member of its own, so a caller can tell it from a failed import.
    EXPECT_TRUE(importCards(request).cancelled);
    EXPECT_EQ(readBytes("set.dfc"), SetBytes);
}

TEST(Import, ANewSetGetsTheUsualPermissions)
{
    ScopedWorkingDirectory folder;
    const mode_t mask = ::umask(022);
    writeBytes("cards.txt", "a\tb\n");
    ASSERT_TRUE(importInto("cards.txt", "new.dfc").done());
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat("new.dfc", &status), 0);
    // A new file's 0666 without the bits of the mask 022 is 0644. The & 0777 takes away the file
    // type, which st_mode holds as well.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// Every field rule, through each export format and back.
const std::vector<std::pair<std::string, std::string>> EveryFieldRule = {
    {"plain", "text"},
    {"comma, inside", "semi; colon"},
    {"line one\r\nline two", "three\r\n\r\nlines"},
    {"apostrophes ''quoted''", "tab\there"},
    {"html <b>not</b> &amp; kept", "1 < 2 > 0 & ''x''"},
    {" blanks at ends ", "  "},
    {"caf\xE9 \x80 \x9C", "na\xEFve"},
    {"#separator:comma", "# not a header"},
    {"question only", ""},
    {"\r\nstarts with a line break", "ends with one\r\n"},
};

class RoundTrip : public ::testing::TestWithParam<ExportFormat> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(RoundTrip, ImportOfExportGivesTheSameCards)
{
    std::string setBytes;
    // One call for each pair, joined into one set. Among them are sides with blanks or line breaks
    // at their ends, text that looks like HTML, and a question "#separator:comma" that must come
    // back as a card and not be taken for a header line.
    for (const auto &[sideA, sideB] : EveryFieldRule)
        setBytes += records({{sideA, sideB}});
    writeBytes("set.dfc", setBytes);
    // Both formats go into out.txt, so the import cannot learn the format from the name and has to
    // find it in the text.
    const ExportResult exported = exportSet("set.dfc", "out.txt", GetParam());
    ASSERT_FALSE(exported.error) << describe(exported.error);
    // Checked before the import, so a card lost on the way out is told apart from one lost on the
    // way back.
    EXPECT_EQ(exported.cards, EveryFieldRule.size());
    const ImportResult imported = importInto("out.txt", "again.dfc");
    ASSERT_TRUE(imported.done()) << describe(imported.error);
    EXPECT_EQ(readBytes("again.dfc"), setBytes);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, ::testing::Values(ExportFormat::Tsv, ExportFormat::Csv),
                         [](const auto &testInfo) { return testInfo.param == ExportFormat::Tsv ? "Tsv" : "Csv"; });

TEST(Export, TabSeparatedForOtherPrograms)
{
    ScopedWorkingDirectory folder;
    // The record that starts with an empty field ends the set for a reader, so the card "hidden"
    // behind it must not be in the export.
    writeBytes("set.dfc", records({{"caf\xE9", "a\r\nb <c>"}, {"x", "y"}}) + ",\"\"\r\n" + records({{"hidden", "z"}}));
    ASSERT_FALSE(exportSet("set.dfc", "out.txt", ExportFormat::Tsv).error);
    // The text goes out as UTF-8, the line break inside a side becomes <br>, and angle brackets
    // are escaped because the second line declares HTML.
    EXPECT_EQ(readBytes("out.txt"), "#separator:tab\n#html:true\ncaf\xC3\xA9\ta<br>b &lt;c&gt;\nx\ty\n");
}

TEST(Export, CsvAsSpreadsheetsRead)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", records({{"a, b", "say ''hi''"}, {"plain", " pad"}, {"two\r\nlines", ""}}));
    // The format is taken from the name here: exportFormatFor gives CSV for out.csv.
    ASSERT_FALSE(exportSet("set.dfc", "out.csv", exportFormatFor("out.csv")).error);
    // A cell is quoted when it needs it: for a comma, a blank at its start or a line break. The
    // apostrophes stay as they are, and an empty answer leaves the row ending in a comma.
    EXPECT_EQ(readBytes("out.csv"), "\xEF\xBB\xBF\"a, b\",say ''hi''\r\nplain,\" pad\"\r\n\"two\r\nlines\",\r\n");
}

// Another program may store a quote in a side, doubled inside the quoted field: the side holds
// a quote, and in CSV that quote is doubled inside a quoted cell, or the cell ends there.
TEST(Export, CsvDoublesAQuoteAnotherProgramStored)
{
    ScopedWorkingDirectory folder;
    // The second field is four quotes in the file: the outer two enclose it and the inner two mean
    // one, so that side is a single quote character.
    writeBytes("set.dfc", "\"He said \"\"hi\"\"\",\"\"\"\"\r\n");
    ASSERT_FALSE(exportSet("set.dfc", "out.csv", ExportFormat::Csv).error);
    EXPECT_EQ(readBytes("out.csv"), "\xEF\xBB\xBF\"He said \"\"hi\"\"\",\"\"\"\"\r\n");
}

TEST(Export, AFailedWriteLeavesTheOldFile)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", records({{"a", "b"}}));
    writeBytes("out.txt", "old");
    // The write fails in the temporary file, before anything has replaced out.txt, so the earlier
    // export must still be whole.
    storage::setFaultHook([](storage::FileStep step) { return step == storage::FileStep::WriteTemp; });
    const ExportResult result = exportSet("set.dfc", "out.txt", ExportFormat::Tsv);
    storage::setFaultHook({});
    EXPECT_TRUE(result.error);
    EXPECT_EQ(readBytes("out.txt"), "old");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"out.txt", "set.dfc"}));
}

TEST(Export, NeverOverwritesTheSet)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", records({{"a", "b"}}));
    // Source and target are the same file, so a finished export would put CSV text where the set
    // was; it has to be refused before that.
    EXPECT_TRUE(exportSet("set.dfc", "set.dfc", ExportFormat::Csv).error);
    EXPECT_EQ(readBytes("set.dfc"), records({{"a", "b"}}));
}

} // namespace
