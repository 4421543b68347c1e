/*
 * Checks how bitmaps are accepted, read and cut, and how recorded drawing turns into pixels. Two
 * coordinate systems meet here: pixel access counts rows from the top, while rectangles and
 * drawing points count from the bottom, so many expected values include a flip. A drawing context
 * only stores operations while it is current, and a later render call plays them onto a
 * background. The tests own the bitmaps they create and release them.
 */
#include <gtest/gtest.h>

#include "platform/cocoa/nsbezierpath.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nscolor.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsimage.h"

namespace
{
// Passes 0 for the row length and so leaves it to the bitmap. The result is null when the size is
// refused, and only valid sizes may go on to setPixel.
NSBitmapImageRep* rgba(NSInteger w, NSInteger h)
{
    return NSBitmapImageRep::create(w, h, 8, 4, true, false, NSDeviceRGBColorSpace, 0, 32);
}

void setPixel(NSBitmapImageRep* rep, NSInteger x, NSInteger yTop, NSPixelRGBA p)
{
    // Uses the bitmap's own row length, since rows may be longer than four bytes a pixel. Column 2
    // of the top row starts at byte 8. There is no range check, so x and yTop must lie inside the
    // bitmap.
    unsigned char* d = rep->bitmapData() + yTop * rep->bytesPerRow() + x * 4;
    d[0] = p.red;
    d[1] = p.green;
    d[2] = p.blue;
    d[3] = p.alpha;
}
}  // namespace

TEST(BitmapImageRep, RefusesSizesAndFormatsItCannotHold)
{
    EXPECT_EQ(rgba(0, 5), nullptr);
    EXPECT_EQ(rgba(5, -1), nullptr);
    EXPECT_EQ(rgba(NSBitmapImageRep::kMaxPixelsPerSide + 1, 1), nullptr);
    // Four bytes a pixel make this 1,073,741,824 bytes.
    EXPECT_EQ(rgba(16384, 16384), nullptr);  // over the byte limit
    EXPECT_EQ(NSBitmapImageRep::create(4, 4, 16, 3, false, false, NSDeviceRGBColorSpace, 0, 48), nullptr);
    // Four pixels of three bytes need 12 bytes a row, so a row length of 5 cannot hold them.
    EXPECT_EQ(NSBitmapImageRep::create(4, 4, 8, 3, false, false, NSDeviceRGBColorSpace, 5, 24), nullptr);

    // 24-bit rows padded to 32 bits, as the swatches are made.
    NSBitmapImageRep* rgb = NSBitmapImageRep::create(3, 2, 8, 3, false, false, NSDeviceRGBColorSpace, 12, 24);
    ASSERT_NE(rgb, nullptr);
    // Three pixels fill 9 bytes; the 12 that were asked for are kept, not trimmed.
    EXPECT_EQ(rgb->bytesPerRow(), 12);
    // A new bitmap starts as zeros, and a format without alpha reads as opaque.
    EXPECT_EQ(rgb->pixelAt(0, 0), (NSPixelRGBA{0, 0, 0, 255}));
    rgb->release();
}

// The 32-bit word layout (blue in the low byte, alpha or nothing in the top one) reads back as the
// same colours; other flags, or the layout with another pixel size, are refused.
TEST(BitmapImageRep, WordLayoutReadsItsPixelsAsColours)
{
    constexpr unsigned kWord = NSBitmapFormatThirtyTwoBitLittleEndian | NSBitmapFormatAlphaFirst;
    // The word layout needs 32 bits a pixel, even when only three samples are used.
    EXPECT_EQ(NSBitmapImageRep::create(2, 2, 8, 3, false, false, NSDeviceRGBColorSpace, kWord, 0, 24), nullptr);
    EXPECT_EQ(NSBitmapImageRep::create(2, 2, 8, 3, false, false, NSDeviceRGBColorSpace, NSBitmapFormatAlphaFirst, 0, 32),
              nullptr);
    for (const bool bAlpha : {false, true})
    {
        NSBitmapImageRep* rep =
            NSBitmapImageRep::create(2, 1, 8, bAlpha ? 4 : 3, bAlpha, false, NSDeviceRGBColorSpace, kWord, 0, 32);
        ASSERT_NE(rep, nullptr);
        EXPECT_TRUE(rep->isWordARGB());
        // The first word holds 0x80 in the top byte, then red 0x10, green 0x20 and blue 0x30. The
        // second is white with an empty top byte.
        const uint32_t words[2] = {0x80102030u, 0x00FFFFFFu};
        // Stores each word low byte first, so 0x80102030 lies in memory as 30 20 10 80. Shifting
        // makes this hold on a machine of either byte order.
        for (int i = 0; i < 2; ++i)
            for (int b = 0; b < 4; ++b)
                rep->bitmapData()[i * 4 + b] = uint8_t(words[i] >> (8 * b));
        // Without alpha the top byte is ignored and the pixel reads as opaque.
        EXPECT_EQ(rep->pixelAt(0, 0), (NSPixelRGBA{0x10, 0x20, 0x30, uint8_t(bAlpha ? 0x80 : 255)}));
        // White stays white at alpha 0, so reading does not multiply the colour by its alpha.
        EXPECT_EQ(rep->pixelAt(1, 0), (NSPixelRGBA{255, 255, 255, uint8_t(bAlpha ? 0 : 255)}));
        rep->release();
    }
}

TEST(BitmapImageRep, CopyOfRectTurnsBottomUpIntoTopDownAndClipsOutside)
{
    NSBitmapImageRep* sheet = rgba(4, 4);
    setPixel(sheet, 2, 0, {10, 20, 30, 255});  // top row, third column
    // The top-right 2x2 block is (2, 2, 2, 2) in bottom-up coordinates.
    NSBitmapImageRep* cell = NSBitmapImageRep::copyOfRect(*sheet, NSMakeRect(2, 2, 2, 2));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->pixelsWide(), 2);
    // The rectangle's upper edge is at 2 + 2 = 4, the height of the sheet, so its first row is the
    // sheet's top row. Sheet column 2 becomes column 0 of the copy.
    EXPECT_EQ(cell->pixelAt(0, 0), (NSPixelRGBA{10, 20, 30, 255}));

    // Covers columns 3 and 4 and bottom-up rows 3 and 4 of a sheet that ends at 3. The copy keeps
    // its full 2x2 size, and the part beyond the sheet stays clear.
    NSBitmapImageRep* partly = NSBitmapImageRep::copyOfRect(*sheet, NSMakeRect(3, 3, 2, 2));
    ASSERT_NE(partly, nullptr);
    EXPECT_EQ(partly->pixelAt(1, 0).alpha, 0);  // outside the sheet: transparent
    EXPECT_EQ(NSBitmapImageRep::copyOfRect(*sheet, NSMakeRect(0, 0, 0, 3)), nullptr);
    cell->release();
    partly->release();
    sheet->release();
}

TEST(GraphicsContext, RecordsOperationsOnlyWhileCurrentAndRendersSourceOver)
{
    // The path and the colour are never released here, so a pool has to be open to take them.
    NSAutoreleasePool pool;
    NSBezierPath* path = NSBezierPath::bezierPath();
    path->lineToPoint(NSMakePoint(0, 0));
    path->lineToPoint(NSMakePoint(3, 0));
    path->stroke();  // no context: nothing happens

    NSBitmapImageRep* sprite = rgba(2, 1);
    setPixel(sprite, 0, 0, {255, 0, 0, 255});
    setPixel(sprite, 1, 0, {0, 255, 0, 0});  // transparent

    auto* context = new NSGraphicsContext(NSMakeRect(0, 0, 4, 2), NSMakeRect(0, 0, 4, 2));
    {
        NSGraphicsContextScope scope(context);
        NSColor::colorWithCalibratedRed(0, 0, 1, 1)->set();
        path->stroke();
        // Puts the red pixel at (1, 1) and the transparent one at (2, 1), both above the blue
        // line.
        context->compositeImage(sprite, NSMakeRect(0, 0, 2, 1), NSMakePoint(1, 1));
    }
    EXPECT_EQ(NSGraphicsContext::currentContext(), nullptr);
    // Two operations, so the stroke made before the context was current left no trace.
    ASSERT_EQ(context->operations().size(), 2u);
    EXPECT_EQ(context->operations()[0].color, (NSRGBA{0, 0, 1, 1}));

    // Rendering needs no current context, since the operations were stored while the scope was
    // open.
    NSBitmapImageRep* out = context->render(NSPixelRGBA{255, 255, 255, 255});
    ASSERT_NE(out, nullptr);
    // y = 0 is the bottom row: the blue line; the sprite's red pixel sits at (1, 1), the top row.
    EXPECT_EQ(out->pixelAt(2, 1), (NSPixelRGBA{0, 0, 255, 255}));
    EXPECT_EQ(out->pixelAt(1, 0), (NSPixelRGBA{255, 0, 0, 255}));
    EXPECT_EQ(out->pixelAt(2, 0), (NSPixelRGBA{255, 255, 255, 255}));  // transparent pixel left the background
    out->release();
    context->release();
    sprite->release();
}

TEST(Image, RetainsItsRepresentations)
{
    const long before = NSObject::liveObjectCount();
    NSBitmapImageRep* rep = rgba(1, 1);
    auto* image = new NSImage(rep->size());
    image->addRepresentation(rep);
    // The image holds its own reference, so the bitmap outlives this release and goes when the
    // image does. The live count at the end shows both are freed.
    rep->release();
    EXPECT_EQ(image->firstRepresentation(), rep);
    image->release();
    EXPECT_EQ(NSObject::liveObjectCount(), before);
}
