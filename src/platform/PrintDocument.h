#pragma once

#include <QString>

class QPagedPaintDevice;
class QPainter;
class QRectF;

// Pages to print, painted anew on whatever takes them: a printer, a PDF file, the print
// preview, or the pictures a test keeps.
class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    // The name a print queue shows, and the title of a PDF file.
    virtual QString title() const = 0;
    virtual int pageCount() const = 0;
    // Paints one page (0 is the first) into `area`, the printable part of the page in the
    // painter's device units. Text sizes in points come out true on any device.
    virtual void paintPage(QPainter &painter, int page, const QRectF &area) const = 0;
};

// Paints every page on the device, one after the other; false when the device would not take
// them.
bool paintDocument(const PrintDocument &document, QPagedPaintDevice &device);
