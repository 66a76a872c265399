#include "CommandLineHelp.h"

#include <QCommandLineParser>

void describeCommandLineJobs(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Study sets of question and answer flashcards.\n\n"
        "Jobs that run without a window:\n"
        "  mnemoria --import SOURCE --into SET.dfc [--separator SEP] [--card-separator SEP]\n"
        "      adds the cards of a CSV, tab-separated or other text file to the set (made when missing)\n"
        "  mnemoria --export SET.dfc --to FILE [--format tsv|csv]\n"
        "      writes the set as tab-separated text for other flashcard programs, or as CSV\n"
        "  mnemoria --print-pdf SET.dfc OUT.pdf [--cards-per-page N]\n"
        "      prints the whole set as fold sheets into a PDF file"));
    parser.addOptions({
        {QStringLiteral("import"), QStringLiteral("Adds the cards of the text file to the set named by --into."),
         QStringLiteral("SOURCE")},
        {QStringLiteral("into"), QStringLiteral("The set --import adds to."), QStringLiteral("SET.dfc")},
        {QStringLiteral("separator"),
         QStringLiteral("What separates question and answer (tab, comma, semicolon, or any text); guessed when not "
                        "given."),
         QStringLiteral("SEP")},
        {QStringLiteral("card-separator"), QStringLiteral("What separates cards, when it is not a line end."),
         QStringLiteral("SEP")},
        {QStringLiteral("export"), QStringLiteral("Writes the set into the file named by --to."),
         QStringLiteral("SET.dfc")},
        {QStringLiteral("to"), QStringLiteral("The file --export writes."), QStringLiteral("FILE")},
        {QStringLiteral("format"), QStringLiteral("tsv or csv; from the name of the --to file when not given."),
         QStringLiteral("FORMAT")},
        {QStringLiteral("print-pdf"), QStringLiteral("Prints the set as fold sheets into a PDF file."),
         QStringLiteral("SET.dfc")},
        {QStringLiteral("cards-per-page"), QStringLiteral("How many cards --print-pdf puts on a page."),
         QStringLiteral("N")},
    });
}
