#pragma once

// mnemoria --print-pdf SET.dfc OUT.pdf [--cards-per-page N]: the fold sheets of a whole set
// written to a PDF file, without a window or a display.

#include <QString>

class QCommandLineParser;

struct PrintPdfResult {
    int exitCode = 0;
    QString said;      // for standard output: what was done
    QString complaint; // for standard error: why not, or a warning with what was done
};

// Adds the job's options to the window's parser, so that --help lists them.
void describePrintPdfJob(QCommandLineParser &parser);
// Whether the command line asks for this job.
bool asksForPrintPdf(int argc, char *argv[]);
// Runs the job and gives the exit code: 0 when the PDF was written, 1 when it could not be,
// 2 for a command line it does not understand. Says why on standard error.
int runPrintPdfJob(int argc, char *argv[]);
// The job once its command line is understood: every card of the set file into the PDF file.
// Needs a QGuiApplication for the fonts.
PrintPdfResult printSetAsPdf(const QString &setPath, const QString &pdfPath, int cardsPerPage);
