#include "exchange/NoteMedia.h"

#include <cctype>

namespace exchange {

namespace {

bool startsWithCaseless(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != start[i])
            return false;
    }
    return true;
}

// A picture tag starts "<img" followed by a blank, '/' or '>' ("<imgs" is no picture).
bool pictureTagAt(std::string_view text)
{
    if (!startsWithCaseless(text, "<img") || text.size() == 4)
        return false;
    const char next = text[4];
    return next == '/' || next == '>' || std::isspace(static_cast<unsigned char>(next)) != 0;
}

// Blanks that stood beside what was taken out ("Haus [sound:haus.mp3]") are no part of the side.
std::string trimmed(std::string text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    return text.substr(start);
}

std::string plural(std::size_t count, const char *one, const char *many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

} // namespace

MediaLeftOut &MediaLeftOut::operator+=(const MediaLeftOut &other)
{
    sounds += other.sounds;
    pictures += other.pictures;
    return *this;
}

std::string withoutPictures(std::string_view side, MediaLeftOut &leftOut)
{
    if (side.find('<') == std::string_view::npos)
        return std::string(side);
    std::string kept;
    std::size_t taken = 0;
    std::size_t i = 0;
    while (i < side.size()) {
        const std::size_t close = pictureTagAt(side.substr(i)) ? side.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            kept += side[i++];
            continue;
        }
        ++taken;
        i = close + 1;
    }
    if (taken == 0)
        return kept;
    leftOut.pictures += taken;
    return trimmed(std::move(kept));
}

std::string withoutSounds(std::string_view side, MediaLeftOut &leftOut)
{
    static constexpr std::string_view Opening = "[sound:";
    std::string kept;
    std::size_t taken = 0;
    std::size_t from = 0;
    while (from < side.size()) {
        const std::size_t start = side.find(Opening, from);
        const std::size_t end = start == std::string_view::npos ? start : side.find(']', start);
        if (end == std::string_view::npos) {
            kept += side.substr(from);
            break;
        }
        kept += side.substr(from, start - from);
        ++taken;
        from = end + 1;
    }
    if (taken == 0)
        return kept;
    leftOut.sounds += taken;
    return trimmed(std::move(kept));
}

std::string describeMediaLeftOut(const MediaLeftOut &leftOut)
{
    std::string what;
    if (leftOut.sounds > 0)
        what = plural(leftOut.sounds, "sound", "sounds");
    if (leftOut.pictures > 0)
        what += (what.empty() ? "" : " and ") + plural(leftOut.pictures, "picture", "pictures");
    return what + " left out: sets hold text";
}

} // namespace exchange
