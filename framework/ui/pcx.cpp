#include "framework/ui/pcx.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsimage.h"

namespace
{
constexpr unsigned long kHeaderSize = 128;
constexpr unsigned long kPaletteSize = 768;

// Offsets of the 16-bit header fields that are turned into host order.
constexpr int kWordFields[] = {4, 6, 8, 10, 12, 14, 66, 68, 70, 72};
constexpr int kXmin = 4, kYmin = 6, kXmax = 8, kYmax = 10, kBytesPerLine = 66, kPlanes = 65;

uint16_t hostWord(const unsigned char* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

void toHostOrder(unsigned char* header)
{
    for (int offset : kWordFields)
    {
        const uint16_t value = uint16_t(header[offset] | (header[offset + 1] << 8));
        std::memcpy(header + offset, &value, 2);
    }
}

thread_local const char* g_pszFailure = nullptr;

void logError(const char* text)
{
    g_pszFailure = text;
    std::fprintf(stderr, "%s\n", text);
}
}  // namespace

const char* CreateDIB_PCXFailure()
{
    return g_pszFailure;
}

NSImage* CreateDIB_PCX(void* pcxData, unsigned long size)
{
    g_pszFailure = nullptr;
    if (!pcxData)
    {
        logError("Error: pcxData is nil!");
        return nullptr;
    }
    auto* data = static_cast<unsigned char*>(pcxData);
    if (size < kHeaderSize)
    {
        logError("Error: pcx data is shorter than its header!");
        return nullptr;
    }
    toHostOrder(data);
    if (data[0] != 10)
    {
        logError("Error: pcx header identifier is not valid!");
        return nullptr;
    }
    if (size < kHeaderSize + kPaletteSize + 1)
    {
        logError("Error: pcx data is too short to hold a palette!");
        return nullptr;
    }
    const int xmin = hostWord(data + kXmin), ymin = hostWord(data + kYmin);
    const int xmax = hostWord(data + kXmax), ymax = hostWord(data + kYmax);
    const int64_t lineLength = int64_t(hostWord(data + kBytesPerLine)) * data[kPlanes];
    if (xmax < xmin || ymax < ymin || lineLength < 1)
    {
        logError("Error: pcx header sizes are not valid!");
        return nullptr;
    }
    const int width = xmax - xmin + 1;
    const int height = ymax - ymin + 1;
    // Lines are padded to an even length by writers; a few bytes more are taken, but a line far
    // longer than the image is wide is a damaged header, refused before its buffer is made.
    const int bytesPerLine = hostWord(data + kBytesPerLine);
    if (bytesPerLine > ((width + 3) & ~3))
    {
        logError("Error: pcx bytes per line do not fit the image width!");
        return nullptr;
    }
    // An 8-bit line holds one byte a pixel: a line narrower than the image would leave the rest
    // of every line undrawn, and lets a few bytes of data declare an image of any width.
    if (lineLength < width)
    {
        logError("Error: pcx lines are narrower than the image!");
        return nullptr;
    }
    const unsigned char* palette = data + (size - kPaletteSize);
    // The data must be able to hold the declared image before memory is set aside for it: a run
    // of two bytes yields at most 63 bytes, a literal byte one.
    const uint64_t dataBytes = uint64_t(palette - 1 - (data + kHeaderSize));
    const uint64_t mostDecoded = dataBytes / 2 * 63 + dataBytes % 2;
    if (uint64_t(lineLength) * uint64_t(height) > mostDecoded)
    {
        logError("Error: pcx data is too short for the declared image!");
        return nullptr;
    }
    // A 0xC0 marker means the data ran into the palette position: a sign of a damaged file that
    // is worth reporting, though decoding still goes on.
    ASSERT(palette[-1] != 0xC0);

    NSBitmapImageRep* rep =
        NSBitmapImageRep::createToOverwrite(width, height, 8, 4, true, NSDeviceRGBColorSpace, 0, 0, 32);
    if (!rep)
    {
        logError("Error: pcx image is too large!");
        return nullptr;
    }

    // Each palette entry as the four bytes of its decoded pixel, stored in one go.
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
    {
        const unsigned char pixel[4] = {palette[i * 3 + 0], palette[i * 3 + 1], palette[i * 3 + 2],
                                        static_cast<unsigned char>((i == 254 || i == 255) ? 0 : 255)};
        std::memcpy(&colours[i], pixel, 4);
    }

    // Scan lines are read from the header's end up to the palette marker, and never beyond. A
    // line's indices are decoded first, then turned into pixels in one pass through the table.
    // The decoding takes a code without asking whether it is a run: a literal is a run of one,
    // and every code stores a whole block of its value, of which the run's length counts (the
    // line's buffer has room for the block past its end). A run past the line's end goes on
    // in the next line; what lies past the image's width in a line is read and dropped.
    const unsigned char* in = data + kHeaderSize;
    const unsigned char* const end = palette - 1;
    const size_t lineBytes = static_cast<size_t>(lineLength);
    const size_t visible = size_t(std::min<int64_t>(lineLength, width));
    constexpr size_t kBlock = 16;
    constexpr size_t kSlack = 64 + kBlock;  // a run is at most 63
    std::unique_ptr<unsigned char[]> line(new (std::nothrow) unsigned char[lineBytes + kSlack]);
    if (!line)
    {
        rep->release();
        logError("Error: pcx image is too large!");
        return nullptr;
    }
    unsigned char* const indices = line.get();
    unsigned char* const lineEnd = indices + lineBytes;
    size_t carried = 0;
    unsigned char carriedIndex = 0;
    for (int y = 0; y < height; ++y)
    {
        unsigned char* dst = indices;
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
            // The code, and a run's index after it, lie before the palette marker.
            if (in + isRun >= end)
            {
                rep->release();
                logError("Error: pcx data ends before the image is complete!");
                return nullptr;
            }
            const size_t count = isRun ? (code & 0x3F) : 1;
            const unsigned char index = isRun ? in[1] : static_cast<unsigned char>(code);
            in += 1 + isRun;
            uint64_t block[2];
            const uint64_t word = uint64_t(index) * 0x0101010101010101ull;
            block[0] = block[1] = word;
            for (size_t i = 0; i < count || i == 0; i += kBlock)
                std::memcpy(dst + i, block, kBlock);
            dst += count;
            carriedIndex = index;
        }
        carried += size_t(dst - lineEnd);
        auto* out = reinterpret_cast<uint32_t*>(rep->bitmapData() + size_t(y) * size_t(rep->bytesPerRow()));
        size_t x = 0;
        for (; x + 4 <= visible; x += 4)
        {
            out[x] = colours[indices[x]];
            out[x + 1] = colours[indices[x + 1]];
            out[x + 2] = colours[indices[x + 2]];
            out[x + 3] = colours[indices[x + 3]];
        }
        for (; x < visible; ++x)
            out[x] = colours[indices[x]];
        // Pixels past a line shorter than the image stay transparent black.
        if (visible < size_t(width))
            std::fill(out + visible, out + width, 0u);
    }

    auto* image = new NSImage(rep->size());
    image->addRepresentation(rep);
    rep->release();
    return image;
}

NSImage* CreateDIB_SubImage(void* image, int x, int y, int w, int h)
{
    auto* source = static_cast<NSImage*>(image);
    if (!source)
    {
        logError("Error: source bitmap is nil!");
        return nullptr;
    }
    NSBitmapImageRep* rep = source->firstRepresentation();
    if (!rep)
    {
        logError("Error: source bitmap is nil!");
        return nullptr;
    }
    // The caller counts from the top; the image's coordinates run from the bottom.
    const CGFloat height = CGFloat(rep->pixelsHigh());
    NSBitmapImageRep* cut = NSBitmapImageRep::copyOfRect(*rep, NSMakeRect(x, height - y - h, w, h));
    if (!cut)
        return nullptr;
    auto* result = new NSImage(cut->size());
    result->addRepresentation(cut);
    cut->release();
    return result;
}
