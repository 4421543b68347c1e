/*
 * Draws through device contexts and builds bitmaps, palettes and image lists, then looks at what
 * reached the Cocoa objects underneath. The drawing tests use a view whose graphics context
 * records its operations, so they can compare colours, points and text without a screen. The tests
 * of bitmaps and image lists count the live Cocoa objects before and after, so a reference that is
 * never released shows as a difference.
 */
#include <gtest/gtest.h>

#include "framework/ui/dc.h"
#include "framework/ui/gdi.h"
#include "framework/ui/image_list.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsview.h"
#include "tests/support/alert_script.h"

namespace
{
// A view of the given height with a current graphics context over it.
struct DrawingView
{
    explicit DrawingView(double height)
        : view(new NSView(NSMakeRect(0, 0, 200, height))),
          context(new NSGraphicsContext(view->bounds(), view->bounds())),
          scope(context)
    {
        // Stored as an NSObject pointer because a handle carries no type; whoever reads it back
        // must start from the same base class before casting down.
        dc.m_hDC = static_cast<NSObject*>(view);
    }
    ~DrawingView()
    {
        context->release();
        view->release();
    }
    // Members are initialised in this order, not in that of the constructor's list: the context
    // reads the view's bounds and the scope needs the context, so the order has to stay.
    NSView* view;
    NSGraphicsContext* context;
    NSGraphicsContextScope scope;
    CDC dc;
};
}  // namespace

TEST(DrawingContext, PensStrokeTheirLinesInTheirColourWhenDeselected)
{
    DrawingView d(100);
    // A Windows colour has red in its lowest byte, so 0x00FF0000 is blue and 0x000000FF is red.
    CPen blue(PS_SOLID, 1, 0x00FF0000);
    CPen red(PS_SOLID, 2, 0x000000FF);
    CPen grey(PS_SOLID, 1, 0x00606060);

    EXPECT_EQ(d.dc.SelectObject(&blue), nullptr);
    d.dc.MoveTo(0, 0);
    // This only adds to the pen's path; nothing is recorded until another pen is selected.
    EXPECT_TRUE(d.dc.LineTo(10, 0));
    EXPECT_EQ(d.dc.SelectObject(&red), &blue);  // strokes blue
    d.dc.MoveTo(1, 1);
    d.dc.LineTo(2, 2);
    EXPECT_EQ(d.dc.SelectObject(&grey), &red);  // strokes red
    d.dc.LineTo(5, 5);                          // grey stays selected: never stroked

    const auto& ops = d.context->operations();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].color, (NSRGBA{0, 0, 1, 1}));
    // y is flipped against the frame's height of 100.
    ASSERT_EQ(ops[0].path.size(), 2u);
    // path[0] is the MoveTo and path[1] the LineTo: y = 0 becomes 100 - 0 = 100.
    EXPECT_EQ(ops[0].path[1].point, NSMakePoint(10, 100));
    EXPECT_EQ(ops[1].color, (NSRGBA{1, 0, 0, 1}));
    EXPECT_EQ(ops[1].lineWidth, 2);

    // A pen selected again strokes its earlier lines again.
    d.dc.SelectObject(&blue);
    // Selecting blue stroked grey as the third operation, and this call strokes blue as the
    // fourth. The cast tells the compiler which SelectObject a null pointer means.
    d.dc.SelectObject(static_cast<CPen*>(nullptr));
    ASSERT_EQ(d.context->operations().size(), 4u);
    // Each grey byte is 0x60, which is 96, so the component is 96 / 255.
    EXPECT_DOUBLE_EQ(d.context->operations()[2].color.red, 96 / 255.0);
    EXPECT_EQ(d.context->operations()[3].path.size(), 2u);
}

TEST(DrawingContext, WithoutPenOrViewDrawsNothing)
{
    CDC dc;  // still the placeholder: no view to read a height from
    // MoveTo answers the position before the move, which is the origin in a new context.
    EXPECT_EQ(dc.MoveTo(3, 4), CPoint(0, 0));
    EXPECT_FALSE(dc.LineTo(3, 4));
    EXPECT_EQ(dc.GetTextExtent(""), CSize(0, 14));
    EXPECT_EQ(dc.SetTextColor(0), 0xFFFFFFFFu);

    DrawingView d(50);
    tagRECT r{5, 10, 60, 30};
    d.dc.DrawText("Player Start", &r, 0);
    ASSERT_EQ(d.context->operations().size(), 1u);
    EXPECT_EQ(d.context->operations()[0].text, "Player Start");
    // The text starts at the rectangle's left edge and its flipped bottom: 50 - 30 = 20.
    EXPECT_EQ(d.context->operations()[0].origin, NSMakePoint(5, 20));

    // The whole captured text is compared, so a second warning would fail the test as well.
    testing::internal::CaptureStderr();
    EXPECT_EQ(d.dc.SelectObject(static_cast<CFont*>(nullptr)), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MacWarning: CDC::SelectObject(CFont* pFont) unimplemented\n");
}

TEST(GdiObjects, DibSectionsPadRowsAndBitmapsReleaseTheirImage)
{
    const long before = NSObject::liveObjectCount();
    // A negative height is a top-down bitmap, as the sprites describe theirs.
    struct Case
    {
        int width, height, row, rows;
    };
    // Rows are padded to a multiple of four bytes: 3 pixels take 9 bytes and get 12, 4 take
    // exactly 12, and 32 take exactly 96. The height of -2 must give 2 rows.
    for (const Case& c : {Case{3, 10, 12, 10}, Case{4, 10, 12, 10}, Case{32, 10, 96, 10}, Case{3, -2, 12, 2}})
    {
        const int width = c.width, row = c.row;
        tagBITMAPINFO info{};
        info.bmiHeader.biSize = 40;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = c.height;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        void* image = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(bits, nullptr);
        auto* rep = static_cast<NSImage*>(static_cast<NSObject*>(image))->firstRepresentation();
        EXPECT_EQ(rep->bytesPerRow(), row) << width;
        EXPECT_EQ(rep->pixelsHigh(), c.rows) << c.height;
        EXPECT_FALSE(rep->hasAlpha());
        CBitmap bitmap;
        // The bitmap takes over the image and releases it at the end of each round, which is what
        // brings the live count back to its start.
        EXPECT_TRUE(bitmap.Attach(image));
    }
    EXPECT_EQ(NSObject::liveObjectCount(), before);

    tagBITMAPINFO huge{};
    // A row takes 3 * 2^20 bytes, and 2^20 rows make 3 * 2^40, too much for a 32-bit size. The
    // call must refuse instead of making a smaller buffer from a wrapped size.
    huge.bmiHeader.biWidth = 1 << 20;
    huge.bmiHeader.biHeight = 1 << 20;
    huge.bmiHeader.biBitCount = 24;
    // Starts as something other than null, so the check below proves that the failing call cleared
    // it.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &huge, 0, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
}

TEST(GdiObjects, PalettesCopyColoursButNotFlags)
{
    tagLOGPALETTE source{};
    source.palVersion = 0x300;
    source.palNumEntries = 256;
    source.palPalEntry[254] = {255, 0, 255, 7};
    CPalette palette;
    tagPALETTEENTRY entry{};
    // Before CreatePalette there are no entries, so the answer is a count of 0.
    EXPECT_EQ(palette.GetPaletteEntries(0, 1, &entry), 0u);
    ASSERT_TRUE(palette.CreatePalette(&source));
    EXPECT_EQ(palette.GetPaletteEntries(254, 1, &entry), 1u);
    EXPECT_EQ(entry.peRed, 255);
    EXPECT_EQ(entry.peBlue, 255);
    EXPECT_EQ(entry.peFlags, 0);
    tagPALETTEENTRY tail[4]{};
    // Entries 254 and 255 are copied; tail[2] and tail[3] lie past the 256 and keep the zeros they
    // started with.
    palette.GetPaletteEntries(254, 4, tail);  // only two entries exist from 254
    EXPECT_EQ(tail[2].peRed, 0);
}

TEST(ImageList, AddAnswersZeroAndImagesComeBackByIndex)
{
    // The count is taken outside the inner block, so that the list and the bitmaps have ended when
    // it is compared.
    const long before = NSObject::liveObjectCount();
    {
        CImageList list;
        ASSERT_TRUE(list.Create(32, 10, 0, 0, 1));
        CBitmap a, b, empty;
        a.Attach(static_cast<NSObject*>(new NSImage(NSMakeSize(32, 10))));
        b.Attach(static_cast<NSObject*>(new NSImage(NSMakeSize(32, 10))));
        // Add answers 0 for each image, so its result is no index; images are found by the order
        // in which they were added.
        EXPECT_EQ(list.Add(&a, nullptr), 0);
        EXPECT_EQ(list.Add(&empty, nullptr), 0);  // keeps its place without an image
        EXPECT_EQ(list.Add(&b, nullptr), 0);
        EXPECT_EQ(ImageList_GetImage(list.GetSafeHandle(), 0), a.m_hObject);
        EXPECT_EQ(ImageList_GetImage(list.GetSafeHandle(), 1), nullptr);
        EXPECT_EQ(ImageList_GetImage(list.GetSafeHandle(), 2), b.m_hObject);
        // Index 3 is past the end and gives null just like the empty place at 1; the count is what
        // tells the two apart.
        EXPECT_EQ(ImageList_GetImage(list.GetSafeHandle(), 3), nullptr);
        EXPECT_EQ(ImageList_GetImageCount(list.GetSafeHandle()), 3);

        CImageList none;
        ScriptedAlerts alerts;
        alerts.pressIndex(0);
        // The list was never created, so Add raises a check. Its answer is 0 here too, so the
        // result does not show the failure.
        EXPECT_EQ(none.Add(&a, nullptr), 0);
        EXPECT_EQ(alerts.checkCount(), 1u);
    }
    EXPECT_EQ(NSObject::liveObjectCount(), before);
}

TEST(ImageList, KeepsItsImagesAfterTheirBitmapsAreGone)
{
    // The swatch idiom: a bitmap made for the list and let go once added.
    const long before = NSObject::liveObjectCount();
    CImageList list;
    ASSERT_TRUE(list.Create(32, 10, 0, 0, 1));
    for (int i = 0; i < 2; ++i) {
        tagBITMAPINFO info{};
        info.bmiHeader.biWidth = 32;
        info.bmiHeader.biHeight = 10;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        CBitmap swatch;
        ASSERT_TRUE(swatch.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
        // Marks each image with its own number, 10 for the first and 11 for the second, so that a
        // mixed-up order or a shared buffer would show below.
        static_cast<unsigned char*>(bits)[0] = static_cast<unsigned char>(10 + i);
        // The swatch drops its image at the end of the round, so the list must hold a reference of
        // its own.
        list.Add(&swatch, nullptr);
    }
    for (int i = 0; i < 2; ++i) {
        auto* image = static_cast<NSImage*>(static_cast<NSObject*>(ImageList_GetImage(list.GetSafeHandle(), i)));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->firstRepresentation()->pixelAt(0, 0).red, 10 + i);
    }
    // Called by hand because the list is still in scope when the live objects are counted.
    list.DeleteImageList();
    EXPECT_EQ(NSObject::liveObjectCount(), before);
}
