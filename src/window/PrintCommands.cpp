/*
 * Lays out one card or a whole set as a FoldSheet and takes it to a printer, or to a PDF file when
 * there is none. printCard goes straight to the default printer; printSet asks for the cards per
 * page, reads the set file and then opens a preview. Both pass the sheet they already built to
 * offerPdf if no printer is found, and both end quietly on a cancel. Failures are shown to the
 * user in message boxes, not returned to the caller.
 */
#include "window/PrintCommands.h"

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "presentation/CardsToPrint.h"
#include "window/CardsPerPageDialog.h"
#include "window/FailureReason.h"

#include <QDir>

#include <optional>

namespace {

// A PDF file beside the set, named after it.
QString pdfNameFor(const QString &setName, const QString &addition)
{
    // "Verbs.dfc" with the addition " flashcard" becomes "Verbs flashcard.pdf" in the working
    // folder. A name that is empty once the ending is gone falls back to the translated
    // "Flashcards".
    QString base = setName;
    if (base.endsWith(QLatin1String(".dfc"), Qt::CaseInsensitive))
        base.chop(4);
    if (base.isEmpty())
        base = PrintCommands::tr("Flashcards");
    return QDir::current().filePath(base + addition + QStringLiteral(".pdf"));
}

QString notPrinted()
{
    return PrintCommands::tr("Not Printed");
}

const QString CardsPerPageKey = QStringLiteral("print/cardsPerPage");
constexpr int FirstCardsPerPage = 6;

} // namespace

// Keeps references and a plain pointer without owning them, so all four objects must outlive this
// one.
PrintCommands::PrintCommands(Dialogs &dialogs, Printer &printer, Settings &settings, QWidget *window)
    : dialogs_(dialogs)
    , printer_(printer)
    , settings_(settings)
    , window_(window)
{
}

void PrintCommands::printCard(const PrintedCard &card, const CardLook &look, const QString &setName)
{
    const FoldSheet sheet = FoldSheet::oneCard(card, look);
    switch (printer_.printOnDefaultPrinter(sheet)) {
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled:
        return;
    case PrintOutcome::NoPrinter:
        offerPdf(sheet, tr("No printer is set up to print the flashcard on. Save it as a PDF file instead?"),
                 tr("Print Flashcard"), pdfNameFor(setName, QLatin1Char(' ') + tr("flashcard")));
        return;
    case PrintOutcome::Failed:
        reportError(tr("The flashcard was not printed: the printer could not print it."), notPrinted());
        return;
    }
}

void PrintCommands::printSet(const std::string &setFile, const QString &setName, const CardLook &look)
{
    const std::optional<int> perPage =
        CardsPerPageDialog::ask(settings_.wholeNumber(CardsPerPageKey, FoldSheet::FewestCardsPerPage,
                                                      FoldSheet::MostCardsPerPage, FirstCardsPerPage),
                                window_);
    // Leaving the dialog without a choice ends here, before the stored setting is touched or the
    // file read.
    if (!perPage)
        return;
    // Stored before the set is read, so the choice is remembered even if reading or printing then
    // fails.
    settings_.setValue(CardsPerPageKey, *perPage);
    // The set as it is on the disk now, read after the choice: another copy of the program
    // may have changed it meanwhile.
    const std::optional<QList<PrintedCard>> cards = readCardsToPrint(setFile);
    // No value means the file could not be read; an empty list means it was read but has no cards.
    // Each gets its own message.
    if (!cards) {
        reportError(tr("The set was not printed: its file could not be read."), notPrinted());
        return;
    }
    if (cards->isEmpty()) {
        reportError(tr("The set was not printed: it holds no cards."), notPrinted());
        return;
    }
    const FoldSheet sheet = FoldSheet::wholeSet(*cards, *perPage, look, setName);
    // Asked first so that no preview opens without a printer. The NoPrinter case below makes the
    // same offer when the preview itself reports none.
    if (!printer_.hasPrinter()) {
        offerPdf(sheet, tr("No printer is set up to print the set on. Save it as a PDF file instead?"), tr("Print Set"),
                 pdfNameFor(setName, QString()));
        return;
    }
    switch (printer_.printWithPreview(sheet, window_)) {
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled:
        return;
    case PrintOutcome::NoPrinter:
        offerPdf(sheet, tr("No printer is set up to print the set on. Save it as a PDF file instead?"), tr("Print Set"),
                 pdfNameFor(setName, QString()));
        return;
    case PrintOutcome::Failed:
        reportError(tr("The set was not printed: the printer could not print it."), notPrinted());
        return;
    }
}

void PrintCommands::offerPdf(const PrintDocument &document, const QString &prompt, const QString &title,
                             const QString &fileName)
{
    // Any answer other than Yes drops the print job without a further message.
    if (dialogs_.messageBox(prompt, MessageButtons::YesNo, MessageIcon::Question, title) != MessageAnswer::Yes)
        return;
    const PdfOutcome saved = printer_.saveAsPdf(document, fileName, window_);
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" inside
    // the path is not taken for a placeholder.
    if (saved.result == PdfOutcome::Result::Failed)
        reportError(tr("The PDF file %1 was not saved: %2").arg(QDir::toNativeSeparators(saved.path), saved.error),
                    tr("Not Saved"));
    // Saved: said only when the disk did not confirm it, since the file is there all the same.
    else if (saved.result == PdfOutcome::Result::Saved && !saved.notConfirmed.isEmpty())
        dialogs_.messageBox(saved.notConfirmed, MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
}

void PrintCommands::reportError(const QString &prompt, const QString &title)
{
    dialogs_.messageBox(prompt, MessageButtons::Ok, MessageIcon::Error, title);
}
