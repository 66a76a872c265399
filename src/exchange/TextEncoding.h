#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The encodings a source of cards may come in, and the two a set file may be written in. All
// texts between the reader and the set are UTF-8.
namespace exchange {

enum class SourceEncoding {
    Utf8,        // with or without a byte order mark
    Utf16LE,     // with its byte order mark, what spreadsheets call "Unicode text"
    Utf16BE,     // with its byte order mark
    Windows1252, // the 8-bit code page of sets and of older spreadsheets
};

// A byte order mark decides; else text that is valid UTF-8 is UTF-8; else Windows-1252.
SourceEncoding guessEncoding(std::string_view bytes);

// The text as UTF-8, without its byte order mark. Bytes that do not belong to the encoding
// become U+FFFD, so that nothing can make the reader stumble.
std::string decodeToUtf8(std::string_view bytes, SourceEncoding encoding);

bool isValidUtf8(std::string_view bytes);

// A set file's encoding: a UTF-8 byte order mark, or valid UTF-8 holding multi-byte
// sequences, make it UTF-8; everything else is Windows-1252.
enum class SetEncoding { Windows1252, Utf8 };
// Appends the character as UTF-8 bytes.
void appendUtf8(std::string &out, char32_t c);

SetEncoding setEncodingOf(std::string_view setBytes);
// The encoding of a set file by the rule that opening a set follows.
SetEncoding setEncodingOfFile(const std::filesystem::path &set);
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Windows-1252 bytes as UTF-8, and back; nothing when a character has no byte in the code page.
std::string windows1252ToUtf8(std::string_view bytes);
std::optional<std::string> utf8ToWindows1252(std::string_view text);

// Whether the text holds a NUL or other control characters that no text file of cards has.
bool looksBinary(std::string_view utf8Text);

} // namespace exchange
