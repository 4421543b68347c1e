#include "gamedata/random.h"

namespace
{
uint32_t step(uint32_t& state)
{
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFFu;
}
} // namespace

double Random_Orv3::get()
{
    return double(step(state)) / 32768.0;
}

int Random_Orv3::get(unsigned short n)
{
    // n * (r / 32768.0) truncated is exactly (n * r) >> 15: both are exact in a double.
    return int((uint32_t(n) * step(state)) >> 15);
}
