#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/ui/pcx.h"
#include "framework/ui/pcx_indices.h"
#include "platform/cocoa/nsimage.h"
#include "tests/support/alert_script.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/pcx_writer.h"

namespace
{
// A header for width x height with the given line length and planes, the hand-made data, the
// marker and the ramp palette.
std::vector<uint8_t> handMade(int width, int height, int bytesPerLine, int planes, const std::vector<uint8_t>& encoded)
{
    PcxImage blank;
    blank.width = width;
    blank.height = 0;
    blank.bytesPerLine = bytesPerLine;
    blank.palette = rampPalette();
    std::vector<uint8_t> file = encodePcx(blank);
    file[10] = uint8_t((height - 1) & 0xFF);
    file[11] = uint8_t((height - 1) >> 8);
    file[65] = uint8_t(planes);
    file.insert(file.begin() + 128, encoded.begin(), encoded.end());
    return file;
}

std::vector<uint8_t> runsOf(int nRuns, uint8_t index)
{
    std::vector<uint8_t> runs;
    for (int i = 0; i < nRuns; ++i)
        runs.insert(runs.end(), {0xFF, index});
    return runs;
}

std::vector<uint8_t> encoded(int width, int height, int bytesPerLine = 0)
{
    PcxImage image;
    image.width = width;
    image.height = height;
    image.bytesPerLine = bytesPerLine;
    image.palette = rampPalette();
    image.pixels.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = uint8_t((i * 7) % 256);
    image.pixels[0] = 254;
    image.pixels[1] = 255;
    return encodePcx(image);
}

struct Case
{
    const char* what;
    std::vector<uint8_t> bytes;
    int checks = 0;  // failed checks each decoder reports
};

std::vector<Case> filesOfEveryKind()
{
    std::vector<Case> cases;
    cases.push_back({"runs and literals, every index", encoded(61, 9)});
    cases.push_back({"lines padded past the width", encoded(127, 3, 128)});
    // Lines of 4: a run of 6 sevens fills line 2's rest and line 3's start, a run of 10 nines
    // covers a whole line.
    cases.push_back({"runs over lines", handMade(4, 5, 4, 1, {0xC3, 0x05, 0xC6, 0x07, 0xCA, 0x09, 0x01})});
    // Three planes: every line holds three times its width, of which the first third shows.
    cases.push_back({"three planes", handMade(4, 2, 4, 3, {0xCC, 0x03, 0xC5, 0x04, 0x02, 0xC6, 0xFE})});
    cases.push_back({"run byte as the palette marker", handMade(2, 1, 2, 1, {0x01, 0x02})});
    cases.back().bytes[cases.back().bytes.size() - 769] = 0xC0;
    cases.back().checks = 1;
    cases.push_back({"not a pcx", encoded(8, 4)});
    cases.back().bytes[0] = 9;
    cases.push_back({"shorter than the header", std::vector<uint8_t>(100, 10)});
    cases.push_back({"no room for the palette", encoded(8, 4)});
    cases.back().bytes.resize(600);
    cases.push_back({"xmax below xmin", encoded(8, 4)});
    cases.back().bytes[4] = 9;
    cases.push_back({"no bytes per line", encoded(8, 4)});
    cases.back().bytes[66] = 0;
    cases.push_back({"data ends early", handMade(8, 4, 8, 1, {0xC8, 0x01, 0xC8, 0x02})});
    cases.push_back({"run without value", handMade(2, 1, 2, 1, {0xC2})});
    cases.push_back({"too short for the declared image", handMade(16384, 4096, 16384, 1, {0xFF, 0x01, 0x02})});
    cases.push_back({"lines far longer than the width", handMade(1, 1, 65535, 255, {0x01})});
    cases.push_back({"lines narrower than the image", handMade(300, 2, 100, 2, runsOf(8, 1))});
    // Wider than any image the platform holds, with the data for it.
    cases.push_back({"too wide to hold", handMade(16385, 1, 16386, 1, runsOf(261, 3))});
    return cases;
}
}  // namespace

// The index decoder and the RGBA decoder read the same files alike: the same refusals with the
// same line, the same report of a run byte before the palette, and indices that give the RGBA
// decoder's pixels through their colours.
TEST(PcxIndices, DecodeAsTheRgbaDecoderDoes)
{
    for (const Case& c : filesOfEveryKind())
    {
        SCOPED_TRACE(c.what);
        ScriptedAlerts alerts;
        for (int i = 0; i < 2 * c.checks; ++i)
            alerts.pressIndex(0);
        std::vector<uint8_t> rgbaCopy(c.bytes);
        testing::internal::CaptureStderr();
        NSImage* rgba = CreateDIB_PCX(rgbaCopy.data(), rgbaCopy.size());
        const std::string rgbaErr = testing::internal::GetCapturedStderr();
        const size_t rgbaChecks = alerts.checkCount();
        EXPECT_EQ(rgbaChecks, size_t(c.checks));

        // An exact-size copy, so that a read past its end is caught by the sanitizers.
        const std::vector<uint8_t> indexCopy(c.bytes);
        PCXIndexedImage image;
        testing::internal::CaptureStderr();
        AllocationCounter counted;
        const char* failure = DecodePCXIndices(indexCopy.data(), indexCopy.size(), image);
        const size_t largest = counted.largest();
        const std::string indexErr = testing::internal::GetCapturedStderr();
        EXPECT_EQ(indexCopy, c.bytes) << "the data was changed";
        EXPECT_EQ(alerts.checkCount() - rgbaChecks, rgbaChecks);

        if (!rgba)
        {
            EXPECT_EQ(indexErr, rgbaErr);
            ASSERT_NE(failure, nullptr);
            EXPECT_EQ(std::string(failure) + "\n", indexErr);
            EXPECT_EQ(image.indices, nullptr);
            EXPECT_LT(largest, indexCopy.size() + 1024) << "memory was set aside for a refused file";
            continue;
        }
        NSBitmapImageRep* rep = rgba->firstRepresentation();
        ASSERT_EQ(failure, nullptr);
        ASSERT_EQ(image.width, rep->pixelsWide());
        ASSERT_EQ(image.height, rep->pixelsHigh());
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
            {
                const NSPixelRGBA p = rep->pixelAt(x, y);
                const uint32_t colour = image.colours[image.Row(y)[x]];
                ASSERT_EQ(colour, uint32_t(p.red | p.green << 8 | p.blue << 16 | uint32_t(p.alpha) << 24))
                    << x << "," << y;
            }
        // The RGBA image made from the indices is the RGBA decoder's, byte for byte.
        NSImage* made = CreateImageFromPCXIndices(image);
        ASSERT_NE(made, nullptr);
        NSBitmapImageRep* madeRep = made->firstRepresentation();
        ASSERT_EQ(madeRep->bytesPerRow(), rep->bytesPerRow());
        EXPECT_EQ(std::memcmp(madeRep->bitmapData(), rep->bitmapData(), size_t(rep->bytesPerRow() * rep->pixelsHigh())),
                  0);
        made->release();
        rgba->release();
    }
}

TEST(PcxIndices, CutsARectangleWhollyOnTheImage)
{
    std::vector<uint8_t> file = encoded(12, 6);
    PCXIndexedImage image;
    ASSERT_EQ(DecodePCXIndices(file.data(), file.size(), image), nullptr);
    const auto cut = CutPCXIndices(image, 5, 2, 7, 4);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width, 7);
    EXPECT_EQ(cut->height, 4);
    EXPECT_EQ(std::memcmp(cut->colours, image.colours, sizeof image.colours), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(cut->Row(y)[x], image.Row(y + 2)[x + 5]) << x << "," << y;
    struct Outside
    {
        int x, y, w, h;
    };
    for (const Outside& o : {Outside{6, 0, 7, 1}, Outside{0, 3, 1, 4}, Outside{-1, 0, 2, 2}, Outside{0, -1, 2, 2},
                             Outside{0, 0, 0, 1}, Outside{0, 0, 1, 0}, Outside{1, 1, 0x7FFFFFFF, 1}})
        EXPECT_EQ(CutPCXIndices(image, o.x, o.y, o.w, o.h), nullptr) << o.x << "," << o.y << " " << o.w << "x" << o.h;
}
