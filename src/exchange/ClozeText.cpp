/*
 * Turns a text with cloze deletions into a question and an answer in one pass from left to right.
 * nextDeletion finds the next well-formed deletion, and clozeCard copies the text before it to
 * both sides, then the bracketed gap to one and the solution to the other. The views in a Deletion
 * point into the caller's text and are copied before the function returns.
 */
#include "exchange/ClozeText.h"

#include <cctype>

namespace exchange {

namespace {

struct Deletion {
    std::size_t start = 0; // of "{{c"
    std::size_t end = 0;   // after "}}"
    std::string_view answer;
    std::string_view hint;
};

// The deletion "{{cN::answer}}" or "{{cN::answer::hint}}" that starts at `from` or after it.
std::optional<Deletion> nextDeletion(std::string_view text, std::size_t from)
{
    for (std::size_t start = text.find("{{c", from); start != std::string_view::npos;
         start = text.find("{{c", start + 1)) {
        std::size_t i = start + 3;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0)
            ++i;
        // Without a digit and "::" this is ordinary text, as in "{{cat}}", and the search goes on
        // one byte further.
        if (i == start + 3 || text.substr(i, 2) != "::")
            continue;
        // With no "}}" from here on, no later deletion could close either, so the search ends.
        const std::size_t close = text.find("}}", i + 2);
        if (close == std::string_view::npos)
            return std::nullopt;
        Deletion deletion;
        deletion.start = start;
        deletion.end = close + 2;
        // For "{{c2::Germany::country}}" i is 4 and close is 22, so 16 bytes from 6 remain:
        // "Germany::country", split at 7.
        const std::string_view inside = text.substr(i + 2, close - i - 2);
        const std::size_t hint = inside.find("::");
        // Without a hint the position is npos, and substr then takes everything.
        deletion.answer = inside.substr(0, hint);
        if (hint != std::string_view::npos)
            deletion.hint = inside.substr(hint + 2);
        return deletion;
    }
    return std::nullopt;
}

} // namespace

std::optional<ClozeCard> clozeCard(std::string_view text)
{
    std::optional<Deletion> deletion = nextDeletion(text, 0);
    if (!deletion)
        return std::nullopt;
    ClozeCard card;
    std::size_t from = 0;
    for (; deletion; deletion = nextDeletion(text, from)) {
        const std::string_view before = text.substr(from, deletion->start - from);
        card.question += before;
        card.question += '[';
        card.question += deletion->hint.empty() ? std::string_view("...") : deletion->hint;
        card.question += ']';
        card.answer += before;
        card.answer += deletion->answer;
        from = deletion->end;
    }
    card.question += text.substr(from);
    card.answer += text.substr(from);
    return card;
}

} // namespace exchange
