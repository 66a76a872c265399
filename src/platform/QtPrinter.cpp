/*
 * Puts a PrintDocument on paper or into a PDF file. Both printing methods paint through
 * paintDocument() and turn its bool into Printed or Failed, while the PDF one only asks for a file
 * name and leaves the writing to pdfFile::save().
 */
#include "platform/QtPrinter.h"

#include "platform/ModalScope.h"
#include "platform/PdfFile.h"
#include "platform/PrintDocument.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool QtPrinter::hasPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrintOutcome QtPrinter::printOnDefaultPrinter(const PrintDocument &document)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Printers can be installed with none set as default, so NoPrinter is possible even when
    // hasPrinter() is true.
    if (defaultPrinter.isNull())
        return PrintOutcome::NoPrinter;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(document.title());
    return paintDocument(document, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintOutcome QtPrinter::printWithPreview(const PrintDocument &document, QWidget *parent)
{
    // The default printer with its own paper (A4 or Letter), changed in the dialogs if the
    // user likes.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.title());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QCoreApplication::translate("QtPrinter", "Print Set"));
    // The preview paints the pages too; only the painting for the printer counts.
    bool allPainted = true;
    // paintDocument() stands left of the && so that the pages are still painted after an earlier
    // painting returned false.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter *target) { allPainted = paintDocument(document, *target) && allPainted; });
    ModalScope modal;
    if (preview.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return allPainted ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PdfOutcome QtPrinter::saveAsPdf(const PrintDocument &document, const QString &suggestedPath, QWidget *parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("QtPrinter", "Save as PDF"), suggestedPath,
                       QCoreApplication::translate("QtPrinter", "PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only to a name typed without a suffix: "verbs" becomes "verbs.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    {
        // The block ends the ModalScope before the file is written.
        ModalScope modal;
        // The check for an empty list also guards constFirst() below.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
    }
    return pdfFile::save(document, dialog.selectedFiles().constFirst());
}
