/*
 * Recodes byte by byte, keeping ASCII.
 */
#include "support/Latin1.h"

std::string latin1AsUtf8(std::string_view bytes)
{
    std::string utf8;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            utf8 += byte;
        } else {
            // Two bytes hold the eight bits: 0xE9 becomes 0xC3 0xA9.
            utf8 += static_cast<char>(0xC0 | (value >> 6));
            utf8 += static_cast<char>(0x80 | (value & 0x3F));
        }
    }
    return utf8;
}
