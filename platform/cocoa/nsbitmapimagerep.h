#pragma once
// A bitmap image representation with its own pixel buffer, meshed (not planar), rows from the top
// of the image down. The framework makes 32-bit RGBA representations for decoded art and 24-bit RGB
// ones for colour swatches.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/cocoa/nsgeometry.h"
#include "platform/cocoa/nsobject.h"

struct NSPixelRGBA
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
    bool operator==(const NSPixelRGBA&) const = default;
};

// The layout flags of a representation's pixels (Cocoa's values). Without flags the samples are
// bytes in the order red, green, blue, alpha. ThirtyTwoBitLittleEndian with AlphaFirst holds each
// pixel as one 32-bit word, alpha (or the unused byte) in the top byte and blue in the low one:
// on a little-endian machine the layout a window system's own 32-bit surfaces use.
enum NSBitmapFormat : unsigned
{
    NSBitmapFormatAlphaFirst = 1u << 0,
    NSBitmapFormatThirtyTwoBitLittleEndian = 1u << 9,
};

class NSBitmapImageRep : public NSObject
{
public:
    // The largest representation we make: a sheet of the game's art is about a million pixels,
    // and a size read from a damaged file must not turn into a huge allocation.
    static constexpr int64_t kMaxPixelsPerSide = 16384;
    static constexpr int64_t kMaxBytes = int64_t(256) << 20;

    // initWithBitmapDataPlanes:NULL pixelsWide:... with a buffer of its own, zero-filled.
    // bytesPerRow 0 means packed rows. Answers nil for a size or format it cannot hold
    // (sizes below 1 or above the limits, planar data, sample sizes other than 8 bits).
    static NSBitmapImageRep* create(NSInteger pixelsWide, NSInteger pixelsHigh, NSInteger bitsPerSample,
                                    NSInteger samplesPerPixel, bool hasAlpha, bool isPlanar,
                                    const std::string& colorSpaceName, NSInteger bytesPerRow,
                                    NSInteger bitsPerPixel);
    // The same as create, its pixels not cleared first: for a caller that writes every byte of them
    // at once (a decoder), so that the memory is not written twice.
    static NSBitmapImageRep* createToOverwrite(NSInteger pixelsWide, NSInteger pixelsHigh, NSInteger bitsPerSample,
                                               NSInteger samplesPerPixel, bool hasAlpha, const std::string& colorSpaceName,
                                               unsigned bitmapFormat, NSInteger bytesPerRow, NSInteger bitsPerPixel);
    // The same with a layout (NSBitmapFormat flags): the 32-bit word layout is taken for 32 bits
    // per pixel of three or four samples; any other combination of flags answers nil.
    static NSBitmapImageRep* create(NSInteger pixelsWide, NSInteger pixelsHigh, NSInteger bitsPerSample,
                                    NSInteger samplesPerPixel, bool hasAlpha, bool isPlanar,
                                    const std::string& colorSpaceName, unsigned bitmapFormat,
                                    NSInteger bytesPerRow, NSInteger bitsPerPixel);

    // A new 32-bit RGBA representation holding the pixels of a rectangle of source given in
    // bottom-up coordinates (what Cocoa reads from a focused image). Pixels of the rectangle that
    // lie outside the source are transparent. Answers nil for an empty rectangle.
    static NSBitmapImageRep* copyOfRect(const NSBitmapImageRep& source, NSRect bottomUpRect);

    unsigned char* bitmapData() { return m_pixels.data(); }
    const unsigned char* bitmapData() const { return m_pixels.data(); }
    NSInteger pixelsWide() const { return m_width; }
    NSInteger pixelsHigh() const { return m_height; }
    NSInteger bitsPerSample() const { return m_bitsPerSample; }
    NSInteger samplesPerPixel() const { return m_samplesPerPixel; }
    NSInteger bitsPerPixel() const { return m_bitsPerPixel; }
    NSInteger bytesPerRow() const { return m_bytesPerRow; }
    bool hasAlpha() const { return m_hasAlpha; }
    bool isPlanar() const { return false; }
    unsigned bitmapFormat() const { return m_bitmapFormat; }
    // One 32-bit word per pixel, alpha (or nothing) in the top byte, blue in the low one.
    bool isWordARGB() const { return m_bitmapFormat != 0; }
    const std::string& colorSpaceName() const { return m_colorSpaceName; }
    NSSize size() const { return NSMakeSize(CGFloat(m_width), CGFloat(m_height)); }

    // The pixel at column x of row y counted from the top, as RGBA (alpha 255 without an alpha
    // sample). Outside the image: a transparent black pixel.
    NSPixelRGBA pixelAt(NSInteger x, NSInteger yFromTop) const;

    const char* className() const override { return "NSBitmapImageRep"; }

private:
    NSBitmapImageRep() = default;

    NSInteger m_width = 0;
    NSInteger m_height = 0;
    NSInteger m_bitsPerSample = 8;
    NSInteger m_samplesPerPixel = 4;
    NSInteger m_bitsPerPixel = 32;
    NSInteger m_bytesPerRow = 0;
    bool m_hasAlpha = true;
    unsigned m_bitmapFormat = 0;
    std::string m_colorSpaceName;
    // Bytes that a resize leaves as they are (assign clears them).
    struct UninitialisedAllocator : std::allocator<unsigned char>
    {
        template <class U>
        struct rebind
        {
            using other = UninitialisedAllocator;
        };
        template <class U>
        void construct(U* p) noexcept
        {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... Args>
        void construct(U* p, Args&&... args)
        {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    static NSBitmapImageRep* make(NSInteger pixelsWide, NSInteger pixelsHigh, NSInteger bitsPerSample,
                                  NSInteger samplesPerPixel, bool hasAlpha, bool isPlanar,
                                  const std::string& colorSpaceName, unsigned bitmapFormat, NSInteger bytesPerRow,
                                  NSInteger bitsPerPixel, bool bClear);
    std::vector<unsigned char, UninitialisedAllocator> m_pixels;
};

constexpr const char* NSDeviceRGBColorSpace = "NSDeviceRGBColorSpace";
