#pragma once

#include "exchange/ExchangeError.h"
#include "exchange/TextEncoding.h"
#include "storage/FileError.h"
#include "storage/Record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

enum class ExportFormat {
    // UTF-8 tab-separated text with the header lines "#separator:tab" and "#html:true" that
    // other flashcard programs read without asking: sides as HTML, line breaks as <br>.
    Tsv,
    // RFC 4180: UTF-8 with its byte order mark (so that spreadsheets read it as UTF-8), CR LF
    // between rows, a field quoted when it holds a comma, a quote, a line break or blanks at
    // either end.
    Csv,
};

// The rows of the cards (stored sides, in the set's encoding) in the format.
std::string exportText(const std::vector<storage::Record> &cards, SetEncoding encoding, ExportFormat format);

// The format a file's extension names: ".csv" CSV, ".txt" and ".tsv" tab-separated; nothing
// for any other name.
std::optional<ExportFormat> exportFormatNamedBy(const std::filesystem::path &file);
// The format a file name asks for: ".csv" is CSV, anything else tab-separated.
ExportFormat exportFormatFor(const std::filesystem::path &file);

struct ExportResult {
    std::optional<ExchangeError> error; // none: done
    std::size_t cards = 0;
    // Done, but the system did not confirm that the file reached the disk (NotFlushed).
    std::optional<storage::FileError> notConfirmedOnDisk;
};

// Writes the cards of the set (those opening it shows: up to an empty question) into the file,
// through a new file renamed over it, so that it is never left half-written.
ExportResult exportSet(const std::filesystem::path &set, const std::filesystem::path &file, ExportFormat format);

} // namespace exchange
