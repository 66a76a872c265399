#include "platform/PdfFile.h"

#include "platform/PrintDocument.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace pdfFile {

QPageSize localPaper()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

std::optional<QString> write(const PrintDocument &document, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setTitle(document.title());
        writer.setCreator(QStringLiteral("Mnemoria"));
        writer.setResolution(600);
        writer.setPageLayout(
            QPageLayout(localPaper(), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        if (!paintDocument(document, writer)) {
            file.cancelWriting();
            return QCoreApplication::translate("PdfFile", "the pages could not be drawn");
        }
    }
    // commit() flushes, syncs and renames; a full disk shows here at the latest.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace pdfFile
