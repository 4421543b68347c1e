#include "framework/ui/pcx.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

// How many pixels each code byte gives: a run's length in its low six bits, one for a literal.
constexpr struct PixelCounts
{
    unsigned char of[256];
    constexpr PixelCounts() : of()
    {
        for (int code = 0; code < 256; ++code)
            of[code] = static_cast<unsigned char>(code >= 0xC0 ? code & 0x3F : 1);
    }
} kPixelCounts;

// Eight pixels of one colour in two 16-byte stores. A code stores them from its start whatever
// its length; the next code overwrites what lies past the run.
typedef uint32_t FourPixels __attribute__((vector_size(16)));

inline void storeEight(uint32_t* at, uint32_t colour)
{
    const FourPixels four = {colour, colour, colour, colour};
    std::memcpy(at, &four, sizeof four);
    std::memcpy(at + 4, &four, sizeof four);
}

constexpr size_t kWidest = 64;  // a run's pixels and what storeEight writes past them

// Decodes the scan lines in [in, end) into rows of 32-bit pixels through the colour table.
// Codes go straight into the row. While a whole run and its stores fit before the row's end, a
// code is taken without a branch on its kind: a literal's value is the byte itself and a run's
// the byte after it, so the value is read at in[run]; branching there would go wrong about
// every other code in real art. The last pixels of a row, and what lies past the image's width
// in a line, are taken code by code with exact lengths. A run past a line's end goes on in the
// next line. Answers false when the data ends before the image does. The byte at end is looked
// at, never taken as a code.
// Kept out of line: inlined into CreateDIB_PCX, the read position went to the stack, and every
// code then waited on a store and a load of it.
[[gnu::noinline]] bool decodeLines(const unsigned char* in, const unsigned char* const end, const uint32_t* colours,
                                   unsigned char* rows, size_t rowBytes, size_t width, size_t height, size_t lineBytes)
{
    const size_t visible = std::min(lineBytes, width);
    const unsigned char* const lastPair = end - 1;  // a code from here on may be a run without value
    size_t carried = 0;
    uint32_t carriedColour = 0;
    for (size_t y = 0; y < height; ++y)
    {
        auto* const pixels = reinterpret_cast<uint32_t*>(rows + y * rowBytes);
        size_t x = 0;
        if (carried > 0)
        {
            x = std::min(carried, lineBytes);
            std::fill_n(pixels, std::min(x, visible), carriedColour);
            carried -= x;
        }
        if (x + kWidest <= visible)
        {
            uint32_t* out = pixels + x;
            const uint32_t* const lastWide = pixels + (visible - kWidest);
            while (out <= lastWide && in < lastPair)
            {
                const unsigned code = in[0];
                const size_t run = code >= 0xC0;
                const uint32_t colour = colours[in[run]];
                const size_t count = kPixelCounts.of[code];
                in += 1 + run;
                storeEight(out, colour);
                for (size_t i = 8; i < count; i += 8)
                    storeEight(out + i, colour);
                out += count;
            }
            x = size_t(out - pixels);
        }
        while (x < lineBytes)
        {
            // The code, and a run's value after it, lie before the palette marker.
            if (in >= end || (in[0] >= 0xC0 && in + 1 >= end))
                return false;
            const unsigned code = in[0];
            const size_t run = code >= 0xC0;
            const uint32_t colour = colours[in[run]];
            const size_t count = kPixelCounts.of[code];
            in += 1 + run;
            if (x < visible)
                std::fill_n(pixels + x, std::min(count, visible - x), colour);
            x += count;
            carriedColour = colour;
        }
        carried += x - lineBytes;
        // Pixels past a line shorter than the image stay transparent black.
        std::fill(pixels + visible, pixels + width, 0u);
    }
    return true;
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

    // Scan lines are read from the header's end up to the palette marker, and never beyond.
    const unsigned char* const begin = data + kHeaderSize;
    const unsigned char* const end = palette - 1;
    if (!decodeLines(begin, end, colours, rep->bitmapData(), size_t(rep->bytesPerRow()), size_t(width), size_t(height),
                     size_t(lineLength)))
    {
        rep->release();
        logError("Error: pcx data ends before the image is complete!");
        return nullptr;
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
