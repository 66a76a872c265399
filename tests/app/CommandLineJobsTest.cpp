// The jobs that run without a window: what each prints, its exit code, and the files after it.
#include "CommandLineJobs.h"

#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Calls runCommandLineJob inside the test process with string streams in place of the real ones,
// then compares the exit code, both texts and the bytes of the files in the test's folder. run
// packs one call into a JobRun for the tests to look at. The CommandLineJobs tests cover jobs that
// succeed, while FailingJobs sends a table of wrong calls through one test that also checks that
// no file changed. The last test passes arguments that name no job and expects no exit code at
// all.
struct JobRun {
    // Empty when the arguments name no job, which is not the same as 0; the tests therefore
    // compare with std::optional<int>(0), a job that was run and ended well.
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

// The texts are copied out after the job has returned, so they hold everything it wrote, and a
// test can show err when the exit code is not the wanted one.
JobRun run(const std::vector<std::string> &arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    JobRun result;
    result.exitCode = runCommandLineJob(arguments, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

class CommandLineJobs : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for every test, so each test has its own folder, and
    // relative names such as words.csv mean files in it.
    ScopedWorkingDirectory folder;
};

TEST_F(CommandLineJobs, ImportAddsTheCardsAndSaysSo)
{
    // Four rows give two cards: the second dog is a duplicate and the last row has an empty
    // question. The first row with a question wins, so dog keeps Hund and not "again".
    writeBytes("words.csv", "dog,Hund\ncat,Katze\ndog,again\n,empty\n");
    const JobRun job = run({"--import", "words.csv", "--into", "animals.dfc"});
    EXPECT_EQ(job.exitCode, std::optional<int>(0));
    EXPECT_EQ(job.out, "2 cards imported; 2 skipped: duplicates 1, empty questions 1 into the new set animals.dfc\n");
    EXPECT_EQ(job.err, "");
    EXPECT_EQ(readBytes("animals.dfc"), records({{"dog", "Hund"}, {"cat", "Katze"}}));
}

TEST_F(CommandLineJobs, ImportWithSeparatorsOfAWebSite)
{
    // Both separators are two characters long, and the card separator also stands after the last
    // card: the empty rest behind it must not become a third card.
    writeBytes("site.txt", "dog$$Hund;;cat$$Katze;;");
    const JobRun job = run({"--import", "site.txt", "--into", "a.dfc", "--separator", "$$", "--card-separator", ";;"});
    EXPECT_EQ(job.exitCode, std::optional<int>(0)) << job.err;
    EXPECT_EQ(readBytes("a.dfc"), records({{"dog", "Hund"}, {"cat", "Katze"}}));
}

TEST_F(CommandLineJobs, ExportThenImportGivesTheSet)
{
    // Each side but the plain parts holds something a format has to protect: a comma, a CR LF, a
    // byte outside ASCII and angle brackets that look like markup.
    const std::string set = records({{"a, b", "two\r\nlines"}, {"caf\xE9", "<tag>"}});
    writeBytes("set.dfc", set);
    // No --format and no --separator is given in either direction, so the export goes by the
    // extension and the import has to work out from the file how it was written.
    for (const char *file : {"out.txt", "out.csv"}) {
        const JobRun exported = run({"--export", "set.dfc", "--to", file});
        EXPECT_EQ(exported.exitCode, std::optional<int>(0)) << exported.err;
        EXPECT_EQ(exported.out, std::string("2 cards exported into ") + file + "\n");
        const std::string copy = std::string(file) + ".dfc";
        EXPECT_EQ(run({"--import", file, "--into", copy}).exitCode, std::optional<int>(0));
        // Compared with the bytes of the first set and not only by its cards, so a line break that
        // lost its CR or a changed encoding shows too.
        EXPECT_EQ(readBytes(copy), set) << file;
    }
}

TEST_F(CommandLineJobs, ExportFormatCanBeNamed)
{
    writeBytes("set.dfc", records({{"a", "b"}}));
    EXPECT_EQ(run({"--export", "set.dfc", "--to", "out.txt", "--format", "csv"}).exitCode, std::optional<int>(0));
    // The name ends in .txt, so it is --format that brings the CSV form, with a UTF-8 byte order
    // mark and CR LF. The literal is split because a hex escape takes in every hex digit that
    // follows, and "a" is one.
    EXPECT_EQ(readBytes("out.txt"), "\xEF\xBB\xBF"
                                    "a,b\r\n");
}

// A spreadsheet's header row and its columns in another order than question, answer.
TEST_F(CommandLineJobs, ImportTakesTheHeaderRowAndTheColumnsAsTold)
{
    writeBytes("words.csv", "Nr;Russisch;Deutsch\n1;da;ja\n2;net;nein\n");
    // --columns counts from 1 and names the question first: with 3,2 the row 1;da;ja gives the
    // question ja and the answer da.
    const JobRun job = run({"--import", "words.csv", "--into", "a.dfc", "--header-row", "--columns", "3,2"});
    EXPECT_EQ(job.exitCode, std::optional<int>(0)) << job.err;
    EXPECT_EQ(job.out, "2 cards imported; 0 skipped: duplicates 0, empty questions 0 into the new set a.dfc\n");
    EXPECT_EQ(readBytes("a.dfc"), records({{"ja", "da"}, {"nein", "net"}}));

    // Without --header-row the first row is a card: a script gets the same cards every time.
    EXPECT_EQ(run({"--import", "words.csv", "--into", "b.dfc", "--columns", "2,3"}).exitCode, std::optional<int>(0));
    EXPECT_EQ(readBytes("b.dfc"), records({{"Russisch", "Deutsch"}, {"da", "ja"}, {"net", "nein"}}));
}

TEST_F(CommandLineJobs, ImportOfAnAnkiExportSaysWhatWasLeftOut)
{
    // Columns 1 and 2 are taken by the note type and the deck, so the sides are columns 3 and 4.
    // Two sound tags and one img tag make "2 sounds and 1 picture", and the blanks beside them go
    // too: "Haus " becomes "Haus".
    writeBytes("notes.txt", "#separator:tab\n#html:true\n#notetype column:1\n#deck column:2\n"
                            "Basic\tGerman\tHaus [sound:haus.mp3]\t<img src=\"h.jpg\">house [sound:house.mp3]\n");
    const JobRun job = run({"--import", "notes.txt", "--into", "a.dfc"});
    EXPECT_EQ(job.exitCode, std::optional<int>(0)) << job.err;
    EXPECT_EQ(job.out, "1 cards imported; 0 skipped: duplicates 0, empty questions 0; 2 sounds and 1 picture left "
                       "out: sets hold text into the new set a.dfc\n");
    EXPECT_EQ(readBytes("a.dfc"), records({{"Haus", "house"}}));
}

// Without --format the name's extension says the format, whatever the case of its letters.
TEST_F(CommandLineJobs, ExportFormatFollowsTheExtension)
{
    writeBytes("set.dfc", records({{"a", "b"}}));
    EXPECT_EQ(run({"--export", "set.dfc", "--to", "for_spreadsheet.CSV"}).exitCode, std::optional<int>(0));
    EXPECT_EQ(readBytes("for_spreadsheet.CSV"), "\xEF\xBB\xBF"
                                                "a,b\r\n");
    // A name without an extension gets the tab-separated form: two header lines, LF line ends and
    // no byte order mark.
    EXPECT_EQ(run({"--export", "set.dfc", "--to", "for_programs"}).exitCode, std::optional<int>(0));
    EXPECT_EQ(readBytes("for_programs"), "#separator:tab\n#html:true\na\tb\n");
}

struct FailingJob {
    const char *name;
    std::vector<std::string> arguments;
    // 2 when the command line itself is wrong, 1 when it can be understood but the job cannot be
    // done with these files.
    int exitCode;
    std::string message; // a part of standard error
};

// GoogleTest finds this function through the namespace of its argument and prints the name of the
// case; without it a failure would show the raw bytes of the struct.
void PrintTo(const FailingJob &c, std::ostream *os)
{
    *os << c.name;
}

class FailingJobs : public ::testing::TestWithParam<FailingJob> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(FailingJobs, SayWhyOnStandardErrorAndChangeNothing)
{
    const std::string set = records({{"kept", "x"}});
    writeBytes("set.dfc", set);
    writeBytes("words.txt", "a\tb\n");
    // The quote before b opens in the second row and nothing closes it; the UnbalancedQuote case
    // imports this file.
    writeBytes("bad.csv", "x,y\na,\"b\n");
    const JobRun job = run(GetParam().arguments);
    EXPECT_EQ(job.exitCode, std::optional<int>(GetParam().exitCode));
    // A script that reads standard output gets nothing from a job that failed; the reason goes to
    // standard error.
    EXPECT_EQ(job.out, "");
    EXPECT_NE(job.err.find(GetParam().message), std::string::npos) << job.err;
    EXPECT_EQ(readBytes("set.dfc"), set);
    // The whole list is compared, so a half-made out.txt or a temporary file left behind would
    // show as one more name.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"bad.csv", "set.dfc", "words.txt"}));
}

// The cases run on the three files written by the test. words.txt holds one row with the two
// fields a and b, so "3,1" is a well-formed pair of column numbers and passes the command line's
// check; that column 3 is missing can be told only from the file, hence exit code 1 where "0,1" or
// "1,1" give 2.
INSTANTIATE_TEST_SUITE_P(
    Jobs, FailingJobs,
    ::testing::Values(
        FailingJob{"ImportWithoutInto", {"--import", "words.txt"}, 2, "needs --into"},
        FailingJob{"ImportWithoutSource", {"--import"}, 2, "needs a file"},
        FailingJob{"UnknownOption",
                   {"--import", "words.txt", "--into", "set.dfc", "--colour", "red"},
                   2,
                   "does not take --colour"},
        FailingJob{"OptionWithoutValue", {"--import", "words.txt", "--into"}, 2, "--into needs a value"},
        FailingJob{"JobNotFirst", {"--into", "set.dfc", "--import", "words.txt"}, 2, "comes first"},
        FailingJob{"MissingSource", {"--import", "nothing.txt", "--into", "set.dfc"}, 1, "does not exist"},
        FailingJob{"UnbalancedQuote", {"--import", "bad.csv", "--into", "set.dfc"}, 1, "never closed"},
        FailingJob{"SeparatorNeverOccurs",
                   {"--import", "words.txt", "--into", "set.dfc", "--separator", "$$"},
                   1,
                   "never occurs"},
        FailingJob{"SourceIsTheSet", {"--import", "set.dfc", "--into", "set.dfc"}, 1, "is the set itself"},
        FailingJob{"ColumnsNotNumbers",
                   {"--import", "words.txt", "--into", "set.dfc", "--columns", "a,b"},
                   2,
                   "--columns takes"},
        FailingJob{"ColumnsFromZero",
                   {"--import", "words.txt", "--into", "set.dfc", "--columns", "0,1"},
                   2,
                   "--columns takes"},
        FailingJob{"OneColumn", {"--import", "words.txt", "--into", "set.dfc", "--columns", "2"}, 2, "--columns takes"},
        FailingJob{"TheSameColumnTwice",
                   {"--import", "words.txt", "--into", "set.dfc", "--columns", "1,1"},
                   2,
                   "--columns takes"},
        FailingJob{
            "ThreeColumns", {"--import", "words.txt", "--into", "set.dfc", "--columns", "1,2,3"}, 2, "--columns takes"},
        FailingJob{"HeaderRowTwice",
                   {"--import", "words.txt", "--into", "set.dfc", "--header-row", "--header-row"},
                   2,
                   "--header-row is given twice"},
        FailingJob{"AColumnNoRowHas",
                   {"--import", "words.txt", "--into", "set.dfc", "--columns", "3,1"},
                   1,
                   "No row of the file has a column 3"},
        FailingJob{"ExportOfMissingSet", {"--export", "none.dfc", "--to", "out.txt"}, 1, "does not exist"},
        FailingJob{"ExportWithoutTo", {"--export", "set.dfc"}, 2, "needs --to"},
        FailingJob{
            "ExportInUnknownFormat", {"--export", "set.dfc", "--to", "o.txt", "--format", "xls"}, 2, "tsv or csv"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// No value, and not 0, is what tells the caller that nothing was done and the arguments are not a
// job; a set file by itself counts as no job either.
TEST(CommandLine, WithoutAJobOpensTheWindow)
{
    EXPECT_EQ(runCommandLineJob({}, std::cout, std::cerr), std::nullopt);
    EXPECT_EQ(runCommandLineJob({"set.dfc"}, std::cout, std::cerr), std::nullopt);
}

} // namespace
