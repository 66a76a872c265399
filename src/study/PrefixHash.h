#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace study {

// A hash of the first bytes of a file, made block by block (64 KiB counted from the file's
// start), each block hashed with xxHash's XXH3 seeded with the hash of the blocks before it:
// the hash of any length is the chain of the whole blocks before it and of the bytes after
// them. It is fast rather than strong (a log of 60 MB hashes in a fraction of the time its
// reading takes); it tells a log that still begins as it did from one that was rewritten,
// merged or cut, not from a file made to collide, which could as well have been written as a
// log.
class PrefixHash {
public:
    static constexpr std::size_t blockSize = 65536;

    // Adds the next whole block (blockSize bytes).
    void addBlock(std::string_view block);
    // The hash of the blocks added followed by these bytes (at most a block).
    std::uint64_t valueWith(std::string_view tail) const;

    // The hash of all these bytes.
    static std::uint64_t of(std::string_view bytes);

private:
    std::uint64_t value_ = 0;
};

} // namespace study
