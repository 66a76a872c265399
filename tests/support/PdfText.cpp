#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

QString pdfText(const QString &pdfFile, bool raw)
{
    QProcess pdftotext;
    QStringList arguments;
    if (raw)
        arguments << QStringLiteral("-raw");
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdfFile << QStringLiteral("-");
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    // No time limit of its own: CTest's ends a test that would wait for ever.
    if (!pdftotext.waitForFinished(-1) || pdftotext.exitStatus() != QProcess::NormalExit || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << pdfFile.toStdString() << ": "
                      << pdftotext.readAllStandardError().toStdString() << pdftotext.errorString().toStdString();
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString comparable(const QString &text)
{
    // pdftotext marks each right-to-left character with embedding marks; they are no text.
    static const QRegularExpression spaceAndMarks(
        QStringLiteral("[\\s\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]+"));
    return text.normalized(QString::NormalizationForm_KC).remove(spaceAndMarks);
}
