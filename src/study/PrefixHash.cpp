#include "study/PrefixHash.h"

#include <functional>

namespace study {

std::uint64_t PrefixHash::chained(std::uint64_t value, std::string_view bytes)
{
    // Chaining as boost::hash_combine does, on 64 bits: the order of the blocks counts.
    const std::uint64_t block = std::hash<std::string_view>{}(bytes);
    return value ^ (block + 0x9e3779b97f4a7c15ULL + (value << 6U) + (value >> 2U));
}

void PrefixHash::addBlock(std::string_view block)
{
    value_ = chained(value_, block);
}

std::uint64_t PrefixHash::valueWith(std::string_view tail) const
{
    return tail.empty() ? value_ : chained(value_, tail);
}

std::uint64_t PrefixHash::of(std::string_view bytes)
{
    PrefixHash hash;
    while (bytes.size() > blockSize) {
        hash.addBlock(bytes.substr(0, blockSize));
        bytes.remove_prefix(blockSize);
    }
    return hash.valueWith(bytes);
}

} // namespace study
