#include "exchange/FormatGuess.h"

#include "exchange/DelimitedReader.h"

#include <algorithm>

namespace exchange {

namespace {

struct Split {
    std::size_t rows = 0;     // rows of two or more fields
    bool firstRowWhole = true; // false: the sample ends inside the first row
};

Split splitBy(std::string_view sample, bool whole, const std::string &separator)
{
    DelimitedFormat format;
    format.fieldSeparator = separator;
    const ParsedRows parsed = readRows(sample, format, whole);
    return {static_cast<std::size_t>(
                std::ranges::count_if(parsed.rows, [](const SourceRow &row) { return row.fields.size() >= 2; })),
            !parsed.rows.empty() || !parsed.cutOff};
}

} // namespace

DelimitedFormat guessFormat(std::string_view text)
{
    const SourceHeaders headers = readHeaders(text);
    const std::string_view body = text.substr(headers.length);
    DelimitedFormat format;
    format.html = headers.html.value_or(false);
    if (headers.fieldSeparator) {
        format.fieldSeparator = *headers.fieldSeparator;
        return format;
    }
    // A quoted side of many lines may run past the sample in the very first row: the sample
    // grows until every separator's reading holds that row whole, else the row that shows the
    // separator would not be looked at, and the side's lines would be taken for cards.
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
        if (firstRowsWhole || whole)
            return format;
        format.fieldSeparator = DelimitedFormat{}.fieldSeparator;
    }
}

} // namespace exchange
