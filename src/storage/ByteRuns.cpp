#include "storage/ByteRuns.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace storage {

namespace {

constexpr std::size_t Run = 64;

// The kinds of run: which bytes end one. A byte above 0x7F always does.
enum class Kind { Ascii, Plain };

#if defined(__SSE2__)
// A byte above 0x7F has its top bit set already; a quote or a CR compares to all ones.
template <Kind kind>
__m128i marks(__m128i chunk)
{
    if constexpr (kind == Kind::Ascii)
        return chunk;
    return _mm_or_si128(
        chunk, _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r'))));
}
#else
template <Kind kind>
bool endsRun(unsigned char byte)
{
    return byte >= 0x80 || (kind == Kind::Plain && (byte == '"' || byte == '\r'));
}
#endif

template <Kind kind>
std::size_t runsPortable(const char *bytes, std::size_t length)
{
    std::size_t at = 0;
    for (; at + Run <= length; at += Run) {
#if defined(__SSE2__)
        __m128i marked = _mm_setzero_si128();
        for (std::size_t part = 0; part < Run; part += 16)
            marked = _mm_or_si128(marked,
                                  marks<kind>(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at + part))));
        if (_mm_movemask_epi8(marked) != 0)
            break;
#else
        const auto *run = reinterpret_cast<const unsigned char *>(bytes + at);
        if (std::any_of(run, run + Run, endsRun<kind>))
            break;
#endif
    }
    return at;
}

#if defined(__x86_64__) && defined(__GNUC__)
template <Kind kind>
[[gnu::target("avx2")]] inline __m256i marks(__m256i chunk)
{
    if constexpr (kind == Kind::Ascii)
        return chunk;
    return _mm256_or_si256(chunk, _mm256_or_si256(_mm256_cmpeq_epi8(chunk, _mm256_set1_epi8('"')),
                                                  _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8('\r'))));
}

template <Kind kind>
[[gnu::target("avx2")]] std::size_t runsWide(const char *bytes, std::size_t length)
{
    std::size_t at = 0;
    for (; at + Run <= length; at += Run) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes + at));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes + at + 32));
        if (_mm256_movemask_epi8(_mm256_or_si256(marks<kind>(low), marks<kind>(high))) != 0)
            break;
    }
    return at;
}

// Registers twice as wide on processors that have them (nearly every one since 2013): chosen
// when the program runs, as the program is built for every x86-64 processor.
bool wideRegisters()
{
    static const bool wide = __builtin_cpu_supports("avx2") != 0;
    return wide;
}

template <Kind kind>
std::size_t runs(const char *bytes, std::size_t length)
{
    return wideRegisters() ? runsWide<kind>(bytes, length) : runsPortable<kind>(bytes, length);
}
#else
template <Kind kind>
std::size_t runs(const char *bytes, std::size_t length)
{
    return runsPortable<kind>(bytes, length);
}
#endif

} // namespace

std::size_t asciiRuns(const char *bytes, std::size_t length)
{
    return runs<Kind::Ascii>(bytes, length);
}

std::size_t plainRuns(const char *bytes, std::size_t length)
{
    return runs<Kind::Plain>(bytes, length);
}

} // namespace storage
