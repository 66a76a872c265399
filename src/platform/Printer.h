#pragma once

class QImage;

enum class PrintOutcome {
    Printed,
    NoPrinter, // there is no default printer
    Failed,    // the printer could not take the page
};

// Prints one image of the window's client area as one page on the default printer, with no
// dialog.
class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintOutcome print(const QImage &image) = 0;
};
