#pragma once

#include "exchange/DelimitedReader.h"

#include <vector>

namespace exchange {

// Whether the first of the rows names the columns (a spreadsheet's "Russisch;Deutsch" above
// its words) rather than being a card. Only a guess, shown to the user as a ticked box they may
// clear: a word list's first card looks like any other row, so the guess needs a word that a
// column is named by, not only the shape of one.
bool firstRowNamesColumns(const std::vector<SourceRow> &rows);

} // namespace exchange
