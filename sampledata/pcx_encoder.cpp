/*
 * Packs an image of palette indexes into the bytes of a PCX file, appending the header, the packed
 * lines and the palette to one buffer in file order.
 */
#include "sampledata/pcx_encoder.h"

#include <algorithm>

std::vector<uint8_t> encodePcx(const PcxImage& image)
{
    // A width of 5 gives (5 + 1) / 2 * 2 = 6 bytes.
    const int bytesPerLine = image.bytesPerLine > 0 ? image.bytesPerLine : (image.width + 1) / 2 * 2;
    std::vector<uint8_t> out(128, 0);
    auto put16 = [&](int offset, int value) {
        out[offset] = uint8_t(value & 0xFF);
        out[offset + 1] = uint8_t((value >> 8) & 0xFF);
    };
    out[0] = 10;  // manufacturer
    out[1] = 5;   // version with a 256-colour palette
    out[2] = 1;   // run-length encoding
    out[3] = 8;   // bits per pixel
    put16(4, image.xmin);
    put16(6, image.ymin);
    put16(8, image.xmin + image.width - 1);
    put16(10, image.ymin + image.height - 1);
    put16(12, 72);
    put16(14, 72);
    out[65] = 1;
    put16(66, bytesPerLine);
    put16(68, 1);

    std::vector<uint8_t> line(static_cast<size_t>(bytesPerLine));
    for (int y = 0; y < image.height; ++y)
    {
        std::fill(line.begin(), line.end(), uint8_t(0));
        // Stops at the shorter length: a wider line keeps its zero padding, a narrower one loses
        // its right-hand pixels.
        for (int x = 0; x < std::min(image.width, bytesPerLine); ++x)
            line[size_t(x)] = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
        for (size_t i = 0; i < line.size();)
        {
            size_t run = 1;
            // The count has six bits, so 63 is the longest run.
            while (i + run < line.size() && run < 63 && line[i + run] == line[i])
                ++run;
            // A byte with both top bits set reads as a count, so even a single 200 becomes 0xC1,
            // 200, while a single 7 stays one byte.
            if (run > 1 || (line[i] & 0xC0) == 0xC0)
            {
                out.push_back(uint8_t(0xC0 | run));
                out.push_back(line[i]);
            }
            else
            {
                out.push_back(line[i]);
            }
            i += run;
        }
    }
    out.push_back(12);
    for (const PcxRgb& c : image.palette)
    {
        out.push_back(c.red);
        out.push_back(c.green);
        out.push_back(c.blue);
    }
    return out;
}
