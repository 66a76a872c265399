#pragma once

#include <QString>

class PrintDocument;
class QWidget;

enum class PrintOutcome {
    Printed,
    NoPrinter, // no printer is set up (for the default printer: none is the default)
    Failed,    // the printer could not take the pages
    Cancelled, // the user closed the preview or the print dialog
};

struct PdfOutcome {
    enum class Result { Saved, Cancelled, Failed };
    Result result = Result::Cancelled;
    QString path;  // where it was saved
    QString error; // why it was not, in words
    // Saved, but the system did not confirm that the file reached the disk: why, in words.
    QString notConfirmed;
};

// Prints the pages of a document (the fold sheets of presentation/) on a printer or into a PDF
// file. Tests put a double in its place that keeps the pages.
class Printer {
public:
    virtual ~Printer() = default;
    // Whether any printer is set up at all.
    virtual bool hasPrinter() = 0;
    // Straight on the default printer, with no dialog.
    virtual PrintOutcome printOnDefaultPrinter(const PrintDocument &document) = 0;
    // Qt's print preview first; from there on the printer the user picks in the print dialog
    // (which also offers a PDF file).
    virtual PrintOutcome printWithPreview(const PrintDocument &document, QWidget *parent) = 0;
    // Asks where to save, starting at the suggested path, and writes the pages there as PDF.
    virtual PdfOutcome saveAsPdf(const PrintDocument &document, const QString &suggestedPath, QWidget *parent) = 0;
};
