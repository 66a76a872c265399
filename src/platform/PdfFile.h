#pragma once

#include <QPageSize>
#include <QString>

#include <optional>

class PrintDocument;

namespace pdfFile {

// The paper of the user's part of the world: Letter where the measurement system is the US
// one, A4 elsewhere (what a printer set up there would give).
QPageSize localPaper();

// Writes the document as a PDF file at the path on the local paper. The pages go into a
// temporary file beside it that is renamed over the path only once complete, so a failure
// leaves no half-written PDF behind and an existing file as it was. Gives why it failed,
// nothing when written.
std::optional<QString> write(const PrintDocument &document, const QString &path);

} // namespace pdfFile
