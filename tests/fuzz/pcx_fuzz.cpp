// libFuzzer target: the PCX decoders and the cell cutters on arbitrary bytes. The index decoder
// must refuse what the RGBA decoder refuses and give its pixels through its colours.
//
// With ORV3_FUZZ_SEEDS=<folder> the target first writes its seed files there (small sheets as the
// art tool writes them: narrow and wide lines, padded lines, runs and transparent indices) and
// stops; scripts/fuzz starts each run from them, so that inputs get past the header and palette.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <memory>
#include <vector>

#include "framework/ui/pcx.h"
#include "framework/ui/pcx_indices.h"
#include "platform/cocoa/nsimage.h"
#include "sampledata/pcx_encoder.h"

namespace
{

void writeSeeds(const std::string& folder)
{
    struct Sheet
    {
        int width, height, bytesPerLine;
    };
    // Wider than 64 pixels a line takes the decoder's unchecked path for all but its last pixels.
    const Sheet sheets[] = {{8, 4, 0}, {70, 6, 0}, {127, 5, 128}, {300, 3, 0}};
    uint32_t seed = 1;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    int n = 0;
    for (const Sheet& s : sheets)
    {
        PcxImage image;
        image.width = s.width;
        image.height = s.height;
        image.bytesPerLine = s.bytesPerLine;
        for (int i = 0; i < 256; ++i)
            image.palette[size_t(i)] = PcxRgb{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
        // Patches of one index (runs), speckles of any index (literals and runs of one) and the
        // transparent indices.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                image.pixels.push_back(uint8_t(next() % 4 == 0 ? next() % 256 : (x / 5 + y) % 2 ? 255 : 200 + x / 9));
        const std::vector<uint8_t> file = encodePcx(image);
        std::ofstream(folder + "/sheet" + std::to_string(n++) + ".pcx", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* seeds = std::getenv("ORV3_FUZZ_SEEDS"))
    {
        writeSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The RGBA decoder rewrites the header in place, so it gets a copy of exactly the input's size.
    std::vector<uint8_t> copy(data, data + size);
    NSImage* image = CreateDIB_PCX(copy.data(), copy.size());
    PCXIndexedImage indexed;
    const bool bIndexed = DecodePCXIndices(data, size, indexed) == nullptr;
    if (bIndexed != (image != nullptr))
        std::abort();
    if (image)
    {
        const int w = int(image->size().width), h = int(image->size().height);
        NSImage* cell = CreateDIB_SubImage(image, w / 3, h / 3, w / 2 + 1, h / 2 + 1);
        NSRelease(cell);
        NSImage* made = CreateImageFromPCXIndices(indexed);
        NSBitmapImageRep* a = image->firstRepresentation();
        NSBitmapImageRep* b = made ? made->firstRepresentation() : nullptr;
        if (!b || indexed.width != w || indexed.height != h ||
            std::memcmp(a->bitmapData(), b->bitmapData(), size_t(a->bytesPerRow() * a->pixelsHigh())) != 0)
            std::abort();
        NSRelease(made);
        const std::unique_ptr<PCXIndexedImage> cut = CutPCXIndices(indexed, w / 3, h / 3, w / 2 + 1, h / 2 + 1);
        if ((cut != nullptr) != (w / 3 + w / 2 + 1 <= w && h / 3 + h / 2 + 1 <= h))
            std::abort();
        image->release();
    }
    return 0;
}
