// A generated map painted with the sample art through the game data library's painter and the
// editor's sprite sheets: the base terrain covers the map without gaps, and every layer shows.
// With ORV3_ART_PREVIEW=<file.ppm> in the environment the picture is also written out, to be
// looked at (ImageMagick's convert turns it into a PNG).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <utility>

#include "editor/mapview/sprite.h"
#include "framework/ui/dc.h"
#include "gamedata/tile.h"
#include "gamedata/worldpainter.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsview.h"
#include "sampledata/art_files.h"
#include "tests/gamedata/mapgen_rules.h"
#include "tests/sampledata/sheet_loading.h"

using sampledata_test::InFolder;
using sampledata_test::loadSheet;

namespace
{
// A painter host that draws each hook's cell from the sample sheets, over the whole map.
class PreviewPainter : public WorldPainter
{
public:
    // A constructor cannot report failure to the test, so a sheet that does not load is just left
    // out and complete() finds the map short. Two sheets with the same kind and style would show
    // in the same way, as the second replaces the first. The painter must be made while the sample
    // folder is current.
    PreviewPainter()
    {
        for (const ArtSheet& sheet : artSheets())
        {
            auto sprite = std::make_unique<CSprite>();
            if (loadSheet(sheet, *sprite))
                m_sheets[{sheet.kind, sheet.style}] = std::move(sprite);
        }
    }
    bool complete() const { return m_sheets.size() == artSheets().size(); }
    std::map<ArtKind, int> drawn;

    // The area and position arguments are ignored and the whole map is walked each time.
    // m_pwmWorldMap is read without a check, so initPainter has to come first.
    void delegatePaint(int nWho, int, int, CDC* pDC, tagRECT*, int, int, unsigned int layers) override
    {
        WorldMap& map = *m_pwmWorldMap;
        // A map that does not wrap is drawn 64 pixels further left: column 0 starts at -64 and
        // column 1 at 0. On a wrapping map, column 0 starts at 0.
        const int xOffset = map.wrapsX() ? 0 : 64;
        // Rows go from top to bottom, so where sprites overlap, the lower row is drawn over the
        // upper one.
        for (int ty = 0; ty < map.getHeight(); ++ty)
            for (int tx = 0; tx < map.getWidth(); ++tx)
                drawVertTile(nWho, tx * 64 - xOffset, ty * 32, pDC, 0, tx, ty, layers);
    }
    // The constructor has already loaded the sheets.
    void loadSprites() override {}

    // The hooks with empty bodies draw nothing and count nothing, so their layers cannot be asked
    // for in drawn.
    void drawAirfieldSprite(int, CDC*, int, int) override {}
    void drawBarbarianCampSprite(short, CDC* dc, int px, int py) override { draw(ArtKind::BarbarianCamp, 0, 0, dc, px, py); }
    void drawBaseTerrainSprite(int sheet, int frame, CDC* dc, int px, int py, unsigned int) override
    {
        draw(ArtKind::BaseTerrain, sheet, frame, dc, px, py);
    }
    void drawCity(int, int, int, CDC*, int, int) override {}
    void drawColonySprite(int, CDC* dc, int px, int py) override { draw(ArtKind::Colony, 0, 0, dc, px, py); }
    void drawFloodPlainSprite(int frame, CDC* dc, int px, int py) override { draw(ArtKind::FloodPlains, 0, frame, dc, px, py); }
    void drawForestLargeSprite(int s, int f, CDC* dc, int px, int py) override { draw(ArtKind::ForestLarge, s, f, dc, px, py); }
    void drawForestPineSprite(int s, int f, CDC* dc, int px, int py) override { draw(ArtKind::ForestPine, s, f, dc, px, py); }
    void drawForestSmallSprite(int s, int f, CDC* dc, int px, int py) override { draw(ArtKind::ForestSmall, s, f, dc, px, py); }
    void drawFortressSprite(int, CDC* dc, int px, int py) override { draw(ArtKind::Fortress, 0, 0, dc, px, py); }
    void drawGoodSprite(int icon, int, int, int, CDC* dc, int px, int py) override
    {
        // The icon is set 40 pixels right and 8 down from the point the painter gives.
        draw(ArtKind::GoodIcons, 0, icon, dc, px + 40, py + 8);
    }
    void drawGoodyHutSprite(int frame, CDC* dc, int px, int py) override { draw(ArtKind::GoodyHuts, 0, frame, dc, px, py); }
    void drawGrid(CDC*, int, int, int, int) override {}
    void drawHighlight(CDC*, int, int, int, int) override {}
    void drawHillSprite(int s, int r, CDC* dc, int px, int py) override { draw(ArtKind::Hills, s, r, dc, px, py); }
    void drawIrrigationSprite(int base, int links, CDC* dc, int px, int py) override
    {
        // Bases 0 to 3 name their own style; from 4 on they share style 2.
        draw(ArtKind::Irrigation, base >= 4 ? 2 : base, links, dc, px, py);
    }
    void drawJungleLargeSprite(int s, int f, CDC* dc, int px, int py) override { draw(ArtKind::JungleLarge, s, f, dc, px, py); }
    void drawJungleSmallSprite(int s, int f, CDC* dc, int px, int py) override { draw(ArtKind::JungleSmall, s, f, dc, px, py); }
    void drawMineSprite(CDC* dc, int px, int py) override { draw(ArtKind::Mine, 0, 0, dc, px, py); }
    void drawMountainSprite(int s, int r, CDC* dc, int px, int py) override { draw(ArtKind::Mountains, s, r, dc, px, py); }
    void drawOutpostSprite(int, CDC*, int, int) override {}
    void drawPolarIceSprite(int frame, CDC* dc, int px, int py) override { draw(ArtKind::PolarIce, 0, frame, dc, px, py); }
    void drawPollutionSprite(int frame, CDC* dc, int px, int py) override { draw(ArtKind::Pollution, 0, frame, dc, px, py); }
    void drawRailroadSprite(unsigned int frame, CDC* dc, int px, int py) override
    {
        draw(ArtKind::Railroads, 0, int(frame), dc, px, py);
    }
    // The hook gives the arms first and the style second, while draw takes the style first, so the
    // two are swapped here. Both are ints, and the compiler would not notice a mix-up.
    void drawRiverSprite(int arms, int style, CDC* dc, int px, int py) override { draw(ArtKind::Rivers, style, arms, dc, px, py); }
    void drawRoadSprite(unsigned int frame, CDC* dc, int px, int py) override { draw(ArtKind::Roads, 0, int(frame), dc, px, py); }
    void drawTerritoryBoundarySprite(int, int edge, bool raised, CDC* dc, int px, int py) override
    {
        // Each edge has two neighbouring cells, the flat one and then the raised one: edge 3
        // raised is cell 7, the last of the eight that edges 0 to 3 use.
        draw(ArtKind::Territory, 0, 2 * edge + (raised ? 1 : 0), dc, px, py);
    }
    void drawText(int, CDC*, int, int, int, int) override {}
    void drawTowerSprite(int, CDC*, int, int) override {}
    // All tufts share one kind, and the style tells the ground: 0 grassland, 1 grassland with
    // shield, 2 plains, 3 desert, 4 tundra, 5 flood plain. These numbers must agree with the
    // styles in the sheet table.
    void drawTuftsAndRocksDesertSprite(int v, CDC* dc, int px, int py) override { draw(ArtKind::Tufts, 3, v, dc, px, py); }
    void drawTuftsAndRocksFloodPlainSprite(int v, CDC* dc, int px, int py) override { draw(ArtKind::Tufts, 5, v, dc, px, py); }
    void drawTuftsAndRocksGrasslandSprite(int v, CDC* dc, int px, int py) override { draw(ArtKind::Tufts, 0, v, dc, px, py); }
    void drawTuftsAndRocksGrasslandShieldSprite(int v, CDC* dc, int px, int py) override
    {
        draw(ArtKind::Tufts, 1, v, dc, px, py);
    }
    void drawTuftsAndRocksPlainsSprite(int v, CDC* dc, int px, int py) override { draw(ArtKind::Tufts, 2, v, dc, px, py); }
    void drawTuftsAndRocksTundraSprite(int v, CDC* dc, int px, int py) override { draw(ArtKind::Tufts, 4, v, dc, px, py); }
    void drawWaterfallSprite(int frame, CDC* dc, int px, int py) override { draw(ArtKind::Waterfalls, 0, frame, dc, px, py); }

private:
    // The ASSERT macros need a function returning void, and they leave only this function. A
    // missing sheet or a cell past its end marks the test as failed while the painter carries on,
    // and drawn counts just the sprites that were really drawn.
    void draw(ArtKind kind, int style, int cell, CDC* dc, int px, int py)
    {
        auto it = m_sheets.find({kind, style});
        ASSERT_NE(it, m_sheets.end()) << "no sheet of kind " << int(kind) << " style " << style;
        ASSERT_LT(cell, it->second->GetNumSprites());
        it->second->Draw(dc, px, py, cell);
        ++drawn[kind];
    }
    std::map<std::pair<ArtKind, int>, std::unique_ptr<CSprite>> m_sheets;
};

// Writes a binary PPM: a text header, then three bytes per pixel, row by row from the top. Alpha
// is dropped. Binary mode keeps the stream from altering bytes that equal a line break.
void writePpm(const char* path, NSBitmapImageRep& image)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.pixelsWide() << " " << image.pixelsHigh() << "\n255\n";
    for (NSInteger y = 0; y < image.pixelsHigh(); ++y)
        for (NSInteger x = 0; x < image.pixelsWide(); ++x)
        {
            const NSPixelRGBA p = image.pixelAt(x, y);
            out.put(char(p.red)).put(char(p.green)).put(char(p.blue));
        }
}
}  // namespace

TEST(SampleArtMap, AGeneratedMapShowsEveryLayerWithoutGaps)
{
    constexpr int kWidth = 36, kHeight = 36;
    TestWorldHost host(kWidth, kHeight);
    mapgen_test::setUpRules(host);
    // Every good gets its own position as its icon, so different goods show different cells.
    for (size_t i = 0; i < host.goods.size(); ++i)
        host.goods[i].setIconIndex(int(i));
    host.buildWorld(20);

    // Works of people on a strip of land tiles: roads, a railroad, irrigated fields, a mine, a
    // fort, a hut, a camp, pollution, a border and rivers.
    int placed = 0;
    // Tiles exist only where x and y are both even or both odd, so row 4 starts at x 0 and row 5
    // at x 1. Four rows at the top and bottom are left alone.
    for (int y = 4; y < kHeight - 4; ++y)
        for (int x = (y % 2); x < kWidth; x += 2)
        {
            Tile& t = host.at(x, y);
            if (t.isWater() || t.getTerrain() == TERRAIN_MOUNTAINS)
                continue;
            // Only the tiles that get past the check above are numbered, so the patterns below do
            // not depend on where the land lies. Tile 0 gets a road, a railroad and rivers; tile 4
            // gets a road and a mine.
            const int k = placed++;
            if (k % 3 != 2)
                t.setBits(TILE_ROAD);
            if (k % 7 == 0)
                t.setBits(TILE_RAIL);
            if (k % 5 == 1 && t.getTerrain() <= TERRAIN_FLOOD_PLAIN)
                t.setBits(TILE_IRRIGATION);
            const uint32_t extras[] = {TILE_MINE, TILE_FORTRESS, TILE_GOODY_HUT, TILE_BARB_CAMP, TILE_POLLUTION};
            // The five extras take turns at tiles 4, 15, 26, 37 and 48, so more than 50 tiles, as
            // asserted below, are enough to place each of them once.
            if (k % 11 == 4)
                t.setBits(extras[(k / 11) % 5]);
            // Only the upper half is owned, so a border runs across the land between rows 17 and
            // 18.
            if (y < kHeight / 2)
                t.setTerritory(1);
            // Rivers along the south-east and south-west edges of every sixth land tile.
            if (k % 6 == 0)
                t.setRiver(RIVER_SE | RIVER_SW);
        }
    ASSERT_GT(placed, 50) << "the generated map has land";

    InFolder here(ORV3_SAMPLEDATA_DIR);
    PreviewPainter painter;
    ASSERT_TRUE(painter.complete());
    painter.initPainter(&host);

    // Columns are 64 pixels apart and a tile is two steps wide, so 36 columns need 37 steps, or
    // 2368 pixels; 36 rows need 37 steps of 32, or 1184.
    const int width = 64 * (kWidth + 1), height = 32 * (kHeight + 1);
    NSView* view = new NSView(NSMakeRect(0, 0, width, height));
    NSGraphicsContext* context = new NSGraphicsContext(view->bounds(), view->bounds());
    NSBitmapImageRep* picture = nullptr;
    {
        NSGraphicsContextScope scope(context);
        CDC dc;
        dc.m_hDC = static_cast<NSObject*>(view);
        tagRECT area{0, 0, width, height};
        painter.realPaint(0, 0, 0, &dc, &area, -1, -1);
        // The background has alpha 0, which is how the count below tells a pixel that nothing
        // covered.
        picture = context->render(NSPixelRGBA{255, 0, 255, 0});
    }

    for (ArtKind kind : {ArtKind::BaseTerrain, ArtKind::Hills, ArtKind::Mountains, ArtKind::Rivers,
                         ArtKind::ForestLarge, ArtKind::Roads, ArtKind::Railroads, ArtKind::Irrigation,
                         ArtKind::Territory, ArtKind::GoodIcons, ArtKind::Tufts, ArtKind::PolarIce})
        EXPECT_GT(painter.drawn[kind], 0) << "kind " << int(kind);

    // Inside the map (the outer row of vertices has no tile below it to name a blend), every
    // pixel is covered by some terrain.
    int holes = 0;
    // The margin of 64 pixels on each side leaves x from 64 to 2303 and y from 64 to 1119. Holes
    // are counted and checked once, as an EXPECT for each pixel could print over two million
    // failures.
    for (int y = 64; y < height - 64; ++y)
        for (int x = 64; x < width - 64; ++x)
            if (picture->pixelAt(x, y).alpha == 0)
                ++holes;
    EXPECT_EQ(holes, 0);

    // The expectations above do not stop the test, so the picture is written even when they fail,
    // which is when it is most useful to look at.
    if (const char* out = std::getenv("ORV3_ART_PREVIEW"))
        writePpm(out, *picture);
    picture->release();
    context->release();
    view->release();
}
