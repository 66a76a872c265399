#pragma once

#include "storage/FileError.h"

#include <QString>

// Why a file other than a set (a PDF file, an export) was not written, as a sentence that
// names the file; for NotFlushed, that it was written but not confirmed on the disk. The
// system's own words follow where it gave some.
QString fileFailureReason(const storage::FileError &error, const QString &fileName);

// The sentence, then the system's own words for the error where it gave some.
QString withSystemText(const QString &sentence, const storage::FileError &error);
