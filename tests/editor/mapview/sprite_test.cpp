/*
 * Writes small PCX files into a private folder, loads them through CSprite and checks the alerts,
 * palettes, cells, cuts and drawn pixels that come of it. The helper images give pixels a palette
 * index worked out from their cell or position, so a wrong source offset shows up as a wrong
 * colour. Drawing goes to a DrawingView, whose context keeps the operations for exact geometry
 * checks and can be rendered for pixel checks. The fixture compares the number of live objects
 * before and after each of its tests, so an image or view that is not released fails the test. A
 * ScriptedAlerts object must be in place before a call that is expected to raise an alert; without
 * one, an alert fails the test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/mapview/orv3edit_view_raster.h"
#include "editor/mapview/sprite.h"
#include "editor/mapview/sprite_pcx.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/dc.h"
#include "framework/ui/gdi.h"
#include "framework/ui/pcx.h"
#include "framework/ui/pcx_indices.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsview.h"
#include "tests/support/alert_script.h"
#include "tests/support/byte_builder.h"
#include "tests/support/pcx_writer.h"

namespace fs = std::filesystem;

namespace
{
// A view of the given size with a current graphics context over it, and a context drawing into it.
struct DrawingView
{
    DrawingView(double width, double height)
        : view(new NSView(NSMakeRect(0, 0, width, height))),
          context(new NSGraphicsContext(view->bounds(), view->bounds())),
          scope(context)
    {
        // The view goes in as an NSObject pointer, the same form in which image handles are passed
        // and cast back further down.
        dc.m_hDC = static_cast<NSObject*>(view);
    }
    // Gives back the references the constructor took with new. A view left behind would show up in
    // the live object count that the tests compare at their end.
    ~DrawingView()
    {
        context->release();
        view->release();
    }
    // Renders the context afresh on each call, so the answer covers what has been drawn up to now.
    // The row counts from the top, while the origins in the recorded operations count from the
    // bottom. The pixel is copied out before the bitmap is released.
    NSPixelRGBA renderedAt(int x, int yFromTop, NSPixelRGBA background = NSPixelRGBA{}) const
    {
        NSBitmapImageRep* out = context->render(background);
        const NSPixelRGBA p = out->pixelAt(x, yFromTop);
        out->release();
        return p;
    }
    // The order of these members matters: they are initialised as declared, the context takes its
    // bounds from the view, and the scope takes the context.
    NSView* view;
    NSGraphicsContext* context;
    NSGraphicsContextScope scope;
    CDC dc;
};

// Alpha is part of the comparison, so a pixel that was left transparent does not pass for a drawn
// one, even where the colour is black.
NSPixelRGBA opaque(const PcxRgb& c)
{
    return NSPixelRGBA{c.red, c.green, c.blue, 255};
}

// A sheet of cellsPerRow x rows cells of w x h pixels; every pixel of cell n has index n + 1.
PcxImage cellSheet(int w, int h, int cellsPerRow, int rows)
{
    PcxImage image;
    image.width = w * cellsPerRow;
    image.height = h * rows;
    image.palette = rampPalette();
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    // Whole-number division finds the cell. With 64 x 32 cells, three to a row, pixel (130, 40)
    // gives 1 * 3 + 2 + 1 = 6, the index of cell 5. Indices 254 and 255 are drawn as transparent,
    // so a sheet whose pixels must all show can have at most 253 cells.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] = uint8_t((y / h) * cellsPerRow + x / w + 1);
    return image;
}

// A small image whose pixel (x, y) has index x + 10 y.
PcxImage gradient(int w, int h)
{
    PcxImage image;
    image.width = w;
    image.height = h;
    image.palette = rampPalette();
    // Pixels are appended row by row from the top. Indices are unique as long as the image is at
    // most 10 pixels wide: a 10 x 10 image uses 0 to 99, while at width 11 pixel (10, 0) would
    // share index 10 with (0, 1).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.pixels.push_back(uint8_t(x + 10 * y));
    return image;
}

// The tests compare the whole message, so the path given here has to be the very string that was
// handed to Load.
std::string unsupportedText(const std::string& path)
{
    return "ERROR: Unsupported image format. Could not open file: " + path + ".";
}

std::string couldNotOpenText(const std::string& path)
{
    return "ERROR: Could not open file: " + path +
           ". Check to make sure the editor is run from the folder where Orvantia III was installed.";
}

// The fixture is built anew for each test: SetUp makes an empty folder and notes the object count,
// and TearDown deletes the folder and compares the count. Sheets and views local to a test body
// are gone by then, so a sheet needs no explicit clean-up.
class SpriteFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process number and the test name together keep test programs that run at the same
        // time out of each other's folders.
        m_dir = fs::temp_directory_path() /
                ("sprite_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder of the same name may remain from a run that was cut short; its files must not
        // be found by this test.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // Taken last, just before the test body runs, so that the difference seen in TearDown
        // belongs to the test itself.
        m_liveBefore = NSObject::liveObjectCount();
    }
    void TearDown() override
    {
        fs::remove_all(m_dir);
        // Every image a sheet took is released with the last sheet that held it.
        EXPECT_EQ(NSObject::liveObjectCount(), m_liveBefore);
    }
    // Replaces a file of the same name, which lets a loop write one name again and again. A name
    // may contain folders, but they must exist already. The stream closes on return, so the bytes
    // are in the file before the caller loads it.
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const fs::path path = m_dir / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    std::string writePcx(const std::string& name, const PcxImage& image) const
    {
        return write(name, encodePcx(image));
    }

    fs::path m_dir;
    // The number of live objects when the test body starts; TearDown expects to find the same
    // number again.
    long m_liveBefore = 0;
};
}  // namespace

TEST_F(SpriteFiles, PlainLoadHoldsTheWholeImageAsOneCellWithTheFilesPalette)
{
    const PcxImage image = gradient(6, 4);
    const std::string path = writePcx("gradient.pcx", image);

    CSprite sheet;
    // A sheet that has loaded nothing reports itself invalid and has no handle, and asking for
    // either raises no alert.
    EXPECT_FALSE(sheet.IsValid());
    EXPECT_EQ(sheet.GetHandle(), nullptr);
    ASSERT_TRUE(sheet.Load(CString(path.c_str())));

    EXPECT_TRUE(sheet.IsValid());
    EXPECT_EQ(sheet.GetWidth(), 6);
    EXPECT_EQ(sheet.GetHeight(), 4);
    const tagBITMAPINFOHEADER& header = sheet.GetImageHeader();
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 6);
    EXPECT_EQ(header.biHeight, -4);  // rows run top-down
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 8);
    // No cell size was passed to Load, so the one cell takes the size of the image and there is
    // one cell to a row.
    EXPECT_EQ(sheet.GetSpriteDimensions(), CSize(6, 4));
    EXPECT_EQ(sheet.GetSpritesPerRow(), 1);
    EXPECT_EQ(sheet.GetNumSprites(), 1);

    ASSERT_NE(sheet.GetPalette(), nullptr);
    tagPALETTEENTRY entries[256];
    ASSERT_EQ(sheet.GetPalette()->GetPaletteEntries(0, 256, entries), 1u);
    for (int i = 0; i < 256; ++i)
    {
        const PcxRgb& c = image.palette[size_t(i)];
        EXPECT_EQ(entries[i].peRed, c.red) << i;
        EXPECT_EQ(entries[i].peGreen, c.green) << i;
        EXPECT_EQ(entries[i].peBlue, c.blue) << i;
        // The sheet holds its colours twice, as palette entries and as a colour table. The two
        // structures order their channels differently, so they are compared channel by channel.
        const tagRGBQUAD& q = sheet.GetColorTable()[i];
        EXPECT_EQ(q.rgbBlue, c.blue) << i;
        EXPECT_EQ(q.rgbGreen, c.green) << i;
        EXPECT_EQ(q.rgbRed, c.red) << i;
        EXPECT_EQ(q.rgbReserved, 0) << i;
    }

    // Drawing cell 0 draws the whole image.
    DrawingView d(50, 40);
    EXPECT_TRUE(sheet.Draw(&d.dc, 2, 3, 0));
    ASSERT_EQ(d.context->operations().size(), 1u);
    const NSDrawOperation& op = d.context->operations()[0];
    EXPECT_EQ(op.kind, NSDrawOperation::Image);
    EXPECT_EQ(op.source, NSMakeRect(0, 0, 6, 4));
    // The origin is the lower left corner of the image, counted from the bottom of the view:
    // height 40, less the top at 3, less the 4 rows, gives 33.
    EXPECT_EQ(op.origin, NSMakePoint(2, 40 - 3 - 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(d.renderedAt(2 + x, 3 + y), opaque(image.palette[size_t(x + 10 * y)])) << x << "," << y;
}

TEST_F(SpriteFiles, CellsAreNumberedRowByRowFromTheTopLeft)
{
    // Nine cells, three by three, in an image of 192 x 96 pixels.
    const PcxImage image = cellSheet(64, 32, 3, 3);
    const std::string path = writePcx("cells.pcx", image);
    CSprite sheet;
    ASSERT_TRUE(sheet.Load(CString(path.c_str()), CSize(64, 32), 3));
    EXPECT_EQ(sheet.GetSpriteDimensions(), CSize(64, 32));
    EXPECT_EQ(sheet.GetSpritesPerRow(), 3);
    EXPECT_EQ(sheet.GetNumSprites(), 9);

    struct Case
    {
        int cell, srcX, srcY;
    };
    // The column is the remainder and the row the quotient of the cell number by 3. Cell 7 is
    // column 1, row 2, so it starts at (64, 64).
    for (const Case c : {Case{0, 0, 0}, Case{2, 128, 0}, Case{3, 0, 32}, Case{7, 64, 64}, Case{8, 128, 64}})
    {
        DrawingView d(300, 200);
        EXPECT_TRUE(sheet.Draw(&d.dc, 10, 20, c.cell));
        ASSERT_EQ(d.context->operations().size(), 1u);
        const NSDrawOperation& op = d.context->operations()[0];
        // The source rectangle counts from the bottom of the 96-pixel sheet, the point from the
        // bottom of the 200-pixel view.
        EXPECT_EQ(op.source, NSMakeRect(c.srcX, 96 - c.srcY - 32, 64, 32)) << c.cell;
        EXPECT_EQ(op.origin, NSMakePoint(10, 200 - 20 - 32)) << c.cell;
        const NSPixelRGBA colour = opaque(image.palette[size_t(c.cell + 1)]);
        EXPECT_EQ(d.renderedAt(10, 20), colour) << c.cell;
        // The cell covers x 10 to 73 and y 20 to 51, so this is its last pixel. The two checks
        // after it look one column to the right and one row below, where nothing may have been
        // drawn.
        EXPECT_EQ(d.renderedAt(73, 51), colour) << c.cell;
        EXPECT_EQ(d.renderedAt(74, 51), NSPixelRGBA{}) << c.cell;
        EXPECT_EQ(d.renderedAt(73, 52), NSPixelRGBA{}) << c.cell;
    }
}

TEST_F(SpriteFiles, CellsOutsideTheSheetDrawNothingAndRaiseNoAlert)
{
    // Two cells a row are claimed, but the 100-pixel-wide image has room for one 64-pixel cell.
    const std::string path = writePcx("narrow.pcx", cellSheet(50, 32, 2, 2));
    CSprite sheet;
    ASSERT_TRUE(sheet.Load(CString(path.c_str()), CSize(64, 32), 2));
    // The count follows the claimed layout, two cells a row times 64 / 32 = 2 rows, and not the
    // number of cells that really fit in the image.
    EXPECT_EQ(sheet.GetNumSprites(), 4);

    // Any alert here would fail the test: none is scripted.
    for (int cell : {1, 3, 4, 1000, -1, INT32_MAX})
    {
        DrawingView d(300, 200);
        // A cell that fits only in part is dropped whole, unlike a rectangle, which is clipped.
        // Cells 1 and 3 would span x 64 to 128 in an image 100 wide. Cell 4 is the first past the
        // count, and INT32_MAX would overflow an int if it were multiplied by the cell size.
        EXPECT_FALSE(sheet.Draw(&d.dc, 0, 0, cell)) << cell;
        EXPECT_TRUE(d.context->operations().empty()) << cell;
    }
    DrawingView d(300, 200);
    EXPECT_TRUE(sheet.Draw(&d.dc, 0, 0, 2));  // the second row's first cell fits
    EXPECT_EQ(d.context->operations().size(), 1u);
}

TEST_F(SpriteFiles, RectanglesAreClippedToTheImageAndKeepTheirPlace)
{
    const PcxImage image = gradient(10, 10);
    const std::string path = writePcx("clip.pcx", image);
    CSprite sheet;
    ASSERT_TRUE(sheet.Load(CString(path.c_str())));

    struct Case
    {
        int srcX, srcY, w, h;
        bool drawn;
        int clipX, clipY, clipW, clipH, dstX, dstY;  // what reaches the view, from the top left
    };
    // Clipping on the left or top moves the destination by the same amount, while clipping on the
    // right or bottom only shortens the rectangle. In the second case x -2 with width 5 leaves 3
    // columns and moves 20 to 22, and y 8 with height 5 leaves 2 rows at 30. The INT32_MAX case
    // would overflow if position and size were added as ints; the INT32_MIN case ends at -1, just
    // left of the image.
    const Case cases[] = {
        {2, 3, 4, 4, true, 2, 3, 4, 4, 20, 30},
        {-2, 8, 5, 5, true, 0, 8, 3, 2, 22, 30},
        {7, -3, 10, 4, true, 7, 0, 3, 1, 20, 33},
        {-5, -5, 30, 30, true, 0, 0, 10, 10, 25, 35},
        {10, 0, 4, 4, false, 0, 0, 0, 0, 0, 0},
        {0, -4, 4, 4, false, 0, 0, 0, 0, 0, 0},
        {INT32_MAX, INT32_MAX, INT32_MAX, 1, false, 0, 0, 0, 0, 0, 0},
        {INT32_MIN, 0, INT32_MAX, 10, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        DrawingView d(100, 100);
        const std::string what = std::to_string(c.srcX) + "," + std::to_string(c.srcY);
        // Draw returns a BOOL, so the expected bool is turned into TRUE or FALSE for the
        // comparison.
        EXPECT_EQ(sheet.Draw(&d.dc, 20, 30, c.srcX, c.srcY, c.w, c.h), c.drawn ? TRUE : FALSE) << what;
        if (!c.drawn)
        {
            // A rectangle wholly outside the image is refused without an alert; none is scripted
            // here, so one would fail the test.
            EXPECT_TRUE(d.context->operations().empty()) << what;
            continue;
        }
        ASSERT_EQ(d.context->operations().size(), 1u) << what;
        const NSDrawOperation& op = d.context->operations()[0];
        // The source is turned over within the 10-pixel image. In the second case 10 - 8 - 2 = 0,
        // so the two rows left are the bottom ones.
        EXPECT_EQ(op.source, NSMakeRect(c.clipX, 10 - c.clipY - c.clipH, c.clipW, c.clipH)) << what;
        EXPECT_EQ(op.origin, NSMakePoint(c.dstX, 100 - c.dstY - c.clipH)) << what;
        EXPECT_EQ(d.renderedAt(c.dstX, c.dstY), opaque(image.palette[size_t(c.clipX + 10 * c.clipY)])) << what;
    }
}

TEST_F(SpriteFiles, ASheetThatDidNotLoadIsEmptyAndSilentAfterItsOneAlert)
{
    // The folder "Art" is not created either, so the load fails on a missing folder as well as a
    // missing file.
    const std::string missing = (m_dir / "Art" / "missing.pcx").string();
    CSprite sheet;
    {
        // The scripted answer holds for this block alone. The failed load may use the one "OK",
        // and everything after the block has to stay silent.
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(sheet.Load(CString(missing.c_str()), CSize(8, 8), 4));
        EXPECT_EQ(alerts.count(), 1u);
    }
    // From here on any alert would fail the test.
    DrawingView d(100, 100);
    // A map view repaints often, so a sheet without art must refuse each draw quietly, by cell and
    // by rectangle alike.
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_FALSE(sheet.Draw(&d.dc, 0, 0, i % 5));
        EXPECT_FALSE(sheet.Draw(&d.dc, 0, 0, 0, 0, 8, 8));
    }
    // On an empty sheet even a null context raises no alert; the call just returns FALSE.
    EXPECT_FALSE(sheet.Draw(nullptr, 0, 0, 0));
    EXPECT_TRUE(d.context->operations().empty());
    EXPECT_EQ(sheet.GetNumSprites(), 0);
    CSprite icon;
    // Cutting from an empty sheet fails quietly too, though cell 0 and an 8 x 8 rectangle are
    // sound arguments in themselves.
    EXPECT_FALSE(icon.Extract(sheet, 0));
    EXPECT_FALSE(icon.Extract(sheet, 0, 0, 8, 8));
    EXPECT_FALSE(icon.IsValid());
    // A sheet that was never loaded behaves just like one whose load failed.
    CSprite never;
    EXPECT_FALSE(never.Draw(&d.dc, 0, 0, 0));
    EXPECT_EQ(never.GetNumSprites(), 0);
}

TEST_F(SpriteFiles, DrawingNeedsAContextAndSensibleSizes)
{
    const std::string path = writePcx("sizes.pcx", gradient(4, 4));
    CSprite sheet;
    ASSERT_TRUE(sheet.Load(CString(path.c_str())));
    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    DrawingView d(100, 100);
    EXPECT_FALSE(sheet.Draw(nullptr, 0, 0, 0));
    // A size of zero or below counts as a mistake of the caller, unlike a rectangle of sound size
    // that merely lies outside the image and draws nothing in silence.
    EXPECT_FALSE(sheet.Draw(&d.dc, 0, 0, 0, 0, 0, 4));
    EXPECT_FALSE(sheet.Draw(&d.dc, 0, 0, 0, 0, 4, -1));
    EXPECT_TRUE(d.context->operations().empty());
    // At least one check must have spoken. The test does not fix how many of the calls above raise
    // one, which is why the answer is scripted with pressAlways.
    EXPECT_GE(alerts.checkCount(), 1u);
}

TEST(Sprite, MfcDrawSpriteFlipsBothRectanglesAndDrawsOnlyWithAViewAnImageAndAContext)
{
    // This test runs without the fixture, so it keeps its own count, and the inner block makes
    // sure that its locals are gone before the comparison.
    const long before = NSObject::liveObjectCount();
    {
        std::vector<uint8_t> bytes = encodePcx(gradient(8, 6));
        NSImage* image = CreateDIB_PCX(bytes.data(), bytes.size());
        ASSERT_NE(image, nullptr);
        void* handle = static_cast<NSObject*>(image);

        {
            DrawingView d(40, 30);
            // After the handle come the source corner (2, 1), the destination (5, 7) and the size
            // 3 x 4, with both corners counted from the top left. The source is flipped by the
            // image height, 6 - 1 - 4 = 1, and the destination by the view height, 30 - 7 - 4 =
            // 19.
            EXPECT_EQ(MFC_DrawSprite(d.view, handle, 2, 1, 5, 7, 3, 4), 1);
            ASSERT_EQ(d.context->operations().size(), 1u);
            EXPECT_EQ(d.context->operations()[0].source, NSMakeRect(2, 6 - 1 - 4, 3, 4));
            EXPECT_EQ(d.context->operations()[0].origin, NSMakePoint(5, 30 - 7 - 4));
            // The operation refers to the image's own representation, not to a copy of its pixels.
            EXPECT_EQ(d.context->operations()[0].image.get(), image->firstRepresentation());

            // The result is 1 even when the view or the image is missing, so it does not tell
            // whether anything was drawn. The number of operations does, and it stays at 1.
            EXPECT_EQ(MFC_DrawSprite(nullptr, handle, 0, 0, 0, 0, 3, 4), 1);
            EXPECT_EQ(MFC_DrawSprite(d.view, nullptr, 0, 0, 0, 0, 3, 4), 1);
            EXPECT_EQ(d.context->operations().size(), 1u);
        }
        NSView* view = new NSView(NSMakeRect(0, 0, 40, 30));
        // The DrawingView above has left its block, so no context is current any more. The draw
        // call that follows must cope with that although its view and image are sound.
        ASSERT_EQ(NSGraphicsContext::currentContext(), nullptr);
        EXPECT_EQ(MFC_DrawSprite(view, handle, 0, 0, 0, 0, 3, 4), 1);
        view->release();
        image->release();
    }
    EXPECT_EQ(NSObject::liveObjectCount(), before);
}

TEST_F(SpriteFiles, TransparentIndicesLeaveWhatLiesBelow)
{
    PcxImage image;
    image.width = 3;
    image.height = 1;
    image.palette = rampPalette();
    // Indices 254 and 255 are the transparent ones; the 5 between them shows that an ordinary
    // index in the same row still covers the background.
    image.pixels = {254, 5, 255};
    const std::string path = writePcx("mask.pcx", image);
    CSprite sheet;
    ASSERT_TRUE(sheet.Load(CString(path.c_str())));

    // An opaque colour that is neither black nor magenta, so that a skipped pixel cannot be
    // mistaken for an empty one or for the colour of a transparent entry.
    const NSPixelRGBA background{10, 20, 30, 255};
    DrawingView d(3, 1);
    ASSERT_TRUE(sheet.Draw(&d.dc, 0, 0, 0));
    EXPECT_EQ(d.renderedAt(0, 0, background), background);
    EXPECT_EQ(d.renderedAt(1, 0, background), opaque(image.palette[5]));
    EXPECT_EQ(d.renderedAt(2, 0, background), background);
}

TEST_F(SpriteFiles, AFileWhosePaletteMarkerIsNot12LoadsWithoutAPalette)
{
    const PcxImage image = gradient(4, 2);
    const std::vector<uint8_t> encoded = encodePcx(image);
    // The palette block at the end of a PCX file is one marker byte and 256 * 3 colour bytes, 769
    // in all, so the marker stands 769 bytes before the end. Clearing it leaves the colours
    // themselves in place.
    const std::string path = write("nomarker.pcx", ByteBuilder(encoded).set8(encoded.size() - 769, 0).bytes());

    CSprite sheet;
    ASSERT_TRUE(sheet.Load(CString(path.c_str())));
    EXPECT_EQ(sheet.GetPalette(), nullptr);
    // The pixels still take their colours from the trailing block.
    auto* rep = static_cast<NSImage*>(static_cast<NSObject*>(sheet.GetHandle()))->firstRepresentation();
    // Pixel (3, 1) of the gradient has index 3 + 10 * 1 = 13.
    EXPECT_EQ(rep->pixelAt(3, 1), opaque(image.palette[13]));

    // A copy or a cut of such a sheet has no palette either.
    CSprite copy;
    // Assigned in a statement of its own so that the assignment operator runs and not the copy
    // constructor.
    copy = sheet;
    EXPECT_EQ(copy.GetPalette(), nullptr);
    CSprite cut;
    ASSERT_TRUE(cut.Extract(sheet, 1, 0, 2, 2));
    EXPECT_EQ(cut.GetPalette(), nullptr);
}

TEST_F(SpriteFiles, FilesNoReaderAcceptsGetTheUnsupportedFormatAlertOnly)
{
    // At 1200 bytes this is longer than a PCX header and palette block together (128 + 769 = 897),
    // so it has to be refused for its content and not for its length.
    const std::vector<uint8_t> bmp = ByteBuilder().raw(std::string("BM")).zeros(1198).bytes();

    const std::vector<uint8_t> good = encodePcx(gradient(8, 8));
    // The header alone, with neither pixels nor a palette after it.
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 128);
    const std::vector<uint8_t> endsEarly = ByteBuilder(good).set16(10, 40).bytes();  // 41 rows claimed, 8 in the file
    // With the far corner at 0xFFFF the header claims 65536 x 65536 pixels. That product is 2 to
    // the 32nd and wraps to 0 in 32 bits, so a size worked out too narrowly would look harmless.
    const std::vector<uint8_t> huge = ByteBuilder(good).set16(8, 0xFFFF).set16(10, 0xFFFF).bytes();
    const std::vector<uint8_t> inverted = ByteBuilder(good).set16(4, 9).bytes();  // xmin past xmax
    // Zero bytes to a line, although the image is 8 pixels wide.
    const std::vector<uint8_t> noLineLength = ByteBuilder(good).set16(66, 0).bytes();
    // A sound header and one pixel, but one byte short of the header and the palette block.
    std::vector<uint8_t> shortPalette = encodePcx(gradient(1, 1));
    shortPalette.resize(128 + 769 - 1);

    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"image.bmp", bmp},           {"empty.pcx", {}},         {"header.pcx", headerOnly},
        {"short.pcx", endsEarly},     {"huge.pcx", huge},        {"inverted.pcx", inverted},
        {"zeroline.pcx", noLineLength}, {"shortpalette.pcx", shortPalette},
    };
    for (const Case& c : cases)
    {
        const std::string path = write(c.name, c.bytes);
        CSprite sheet;
        ScriptedAlerts alerts;
        // One answer is scripted because one alert is allowed; a second one, for instance about
        // opening the file, would make the count below wrong.
        alerts.press("OK");
        EXPECT_FALSE(sheet.Load(CString(path.c_str()))) << c.name;
        ASSERT_EQ(alerts.count(), 1u) << c.name;
        EXPECT_EQ(alerts[0].title, "Orv3 Editor");
        EXPECT_EQ(alerts[0].message, unsupportedText(path)) << c.name;
        // This alert carries no icon, while the one for a file that cannot be read shows the stop
        // icon.
        EXPECT_EQ(alerts[0].icon, NSAlertIconNone) << c.name;
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
        EXPECT_FALSE(sheet.IsValid()) << c.name;
        EXPECT_EQ(sheet.GetHandle(), nullptr) << c.name;
    }
}

TEST_F(SpriteFiles, FilesThatCannotBeReadGetTheCouldNotOpenAlertOnly)
{
    const std::string good = writePcx("good.pcx", gradient(4, 4));
    const std::string missing = (m_dir / "missing.pcx").string();
    // A folder with a picture's name: the path exists, but there is no file content to read from
    // it.
    const std::string folder = (m_dir / "folder.pcx").string();
    fs::create_directory(folder);
    // A length no picture has (the file is sparse: nothing is written) is not read into memory.
    const std::string huge = (m_dir / "huge.pcx").string();
    std::ofstream(huge).close();
    // Four gibibytes. The shift is done in uintmax_t, as shifting a plain int by 32 bits is
    // undefined. A length cut down to 32 bits would come out as 0.
    fs::resize_file(huge, uintmax_t(1) << 32);

    for (const std::string& path : {missing, folder, huge})
    {
        // A sheet that held art before holds none after a failed load.
        CSprite sheet;
        ASSERT_TRUE(sheet.Load(CString(good.c_str())));
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(sheet.Load(CString(path.c_str()))) << path;
        ASSERT_EQ(alerts.count(), 1u) << path;
        EXPECT_EQ(alerts[0].message, couldNotOpenText(path));
        EXPECT_EQ(alerts[0].icon, NSAlertIconStop);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
        EXPECT_FALSE(sheet.IsValid());
        EXPECT_EQ(sheet.GetHandle(), nullptr);
    }
}

TEST_F(SpriteFiles, TheProgramsOwnArtPathsAreFoundWithBackslashesInAnyLetterCase)
{
    fs::create_directories(m_dir / "Art" / "Terrain");
    // On disk the folder is "Terrain" and the file is in small letters; the load below asks for
    // "terrain" and capitals, with backslashes between.
    writePcx("Art/Terrain/grassland.pcx", gradient(4, 4));
    const fs::path previous = fs::current_path();
    // The path under test is relative, so the working folder has to be the one that holds "Art".
    fs::current_path(m_dir);
    CSprite sheet;
    const BOOL loaded = sheet.Load("Art\\terrain\\GRASSLAND.PCX");
    // Put back before any check and before TearDown deletes the folder; later tests would
    // otherwise run in a working folder that no longer exists. The result of Load is kept in a
    // variable for this reason.
    fs::current_path(previous);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(sheet.GetWidth(), 4);
}

TEST_F(SpriteFiles, ArgumentsOutsideTheirRangesFailAChecksAndLoadNothing)
{
    const std::string path = writePcx("args.pcx", gradient(4, 4));
    ScriptedAlerts alerts;
    // Several checks may speak in this test and their number is not fixed, so each of them is
    // answered.
    alerts.pressAlways("OK");
    CSprite sheet;
    // Each of these calls gets one argument wrong and keeps the others in range: the width, the
    // cells per row, the file name, the name that goes with data in memory, and the data pointer.
    EXPECT_FALSE(sheet.Load(CString(path.c_str()), CSize(0, 4), 1));
    EXPECT_FALSE(sheet.Load(CString(path.c_str()), CSize(4, 4), 0));
    EXPECT_FALSE(sheet.Load(CString("")));
    EXPECT_FALSE(sheet.IsValid());
    uint8_t byte = 10;
    EXPECT_FALSE(sheet.Load(&byte, CString(""), 1));
    EXPECT_FALSE(sheet.Load(nullptr, CString("x.pcx"), 10));
    // Only the checks spoke: no load was tried, so no file alert.
    EXPECT_EQ(alerts.checkCount(), alerts.count());
    EXPECT_GE(alerts.count(), 1u);

    ASSERT_TRUE(sheet.Load(CString(path.c_str()), CSize(2, 2), 2));
    // A refused size leaves the old layout as it was: the 4 x 4 image in cells of 2 x 2, two a
    // row, still counts 4 cells.
    sheet.SetSpriteDimensions(CSize(-1, 2), 2);
    EXPECT_EQ(sheet.GetSpriteDimensions(), CSize(2, 2));
    EXPECT_EQ(sheet.GetNumSprites(), 4);
}

TEST_F(SpriteFiles, CopiesShareTheImageAndOutliveTheSheetTheyCameFrom)
{
    const PcxImage image = cellSheet(8, 8, 2, 2);
    const std::string path = writePcx("shared.pcx", image);
    // Both copies are declared outside the block, so they live on after the sheet they were taken
    // from is destroyed.
    CSprite copy;
    CSprite second;
    {
        CSprite sheet;
        ASSERT_TRUE(sheet.Load(CString(path.c_str()), CSize(8, 8), 2));
        copy = sheet;
        EXPECT_EQ(copy.GetHandle(), sheet.GetHandle());
        EXPECT_EQ(copy.GetSpriteDimensions(), CSize(8, 8));
        EXPECT_EQ(copy.GetSpritesPerRow(), 2);
        EXPECT_EQ(copy.GetImageHeader().biHeight, -16);
        ASSERT_NE(copy.GetPalette(), nullptr);
        EXPECT_NE(copy.GetPalette(), sheet.GetPalette());  // each sheet owns its palette
        EXPECT_EQ(std::memcmp(copy.GetColorTable(), sheet.GetColorTable(), 256 * sizeof(tagRGBQUAD)), 0);

        // Reset forgets only this sheet's hold on the image.
        CSprite other(sheet);
        // With true the palette goes as well as the image, and the layout returns to that of an
        // empty sheet: cells of 0 x 0, one to a row.
        sheet.Reset(true);
        EXPECT_FALSE(sheet.IsValid());
        EXPECT_EQ(sheet.GetHandle(), nullptr);
        EXPECT_EQ(sheet.GetPalette(), nullptr);
        EXPECT_EQ(sheet.GetSpriteDimensions(), CSize(0, 0));
        EXPECT_EQ(sheet.GetSpritesPerRow(), 1);
        EXPECT_TRUE(other.IsValid());
        second = other;
        second = second;  // assigning a sheet to itself keeps it whole
        EXPECT_EQ(second.GetHandle(), copy.GetHandle());

        // Reset without the palette keeps it.
        other.Reset(false);
        EXPECT_NE(other.GetPalette(), nullptr);
    }
    // By now the first sheet is destroyed and the other one reset, so the image lives on through
    // these two sheets. Cell 3 is drawn from each to prove that the pixels are still there.
    for (CSprite* sheet : {&copy, &second})
    {
        ASSERT_TRUE(sheet->IsValid());
        DrawingView d(20, 20);
        EXPECT_TRUE(sheet->Draw(&d.dc, 0, 0, 3));
        EXPECT_EQ(d.renderedAt(0, 0), opaque(image.palette[4]));
    }
    // A sheet loaded into again lets go of the image it shared.
    ASSERT_TRUE(copy.Load(CString(path.c_str())));
    // The second sheet still holds the earlier image at this point. TearDown's count then shows
    // whether both images were released.
    EXPECT_NE(copy.GetHandle(), nullptr);
}

TEST_F(SpriteFiles, ExtractCutsACellOrARectangleIntoASheetOfItsOwn)
{
    const PcxImage image = cellSheet(64, 32, 3, 3);
    const std::string path = writePcx("icons.pcx", image);
    CSprite cell;
    CSprite rect;
    {
        CSprite sheet;
        ASSERT_TRUE(sheet.Load(CString(path.c_str()), CSize(64, 32), 3));
        // Cell 5 is column 2 of row 1, so its pixels have index 6.
        EXPECT_TRUE(cell.Extract(sheet, 5));
        // This rectangle starts in the middle of cell 0 and reaches into cells 1, 3 and 4. The
        // cell borders at (64, 32) therefore fall at (32, 16) in the cut, where the pixel checks
        // below look.
        EXPECT_TRUE(rect.Extract(sheet, 32, 16, 64, 32));
        EXPECT_NE(cell.GetHandle(), sheet.GetHandle());
        tagPALETTEENTRY a[256], b[256];
        ASSERT_NE(cell.GetPalette(), nullptr);
        cell.GetPalette()->GetPaletteEntries(0, 256, a);
        sheet.GetPalette()->GetPaletteEntries(0, 256, b);
        for (int i = 0; i < 256; ++i)
            EXPECT_TRUE(a[i].peRed == b[i].peRed && a[i].peGreen == b[i].peGreen && a[i].peBlue == b[i].peBlue) << i;
    }
    // The sheet is gone from here on, so what follows proves that the cuts have pixels of their
    // own.
    ASSERT_TRUE(cell.IsValid());
    EXPECT_EQ(cell.GetWidth(), 64);
    EXPECT_EQ(cell.GetHeight(), 32);
    EXPECT_EQ(cell.GetImageHeader().biHeight, -32);
    EXPECT_EQ(cell.GetSpriteDimensions(), CSize(64, 32));
    // The cut does not take over the three cells a row of its source; it is a sheet of one cell as
    // large as the image.
    EXPECT_EQ(cell.GetSpritesPerRow(), 1);
    auto* cellRep = static_cast<NSImage*>(static_cast<NSObject*>(cell.GetHandle()))->firstRepresentation();
    EXPECT_EQ(cellRep->pixelAt(0, 0), opaque(image.palette[6]));
    EXPECT_EQ(cellRep->pixelAt(63, 31), opaque(image.palette[6]));

    ASSERT_TRUE(rect.IsValid());
    auto* rectRep = static_cast<NSImage*>(static_cast<NSObject*>(rect.GetHandle()))->firstRepresentation();
    EXPECT_EQ(rectRep->pixelAt(0, 0), opaque(image.palette[1]));     // cell 0
    EXPECT_EQ(rectRep->pixelAt(32, 0), opaque(image.palette[2]));    // cell 1
    EXPECT_EQ(rectRep->pixelAt(0, 16), opaque(image.palette[4]));    // cell 3
    EXPECT_EQ(rectRep->pixelAt(63, 31), opaque(image.palette[5]));   // cell 4

    DrawingView d(64, 32);
    EXPECT_TRUE(cell.Draw(&d.dc, 0, 0, 0));
    EXPECT_EQ(d.renderedAt(10, 10), opaque(image.palette[6]));
}

// A sheet, its cuts and the raster cut from them hold palette indices: no RGBA image is made until
// one is asked for, and then one for the sheet and its copies.
TEST_F(SpriteFiles, SheetsAndTheirCutsMakeTheirImageOnlyWhenAskedFor)
{
    const PcxImage image = cellSheet(16, 8, 2, 2);
    const std::string path = writePcx("lazy.pcx", image);
    // Taken afresh so that the later comparisons can name the exact number of objects that asking
    // for a handle makes.
    const long before = NSObject::liveObjectCount();
    CSprite sheet, cut;
    ASSERT_TRUE(sheet.Load(CString(path.c_str()), CSize(16, 8), 2));
    ASSERT_TRUE(cut.Extract(sheet, 3));
    CSheetRaster raster;
    raster.Prepare(cut);
    // All pixels of cell 3 have index 4, which is not transparent, so the whole 16 x 8 cell counts
    // as opaque.
    EXPECT_EQ(raster.GetOpaquePixels(), size_t(16 * 8));
    // Loading, cutting and preparing the raster have made no image object so far; all three worked
    // on the indices.
    EXPECT_EQ(NSObject::liveObjectCount(), before);
    ASSERT_NE(cut.GetIndexedImage(), nullptr);
    EXPECT_EQ(cut.GetIndexedImage()->Row(0)[0], 4);

    const CSprite copy(sheet);
    ASSERT_NE(sheet.GetHandle(), nullptr);
    // The copy was made before the image existed and still returns the same one. What the two
    // share is thus more than a finished image: asking either sheet serves both.
    EXPECT_EQ(copy.GetHandle(), sheet.GetHandle());
    EXPECT_EQ(NSObject::liveObjectCount(), before + 2);  // the image and its representation
    // The cut makes its own image here, on its first request, apart from the one its source sheet
    // has made.
    auto* rep = static_cast<NSImage*>(static_cast<NSObject*>(cut.GetHandle()))->firstRepresentation();
    EXPECT_EQ(rep->pixelAt(15, 7), opaque(image.palette[4]));

    // Let go, the sheet keeps its cells and draws nothing.
    sheet.ReleaseImage();
    EXPECT_TRUE(sheet.IsValid());
    EXPECT_EQ(sheet.GetNumSprites(), 4);
    // Releasing drops the palette indices as well as the RGBA image, so the sheet cannot make its
    // image again from what it holds. The copy keeps its own hold on both.
    EXPECT_EQ(sheet.GetIndexedImage(), nullptr);
    EXPECT_EQ(sheet.GetHandle(), nullptr);
    EXPECT_NE(copy.GetHandle(), nullptr);
}

TEST_F(SpriteFiles, ExtractOutsideTheSheetFailsAndLeavesTheCutEmpty)
{
    const std::string path = writePcx("few.pcx", cellSheet(10, 10, 2, 2));
    CSprite sheet;
    ASSERT_TRUE(sheet.Load(CString(path.c_str()), CSize(10, 10), 2));
    // Each case below starts from a copy of this sound cut, so a failed Extract has to empty a
    // sheet that held something, not just leave an empty one alone.
    CSprite valid;
    ASSERT_TRUE(valid.Extract(sheet, 3));

    struct Case
    {
        int cell;  // -2: the rectangle
        int x, y, w, h;
        bool check;  // a size below 1 is the caller's fault: a failed check
    };
    // The sheet is 20 x 20. Extract does not clip as Draw does: x 15 with width 10 reaches 25 and
    // fails, and y 11 with height 10 fails by one row. With x 11 and a width of INT32_MAX the
    // right edge would overflow an int.
    const Case cases[] = {
        {4, 0, 0, 0, 0, false},          {-1, 0, 0, 0, 0, false},   {1000000, 0, 0, 0, 0, false},
        {-2, 15, 0, 10, 10, false},      {-2, -1, 0, 5, 5, false},  {-2, 0, 11, 5, 10, false},
        {-2, 11, 0, INT32_MAX, 5, false}, {-2, 0, 0, 0, 5, true},   {-2, 0, 0, 5, -3, true},
    };
    for (const Case& c : cases)
    {
        const std::string what = std::to_string(c.cell) + " " + std::to_string(c.x) + "," + std::to_string(c.y);
        AfxResetCheckAlerts();
        ScriptedAlerts alerts;
        if (c.check)
            alerts.pressAlways("OK");
        CSprite cut(valid);
        // The rectangle is marked by -2 so that -1 stays free as a real case of a cell number
        // below the range.
        const BOOL result = c.cell == -2 ? cut.Extract(sheet, c.x, c.y, c.w, c.h) : cut.Extract(sheet, c.cell);
        EXPECT_FALSE(result) << what;
        EXPECT_FALSE(cut.IsValid()) << what;
        EXPECT_EQ(cut.GetHandle(), nullptr) << what;
        // A place outside the sheet fails in silence, while a size below 1 raises exactly one
        // check. In the silent cases no answer is scripted.
        EXPECT_EQ(alerts.checkCount(), c.check ? 1u : 0u) << what;
    }

    // Cutting a sheet out of itself keeps the cut.
    CSprite self(sheet);
    // Source and target are the same object, so the cells must be read before the target is
    // emptied; the other order would find no image left to cut.
    ASSERT_TRUE(self.Extract(self, 1));
    EXPECT_EQ(self.GetWidth(), 10);
    EXPECT_EQ(self.GetSpritesPerRow(), 1);
}

namespace
{
// Says where a file's colours are expected to come from: nowhere, the block at the end of the
// file, the 16 colours in the header, the two CGA header bytes, or fixed black and white.
enum PaletteKind
{
    kNone,
    kVga,
    kEga,
    kCga,
    kMono
};

// The test's palette: the ramp, a recognisable 16-colour header block, and the given CGA bytes.
std::vector<uint8_t> paletteFile(int bits, int planes, int version, int cgaBackground = 0, int cgaChoice = 0)
{
    // Each plane's line is stored after the other; the decoder reads planes x bytes per line.
    PcxImage wide;
    // Encoded first as a plain one-plane image that is wide enough for the lines of all planes, so
    // that the amount of pixel data matches the header written over it afterwards.
    wide.width = 4 * planes;
    wide.height = 2;
    wide.bytesPerLine = 4 * planes;
    wide.palette = rampPalette();
    wide.pixels.assign(size_t(wide.width) * 2, 3);
    ByteBuilder bytes(encodePcx(wide));
    // The header now claims the depth, version and plane count under test, a far column of 3 (so a
    // width of 4) and 4 bytes per line and plane. With 3 planes that makes the 12 bytes a line
    // that were encoded above.
    bytes.set8(1, uint8_t(version)).set8(3, uint8_t(bits)).set16(8, 3).set8(65, uint8_t(planes)).set16(66, 4);
    // Fills the 48 bytes of the header's 16 colours with values that all differ, from 49 at byte
    // 16 to 190 at byte 63, so that a wrong offset is noticed.
    for (int i = 16; i < 64; ++i)
        bytes.set8(size_t(i), uint8_t(i * 3 + 1));
    // Comes after the loop because it overwrites two of the bytes just filled. When both values
    // are 0, the filled bytes stay.
    if (cgaBackground || cgaChoice)
        bytes.set8(16, uint8_t(cgaBackground)).set8(19, uint8_t(cgaChoice));
    return bytes.bytes();
}

struct Rgb
{
    int r, g, b;
};

// Compares all 256 entries, so the caller must pass 256 colours, the unused ones included. The
// ASSERT for a missing palette leaves this function alone; the calling test carries on.
void expectEntries(const CSprite& sheet, const std::vector<Rgb>& expected, const std::string& what)
{
    ASSERT_NE(sheet.GetPalette(), nullptr) << what;
    tagPALETTEENTRY entries[256];
    sheet.GetPalette()->GetPaletteEntries(0, 256, entries);
    for (int i = 0; i < 256; ++i)
    {
        const Rgb e = expected[size_t(i)];
        EXPECT_TRUE(entries[i].peRed == e.r && entries[i].peGreen == e.g && entries[i].peBlue == e.b)
            << what << " entry " << i << ": " << int(entries[i].peRed) << "," << int(entries[i].peGreen) << ","
            << int(entries[i].peBlue);
        const tagRGBQUAD& q = sheet.GetColorTable()[i];
        EXPECT_TRUE(q.rgbRed == e.r && q.rgbGreen == e.g && q.rgbBlue == e.b && q.rgbReserved == 0)
            << what << " colour table " << i;
    }
}

// Black, but for the two transparent entries.
std::vector<Rgb> blankPalette()
{
    std::vector<Rgb> p(256, Rgb{0, 0, 0});
    p[254] = p[255] = Rgb{255, 0, 255};
    return p;
}
}  // namespace

TEST_F(SpriteFiles, ThePaletteFollowsTheFilesDepthPlanesAndVersion)
{
    struct Case
    {
        int bits, planes, version;
        PaletteKind kind;
    };
    // Read together, the cases show the rule. One plane of 8 bits uses the trailing block whatever
    // the version, and one plane of 2 or 4 bits uses it at version 5, falling back to CGA or EGA
    // colours below that. One bit in several planes, or 2 bits in 4 planes, takes the header
    // colours. The remaining combinations load without a palette.
    const Case cases[] = {
        {8, 1, 5, kVga}, {8, 1, 0, kVga}, {8, 3, 5, kNone}, {4, 1, 3, kEga}, {4, 1, 5, kVga},
        {2, 1, 4, kCga}, {2, 1, 5, kVga}, {2, 4, 5, kEga},  {1, 1, 5, kMono}, {1, 2, 5, kEga},
        {1, 3, 0, kEga}, {1, 4, 5, kEga}, {4, 2, 5, kNone}, {2, 2, 5, kNone}, {16, 1, 5, kNone},
        {24, 1, 5, kNone},
    };
    const auto ramp = rampPalette();
    for (const Case& c : cases)
    {
        const std::string what = std::to_string(c.bits) + " bits, " + std::to_string(c.planes) + " planes, version " +
                                 std::to_string(c.version);
        // The same CGA bytes go into each file, whatever its kind, and so they also change bytes
        // 16 and 19 of the header colours that the EGA cases expect.
        const std::string path = write("depth.pcx", paletteFile(c.bits, c.planes, c.version, 0x60, 0));
        CSprite sheet;
        ASSERT_TRUE(sheet.Load(CString(path.c_str()))) << what;
        // The width comes from the header, 4 pixels, and not from the wider line that was encoded.
        EXPECT_EQ(sheet.GetWidth(), 4) << what;
        std::vector<Rgb> expected = blankPalette();
        switch (c.kind)
        {
        case kNone:
            EXPECT_EQ(sheet.GetPalette(), nullptr) << what;
            // Goes on to the next case of the outer loop, as expectEntries below would fail
            // without a palette.
            continue;
        case kVga:
            // The trailing block replaces all 256 entries, the two transparent ones included.
            for (int i = 0; i < 256; ++i)
                expected[size_t(i)] = Rgb{ramp[size_t(i)].red, ramp[size_t(i)].green, ramp[size_t(i)].blue};
            break;
        case kEga:
            for (int i = 0; i < 16; ++i)
            {
                auto header = [&](int offset) {
                    // Bytes 16 and 19 hold the CGA values of the file; the others i * 3 + 1.
                    if (offset == 16)
                        return 0x60;
                    if (offset == 19)
                        return 0;
                    return (offset * 3 + 1) & 0xFF;
                };
                // Three bytes to a colour, starting at byte 16. Entry 1 takes bytes 19, 20 and 21,
                // which gives 0, 61 and 64. Entries from 16 up keep the blank palette's colours.
                expected[size_t(i)] = Rgb{header(16 + i * 3), header(17 + i * 3), header(18 + i * 3)};
            }
            break;
        case kCga:
            // Background byte 0x60 has 6 in its upper four bits, which stands for red and green
            // together.
            expected[0] = Rgb{255, 255, 0};
            expected[1] = Rgb{0, 255, 255};
            expected[2] = Rgb{255, 0, 255};
            expected[3] = Rgb{255, 255, 255};
            break;
        case kMono:
            // Entry 0 stays black from the blank palette, so white is the one colour to set.
            expected[1] = Rgb{255, 255, 255};
            break;
        }
        expectEntries(sheet, expected, what);
    }
}

TEST_F(SpriteFiles, CgaPalettesTakeTheBackgroundAndTheForegroundChoiceFromTheHeader)
{
    struct Case
    {
        int background, choice;
        Rgb entries[4];
    };
    // The background number is the upper half of its byte, with 4 for red, 2 for green and 1 for
    // blue; 8 lowers the level from 255 to 128. So 0x90 is 9 = 8 + 1, blue at 128. In the choice
    // byte 0x40 picks green, red and yellow over cyan, magenta and white, and 0x20 lowers them to
    // 128.
    const Case cases[] = {
        // Background 9 (over 7: the channels at 128, blue only); choice bits 0x20 and 0x40.
        {0x90, 0x60, {{0, 0, 128}, {0, 128, 0}, {128, 0, 0}, {128, 128, 0}}},
        // Background 6 (red and green at 255); cyan, magenta and white at 255.
        {0x60, 0x00, {{255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {255, 255, 255}}},
        // Background 15; green, red and yellow at 255.
        {0xF0, 0x40, {{128, 128, 128}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0}}},
        // Background 4; cyan, magenta and white at 128.
        {0x40, 0x20, {{255, 0, 0}, {0, 128, 128}, {128, 0, 128}, {128, 128, 128}}},
    };
    for (const Case& c : cases)
    {
        // One plane of 2 bits with a version below 5 is the combination that leads to the CGA
        // colours.
        const std::string path = write("cga.pcx", paletteFile(2, 1, 3, c.background, c.choice));
        CSprite sheet;
        ASSERT_TRUE(sheet.Load(CString(path.c_str())));
        std::vector<Rgb> expected = blankPalette();
        // Four entries are filled; the others must keep the blank palette's black and magenta.
        for (int i = 0; i < 4; ++i)
            expected[size_t(i)] = c.entries[i];
        expectEntries(sheet, expected, "CGA " + std::to_string(c.background) + "/" + std::to_string(c.choice));
    }
}

TEST_F(SpriteFiles, TheColourSwatchIsA24BitImageOfOnePaletteEntryWithPaddedRows)
{
    const std::string path = writePcx("ntp00.pcx", gradient(8, 8));
    CSprite palette;
    ASSERT_TRUE(palette.Load(CString(path.c_str())));
    const PcxRgb c = rampPalette()[6];

    struct Case
    {
        int w, h;
        bool rgb;
        int stride;
    };
    // Rows are rounded up to a multiple of 4 bytes: 32 pixels take 96 bytes and need no padding, 5
    // pixels take 15 and get one byte more, and a single pixel takes 3 and gets one.
    for (const Case s : {Case{32, 10, true, 96}, Case{5, 3, true, 16}, Case{1, 1, false, 4}})
    {
        CBitmap swatch;
        palette.CreateSingleColorBitmap(s.w, s.h, 6, &swatch, s.rgb);
        auto* image = static_cast<NSImage*>(static_cast<NSObject*>(swatch.GetSafeHandle()));
        ASSERT_NE(image, nullptr);
        NSBitmapImageRep* rep = image->firstRepresentation();
        ASSERT_NE(rep, nullptr);
        EXPECT_EQ(rep->pixelsWide(), s.w);
        EXPECT_EQ(rep->pixelsHigh(), s.h);
        EXPECT_EQ(rep->bitsPerPixel(), 24);
        EXPECT_EQ(rep->samplesPerPixel(), 3);
        EXPECT_FALSE(rep->hasAlpha());
        EXPECT_EQ(rep->bytesPerRow(), s.stride);
        // The flag decides the byte order within a pixel: red first when it is set, blue first
        // when it is not. Green is in the middle either way.
        const uint8_t first = s.rgb ? c.red : c.blue, last = s.rgb ? c.blue : c.red;
        for (int y = 0; y < s.h; ++y)
        {
            const unsigned char* row = rep->bitmapData() + y * s.stride;
            for (int x = 0; x < s.w; ++x)
                ASSERT_TRUE(row[x * 3] == first && row[x * 3 + 1] == c.green && row[x * 3 + 2] == last)
                    << s.w << "x" << s.h << " at " << x << "," << y;
            // The padding bytes are compared too, so they have to be cleared and not left with
            // whatever the memory held.
            for (int pad = s.w * 3; pad < s.stride; ++pad)
                EXPECT_EQ(row[pad], 0);
        }
    }
    EXPECT_EQ(palette.GetImageHeader().biBitCount, 8);  // the sheet's own header is untouched
}

TEST(Sprite, ScanLinesArePaddedToWholeDoubleWords)
{
    struct Case
    {
        int w, bits, bytes;
    };
    // The bits of a line are rounded up to whole groups of 32. A width of 5 at 24 bits is 120
    // bits, so four groups or 16 bytes; 33 pixels at 1 bit need a second group, so 8 bytes. A
    // width of 0 gives 0, not one empty group.
    for (const Case c : {Case{1, 24, 4}, Case{5, 24, 16}, Case{32, 24, 96}, Case{3, 8, 4}, Case{4, 8, 4},
                         Case{5, 8, 8}, Case{1, 1, 4}, Case{33, 1, 8}, Case{0, 24, 0}})
        EXPECT_EQ(CSprite::CalculateScanLineWidth_DWORD(c.w, c.bits), c.bytes) << c.w << " x " << c.bits;
}

TEST(Sprite, NewPalettesAreBlackButForTheTwoTransparentEntries)
{
    tagLOGPALETTE palette;
    // Filled with a value that no field is expected to have, so that a field InitPalette leaves
    // unset is caught.
    std::memset(&palette, 0x5A, sizeof palette);
    CSprite::InitPalette(&palette);
    EXPECT_EQ(palette.palVersion, 0x300);
    EXPECT_EQ(palette.palNumEntries, 256);
    for (int i = 0; i < 256; ++i)
    {
        const bool magenta = i >= 254;
        EXPECT_EQ(palette.palPalEntry[i].peRed, magenta ? 255 : 0) << i;
        EXPECT_EQ(palette.palPalEntry[i].peGreen, 0) << i;
        EXPECT_EQ(palette.palPalEntry[i].peBlue, magenta ? 255 : 0) << i;
        EXPECT_EQ(palette.palPalEntry[i].peFlags, 0) << i;
    }
}

TEST(SpritePCX, ReadsDataInMemoryAndRefusesLengthsThatMeanNoData)
{
    std::vector<uint8_t> bytes = encodePcx(gradient(3, 2));
    CSpritePCX pcx;
    // The data and the name are the same sound ones as in the load that succeeds below, so the
    // length alone is the ground for refusing these two.
    EXPECT_FALSE(pcx.Load(bytes.data(), CString("x.pcx"), 0));
    EXPECT_FALSE(pcx.Load(bytes.data(), CString("x.pcx"), 0xFFFFFFFFul));
    ASSERT_TRUE(pcx.Load(bytes.data(), CString("x.pcx"), bytes.size()));
    EXPECT_EQ(pcx.GetWidth(), 3);
    EXPECT_EQ(pcx.GetHeight(), 2);
    // Loading again replaces the image (the earlier one is released).
    std::vector<uint8_t> other = encodePcx(gradient(5, 1));
    ASSERT_TRUE(pcx.Load(other.data(), CString("y.pcx"), other.size()));
    EXPECT_EQ(pcx.GetWidth(), 5);
}
