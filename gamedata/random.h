#pragma once
// The linear congruential generator behind every random choice of the map generator and the
// painter. Maps are reproducible from their seed, so the arithmetic is fixed to 32 bits
// whatever the platform's long is, and the C library's rand is never used for maps.
#include <cstdint>

class Random_Orv3
{
public:
    explicit Random_Orv3(uint32_t seed = 0) : state(seed) {}

    void seed(uint32_t s) { state = s; }

    // Advances the state once; a value in [0, 1) in steps of 1/32768.
    double get();
    // Advances the state once; 0 .. n-1 (0 for n = 0).
    int get(unsigned short n);

    uint32_t state;
};
