#pragma once

#include "exchange/DelimitedFormat.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// One card's fields as the source holds them (UTF-8), before any HTML is turned into text.
struct SourceRow {
    std::vector<std::string> fields;
    std::size_t offset = 0; // where the row starts in the text
};

struct ParsedRows {
    std::vector<SourceRow> rows;
    // Where a quoted field opens that is never closed: the rest of the text would be one
    // side, which is never what the file meant.
    std::optional<std::size_t> unclosedQuoteAt;
    // The text was only the start of the source, and its last row was cut off and left out.
    bool cutOff = false;
    // The fields begun in the row left out, cut off or holding the quote never closed: two or
    // more show the separator, however long the side that runs on.
    std::size_t fieldsOfRowLeftOut = 0;
};

// Cuts UTF-8 text (without header lines) into rows. Rows that hold nothing (blank lines) are
// passed over. With `whole` false the text is only the start of the source (a preview): the
// last row, which may be cut off, is left out, and a quote still open at its end is no error.
// Never loops on any input; memory stays within a copy of the text.
ParsedRows readRows(std::string_view text, const DelimitedFormat &format, bool whole = true);

// The line (from 1) that a byte offset of the text lies on.
std::size_t lineAt(std::string_view text, std::size_t offset);

} // namespace exchange
