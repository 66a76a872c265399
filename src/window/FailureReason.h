#pragma once

#include "storage/FileError.h"

#include <QString>

#include <optional>

// Why a step on a set file failed, as a sentence that names the set: read-only, locked by
// another copy of the program, not a set file at all, a name too long, gone. An I/O error
// gives the system's own words where it has some, and nothing where it has none.
QString failureReason(const storage::FileError &error, const QString &setName);

// The prompt of a failure box: what was not done, then why.
QString withReason(const QString &whatFailed, const std::optional<storage::FileError> &error, const QString &setName);

// The title of the box that tells of a change made but not confirmed to be on the disk.
QString notFlushedTitle();
