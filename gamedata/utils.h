#pragma once
// Small numeric helpers shared by the map code.
#include <cstdint>

// Sorts the parallel arrays keys and payload (n entries each) in place: ascending by key when
// descending is false, descending when it is true. Equal keys end in the order of the key
// sweep the generator was designed with (each match is exchanged with the current end), which
// is not a stable order; maps depend on it, so it must not change.
void sort(int n, int* payload, int* keys, bool descending);

// Integer square root by Newton's iteration (floor of the root for n >= 2; n itself below).
int quick_root(int n);

// Number of set bits.
int bit_count(int32_t v);
