#pragma once

#include "window/Printer.h"

#include <QImage>
#include <QList>

// Keeps every page the window prints; can be told to fail like a missing printer.
class CapturingPrinter : public Printer {
public:
    bool print(const QImage &image) override;

    QList<QImage> pages;
    bool fails = false;
};
