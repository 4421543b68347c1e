/*
 * Builds pixel buffers of 8-bit samples, reads single pixels and copies rectangles out of them.
 * The creating functions all end in make, which checks the layout, works out sizes given as 0 and
 * allocates only when everything passes; pixelAt and copyOfRect build their pointer arithmetic on
 * the layout it stored. Rows are stored from the top down, while copyOfRect takes a rectangle
 * whose y counts from the bottom and has to flip it. A copy is 8-bit RGBA with 32 bits a pixel,
 * whatever the source's layout.
 */
#include "platform/cocoa/nsbitmapimagerep.h"

#include <algorithm>
#include <cmath>
#include <cstring>

NSBitmapImageRep* NSBitmapImageRep::create(NSInteger pixelsWide, NSInteger pixelsHigh, NSInteger bitsPerSample,
                                           NSInteger samplesPerPixel, bool hasAlpha, bool isPlanar,
                                           const std::string& colorSpaceName, NSInteger bytesPerRow,
                                           NSInteger bitsPerPixel)
{
    return create(pixelsWide, pixelsHigh, bitsPerSample, samplesPerPixel, hasAlpha, isPlanar, colorSpaceName, 0,
                  bytesPerRow, bitsPerPixel);
}

NSBitmapImageRep* NSBitmapImageRep::create(NSInteger pixelsWide, NSInteger pixelsHigh, NSInteger bitsPerSample,
                                           NSInteger samplesPerPixel, bool hasAlpha, bool isPlanar,
                                           const std::string& colorSpaceName, unsigned bitmapFormat,
                                           NSInteger bytesPerRow, NSInteger bitsPerPixel)
{
    return make(pixelsWide, pixelsHigh, bitsPerSample, samplesPerPixel, hasAlpha, isPlanar, colorSpaceName,
                bitmapFormat, bytesPerRow, bitsPerPixel, true);
}

NSBitmapImageRep* NSBitmapImageRep::createToOverwrite(NSInteger pixelsWide, NSInteger pixelsHigh,
                                                      NSInteger bitsPerSample, NSInteger samplesPerPixel,
                                                      bool hasAlpha, const std::string& colorSpaceName,
                                                      unsigned bitmapFormat, NSInteger bytesPerRow,
                                                      NSInteger bitsPerPixel)
{
    // Passes false for bClear, which skips the explicit zero fill: the caller must write the
    // pixels before relying on them.
    return make(pixelsWide, pixelsHigh, bitsPerSample, samplesPerPixel, hasAlpha, false, colorSpaceName,
                bitmapFormat, bytesPerRow, bitsPerPixel, false);
}

NSBitmapImageRep* NSBitmapImageRep::make(NSInteger pixelsWide, NSInteger pixelsHigh, NSInteger bitsPerSample,
                                         NSInteger samplesPerPixel, bool hasAlpha, bool isPlanar,
                                         const std::string& colorSpaceName, unsigned bitmapFormat,
                                         NSInteger bytesPerRow, NSInteger bitsPerPixel, bool bClear)
{
    constexpr unsigned kWord = NSBitmapFormatThirtyTwoBitLittleEndian | NSBitmapFormatAlphaFirst;
    // Two layouts pass: format 0 with the samples in byte order, or both flags together on 32-bit
    // pixels with at least three samples. pixelAt therefore needs only to test the format against
    // 0 to choose how to read.
    if (bitmapFormat != 0 && (bitmapFormat != kWord || bitsPerPixel != 32 || samplesPerPixel < 3))
        return nullptr;
    if (pixelsWide < 1 || pixelsHigh < 1 || pixelsWide > kMaxPixelsPerSide || pixelsHigh > kMaxPixelsPerSide)
        return nullptr;
    if (isPlanar || bitsPerSample != 8 || samplesPerPixel < 1 || samplesPerPixel > 4)
        return nullptr;
    // Alpha takes up one of the samples, so at least one other must remain for grey or colour.
    if (hasAlpha && samplesPerPixel < 2)
        return nullptr;
    const int64_t packedBits = int64_t(bitsPerSample) * samplesPerPixel;
    // 0 asks for packed pixels: three samples of 8 bits give 24. A larger value, such as 32 for
    // three samples, leaves unused bits in each pixel.
    if (bitsPerPixel == 0)
        bitsPerPixel = NSInteger(packedBits);
    if (bitsPerPixel < packedBits)
        return nullptr;
    // Rounded up to whole bytes: 10 pixels of 24 bits need (240 + 7) / 8 = 30 bytes.
    const int64_t minRow = (int64_t(pixelsWide) * bitsPerPixel + 7) / 8;
    if (bytesPerRow == 0)
        bytesPerRow = NSInteger(minRow);
    if (bytesPerRow < minRow)
        return nullptr;
    const int64_t bytes = int64_t(bytesPerRow) * pixelsHigh;
    if (bytes > kMaxBytes)
        return nullptr;

    // Returned without an autorelease, so releasing it is up to the caller.
    auto* rep = new NSBitmapImageRep;
    rep->m_width = pixelsWide;
    rep->m_height = pixelsHigh;
    rep->m_bitsPerSample = bitsPerSample;
    rep->m_samplesPerPixel = samplesPerPixel;
    rep->m_bitsPerPixel = bitsPerPixel;
    rep->m_bytesPerRow = bytesPerRow;
    rep->m_hasAlpha = hasAlpha;
    rep->m_bitmapFormat = bitmapFormat;
    rep->m_colorSpaceName = colorSpaceName;
    if (bClear)
        rep->m_pixels.assign(size_t(bytes), 0);
    else
        rep->m_pixels.resize(size_t(bytes));
    return rep;
}

NSPixelRGBA NSBitmapImageRep::pixelAt(NSInteger x, NSInteger yFromTop) const
{
    if (x < 0 || yFromTop < 0 || x >= m_width || yFromTop >= m_height)
        return {};
    // The row step is the stored bytesPerRow, which may include padding: with 40 bytes a row and
    // 32-bit pixels, x 2 in row 1 starts at byte 40 + 8 = 48.
    const unsigned char* p = m_pixels.data() + size_t(yFromTop) * size_t(m_bytesPerRow) +
                             size_t(x) * size_t(m_bitsPerPixel / 8);
    NSPixelRGBA pixel;
    if (m_bitmapFormat != 0)
    {
        // Put together byte by byte, so the result does not depend on the host's byte order: 30 20
        // 10 FF reads as blue 0x30, green 0x20, red 0x10, alpha 0xFF.
        const uint32_t word = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        pixel.blue = uint8_t(word);
        pixel.green = uint8_t(word >> 8);
        pixel.red = uint8_t(word >> 16);
        pixel.alpha = m_hasAlpha ? uint8_t(word >> 24) : 255;
        return pixel;
    }
    if (m_samplesPerPixel >= 3)
    {
        pixel.red = p[0];
        pixel.green = p[1];
        pixel.blue = p[2];
    }
    else
    {
        pixel.red = pixel.green = pixel.blue = p[0];
    }
    // Alpha is the last sample, p[1] beside grey and p[3] beside RGB; without alpha the pixel is
    // opaque.
    pixel.alpha = m_hasAlpha ? p[m_samplesPerPixel - 1] : 255;
    return pixel;
}

NSBitmapImageRep* NSBitmapImageRep::copyOfRect(const NSBitmapImageRep& source, NSRect rect)
{
    // Converting an infinity or a NaN to an integer is undefined, so such rectangles are refused
    // before the casts below.
    if (!std::isfinite(rect.origin.x) || !std::isfinite(rect.origin.y) || !std::isfinite(rect.size.width) ||
        !std::isfinite(rect.size.height))
        return nullptr;
    const int64_t w = int64_t(std::floor(rect.size.width));
    const int64_t h = int64_t(std::floor(rect.size.height));
    // Clamping keeps the size within NSInteger without hiding a bad one: both 0 and
    // kMaxPixelsPerSide + 1 are refused by make. Once create succeeds, w and h are exactly the
    // copy's size.
    NSBitmapImageRep* copy = create(NSInteger(std::clamp<int64_t>(w, 0, kMaxPixelsPerSide + 1)),
                                    NSInteger(std::clamp<int64_t>(h, 0, kMaxPixelsPerSide + 1)), 8, 4, true,
                                    false, NSDeviceRGBColorSpace, 0, 32);
    if (!copy)
        return nullptr;
    // The rectangle's top row, counted from the top of the source.
    const int64_t left = int64_t(std::floor(rect.origin.x));
    // With a source 100 high, y 20 and h 30, top is 100 - 20 - 30 = 50, so rows 50 to 79 are
    // copied.
    const int64_t top = int64_t(source.m_height) - int64_t(std::floor(rect.origin.y)) - h;
    // A source of the copy's own layout: the part of each row inside it moves as it is.
    const bool bSameLayout = source.m_bitmapFormat == 0 && source.m_samplesPerPixel == 4 &&
                             source.m_bitsPerPixel == 32 && source.m_hasAlpha;
    // c0 to c1 are the copy's columns that fall inside the source. With left -3, w 10 and a source
    // 5 wide they are 3 to 8, the end excluded, filled from source columns 0 to 4.
    const int64_t c0 = std::max<int64_t>(0, -left);
    const int64_t c1 = std::min<int64_t>(w, int64_t(source.m_width) - left);
    for (int64_t row = 0; row < h; ++row)
    {
        const int64_t sy = top + row;
        // Rows and columns outside the source keep the zeros from create, which read as
        // transparent black.
        if (sy < 0 || sy >= source.m_height)
            continue;
        unsigned char* out = copy->m_pixels.data() + size_t(row) * size_t(copy->m_bytesPerRow);
        if (bSameLayout)
        {
            // A rectangle wholly beside the source gives c1 <= c0; without this test a negative
            // length would turn into a huge size_t.
            if (c0 < c1)
                std::memcpy(out + c0 * 4,
                            source.m_pixels.data() + size_t(sy) * size_t(source.m_bytesPerRow) + size_t(left + c0) * 4,
                            size_t(c1 - c0) * 4);
            continue;
        }
        for (int64_t col = 0; col < w; ++col)
        {
            const int64_t sx = left + col;
            if (sx < 0 || sx >= source.m_width)
                continue;
            // pixelAt evens out the other layouts: grey is repeated in red, green and blue, and a
            // missing alpha becomes 255.
            const NSPixelRGBA p = source.pixelAt(NSInteger(sx), NSInteger(sy));
            out[col * 4 + 0] = p.red;
            out[col * 4 + 1] = p.green;
            out[col * 4 + 2] = p.blue;
            out[col * 4 + 3] = p.alpha;
        }
    }
    return copy;
}
