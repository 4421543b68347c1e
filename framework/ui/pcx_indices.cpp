#include "framework/ui/pcx_indices.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsimage.h"

namespace
{
constexpr unsigned long kHeaderSize = 128;
constexpr unsigned long kPaletteSize = 768;
constexpr int kXmin = 4, kYmin = 6, kXmax = 8, kYmax = 10, kBytesPerLine = 66, kPlanes = 65;

int littleWord(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}
}  // namespace

const char* DecodePCXIndices(const void* pcxData, unsigned long size, PCXIndexedImage& image)
{
    bool bRunByteAtMarker = false;
    const char* pszFailure = DecodePCXIndicesQuietly(pcxData, size, image, bRunByteAtMarker);
    ReportPCXIndicesDecoding(pszFailure, bRunByteAtMarker);
    return pszFailure;
}

void ReportPCXIndicesDecoding(const char* pszFailure, bool bRunByteAtMarker)
{
    // A 0xC0 marker means the data ran into the palette position: a sign of a damaged file that
    // is worth reporting, though decoding still goes on.
    ASSERT(!bRunByteAtMarker);
    if (pszFailure)
        std::fprintf(stderr, "%s\n", pszFailure);
}

const char* DecodePCXIndicesQuietly(const void* pcxData, unsigned long size, PCXIndexedImage& image,
                                    bool& bRunByteAtMarker)
{
    image = PCXIndexedImage{};
    bRunByteAtMarker = false;
    if (!pcxData)
        return "Error: pcxData is nil!";
    const auto* data = static_cast<const unsigned char*>(pcxData);
    if (size < kHeaderSize)
        return "Error: pcx data is shorter than its header!";
    if (data[0] != 10)
        return "Error: pcx header identifier is not valid!";
    if (size < kHeaderSize + kPaletteSize + 1)
        return "Error: pcx data is too short to hold a palette!";
    const int xmin = littleWord(data + kXmin), ymin = littleWord(data + kYmin);
    const int xmax = littleWord(data + kXmax), ymax = littleWord(data + kYmax);
    const int bytesPerLine = littleWord(data + kBytesPerLine);
    const int64_t lineLength = int64_t(bytesPerLine) * data[kPlanes];
    if (xmax < xmin || ymax < ymin || lineLength < 1)
        return "Error: pcx header sizes are not valid!";
    const int width = xmax - xmin + 1;
    const int height = ymax - ymin + 1;
    if (bytesPerLine > ((width + 3) & ~3))
        return "Error: pcx bytes per line do not fit the image width!";
    if (lineLength < width)
        return "Error: pcx lines are narrower than the image!";
    const unsigned char* palette = data + (size - kPaletteSize);
    // A run of two bytes yields at most 63 bytes, a literal byte one: data that cannot hold the
    // declared image is refused before any memory is set aside for it.
    const uint64_t dataBytes = uint64_t(palette - 1 - (data + kHeaderSize));
    const uint64_t mostDecoded = dataBytes / 2 * 63 + dataBytes % 2;
    if (uint64_t(lineLength) * uint64_t(height) > mostDecoded)
        return "Error: pcx data is too short for the declared image!";
    bRunByteAtMarker = palette[-1] == 0xC0;
    // No larger than the RGBA image a caller may ask for later.
    if (width > NSBitmapImageRep::kMaxPixelsPerSide || height > NSBitmapImageRep::kMaxPixelsPerSide ||
        int64_t(width) * 4 * height > NSBitmapImageRep::kMaxBytes)
        return "Error: pcx image is too large!";

    // Lines are decoded straight into the image, each at its row: what a line holds past the
    // image's width, and the block a code stores past its run, land on the rows below, which are
    // decoded after; the buffer has room for them past the last row.
    const size_t lineBytes = size_t(lineLength);
    const size_t rowBytes = size_t(width);
    constexpr size_t kBlock = 64;  // a run is at most 63
    constexpr size_t kSlack = kBlock;
    const size_t total = rowBytes * size_t(height) + (lineBytes - rowBytes) + kSlack;
    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[total]);
    if (!pixels)
        return "Error: pcx image is too large!";

    const unsigned char* in = data + kHeaderSize;
    const unsigned char* const end = palette - 1;
    size_t carried = 0;
    unsigned char carriedIndex = 0;
    for (int y = 0; y < height; ++y)
    {
        unsigned char* const lineStart = pixels.get() + size_t(y) * rowBytes;
        unsigned char* const lineEnd = lineStart + lineBytes;
        unsigned char* dst = lineStart;
        // A run past a line's end goes on in the next line.
        if (carried > 0)
        {
            const size_t n = std::min(carried, lineBytes);
            std::memset(dst, carriedIndex, n);
            dst += n;
            carried -= n;
        }
        while (dst < lineEnd)
        {
            const unsigned code = *in;
            const size_t isRun = code >= 0xC0 ? 1 : 0;
            if (in + isRun >= end)
                return "Error: pcx data ends before the image is complete!";
            const size_t count = isRun ? (code & 0x3F) : 1;
            // A literal is its own index.
            const unsigned char index = in[isRun];
            in += 1 + isRun;
            // Every code stores a block of its index, of which its count is kept: every literal
            // and most runs of the art fit in the block's first half.
            const uint64_t word = uint64_t(index) * 0x0101010101010101ull;
            const uint64_t half[4] = {word, word, word, word};
            static_assert(sizeof half == kBlock / 2);
            std::memcpy(dst, half, sizeof half);
            if (count > sizeof half)
                std::memcpy(dst + sizeof half, half, sizeof half);
            dst += count;
            carriedIndex = index;
        }
        carried += size_t(dst - lineEnd);
    }

    for (int i = 0; i < 256; ++i)
    {
        const unsigned char pixel[4] = {palette[i * 3 + 0], palette[i * 3 + 1], palette[i * 3 + 2],
                                        static_cast<unsigned char>(PCXIndexedImage::IsTransparent(uint8_t(i)) ? 0 : 255)};
        std::memcpy(&image.colours[i], pixel, 4);
    }
    image.width = width;
    image.height = height;
    image.indices = std::move(pixels);
    return nullptr;
}

std::unique_ptr<PCXIndexedImage> CutPCXIndices(const PCXIndexedImage& image, int x, int y, int w, int h)
{
    if (x < 0 || y < 0 || w < 1 || h < 1 || int64_t(x) + w > image.width || int64_t(y) + h > image.height ||
        !image.indices)
        return nullptr;
    auto cut = std::make_unique<PCXIndexedImage>();
    cut->indices.reset(new (std::nothrow) uint8_t[size_t(w) * size_t(h)]);
    if (!cut->indices)
        return nullptr;
    cut->width = w;
    cut->height = h;
    std::memcpy(cut->colours, image.colours, sizeof cut->colours);
    for (int r = 0; r < h; ++r)
        std::memcpy(cut->indices.get() + size_t(r) * size_t(w), image.Row(y + r) + x, size_t(w));
    return cut;
}

NSImage* CreateImageFromPCXIndices(const PCXIndexedImage& image)
{
    if (!image.indices)
        return nullptr;
    NSBitmapImageRep* rep =
        NSBitmapImageRep::createToOverwrite(image.width, image.height, 8, 4, true, NSDeviceRGBColorSpace, 0, 0, 32);
    if (!rep)
        return nullptr;
    for (int y = 0; y < image.height; ++y)
    {
        const uint8_t* src = image.Row(y);
        auto* out = reinterpret_cast<uint32_t*>(rep->bitmapData() + size_t(y) * size_t(rep->bytesPerRow()));
        for (int x = 0; x < image.width; ++x)
            out[x] = image.colours[src[x]];
    }
    auto* result = new NSImage(rep->size());
    result->addRepresentation(rep);
    rep->release();
    return result;
}
