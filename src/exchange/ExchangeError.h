#pragma once

#include "storage/FileError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace exchange {

// Why cards did not come in or go out. The window says it in the user's language, the command
// line in English (describe); both name the file the way the problem needs.
enum class ExchangeProblem {
    SourceMissing,        // the file to import: `file`
    SourceNotAFile,       // a folder or a special file
    SourceTooLarge,       // more than `number` MB
    SourceUnreadable,     //
    SourceEmpty,          //
    SourceNotText,        // binary bytes: not a text file of cards
    UnclosedQuote,        // a quote opened on line `number` is never closed
    OnlyHeaderLines,      // the file holds header lines but no cards
    NoCards,              // nor any card at all
    NoSuchColumn,         // no row has column `number` (from 1), chosen as the question
    SourceIsTheSet,       // the file to import is the set itself
    SeparatorNeverOccurs, // `separator` occurs in no row of `file`
    SetRefused,           // the set `file` cannot be changed: `fileError`
    SetUnreadable,        // the set `file` could not be read
    NotImported,          // writing the set `file` failed: `fileError`
    ExportOverTheSet,     // the export would overwrite the set itself
    NotExported,          // writing the export `file` failed: `fileError`
};

struct ExchangeError {
    explicit ExchangeError(ExchangeProblem what, std::string named = {}, std::uintmax_t counted = 0);
    // A problem with writing or changing a file, and the file step's own reason.
    static ExchangeError withFileError(ExchangeProblem problem, std::string file, storage::FileError error);

    ExchangeProblem problem;
    std::string file;
    std::uintmax_t number = 0;
    std::string separator;
    storage::FileError fileError{};
};

// In English, as the command line says it: a sentence that names the file.
std::string describe(const ExchangeError &error);
// The same, and nothing for no error.
std::string describe(const std::optional<ExchangeError> &error);

// Why a file step failed, in English, as a sentence that names the set.
std::string describeFileError(const storage::FileError &error, const std::string &setName);

} // namespace exchange
