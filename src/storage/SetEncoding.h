#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// How a set file's bytes are text. Found when the file is read, kept when it is written: an
// append or a rewrite never changes it, and neither does its byte order mark (or its absence).
enum class SetEncoding {
    Windows1252,  // every file that is not UTF-8: each byte is one character
    Utf8,         // valid UTF-8 holding at least one multi-byte sequence, without the mark
    Utf8WithMark, // starts with the UTF-8 byte order mark, which is not part of card 1
};

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Bytes of a Windows-1252 set as the same text in UTF-8. Windows-1252 is one byte a
// character, so any run of a set's bytes is whole characters: a conversion hands over its
// file a piece at a time. ASCII stays as it is, and every other byte becomes bytes above 0x7F,
// so the quotes, commas, line ends and spaces that shape the records keep their places.
using RecodeToUtf8 = std::function<std::string(std::string_view)>;

bool isUtf8(SetEncoding encoding);

// The encoding of a file's bytes, from its start, whatever the descriptor's position (which
// stays where it was). A file with the mark is UTF-8, whatever follows it. Without the mark,
// the bytes from the file's first byte above 0x7F to 64 KiB past it decide: valid UTF-8 there
// (a multi-byte sequence is then among them) makes the file UTF-8, anything else Windows-1252;
// a file of ASCII alone reads the same either way and is Windows-1252. The whole file is then
// read that one way: a broken sequence further on in a UTF-8 file shows as a replacement
// character in its card and stays in the file as it is. Windows-1252 text fails as UTF-8 at
// its first accented letter, so a set file is looked at only to a little past it, and a large
// set opens without a second reading of its whole. A file that cannot be read is
// Windows-1252, as it always was.
SetEncoding detectEncoding(int descriptor);
SetEncoding detectEncoding(const std::filesystem::path &file);

// Finds a file's encoding by the rule of detectEncoding from its bytes handed over in file
// order, so that a reading of the whole file finds it on the way instead of in a pass of its
// own (a set of ASCII alone is otherwise read twice).
class EncodingDetection {
public:
    // The next bytes of the file.
    void take(std::string_view bytes);
    // The next bytes of the file, known to hold no byte above 0x7F: passed without a look
    // unless a sequence cut by the bytes before waits for them.
    void takeAscii(std::string_view bytes);
    // No bytes follow: decides what is still open.
    void finish();
    bool decided() const { return encoding_.has_value(); }
    // The encoding once decided; Windows-1252, as for a file that cannot be read, before.
    SetEncoding encoding() const { return encoding_.value_or(SetEncoding::Windows1252); }

    // What is known of the bytes looked at so far.
    struct Scan {
        bool valid = true;
        bool multiByte = false;
        bool wholeText = false; // looked at to the end, never decided early
        // Where the look ends: a stretch of bytes past the first byte above 0x7F.
        std::uint64_t decidedAt = std::numeric_limits<std::uint64_t>::max();
    };

private:
    void scan(std::string_view bytes, bool last);

    std::string start_; // the first bytes, until there are enough to tell whether the mark is there
    bool markLookedFor_ = false;
    std::string heldOver_;     // a sequence that the end of the bytes before cut in two
    std::uint64_t offset_ = 0; // where in the file the bytes after heldOver_ begin
    Scan scan_;
    std::optional<SetEncoding> encoding_;
};

// True when the file begins with the byte order mark.
bool startsWithByteOrderMark(int descriptor);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut off at the end).
bool isValidUtf8(std::string_view bytes);

} // namespace storage
