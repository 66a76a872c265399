#include "exchange/FormatGuess.h"

#include "exchange/DelimitedReader.h"

#include <algorithm>

namespace exchange {

namespace {

std::size_t rowsSplitBy(std::string_view sample, bool whole, const std::string &separator)
{
    DelimitedFormat format;
    format.fieldSeparator = separator;
    const ParsedRows parsed = readRows(sample, format, whole);
    return static_cast<std::size_t>(
        std::ranges::count_if(parsed.rows, [](const SourceRow &row) { return row.fields.size() >= 2; }));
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
    const std::string_view sample = text.substr(headers.length, GuessSampleBytes);
    DelimitedFormat format;
    format.html = headers.html.value_or(false);
    takeSideColumns(headers, format);
    if (headers.fieldSeparator) {
        format.fieldSeparator = *headers.fieldSeparator;
        return format;
    }
    std::size_t best = 0;
    for (const char *separator : {"\t", ";", ","}) {
        const std::size_t split = rowsSplitBy(sample, headers.length + sample.size() == text.size(), separator);
        if (split > best) {
            best = split;
            format.fieldSeparator = separator;
        }
    }
    return format;
}

} // namespace exchange
