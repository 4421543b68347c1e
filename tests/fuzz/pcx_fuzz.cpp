// libFuzzer target: the PCX decoders and the cell cutters on arbitrary bytes. The index decoder
// must refuse what the RGBA decoder refuses and give its pixels through its colours.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/ui/pcx.h"
#include "framework/ui/pcx_indices.h"
#include "platform/cocoa/nsimage.h"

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
