#pragma once

#include <string_view>

namespace study {

// Whether two questions, as stored (Windows-1252 bytes), are the same but for upper and lower
// case. Only letters with a one-to-one case pair fold (A-Z, the accented letters, Š, Œ, Ž,
// Ÿ): "ß" has no capital of its own in the code page and stays itself, so "Maße" and "Masse"
// are two questions. Every other byte, line breaks and blanks included, must match exactly.
bool sameQuestion(std::string_view a, std::string_view b);

// The upper-case partner of one stored byte, or the byte itself.
unsigned char foldCase(unsigned char byte);

} // namespace study
