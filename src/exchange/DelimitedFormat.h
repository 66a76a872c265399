#pragma once

#include <cstddef>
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
    // The columns (from 0) that hold the question and the answer: the first two unless the
    // user picks others, or header lines name columns that are no side.
    std::size_t questionColumn = 0;
    std::size_t answerColumn = 1;
    // The first row names the columns (a spreadsheet's "Russisch;Deutsch") and is no card.
    bool headerRow = false;

    bool operator==(const DelimitedFormat &) const = default;
};

} // namespace exchange
