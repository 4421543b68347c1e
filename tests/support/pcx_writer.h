#pragma once
// PCX files for tests' fixtures: the encoder is the sample art tool's own, so the tests and the
// shipped sample art are written by the same code.
#include <array>

#include "sampledata/pcx_encoder.h"

// A palette whose entry i is (i, 255 - i, i / 2), easy to check pixel by pixel.
std::array<PcxRgb, 256> rampPalette();
