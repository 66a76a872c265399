#pragma once

#include "platform/Printer.h"

// Prints at the image's real size (96 pixels to the inch) near the top left margin, so the
// sheet is the card with paper to trim.
class QtPrinter : public Printer {
public:
    PrintOutcome print(const QImage &image) override;
};
