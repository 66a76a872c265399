/*
 * Supplies the suffix for each temporary file name: from an installed source if there is one, else
 * from a random generator kept per thread.
 */
#include "storage/TempNames.h"

#include <random>
#include <string_view>
#include <utility>

namespace storage {

namespace {

TempSuffixSource &currentSource()
{
    // Built on first use, so a call made during another file's static initialization finds it
    // ready.
    static TempSuffixSource source;
    return source;
}

} // namespace

std::string randomTempSuffix()
{
    static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Seeded once per thread from the system's entropy: names are hard to guess ahead.
    thread_local std::mt19937_64 random{std::random_device{}()};
    // Both bounds are inclusive: 62 characters give the indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string suffix(6, ' ');
    for (char &letter : suffix)
        letter = Letters[pick(random)];
    return suffix;
}

void setTempSuffixSource(TempSuffixSource source)
{
    currentSource() = std::move(source);
}

std::string nextTempSuffix()
{
    const TempSuffixSource &source = currentSource();
    return source ? source() : randomTempSuffix();
}

} // namespace storage
