/*
 * Fills a Qt command line parser with the help text and the options of the jobs that run without a
 * window. Each sentence for people goes through one helper that looks up its translation, while
 * command lines, option names and value names are plain literals and stay the same in each
 * language. Nothing is parsed or run here, so an option that a job gains or loses has to be
 * changed here as well for --help to agree with it.
 */
#include "CommandLineHelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The help is read by people in the desktop's language; the command lines in it, and what the
// jobs themselves print, stay as scripts know them.
QString translated(const char *text)
{
    // The lookup needs the same context name as the QT_TRANSLATE_NOOP marks at the calls. Those
    // marks let Qt's extraction tool find the literals, which it cannot do through the variable
    // `text`. Without a translation Qt gives the English text back.
    return QCoreApplication::translate("CommandLineHelp", text);
}

} // namespace

// The texts are translated during this call, so the translators must be installed before it, and
// the call must come before the parser prints its help.
void describeCommandLineJobs(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        translated(QT_TRANSLATE_NOOP("CommandLineHelp", "Study sets of question and answer flashcards."))
        + QStringLiteral("\n\n") + translated(QT_TRANSLATE_NOOP("CommandLineHelp", "Jobs that run without a window:"))
        + QStringLiteral("\n  mnemoria --import SOURCE --into SET.dfc [--separator SEP] [--card-separator SEP]"
                         " [--header-row] [--columns Q,A]\n      ")
        + translated(QT_TRANSLATE_NOOP(
            "CommandLineHelp",
            "adds the cards of a CSV, tab-separated or other text file to the set (made when missing)"))
        + QStringLiteral("\n  mnemoria --export SET.dfc --to FILE [--format tsv|csv]\n      ")
        + translated(QT_TRANSLATE_NOOP("CommandLineHelp",
                                       "writes the set as tab-separated text for other flashcard programs, or as CSV"))
        + QStringLiteral("\n  mnemoria --print-pdf SET.dfc OUT.pdf [--cards-per-page N]\n      ")
        + translated(QT_TRANSLATE_NOOP("CommandLineHelp", "prints the whole set as fold sheets into a PDF file")));
    // An option with a third string takes one value, shown under that name; --header-row has none
    // and is a plain switch. With `--print-pdf a.dfc b.pdf` the option's value is therefore a.dfc,
    // and b.pdf is left among the parser's positional arguments.
    parser.addOptions({
        {QStringLiteral("import"),
         translated(
             QT_TRANSLATE_NOOP("CommandLineHelp", "Adds the cards of the text file to the set named by --into.")),
         QStringLiteral("SOURCE")},
        {QStringLiteral("into"), translated(QT_TRANSLATE_NOOP("CommandLineHelp", "The set --import adds to.")),
         QStringLiteral("SET.dfc")},
        {QStringLiteral("separator"),
         translated(QT_TRANSLATE_NOOP(
             "CommandLineHelp",
             "What separates question and answer (tab, comma, semicolon, or any text); guessed when not "
             "given.")),
         QStringLiteral("SEP")},
        {QStringLiteral("card-separator"),
         translated(QT_TRANSLATE_NOOP("CommandLineHelp", "What separates cards, when it is not a line end.")),
         QStringLiteral("SEP")},
        {QStringLiteral("header-row"),
         translated(QT_TRANSLATE_NOOP("CommandLineHelp",
                                      "The first row names the columns and is no card (--import reads every row as "
                                      "a card unless told)."))},
        {QStringLiteral("columns"),
         translated(QT_TRANSLATE_NOOP(
             "CommandLineHelp",
             "The question and the answer column, counted from 1 (2,1 asks the second column); the first two "
             "columns that are no note type, deck or tags when not given.")),
         QStringLiteral("Q,A")},
        {QStringLiteral("export"),
         translated(QT_TRANSLATE_NOOP("CommandLineHelp", "Writes the set into the file named by --to.")),
         QStringLiteral("SET.dfc")},
        {QStringLiteral("to"), translated(QT_TRANSLATE_NOOP("CommandLineHelp", "The file --export writes.")),
         QStringLiteral("FILE")},
        {QStringLiteral("format"),
         translated(QT_TRANSLATE_NOOP("CommandLineHelp", "tsv or csv; from the name of the --to file when not given.")),
         QStringLiteral("FORMAT")},
        {QStringLiteral("print-pdf"),
         translated(QT_TRANSLATE_NOOP("CommandLineHelp", "Prints the set as fold sheets into a PDF file.")),
         QStringLiteral("SET.dfc")},
        {QStringLiteral("cards-per-page"),
         translated(QT_TRANSLATE_NOOP("CommandLineHelp", "How many cards --print-pdf puts on a page.")),
         QStringLiteral("N")},
    });
}
