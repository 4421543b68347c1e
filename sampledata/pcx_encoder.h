#pragma once
// Writes 8-bit run-length PCX files (one plane, 256-colour palette at the end): the format of the
// game's art, as the sample art tool and the tests' fixtures make it.
#include <array>
#include <cstdint>
#include <vector>

struct PcxRgb
{
    uint8_t red = 0, green = 0, blue = 0;
};

struct PcxImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;     // width * height palette indexes, rows from the top
    std::array<PcxRgb, 256> palette{};
    int bytesPerLine = 0;            // 0: the width rounded up to an even count
    int xmin = 0, ymin = 0;
};

// The whole file: header, encoded lines (runs never cross a line), marker 12 and palette.
std::vector<uint8_t> encodePcx(const PcxImage& image);
