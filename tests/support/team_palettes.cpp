/*
 * Encodes one 2 by 2 picture and writes the same bytes to 32 numbered files, so the palettes
 * differ in name only.
 */
#include "tests/support/team_palettes.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "tests/support/pcx_writer.h"

void WriteTeamPalettes(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "Art/Units/Palettes");
    PcxImage image;
    image.width = 2;
    image.height = 2;
    image.pixels.assign(4, 6);
    image.palette = rampPalette();
    const std::vector<uint8_t> bytes = encodePcx(image);
    for (int i = 0; i < 32; ++i)
    {
        char name[64];
        // Two digits, zero-padded: 5 gives ntp05.pcx, and the last is ntp31.pcx.
        std::snprintf(name, sizeof name, "Art/Units/Palettes/ntp%02d.pcx", i);
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
}
