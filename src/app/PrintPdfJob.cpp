/*
 * Prints a whole set into a PDF file in two layers. runPrintPdfJob owns the application object,
 * reads the command line and passes the texts and exit code of a PrintPdfResult on to the caller
 * and the standard streams; printSetAsPdf checks the paths, reads the cards, lays them out and
 * saves them. asksForPrintPdf looks at the raw arguments, so it can be asked before an application
 * object exists.
 */
#include "PrintPdfJob.h"

#include "platform/PdfFile.h"
#include "platform/SetFileText.h"
#include "presentation/CardsToPrint.h"
#include "presentation/FoldSheet.h"
#include "widgets/ControlLook.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int Misused = 2;

int fail(int code, const QString &message)
{
    // The converted bytes are a temporary that lives until the end of this statement, so the
    // pointer must not be kept for later.
    std::fprintf(stderr, "mnemoria: %s\n", message.toLocal8Bit().constData());
    return code;
}

// The card boxes' face at the Large size, in black: what a class reads best on paper.
CardLook printedLook()
{
    return {verdanaFace(12, true), Qt::black, Qt::black};
}

// Built by a function because two parsers need the same option: the one that runs the job and the
// one that lists it in the help.
QCommandLineOption printPdfOption()
{
    return {QStringLiteral("print-pdf"),
            QStringLiteral("Print every card of the set file SET.dfc as fold sheets into the PDF file OUT.pdf, "
                           "without a window: mnemoria --print-pdf SET.dfc OUT.pdf [--cards-per-page N].")};
}

QCommandLineOption cardsPerPageOption()
{
    return {QStringLiteral("cards-per-page"),
            QStringLiteral("With --print-pdf: how many cards go on a page, %1 to %2 (6 if not given).")
                .arg(FoldSheet::FewestCardsPerPage)
                .arg(FoldSheet::MostCardsPerPage),
            QStringLiteral("N"), QStringLiteral("6")};
}

} // namespace

void describePrintPdfJob(QCommandLineParser &parser)
{
    parser.addOption(printPdfOption());
    parser.addOption(cardsPerPageOption());
}

bool asksForPrintPdf(int argc, char *argv[])
{
    // Starts at 1 to pass over the program's name. The option may stand anywhere, but only this
    // exact spelling with two dashes counts.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--print-pdf") == 0)
            return true;
    return false;
}

int runPrintPdfJob(int argc, char *argv[])
{
    // Text is laid out and drawn with the fonts of the system, but nothing is shown: the job
    // runs the same on a server with no display at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is constructed, so the variable has to be set before
    // this line.
    QGuiApplication app(argc, argv);

    QCommandLineParser arguments;
    const QCommandLineOption cardsPerPage = cardsPerPageOption();
    arguments.addOption(printPdfOption());
    arguments.addOption(cardsPerPage);
    // parse() leaves the error to the caller, where process() would print it and end the program
    // with an exit code of its own.
    if (!arguments.parse(QCoreApplication::arguments()))
        return fail(Misused, arguments.errorText());
    // --print-pdf itself takes no value, so both paths are positional: the set first, the PDF
    // second.
    const QStringList paths = arguments.positionalArguments();
    if (paths.size() != 2)
        return fail(Misused, QStringLiteral("usage: mnemoria --print-pdf SET.dfc OUT.pdf [--cards-per-page N]"));
    bool isNumber = false;
    // Without the option this reads its default, "6", so both cases go through the same range
    // check. Text that is no number gives 0 and clears isNumber.
    const int perPage = arguments.value(cardsPerPage).toInt(&isNumber);
    if (!isNumber || perPage < FoldSheet::FewestCardsPerPage || perPage > FoldSheet::MostCardsPerPage)
        return fail(Misused, QStringLiteral("--cards-per-page takes a number from %1 to %2, not \"%3\"")
                                 .arg(FoldSheet::FewestCardsPerPage)
                                 .arg(FoldSheet::MostCardsPerPage)
                                 .arg(arguments.value(cardsPerPage)));

    // Both texts can be filled at once: a PDF that was written with a warning has a line for each
    // stream.
    const PrintPdfResult result = printSetAsPdf(paths[0], paths[1], perPage);
    if (!result.said.isEmpty())
        std::printf("%s\n", result.said.toLocal8Bit().constData());
    if (!result.complaint.isEmpty())
        std::fprintf(stderr, "mnemoria: %s\n", result.complaint.toLocal8Bit().constData());
    return result.exitCode;
}

PrintPdfResult printSetAsPdf(const QString &setPath, const QString &pdfPath, int cardsPerPage)
{
    const auto failed = [](const QString &complaint) { return PrintPdfResult{Failed, {}, complaint}; };
    const QFileInfo set(setPath);
    // Compared with the set below by canonical path, which resolves links and "..", so another
    // spelling of the set's own path is recognised too.
    const QFileInfo pdf(pdfPath);
    if (!set.exists())
        return failed(QStringLiteral("%1: there is no such set file").arg(setPath));
    if (!set.isFile())
        return failed(QStringLiteral("%1: not a set file").arg(setPath));
    // Writing the PDF over the set would lose every card.
    if (pdf.exists() && pdf.canonicalFilePath() == set.canonicalFilePath())
        return failed(QStringLiteral("%1: the PDF file would replace the set itself").arg(pdfPath));

    const std::optional<QList<PrintedCard>> cards = readCardsToPrint(fileNameForDisk(set.filePath()));
    // No list means the reading failed; an empty list means it worked but found no cards. Each
    // gets its own message.
    if (!cards)
        return failed(QStringLiteral("%1: the set file could not be read").arg(setPath));
    if (cards->isEmpty())
        return failed(QStringLiteral("%1: the set holds no cards to print").arg(setPath));

    const FoldSheet sheet = FoldSheet::wholeSet(*cards, cardsPerPage, printedLook(), set.fileName());
    const PdfOutcome saved = pdfFile::save(sheet, pdfPath);
    // Any result but Saved ends in exit code 1. A Saved one may still carry notConfirmed, which
    // goes out as the complaint beside exit code 0.
    if (saved.result != PdfOutcome::Result::Saved)
        return failed(QStringLiteral("%1: the PDF file was not written: %2").arg(pdfPath, saved.error));
    // Written but not confirmed on the disk is done: the file is there, and a script that ran
    // the job again would only write it again.
    return {
        Done,
        QStringLiteral("Printed %1 cards on %2 pages into %3").arg(cards->size()).arg(sheet.pageCount()).arg(pdfPath),
        saved.notConfirmed};
}
