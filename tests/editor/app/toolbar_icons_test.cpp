// The toolbar's pictures: each at both sizes, drawn (not blank), each unlike the others, and the
// brush sizes' diamonds growing with the size.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/app/toolbar_icons.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsimage.h"

namespace
{
const std::vector<std::string> kNames = {"Grid", "Terrain", "Good", "Overlay", "1", "3", "5", "7",
                                         "Map",  "ScenProp", "PlayerProp"};

// The picture's pixels, row by row, and how many of them are drawn at all.
std::vector<unsigned char> Pixels(NSBitmapImageRep* rep, int& drawn)
{
    std::vector<unsigned char> pixels;
    drawn = 0;
    for (int y = 0; y < rep->pixelsHigh(); ++y)
    {
        const unsigned char* row = rep->bitmapData() + y * rep->bytesPerRow();
        pixels.insert(pixels.end(), row, row + rep->pixelsWide() * 4);
        for (int x = 0; x < rep->pixelsWide(); ++x)
            drawn += row[x * 4 + 3] > 0 ? 1 : 0;
    }
    return pixels;
}

TEST(ToolbarIcons, EveryPictureComesAtBothSizesDrawnAndUnlikeTheOthers)
{
    std::map<std::vector<unsigned char>, std::string> seen;
    for (const std::string& name : kNames)
    {
        SCOPED_TRACE(name);
        NSImage* image = MakeToolbarIcon(name);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->representations().size(), 2u);
        EXPECT_EQ(image->size().width, kToolbarIconSmall);
        for (NSBitmapImageRep* rep : image->representations())
        {
            const int side = rep->pixelsWide();
            EXPECT_TRUE(side == kToolbarIconSmall || side == kToolbarIconLarge) << side;
            EXPECT_EQ(rep->pixelsHigh(), side);
            int drawn = 0;
            std::vector<unsigned char> pixels = Pixels(rep, drawn);
            // Neither blank nor a filled square: a picture on a clear ground.
            EXPECT_GT(drawn, side * side / 20);
            EXPECT_LT(drawn, side * side);
            if (side == kToolbarIconLarge)
            {
                auto [it, fresh] = seen.emplace(pixels, name);
                EXPECT_TRUE(fresh) << "the same picture as " << it->second;
            }
        }
        image->release();
    }
    EXPECT_EQ(MakeToolbarIcon("NoSuchPicture"), nullptr);
    EXPECT_EQ(DrawToolbarIcon("Grid", 0), nullptr);
}

TEST(ToolbarIcons, TheBrushSizesDiamondsGrowWithTheSize)
{
    int last = 0;
    for (const char* size : {"1", "3", "5", "7"})
    {
        NSBitmapImageRep* rep = DrawToolbarIcon(size, kToolbarIconLarge);
        ASSERT_NE(rep, nullptr);
        int drawn = 0;
        Pixels(rep, drawn);
        EXPECT_GT(drawn, last) << size;
        last = drawn;
        rep->release();
    }
}
}  // namespace
