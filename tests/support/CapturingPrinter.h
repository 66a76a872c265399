#pragma once

#include "platform/Printer.h"

#include <QImage>
#include <QList>

// Keeps every page the window prints; can be told to fail like a missing printer.
class CapturingPrinter : public Printer {
public:
    PrintOutcome print(const QImage &image) override;

    QList<QImage> pages;
    // Fails as a machine without a default printer does.
    bool fails = false;
};
