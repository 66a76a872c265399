#pragma once

#include <filesystem>
#include <string_view>

namespace exchange {

// Whether a file handed over as a set is a list of cards in another format, to be imported
// rather than read as a set: its name ends in .csv, .tsv or .txt, or its first lines each
// hold a tab or a comma and none starts with the set's field quote. Read as a set, such a
// list would pair each line with the next as question and answer, and the first change to
// the set would rewrite the list into that shape for good.
bool isCardList(const std::filesystem::path &file);
bool looksLikeCardList(std::string_view start);

} // namespace exchange
