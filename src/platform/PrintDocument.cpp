#include "platform/PrintDocument.h"

#include <QPagedPaintDevice>
#include <QPainter>

bool paintDocument(const PrintDocument &document, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A printer's and a PDF writer's painter starts at the top left of the printable area, and
    // the device's size is that area's.
    const QRectF area(0, 0, device.width(), device.height());
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        document.paintPage(painter, page, area);
        painter.restore();
    }
    return painter.end();
}
