/*
 * Draws each page of a document onto its own image and keeps the images, titles and suggested
 * paths for a test to inspect. Both printing calls go through render, while saving as PDF hands
 * the document to the real writer. The public fields steer the answers and must be set before the
 * call they are to affect.
 */
#include "support/CapturingPrinter.h"

#include "platform/PdfFile.h"
#include "platform/PrintDocument.h"

#include <QPainter>

QList<QImage> CapturingPrinter::render(const PrintDocument &document)
{
    // A4 at 96 dots to the inch, with margins of 12 mm.
    const QSize paper(794, 1123);
    // 12 mm is about 45.4 pixels, which leaves roughly 703 by 1032 pixels to paint on.
    const qreal margin = 12 * 96 / 25.4;
    QList<QImage> images;
    for (int page = 0; page < document.pageCount(); ++page) {
        QImage image(paper, QImage::Format_RGB32);
        // 96 dots to the inch is about 3780 to the metre; point-sized fonts scale by it, so it is
        // set before painting.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(margin, margin);
        document.paintPage(painter, page, QRectF(0, 0, paper.width() - 2 * margin, paper.height() - 2 * margin));
        painter.end();
        images.append(image);
    }
    return images;
}

bool CapturingPrinter::hasPrinter()
{
    return !fails;
}

PrintOutcome CapturingPrinter::printOnDefaultPrinter(const PrintDocument &document)
{
    if (fails)
        return PrintOutcome::NoPrinter;
    pages.append(render(document));
    titles.append(document.title());
    return PrintOutcome::Printed;
}

PrintOutcome CapturingPrinter::printWithPreview(const PrintDocument &document, QWidget * /*parent*/)
{
    if (fails)
        return PrintOutcome::NoPrinter;
    ++previewsShown;
    if (previewAnswer == PrintOutcome::Printed) {
        pages.append(render(document));
        titles.append(document.title());
    }
    return previewAnswer;
}

PdfOutcome CapturingPrinter::saveAsPdf(const PrintDocument &document, const QString &suggestedPath,
                                       QWidget * /*parent*/)
{
    // Recorded before the answer is looked at, so a cancelled dialog leaves its suggestion too.
    suggestedPdfPaths.append(suggestedPath);
    if (pdfAnswer.isEmpty())
        return {};
    titles.append(document.title());
    return pdfFile::save(document, pdfAnswer);
}
