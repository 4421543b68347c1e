// libFuzzer target: the PCX decoder and the cell cutter on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/ui/pcx.h"
#include "platform/cocoa/nsimage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The decoder rewrites the header in place, so it gets a copy of exactly the input's size.
    std::vector<uint8_t> copy(data, data + size);
    NSImage* image = CreateDIB_PCX(copy.data(), copy.size());
    if (image)
    {
        const int w = int(image->size().width), h = int(image->size().height);
        NSImage* cell = CreateDIB_SubImage(image, w / 3, h / 3, w / 2 + 1, h / 2 + 1);
        NSRelease(cell);
        image->release();
    }
    return 0;
}
