#pragma once
// Counts what operator new hands out on the calling thread while a counter is alive, so a test
// can bound the memory and the number of reallocations a load costs by counting them instead of
// timing or sampling the process. A program that links this file has its global operator new and
// delete replaced by counting ones (they allocate with malloc as the library's do).
#include <cstddef>

class AllocationCounter
{
public:
    // Blocks of at least nLargeBytes are counted apart: the reallocations of a growing array.
    explicit AllocationCounter(size_t nLargeBytes = 1 << 20);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    size_t allocations() const;
    // Bytes asked for in all, freed or not.
    size_t bytes() const;
    size_t largest() const;
    size_t largeAllocations() const;
    // The most bytes held at once of those allocated while counting.
    size_t peakBytes() const;
};
