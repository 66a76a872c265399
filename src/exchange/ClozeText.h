#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace exchange {

// A cloze note's text ("{{c1::Berlin}} is the capital of {{c2::Germany::country}}") as one
// card: the question shows each deletion as "[...]", or as its hint in brackets ("[country]"),
// and the answer is the whole text with the deletions filled in.
struct ClozeCard {
    std::string question;
    std::string answer;
};

// The card of a text holding at least one deletion; nothing for any other text.
std::optional<ClozeCard> clozeCard(std::string_view text);

} // namespace exchange
