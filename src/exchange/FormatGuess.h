#pragma once

#include "exchange/DelimitedFormat.h"
#include "exchange/SourceHeaders.h"

#include <string_view>

namespace exchange {

// The format the text (UTF-8, header lines included) most likely has: its header lines where
// it has them; else the one of tab, semicolon and comma that splits the most of the first rows
// into two or more fields (a word list, one word a line, reads as tab-separated); HTML only
// when the header says so: a "<" in a plain list is text.
// The question and answer columns are the first two that the header lines leave as sides.
DelimitedFormat guessFormat(std::string_view text);

// Sets the question and answer columns of the format to the first two columns that are no
// note id, type, deck or tags by the header lines.
void takeSideColumns(const SourceHeaders &headers, DelimitedFormat &format);

// The sample of a text the guess looks at.
inline constexpr std::size_t GuessSampleBytes = std::size_t{64} * 1024;

} // namespace exchange
