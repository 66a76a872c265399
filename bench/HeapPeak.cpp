/*
 * Replaces the global operator new and delete to keep a running total of held bytes and its
 * highest value. Allocations by other threads between reset() and sinceReset() count too. Direct
 * malloc calls do not.
 */
#include "HeapPeak.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> baseline{0};

void *allocate(std::size_t size)
{
    // malloc(0) may return null, which would pass for a failure here.
    void *memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    // Counting the usable size lets release() subtract the same figure from the pointer alone.
    const std::size_t now = held += malloc_usable_size(memory);
    // A failed exchange reloads seen, so a higher peak set by another thread ends the loop.
    for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
    return memory;
}

void release(void *memory)
{
    if (!memory)
        return;
    held -= malloc_usable_size(memory);
    std::free(memory);
}
} // namespace

void *operator new(std::size_t size)
{
    return allocate(size);
}

void *operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void *memory) noexcept
{
    release(memory);
}

void operator delete[](void *memory) noexcept
{
    release(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    release(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
    release(memory);
}

namespace HeapPeak {
void reset()
{
    baseline = held.load();
    peak = held.load();
}

std::size_t sinceReset()
{
    return peak.load() - baseline.load();
}
} // namespace HeapPeak
