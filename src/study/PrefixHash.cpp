#include "study/PrefixHash.h"

#include <xxhash.h>
#ifdef MNEMORIA_XXH3_DISPATCH
#include <xxh_x86dispatch.h>
#endif

namespace study {

namespace {

// The next link of the chain. Where the library has it, the variant that picks the widest
// vector instructions of the processor it runs on: twice as fast as the portable one.
std::uint64_t chained(std::uint64_t seed, std::string_view bytes)
{
#ifdef MNEMORIA_XXH3_DISPATCH
    return XXH3_64bits_withSeed_dispatch(bytes.data(), bytes.size(), seed);
#else
    return XXH3_64bits_withSeed(bytes.data(), bytes.size(), seed);
#endif
}

} // namespace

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
