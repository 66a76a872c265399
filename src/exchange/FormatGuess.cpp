#include "exchange/FormatGuess.h"

#include "exchange/DelimitedReader.h"

#include <algorithm>

namespace exchange {

namespace {

struct Split {
    std::size_t rows = 0;      // rows of two or more fields
    bool firstRowWhole = true; // false: the sample ends inside the first row
};

Split splitBy(std::string_view sample, bool whole, const std::string &separator)
{
    DelimitedFormat format;
    format.fieldSeparator = separator;
    const ParsedRows parsed = readRows(sample, format, whole);
    Split split;
    split.rows = static_cast<std::size_t>(
        std::ranges::count_if(parsed.rows, [](const SourceRow &row) { return row.fields.size() >= 2; }));
    // A row whose last side runs past the sample, or holds a quote never closed, still shows
    // the separator before that side.
    if (parsed.fieldsOfRowLeftOut >= 2)
        ++split.rows;
    split.firstRowWhole = !parsed.rows.empty() || (!parsed.cutOff && !parsed.unclosedQuoteAt);
    return split;
}

} // namespace

void takeSideColumns(const SourceHeaders &headers, DelimitedFormat &format)
{
    std::vector<std::size_t> sides;
    for (std::size_t column = 0; sides.size() < 2; ++column) {
        if (std::ranges::find(headers.otherColumns, column) == headers.otherColumns.end())
            sides.push_back(column);
    }
    format.questionColumn = sides[0];
    format.answerColumn = sides[1];
}

DelimitedFormat guessFormat(std::string_view text)
{
    const SourceHeaders headers = readHeaders(text);
    const std::string_view body = text.substr(headers.length);
    DelimitedFormat format;
    format.html = headers.html.value_or(false);
    takeSideColumns(headers, format);
    if (headers.fieldSeparator) {
        format.fieldSeparator = *headers.fieldSeparator;
        return format;
    }
    // A quoted first side of many lines may run past the sample before any separator shows:
    // the sample grows until the first row is whole, else the side's lines would be taken for
    // cards of one side each.
    for (std::size_t sampleBytes = GuessSampleBytes;; sampleBytes *= 4) {
        const std::string_view sample = body.substr(0, sampleBytes);
        const bool whole = sample.size() == body.size();
        std::size_t best = 0;
        bool firstRowsWhole = true;
        for (const char *separator : {"\t", ";", ","}) {
            const Split split = splitBy(sample, whole, separator);
            firstRowsWhole = firstRowsWhole && split.firstRowWhole;
            if (split.rows > best) {
                best = split.rows;
                format.fieldSeparator = separator;
            }
        }
        if (best > 0 || firstRowsWhole || whole)
            return format;
    }
}

} // namespace exchange
