/*
 * Fills the palette by formula: entry 200, for example, becomes (200, 55, 100).
 */
#include "tests/support/pcx_writer.h"

#include <cstddef>

std::array<PcxRgb, 256> rampPalette()
{
    std::array<PcxRgb, 256> palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = PcxRgb{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    return palette;
}
