#include "exchange/SourceHeaders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace exchange {

namespace {

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

std::optional<std::string> separatorNamed(std::string_view value)
{
    static const std::array<std::pair<std::string_view, std::string_view>, 6> names = {{
        {"comma", ","},
        {"semicolon", ";"},
        {"tab", "\t"},
        {"space", " "},
        {"pipe", "|"},
        {"colon", ":"},
    }};
    const std::string name = lowered(value);
    for (const auto &[word, separator] : names) {
        if (name == word)
            return std::string(separator);
    }
    // A separator written as itself.
    if (value.size() == 1)
        return std::string(value);
    return std::nullopt;
}

// "tags column", "if matches": the names with a blank that the export writes. Any other name
// is one word, so that a card such as "#1 rule: ..." is never taken for a header.
bool isHeaderName(std::string_view name)
{
    if (name.empty() || std::isalpha(static_cast<unsigned char>(name.front())) == 0)
        return false;
    if (name.find_first_of(" \t") == std::string_view::npos)
        return true;
    const std::string lower = lowered(name);
    if (lower == "if matches")
        return true;
    const std::size_t blank = lower.find(' ');
    if (blank == std::string::npos) // a tab, never written by the export: a card
        return false;
    return lower.substr(blank) == " column" && lower.substr(0, blank).find_first_of(" \t") == std::string::npos;
}

// The column a "... column:N" line names, from 0; nothing for a value that is no column.
std::optional<std::size_t> columnNumber(std::string_view value)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number == 0)
        return std::nullopt;
    return number - 1;
}

} // namespace

SourceHeaders readHeaders(std::string_view text)
{
    SourceHeaders headers;
    while (headers.length < text.size() && text[headers.length] == '#') {
        const std::string_view rest = text.substr(headers.length);
        const std::size_t lineEnd = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, lineEnd);
        const std::size_t colon = line.find(':');
        // A line that starts with '#' but is no "#name:value" is a card, not a header.
        if (colon == std::string_view::npos || !isHeaderName(line.substr(1, colon - 1)))
            break;
        const std::string name = lowered(line.substr(1, colon - 1));
        const std::string_view value = line.substr(colon + 1);
        if (name == "separator") {
            headers.fieldSeparator = separatorNamed(value);
        } else if (name == "html") {
            const std::string flag = lowered(value);
            if (flag == "true" || flag == "false")
                headers.html = flag == "true";
        } else if (name == "columns") {
            headers.columnNames = std::string(value);
        } else if (name.ends_with(" column")) {
            if (const std::optional<std::size_t> column = columnNumber(value))
                headers.otherColumns.push_back(*column);
        }
        std::size_t length = line.size();
        if (lineEnd != std::string_view::npos) {
            length += rest.substr(lineEnd).starts_with("\r\n") ? std::size_t{2} : std::size_t{1};
        }
        headers.length += length;
        ++headers.lines;
    }
    return headers;
}

} // namespace exchange
