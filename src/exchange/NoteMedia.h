#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace exchange {

// What other flashcard programs put into a side besides text: sounds ("[sound:word.mp3]") and
// pictures ("<img src=...>"). A set holds text only, so they are taken out and counted, and the
// user is told how many were left out.
struct MediaLeftOut {
    std::size_t sounds = 0;
    std::size_t pictures = 0;

    bool any() const { return sounds > 0 || pictures > 0; }
    MediaLeftOut &operator+=(const MediaLeftOut &other);
};

// The side without its <img> tags, which are counted. Taken out before the HTML is turned into
// text, and in a side that is no HTML too: a picture tag there is an export's markup as well.
std::string withoutPictures(std::string_view side, MediaLeftOut &leftOut);

// The side without its "[sound:...]" references, which are counted.
std::string withoutSounds(std::string_view side, MediaLeftOut &leftOut);

// "2 sounds and 1 picture left out: sets hold text", in English for the command line.
std::string describeMediaLeftOut(const MediaLeftOut &leftOut);

} // namespace exchange
