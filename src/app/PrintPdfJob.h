#pragma once

// mnemoria --print-pdf SET.dfc OUT.pdf [--cards-per-page N]: the fold sheets of a whole set
// written to a PDF file, without a window or a display.

class QCommandLineParser;

// Adds the job's options to the window's parser, so that --help lists them.
void describePrintPdfJob(QCommandLineParser &parser);
// Whether the command line asks for this job.
bool asksForPrintPdf(int argc, char *argv[]);
// Runs the job and gives the exit code: 0 when the PDF was written, 1 when it could not be,
// 2 for a command line it does not understand. Says why on standard error.
int runPrintPdfJob(int argc, char *argv[]);
