/*
 * Replaces the global operator new and delete so that a test can measure the heap use of its own
 * thread. Both families go through allocate() and release(), which update g_counts only while
 * nActive is set. The AllocationCounter constructor resets that one thread-local record and its
 * destructor stops the counting, so two counters on a thread can't overlap.
 */
#include "tests/support/allocation_counter.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
struct Counts
{
    int nActive = 0;
    size_t nLargeBytes = 0;
    size_t nAllocations = 0;
    size_t nBytes = 0;
    size_t nLargest = 0;
    size_t nLarge = 0;
    // Held bytes may go below zero when blocks from before the count are freed.
    long long nHeld = 0;
    long long nPeak = 0;
};
thread_local Counts g_counts;

void* allocate(size_t n)
{
    // malloc(0) may return null, which operator new would take for exhausted memory.
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p != nullptr && g_counts.nActive > 0)
    {
        Counts& c = g_counts;
        ++c.nAllocations;
        c.nBytes += n;
        c.nLargest = std::max(c.nLargest, n);
        // The limit is inclusive, so nLargeBytes of 0 counts every allocation as large.
        if (n >= c.nLargeBytes)
            ++c.nLarge;
        // Held bytes use the block's usable size, not n, because release() can recover only that
        // from the pointer. Both sides must measure alike for the sum to return to its start.
        c.nHeld += static_cast<long long>(malloc_usable_size(p));
        c.nPeak = std::max(c.nPeak, c.nHeld);
    }
    return p;
}

void release(void* p)
{
    if (p == nullptr)
        return;
    // The size has to be read before free() ends the block's life.
    if (g_counts.nActive > 0)
        g_counts.nHeld -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

AllocationCounter::AllocationCounter(size_t nLargeBytes)
{
    g_counts = Counts{};
    g_counts.nLargeBytes = nLargeBytes;
    g_counts.nActive = 1;
}

AllocationCounter::~AllocationCounter()
{
    g_counts.nActive = 0;
}

size_t AllocationCounter::allocations() const { return g_counts.nAllocations; }
size_t AllocationCounter::bytes() const { return g_counts.nBytes; }
size_t AllocationCounter::largest() const { return g_counts.nLargest; }
size_t AllocationCounter::largeAllocations() const { return g_counts.nLarge; }
size_t AllocationCounter::peakBytes() const { return size_t(std::max(0LL, g_counts.nPeak)); }

void* operator new(size_t n)
{
    if (void* p = allocate(n))
        return p;
    throw std::bad_alloc();
}

void* operator new[](size_t n)
{
    return operator new(n);
}

void* operator new(size_t n, const std::nothrow_t&) noexcept
{
    // A failed allocation is returned as null here, without an exception.
    return allocate(n);
}

void* operator new[](size_t n, const std::nothrow_t&) noexcept
{
    return allocate(n);
}

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
