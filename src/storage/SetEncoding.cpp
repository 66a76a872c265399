#include "storage/SetEncoding.h"

#include "storage/OrdinaryFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unicode/utf8.h>
#include <unistd.h>
#include <vector>

namespace storage {

namespace {

constexpr std::size_t BlockSize = std::size_t{256} * 1024;
// The longest UTF-8 sequence: at most this much of a block is held over for the next one.
constexpr std::size_t LongestSequence = 4;
// How far past its first byte above 0x7F a file is looked at to decide whether it is UTF-8.
constexpr std::uint64_t DecidingStretch = std::uint64_t{64} * 1024;

// Reads up to size bytes at the offset; -1 on an error.
ssize_t readAt(int descriptor, char *into, std::size_t size, off_t offset)
{
    ssize_t got = 0;
    do {
        got = ::pread(descriptor, into, size, offset);
    } while (got < 0 && errno == EINTR);
    return got;
}

// Eight bytes at once hold no byte above 0x7F.
bool asciiWord(const std::uint8_t *bytes)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return (word & HighBits) == 0;
}

bool isContinuation(std::uint8_t byte)
{
    return (byte & 0xC0) == 0x80;
}

// What is known of the bytes looked at so far.
struct Utf8Scan {
    bool valid = true;
    bool multiByte = false;
    bool wholeText = false; // looked at to the end, never decided early
    // Where the look ends: DecidingStretch bytes past the first byte above 0x7F.
    std::uint64_t decidedAt = std::numeric_limits<std::uint64_t>::max();
};

// Checks bytes[0, length), which begin at `offset` in the file, and gives how many bytes at the
// end were left for the next block: a sequence that the block's end cuts in two. With `last`
// nothing is left over. Stops early once the scan has decided.
std::size_t scanUtf8(const char *bytes, std::size_t length, std::uint64_t offset, bool last, Utf8Scan &scan)
{
    const auto *text = reinterpret_cast<const std::uint8_t *>(bytes);
    const auto end = static_cast<std::int32_t>(length);
    std::int32_t at = 0;
    while (at < end) {
        // Most bytes of most sets are ASCII: they pass eight at a time where they can.
        if (end - at >= 8 && asciiWord(text + at)) {
            at += 8;
            continue;
        }
        const std::uint8_t lead = text[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const std::uint64_t where = offset + static_cast<std::uint64_t>(at);
        if (!scan.multiByte && !scan.wholeText)
            scan.decidedAt = where + DecidingStretch;
        else if (where >= scan.decidedAt)
            return 0;
        if (!last && end - at < static_cast<std::int32_t>(LongestSequence))
            return static_cast<std::size_t>(end - at);
        scan.multiByte = true;
        // Two-byte sequences (Latin, Greek, Cyrillic, Hebrew, Arabic) are checked here; ICU
        // checks the longer ones, whose overlong forms and surrogates need its tables.
        if (lead >= 0xC2 && lead <= 0xDF && at + 1 < end && isContinuation(text[at + 1])) {
            at += 2;
            continue;
        }
        UChar32 character = 0;
        U8_NEXT(text, at, end, character);
        if (character < 0) {
            scan.valid = false;
            return 0;
        }
    }
    return 0;
}

} // namespace

bool isUtf8(SetEncoding encoding)
{
    return encoding != SetEncoding::Windows1252;
}

bool isValidUtf8(std::string_view bytes)
{
    Utf8Scan scan;
    scan.wholeText = true;
    scanUtf8(bytes.data(), bytes.size(), 0, true, scan);
    return scan.valid;
}

bool startsWithByteOrderMark(int descriptor)
{
    std::array<char, ByteOrderMark.size()> start{};
    return readAt(descriptor, start.data(), start.size(), 0) == static_cast<ssize_t>(start.size())
           && std::string_view(start.data(), start.size()) == ByteOrderMark;
}

SetEncoding detectEncoding(int descriptor)
{
    if (startsWithByteOrderMark(descriptor))
        return SetEncoding::Utf8WithMark;
    std::vector<char> block(BlockSize + LongestSequence);
    Utf8Scan scan;
    std::size_t heldOver = 0; // bytes of a cut sequence, moved to the front of the block
    std::uint64_t readTo = 0; // how far the file has been read
    for (;;) {
        const ssize_t got = readAt(descriptor, block.data() + heldOver, BlockSize, static_cast<off_t>(readTo));
        if (got < 0)
            return SetEncoding::Windows1252;
        const bool last = got == 0;
        const std::uint64_t blockStart = readTo - heldOver;
        readTo += static_cast<std::uint64_t>(got);
        const std::size_t length = heldOver + static_cast<std::size_t>(got);
        const std::size_t left = scanUtf8(block.data(), length, blockStart, last, scan);
        if (!scan.valid)
            return SetEncoding::Windows1252;
        if (last || (readTo >= scan.decidedAt && left == 0))
            break;
        std::memmove(block.data(), block.data() + length - left, left);
        heldOver = left;
    }
    return scan.multiByte ? SetEncoding::Utf8 : SetEncoding::Windows1252;
}

SetEncoding detectEncoding(const std::filesystem::path &file)
{
    const OrdinaryFile opened = OrdinaryFile::open(file, O_RDONLY);
    if (!opened.isOpen())
        return SetEncoding::Windows1252;
    return detectEncoding(opened.descriptor());
}

} // namespace storage
