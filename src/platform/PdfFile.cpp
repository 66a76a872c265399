/*
 * Draws the document into memory first and hands the finished bytes to the storage layer, so a
 * drawing failure returns before anything is written. The storage result then becomes a plain
 * save, a save with a warning, or a failure with its reason.
 */
#include "platform/PdfFile.h"

#include "platform/FileFailure.h"
#include "platform/PrintDocument.h"
#include "platform/SetFileText.h"
#include "storage/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>

#include <string_view>

namespace pdfFile {

QPageSize localPaper()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

namespace {

// The whole PDF file in memory: a set's pages take some hundred kilobytes.
std::optional<QByteArray> drawnPdf(const PrintDocument &document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before the buffer is closed and the bytes are
        // returned, so whatever it still writes on destruction finds the buffer open.
        QPdfWriter writer(&buffer);
        writer.setTitle(document.title());
        writer.setCreator(QStringLiteral("Mnemoria"));
        writer.setResolution(600);
        // The margins are in millimetres: at 600 dots per inch, 12 mm is 12 / 25.4 * 600, about
        // 283 dots.
        writer.setPageLayout(
            QPageLayout(localPaper(), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        if (!paintDocument(document, writer))
            return std::nullopt;
    }
    buffer.close();
    return bytes;
}

} // namespace

PdfOutcome save(const PrintDocument &document, const QString &path)
{
    const std::optional<QByteArray> bytes = drawnPdf(document);
    if (!bytes)
        return {PdfOutcome::Result::Failed,
                path,
                QCoreApplication::translate("PdfFile", "the pages could not be drawn"),
                {}};
    const std::optional<storage::FileError> error = storage::writeWholeFile(
        fileNameForDisk(path), std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    const QString name = QFileInfo(path).fileName();
    // Tested before the general error: here an error is set too, but the file is in place, so the
    // result stays Saved.
    if (storage::madeButNotFlushed(error))
        return {PdfOutcome::Result::Saved, path, {}, fileFailureReason(*error, name)};
    if (error)
        return {PdfOutcome::Result::Failed, path, fileFailureReason(*error, name), {}};
    return {PdfOutcome::Result::Saved, path, {}, {}};
}

} // namespace pdfFile
