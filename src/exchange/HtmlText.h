#pragma once

#include <string>
#include <string_view>

namespace exchange {

// The plain text of a side written in HTML (UTF-8): <br> and the ends of blocks (div, p, li,
// tr, headings) become line breaks, except the end of a block that ends the side; entities
// are decoded, every other tag is dropped.
std::string htmlToText(std::string_view html);

// The side as HTML for another program: & < > " escaped, each line break (CR LF, LF or CR)
// as <br>, and a tab as &#9; so that it never splits a tab-separated row.
std::string textToHtml(std::string_view text);

} // namespace exchange
