#include "platform/QtPrinter.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

PrintOutcome QtPrinter::print(const QImage &image)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return PrintOutcome::NoPrinter;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    // The name of the job in the printer's queue.
    printer.setDocName(QCoreApplication::translate("QtPrinter", "Flashcard"));
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    const qreal scale = printer.resolution() / 96.0;
    const QSizeF logicalSize = QSizeF(image.size()) / image.devicePixelRatio();
    painter.drawImage(QRectF(QPointF(0, 0), logicalSize * scale), image);
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}
