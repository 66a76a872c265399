#include "exchange/HtmlText.h"

#include "exchange/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace exchange {

namespace {

// A character reference's value as UTF-8; values no character may take give the replacement.
void appendReferencedCharacter(std::string &out, unsigned long c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    appendUtf8(out, static_cast<char32_t>(c));
}

// The named entities that flashcard exports use; others are left as written.
constexpr std::array<std::pair<std::string_view, unsigned long>, 12> NamedEntities = {{
    {"amp", '&'},
    {"lt", '<'},
    {"gt", '>'},
    {"quot", '"'},
    {"apos", '\''},
    {"nbsp", ' '},
    {"ndash", 0x2013},
    {"mdash", 0x2014},
    {"hellip", 0x2026},
    {"euro", 0x20AC},
    {"laquo", 0xAB},
    {"raquo", 0xBB},
}};

// Decodes the entity at the start of the text ("&...;") onto the end of out; gives its length,
// or 0 when it is none.
std::size_t decodeEntity(std::string_view text, std::string &out)
{
    const std::size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos || semicolon < 2 || semicolon > 10)
        return 0;
    const std::string_view name = text.substr(1, semicolon - 1);
    if (name.front() == '#') {
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned long value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return 0;
        appendReferencedCharacter(out, value);
        return semicolon + 1;
    }
    for (const auto &[entity, value] : NamedEntities) {
        if (name == entity) {
            appendReferencedCharacter(out, value);
            return semicolon + 1;
        }
    }
    return 0;
}

std::string tagName(std::string_view tag)
{
    std::size_t i = 1;
    if (i < tag.size() && tag[i] == '/')
        ++i;
    std::string name;
    while (i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])) != 0)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i++])));
    return name;
}

bool isBlock(const std::string &name)
{
    static constexpr std::array<std::string_view, 13> blocks = {"div", "p",  "li", "tr", "h1", "h2",   "h3",
                                                                "h4",  "h5", "h6", "ul", "ol", "table"};
    return std::ranges::find(blocks, name) != blocks.end();
}

void breakLine(std::string &out)
{
    out += '\n';
}

} // namespace

std::string htmlToText(std::string_view html)
{
    std::string out;
    out.reserve(html.size());
    // Where the last line break made by the end of a block is: at the very end of the side it
    // ends no line and goes.
    std::size_t blockBreak = std::string::npos;
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t close = html.find('>', i);
            if (close == std::string_view::npos) {
                out.append(html.substr(i)); // no tag: a plain "<"
                break;
            }
            const std::string_view tag = html.substr(i, close - i + 1);
            const std::string name = tagName(tag);
            const bool closing = tag.size() > 1 && tag[1] == '/';
            if (name == "br")
                breakLine(out);
            else if (isBlock(name) && (closing || (!out.empty() && out.back() != '\n'))) {
                // A block starts on a line of its own and ends its line.
                blockBreak = out.size();
                breakLine(out);
            }
            i = close + 1;
            continue;
        }
        if (c == '&') {
            const std::size_t length = decodeEntity(html.substr(i), out);
            if (length > 0) {
                i += length;
                continue;
            }
        }
        out += c;
        ++i;
    }
    if (blockBreak != std::string::npos && blockBreak + 1 == out.size())
        out.pop_back();
    return out;
}

std::string textToHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "<br>";
            break;
        case '\n':
            out += "<br>";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace exchange
