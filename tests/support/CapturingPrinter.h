#pragma once

#include "platform/Printer.h"

#include <QImage>
#include <QList>
#include <QStringList>

// Keeps every page the window prints, as pictures of A4 paper at 96 dots to the inch, and
// answers the print preview and the PDF file dialog as a test tells it to.
class CapturingPrinter : public Printer {
public:
    bool hasPrinter() override;
    PrintOutcome printOnDefaultPrinter(const PrintDocument &document) override;
    PrintOutcome printWithPreview(const PrintDocument &document, QWidget *parent) override;
    PdfOutcome saveAsPdf(const PrintDocument &document, const QString &suggestedPath, QWidget *parent) override;

    // The pages of a document as this printer captures them.
    static QList<QImage> render(const PrintDocument &document);

    QList<QImage> pages;
    // Fails as a machine without a (default) printer does.
    bool fails = false;
    // What the user does in the print preview.
    PrintOutcome previewAnswer = PrintOutcome::Printed;
    int previewsShown = 0;
    // The PDF file the user picks in the save dialog; empty: Cancel. It is really written.
    QString pdfAnswer;
    QStringList suggestedPdfPaths;
    // The titles of the documents printed or saved.
    QStringList titles;
};
