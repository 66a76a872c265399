#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// The header lines other flashcard programs write at the start of their plain-text export:
// "#separator:Tab", "#html:true", "#columns:Front<tab>Back", columns that hold no side of a card
// ("#guid column:1", "#notetype column:2", "#deck column:3", "#tags column:5"), and others
// ("#deck:Words", "#if matches:update current", any "#name:value") that say nothing about how
// to read the cards and are passed over. A header line is never a card.
struct SourceHeaders {
    std::size_t length = 0; // bytes of header lines, line ends included
    std::size_t lines = 0;
    std::optional<std::string> fieldSeparator;
    std::optional<bool> html;
    // The columns (from 0) that the "... column:N" lines name: the note's id, its type, its
    // deck, its tags. They are never a side.
    std::vector<std::size_t> otherColumns;
    // The value of "#columns:", the names of the columns joined by the field separator.
    std::optional<std::string> columnNames;
};

SourceHeaders readHeaders(std::string_view text);

} // namespace exchange
