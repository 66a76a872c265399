#pragma once

#include <string>

namespace exchange {

// How a source of cards is cut into cards and sides.
struct DelimitedFormat {
    // Between the sides of a card: a tab, a comma, a semicolon, or any text the user chooses
    // (web flashcard sites let them pick, e.g. "$$").
    std::string fieldSeparator = "\t";
    // Between cards: empty for a line end (CR LF, LF or CR), else any text (e.g. "---").
    std::string cardSeparator;
    // RFC 4180 quoting: a field that starts with a double quote runs to the closing quote,
    // separators and line breaks inside it included, and "" inside it is one quote.
    bool quoted = true;
    // Sides are HTML: turned into plain text before they are stored.
    bool html = false;

    bool operator==(const DelimitedFormat &) const = default;
};

} // namespace exchange
