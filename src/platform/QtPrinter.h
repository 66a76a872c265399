#pragma once

#include "platform/Printer.h"

// The real printers through Qt's print support: the default printer, Qt's print preview and
// print dialog, and a save dialog for PDF files.
class QtPrinter : public Printer {
public:
    bool hasPrinter() override;
    PrintOutcome printOnDefaultPrinter(const PrintDocument &document) override;
    PrintOutcome printWithPreview(const PrintDocument &document, QWidget *parent) override;
    PdfOutcome saveAsPdf(const PrintDocument &document, const QString &suggestedPath, QWidget *parent) override;
};
