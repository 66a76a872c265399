/*
 * Turns imported bytes into UTF-8 and converts between UTF-8 and Windows-1252. guessEncoding picks
 * a source encoding from the bytes, and decodeToUtf8 then dispatches on it, dropping a matching
 * byte order mark. sequenceLength is the one judge of what counts as UTF-8: validation, repair and
 * the way back to Windows-1252 all step through text with it. HighControlRow serves both
 * Windows-1252 directions, by index one way and by search the other. No state is kept between
 * calls.
 */
#include "exchange/TextEncoding.h"

#include "storage/SetEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace exchange {

namespace {

// The characters of 0x80..0x9F; the five bytes the code page leaves undefined keep their own
// C1 control codes, as Windows itself reads them.
constexpr std::array<char32_t, 32> HighControlRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t Replacement = 0xFFFD;

// The length of the valid UTF-8 sequence at the start of the text, or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not).
std::size_t sequenceLength(std::string_view text, char32_t &decoded)
{
    // The text must not be empty, since the lead byte is read unchecked. The second parameter is
    // written only on success.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        decoded = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest code point that needs this many bytes. C0 80 decodes to 0, below 0x80, and so
    // is refused as overlong.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        // A continuation byte (0x80..0xBF) or 0xF8 and above cannot start a sequence.
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    decoded = value;
    return length;
}

// Reads two bytes at a time and joins surrogate pairs; a surrogate without its partner becomes
// U+FFFD.
std::string decodeUtf16(std::string_view bytes, bool littleEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(littleEndian ? (second << 8) | first : (first << 8) | second);
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t unit = unitAt(i);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const char32_t low = unitAt(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        // Reached also by a high surrogate whose next unit is no low one. That next unit has not
        // been consumed, so it is decoded in its own right on the next pass.
        appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? Replacement : unit);
    }
    if (i < bytes.size())
        appendUtf8(out, Replacement); // half a character at the end
    return out;
}

std::string decodeUtf8(std::string_view bytes)
{
    if (bytes.starts_with(Utf8ByteOrderMark))
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t c = 0;
        const std::size_t length = sequenceLength(bytes, c);
        if (length == 0) {
            appendUtf8(out, Replacement);
            // Skipping a single byte lets decoding resume at the next good character: E2 82 41
            // becomes two U+FFFD and then "A".
            bytes.remove_prefix(1);
        } else {
            out.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return out;
}

} // namespace

// Does not check its argument, so callers pass no surrogate and nothing above 0x10FFFF. U+20AC
// takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII are the common case: eight bytes at a time.
        while (i + 8 <= bytes.size()) {
            std::uint64_t block = 0;
            for (std::size_t k = 0; k < 8; ++k)
                block |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
            // The mask tests the top bit of all eight bytes at once. On a hit the position stays
            // put, and the code below moves one character before the fast loop is tried again.
            if ((block & 0x8080808080808080ULL) != 0)
                break;
            i += 8;
        }
        if (i >= bytes.size())
            break;
        char32_t c = 0;
        const std::size_t length = sequenceLength(bytes.substr(i), c);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The UTF-16 marks can be tested first because FF and FE never occur in UTF-8. Plain ASCII and
// empty input come out as UTF-8.
SourceEncoding guessEncoding(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE"))
        return SourceEncoding::Utf16LE;
    if (bytes.starts_with("\xFE\xFF"))
        return SourceEncoding::Utf16BE;
    if (bytes.starts_with(Utf8ByteOrderMark) || isValidUtf8(bytes))
        return SourceEncoding::Utf8;
    return SourceEncoding::Windows1252;
}

std::string decodeToUtf8(std::string_view bytes, SourceEncoding encoding)
{
    switch (encoding) {
    case SourceEncoding::Utf8:
        return decodeUtf8(bytes);
    case SourceEncoding::Utf16LE:
        return decodeUtf16(bytes.starts_with("\xFF\xFE") ? bytes.substr(2) : bytes, true);
    case SourceEncoding::Utf16BE:
        return decodeUtf16(bytes.starts_with("\xFE\xFF") ? bytes.substr(2) : bytes, false);
    case SourceEncoding::Windows1252:
        break;
    }
    return windows1252ToUtf8(bytes);
}

SetEncoding setEncodingOf(std::string_view setBytes)
{
    if (setBytes.starts_with(Utf8ByteOrderMark))
        return SetEncoding::Utf8;
    // Unlike guessEncoding, pure ASCII without a mark counts as Windows-1252 here. "caf" followed
    // by C3 A9 is UTF-8, while "caf" followed by E9 is not valid UTF-8 and stays Windows-1252.
    const bool multiByte = std::ranges::any_of(setBytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return multiByte && isValidUtf8(setBytes) ? SetEncoding::Utf8 : SetEncoding::Windows1252;
}

SetEncoding setEncodingOfFile(const std::filesystem::path &set)
{
    return storage::isUtf8(storage::detectEncoding(set)) ? SetEncoding::Utf8 : SetEncoding::Windows1252;
}

// Bytes from 0xA0 up equal their code points, so only 0x80..0x9F needs the table: 0x80 is entry 0,
// U+20AC.
std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else if (byte < 0xA0)
            appendUtf8(out, HighControlRow[byte - 0x80]);
        else
            appendUtf8(out, byte);
    }
    return out;
}

// All or nothing: one invalid sequence or unmappable character discards the whole result. A
// leading byte order mark is not stripped, and U+FEFF has no byte in the code page, so it fails
// too.
std::optional<std::string> utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        std::size_t length = sequenceLength(text, c);
        if (length == 0)
            return std::nullopt;
        text.remove_prefix(length);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        const auto *found = std::ranges::find(HighControlRow, c);
        if (found == HighControlRow.end())
            return std::nullopt;
        // The place in the table gives the byte: U+2122 is entry 25, hence 0x99.
        out += static_cast<char>(0x80 + (found - HighControlRow.begin()));
    }
    return out;
}

// Testing single bytes is enough, since every byte of a multi-byte character is 0x80 or above and
// cannot pass for a control character.
bool looksBinary(std::string_view utf8Text)
{
    return std::ranges::any_of(utf8Text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f';
    });
}

} // namespace exchange
