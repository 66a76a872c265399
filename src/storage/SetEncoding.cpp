#include "storage/SetEncoding.h"

#include "storage/OrdinaryFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unicode/utf8.h>
#include <unistd.h>
#include <vector>

namespace storage {

namespace {

constexpr std::size_t BlockSize = std::size_t{256} * 1024;
// The longest UTF-8 sequence: at most this much of a block is held over for the next one.
constexpr std::size_t LongestSequence = 4;

// Reads up to size bytes at the offset; -1 on an error.
ssize_t readAt(int descriptor, char *into, std::size_t size, off_t offset)
{
    ssize_t got = 0;
    do {
        got = ::pread(descriptor, into, size, offset);
    } while (got < 0 && errno == EINTR);
    return got;
}

bool allAscii(const char *bytes, std::size_t length)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        if ((word & HighBits) != 0)
            return false;
    }
    for (; i < length; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0x80) != 0)
            return false;
    }
    return true;
}

// What is known of the bytes looked at so far.
struct Utf8Scan {
    bool valid = true;
    bool multiByte = false;
};

// Checks bytes[0, length) and gives how many bytes at the end were left for the next block: a
// sequence that the block's end cuts in two. With `last` nothing is left over.
std::size_t scanUtf8(const char *bytes, std::size_t length, bool last, Utf8Scan &scan)
{
    const auto *text = reinterpret_cast<const std::uint8_t *>(bytes);
    const auto end = static_cast<std::int32_t>(length);
    std::int32_t at = 0;
    while (at < end) {
        // Long runs of ASCII, as most sides of most sets are, pass eight bytes at a time.
        if (text[at] < 0x80) {
            const std::int32_t run = std::min<std::int32_t>(64, end - at);
            if (allAscii(bytes + at, static_cast<std::size_t>(run))) {
                at += run;
                continue;
            }
        }
        if (text[at] < 0x80) {
            ++at;
            continue;
        }
        if (!last && end - at < static_cast<std::int32_t>(LongestSequence))
            return static_cast<std::size_t>(end - at);
        UChar32 character = 0;
        U8_NEXT(text, at, end, character);
        if (character < 0) {
            scan.valid = false;
            return 0;
        }
        scan.multiByte = true;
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
    scanUtf8(bytes.data(), bytes.size(), true, scan);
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
    std::size_t heldOver = 0;
    off_t offset = 0;
    for (;;) {
        const ssize_t got = readAt(descriptor, block.data() + heldOver, BlockSize, offset);
        if (got < 0)
            return SetEncoding::Windows1252;
        offset += got;
        const bool last = got == 0;
        const std::size_t length = heldOver + static_cast<std::size_t>(got);
        const std::size_t left = scanUtf8(block.data(), length, last, scan);
        if (!scan.valid)
            return SetEncoding::Windows1252;
        if (last)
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
