#pragma once

class QImage;

// Prints one image of the window's client area as one page on the default printer, with no
// dialog. False when there is no printer or the print failed.
class Printer {
public:
    virtual ~Printer() = default;
    virtual bool print(const QImage &image) = 0;
};
