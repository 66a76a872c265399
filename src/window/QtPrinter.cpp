/*
 * Draws the image from the page's top left corner, with one logical pixel printed as 1/96 inch.
 */
#include "window/QtPrinter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool QtPrinter::print(const QImage &image)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return false;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Flashcard"));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // At 600 dpi the scale is 6.25, so 400 logical pixels cover 2500 dots. Dividing by the pixel
    // ratio keeps a high-density image from printing larger.
    const qreal scale = printer.resolution() / 96.0;
    const QSizeF logicalSize = QSizeF(image.size()) / image.devicePixelRatio();
    painter.drawImage(QRectF(QPointF(0, 0), logicalSize * scale), image);
    return painter.end();
}
