#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

// The header lines other flashcard programs write at the start of their plain-text export:
// "#separator:Tab", "#html:true", and others ("#deck:", "#columns:") that say nothing about
// how to read the cards and are passed over.
struct SourceHeaders {
    std::size_t length = 0; // bytes of header lines, line ends included
    std::size_t lines = 0;
    std::optional<std::string> fieldSeparator;
    std::optional<bool> html;
};

SourceHeaders readHeaders(std::string_view text);

} // namespace exchange
