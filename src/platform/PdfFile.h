#pragma once

#include "platform/Printer.h"

#include <QPageSize>
#include <QString>

class PrintDocument;

namespace pdfFile {

// The paper of the user's part of the world: Letter where the measurement system is the US
// one, A4 elsewhere (what a printer set up there would give).
QPageSize localPaper();

// Writes the document as a PDF file at the path on the local paper, through the storage
// layer's safe steps: the pages are drawn in memory, then go into a new file beside the path
// that is flushed and renamed over it, so a failure leaves no half-written PDF and an existing
// file as it was; a link is followed only as a set's would be, and a file replaced keeps who
// may read it. Saved, with a warning when the system did not confirm the file on the disk;
// else Failed with why.
PdfOutcome save(const PrintDocument &document, const QString &path);

} // namespace pdfFile
