// mnemoria --print-pdf, run as a script runs it: the real program, with no display.
#include "support/FileBytes.h"
#include "support/PdfText.h"
#include "support/ScopedWorkingDirectory.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the real program to print a set, then reads the text of the PDF and the names in the
// folder. runProgram turns one run into a ProgramRun, and PrintPdfJob gives each test its own
// folder. Printing is judged by the order of the cards in the PDF's text and by the page count in
// the message. PrintPdfJobFailure takes a table of calls that must fail and looks for the message,
// the exit code and a folder that gained no file.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// No working directory is set for the child, so it takes over the one of the test, and names such
// as ten.dfc mean the same files to both.
ProgramRun runProgram(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(display));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MNEMORIA_PROGRAM), arguments);
    // No time limit of its own: CTest's ends a test that would wait for ever.
    EXPECT_TRUE(program.waitForFinished(-1)) << program.errorString().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

class PrintPdfJob : public ::testing::Test {
protected:
    ScopedWorkingDirectory folder;
};

TEST_F(PrintPdfJob, WritesEveryCardOfTheSetInOrderAndSaysWhatItDid)
{
    writeBytes("ten.dfc", numberedRecords(10));

    // Ten cards at four to a page make 4 + 4 + 2, so three pages, the last one not full.
    const ProgramRun run = runProgram({"--print-pdf", "ten.dfc", "ten.pdf", "--cards-per-page", "4"});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Printed 10 cards on 3 pages into ten.pdf\n");
    const QString text = pdfText("ten.pdf");
    // The search for a card starts behind the one before it, so a card printed out of order is not
    // found even though its text is there.
    qsizetype at = 0;
    for (int n = 1; n <= 10; ++n) {
        // One arg fills both places, so 3 gives "A3 B3" and a line feed; the line feed makes sure
        // that nothing follows the answer on its line.
        const QString strip = QStringLiteral("A%1 B%1\n").arg(n);
        const qsizetype found = text.indexOf(strip, at);
        // indexOf gives -1 for a text that is not found, which is below every value of at, so this
        // one check covers a missing card as well.
        ASSERT_GE(found, at) << strip.toStdString() << "in order in:\n" << text.toStdString();
        at = found + strip.size();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("ten.dfc \u2013 page 3 of 3")));
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"ten.dfc", "ten.pdf"})) << "no temporary file left";
    EXPECT_EQ(readBytes("ten.dfc"), numberedRecords(10));
}

TEST_F(PrintPdfJob, SixCardsToAPageUnlessToldOtherwise)
{
    writeBytes("ten.dfc", numberedRecords(10));
    // Without the option six cards go on a page: 6 + 4, so two pages where four to a page needed
    // three.
    const ProgramRun run = runProgram({"--print-pdf", "ten.dfc", "ten.pdf"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Printed 10 cards on 2 pages into ten.pdf\n");
}

// Each failure: the exit code, what standard error says, and no PDF file at all.
struct Failure {
    const char *name;
    std::vector<const char *> arguments;
    int exitCode;
    const char *message;
};

void PrintTo(const Failure &failure, std::ostream *out)
{
    *out << failure.name;
}

// PrintPdfJob is already a ::testing::Test, so only the parameter part is added; TestWithParam
// would bring in a second Test base.
class PrintPdfJobFailure : public PrintPdfJob, public ::testing::WithParamInterface<Failure> {};

TEST_P(PrintPdfJobFailure, SaysWhyOnStandardErrorAndLeavesNoPdf)
{
    writeBytes("ten.dfc", numberedRecords(10));
    writeBytes("empty.dfc", "");
    // Serves two cases: a folder named where a set should be, and a folder in the place where the
    // PDF should go.
    std::filesystem::create_directory("folder.dfc");
    QStringList arguments;
    for (const char *argument : GetParam().arguments)
        arguments << QString::fromUtf8(argument);

    const ProgramRun run = runProgram(arguments);

    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().message))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // The three names made above and no other: neither out.pdf nor a temporary file may stay
    // behind.
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"empty.dfc", "folder.dfc", "ten.dfc"}));
    EXPECT_EQ(readBytes("ten.dfc"), numberedRecords(10));
}

// Trouble with the files gives 1, a wrong command line gives 2. The values 3 and 9 lie just
// outside the range from 4 to 8. "./ten.dfc" differs from "ten.dfc" as text but is the same file,
// so comparing the two names as typed would not be enough to protect the set.
INSTANTIATE_TEST_SUITE_P(
    Job, PrintPdfJobFailure,
    ::testing::Values(
        Failure{"MissingSet", {"--print-pdf", "none.dfc", "out.pdf"}, 1, "none.dfc: there is no such set file"},
        Failure{"FolderForASet", {"--print-pdf", "folder.dfc", "out.pdf"}, 1, "folder.dfc: not a set file"},
        Failure{"EmptySet", {"--print-pdf", "empty.dfc", "out.pdf"}, 1, "empty.dfc: the set holds no cards to print"},
        Failure{"PdfOverTheSet", {"--print-pdf", "ten.dfc", "ten.dfc"}, 1, "the PDF file would replace the set itself"},
        Failure{"PdfOverTheSetByAnotherName", {"--print-pdf", "ten.dfc", "./ten.dfc"}, 1, "would replace the set"},
        Failure{"PdfInAMissingFolder",
                {"--print-pdf", "ten.dfc", "missing/out.pdf"},
                1,
                "missing/out.pdf: the PDF file was not written"},
        Failure{"PdfAFolder", {"--print-pdf", "ten.dfc", "folder.dfc"}, 1, "folder.dfc: the PDF file was not written"},
        Failure{"TooFewCardsPerPage",
                {"--print-pdf", "ten.dfc", "out.pdf", "--cards-per-page", "3"},
                2,
                "--cards-per-page takes a number from 4 to 8"},
        Failure{
            "TooManyCardsPerPage", {"--print-pdf", "ten.dfc", "out.pdf", "--cards-per-page", "9"}, 2, "from 4 to 8"},
        Failure{"CardsPerPageNotANumber",
                {"--print-pdf", "ten.dfc", "out.pdf", "--cards-per-page", "six"},
                2,
                "from 4 to 8, not \"six\""},
        Failure{"NoPdfNamed", {"--print-pdf", "ten.dfc"}, 2, "usage: mnemoria --print-pdf SET.dfc OUT.pdf"},
        Failure{"UnknownOption", {"--print-pdf", "ten.dfc", "out.pdf", "--colour"}, 2, "colour"}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// In the table above no out.pdf exists before the run, so it cannot show this: a job that fails
// must not empty or remove a PDF that an earlier run left under the same name.
TEST_F(PrintPdfJob, AFailureLeavesAnEarlierPdfAsItWas)
{
    writeBytes("old.pdf", "an earlier PDF");
    const ProgramRun run = runProgram({"--print-pdf", "none.dfc", "old.pdf"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(readBytes("old.pdf"), "an earlier PDF");
}

} // namespace
