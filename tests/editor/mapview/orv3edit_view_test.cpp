// The map view: picking, the frame's size, the tile walk, every hook's sheet and cell, the grid,
// highlight and start labels, and the renderer's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "editor/mapview/orv3edit_view.h"
#include "editor/mapview/sprite_pcx.h"
#include "editor/world/world.h"
#include "framework/ui/dc.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "platform/cocoa/nsbezierpath.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsview.h"
#include "tests/support/alert_script.h"
#include "tests/support/pcx_writer.h"

namespace
{
using V = COrv3EditView;

struct CellCall
{
    int sheet, cell, px, py;
    bool operator==(const CellCall&) const = default;
};
std::ostream& operator<<(std::ostream& os, const CellCall& c)
{
    return os << "sheet " << c.sheet << " cell " << c.cell << " @" << c.px << "," << c.py;
}

struct LabelCall
{
    std::string text;
    CRect box;
    COLORREF background;
};

// A view whose drawing is recorded: the sheet and cell of every picture, every line and label,
// and every position the walk hands the painter.
class RecordingView : public COrv3EditView
{
public:
    std::vector<CellCall> cells;
    std::vector<std::tuple<int, int, int, int, COLORREF>> lines;
    std::vector<LabelCall> labels;
    std::vector<std::tuple<int, int, int, int>> visits;  // x, y, px, py

    void loadSprites() override {}
    void DrawCell(int nSheet, int nCell, CDC*, int px, int py) override { cells.push_back({nSheet, nCell, px, py}); }
    void Line(CDC*, int x1, int y1, int x2, int y2, COLORREF cr, int) override { lines.emplace_back(x1, y1, x2, y2, cr); }
    void DrawLabel(CDC*, const CString& s, const CRect& rc, COLORREF bk, bool) override
    {
        labels.push_back({std::string(static_cast<const char*>(s)), rc, bk});
    }
    void drawVertTile(int nWho, int px, int py, CDC* pDC, unsigned int flags, int x, int y, unsigned int layers) override
    {
        visits.emplace_back(x, y, px, py);
        COrv3EditView::drawVertTile(nWho, px, py, pDC, flags, x, y, layers);
    }
    void clear()
    {
        cells.clear();
        lines.clear();
        labels.clear();
        visits.clear();
    }
};

class MapViewTest : public ::testing::Test
{
protected:
    void makeWorld(int w, int h, uint32_t flags)
    {
        world.deleteTiles();
        world.setWidth(w);
        world.setHeight(h);
        ASSERT_EQ(world.initWorld(), 0);
        world.setFlags(flags);
        for (int i = 0; i < world.numTiles(); ++i)
            world.getTilePtr(i)->changeTerrain(TERRAIN_COAST, -1, -1);
        view.InitView(&world);
    }
    Tile& tile(int x, int y) { return *world.getTilePtr(static_cast<unsigned short>(x), static_cast<unsigned short>(y)); }

    ScriptedAlerts alerts;
    CWorld world;
    RecordingView view;
    CDC dc;
};

// --- picking

TEST_F(MapViewTest, PixelToTileCases)
{
    makeWorld(20, 20, WMAP_WRAP_X);
    struct Case
    {
        CPoint pt, tile;
    };
    const Case cases[] = {
        {{64, 32}, {0, 0}},      // the centre of tile (0, 0)
        {{160, 80}, {1, 1}},     // exactly on tile (2, 2)'s upper-left edge: the tile above left
        {{161, 80}, {2, 2}},     // one pixel inside
        {{96, 16}, {0, 0}},      // on the upper-right edge: stays
        {{97, 16}, {1, -1}},     // past it; y is not wrapped and not clamped
        {{10, 10}, {19, -1}},    // upper-left corner of the first cell: column -1 wraps to 19
        {{1300, 40}, {0, 0}},    // the strip right of the last column is column 0
        {{192, 96}, {2, 2}},     // the centre of tile (2, 2)
        {{129, 97}, {1, 3}},     // the lower-left corner of tile (2, 2)'s box
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.PixelToTile(c.pt), c.tile) << c.pt.x << "," << c.pt.y;
}

TEST_F(MapViewTest, PixelToTileWithoutXWrapStartsHalfATileFurtherLeft)
{
    makeWorld(20, 20, 0);
    EXPECT_EQ(view.GetXOffset(), 64);
    EXPECT_EQ(view.PixelToTile(CPoint(0, 32)), CPoint(0, 0));
    EXPECT_EQ(view.PixelToTile(CPoint(10, 40)), CPoint(0, 0));
    // The right-most tile of the frame: (w - 1) * 64 = 1216 wide.
    EXPECT_EQ(view.PixelToTile(CPoint(1215, 32)), CPoint(18, 0));
    // Without a wrap the result stays off the map.
    EXPECT_EQ(view.PixelToTile(CPoint(1300, 32)), CPoint(20, 0));
}

TEST_F(MapViewTest, PixelToVertexChoosesTheNearerCornerOfTheQuadrant)
{
    makeWorld(20, 20, WMAP_WRAP_X);
    struct Case
    {
        CPoint pt, vertex;
    };
    const Case cases[] = {
        {{64, 10}, {0, -1}},   // near the top corner of tile (0, 0)
        {{10, 32}, {19, 0}},   // near the left corner: column -1 wraps
        {{120, 32}, {1, 0}},   // near the right corner
        {{64, 60}, {0, 1}},    // near the bottom corner
        {{40, 10}, {0, -1}},   // upper left, closer to the top
        {{20, 24}, {19, 0}},   // upper left, closer to the left
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.PixelToVertex(c.pt), c.vertex) << c.pt.x << "," << c.pt.y;
}

TEST(MapViewPicking, WithoutAWorldThePointItself)
{
    COrv3EditView view;
    EXPECT_EQ(view.PixelToTile(CPoint(300, 200)), CPoint(300, 200));
    EXPECT_EQ(view.PixelToVertex(CPoint(3, 2)), CPoint(3, 2));
}

// --- the frame

TEST_F(MapViewTest, ScrollSizesWithAndWithoutXWrap)
{
    makeWorld(20, 30, WMAP_WRAP_X);
    EXPECT_TRUE(view.UpdateScrollSizes(false));
    EXPECT_EQ(view.GetTotalSize(), CSize(64 * 21, 32 * 31));
    EXPECT_FALSE(view.UpdateScrollSizes(false));
    EXPECT_TRUE(view.UpdateScrollSizes(true));

    world.setFlags(0);
    EXPECT_TRUE(view.UpdateScrollSizes(false));
    EXPECT_EQ(view.GetTotalSize(), CSize(64 * 19, 32 * 31));

    // A world of another size (an undone Clear Map) reaches the frame through the resync.
    makeWorld(40, 10, WMAP_WRAP_X);
    view.SyncWithDocument();
    EXPECT_EQ(view.GetTotalSize(), CSize(64 * 41, 32 * 11));
}

TEST_F(MapViewTest, PaintRadiusRepaintsTheRadiusWithItsMargins)
{
    makeWorld(40, 40, WMAP_WRAP_X);
    view.paintRadius(CPoint(20, 20), 3);
    // Positions p - 9 .. p + 11 in both directions, in pixels.
    EXPECT_EQ(view.GetLastRepaintRect(), CRect(11 * 64, 11 * 32, 31 * 64, 31 * 32));
    view.paintTile(CPoint(4, 6));
    EXPECT_EQ(view.GetLastRepaintRect(), CRect(1 * 64, 3 * 32, 9 * 64, 11 * 32));
}

// --- the walk

TEST_F(MapViewTest, WalkCoversTheAreaPlusOnePositionAndWrapsTheColumnLeftOfZero)
{
    makeWorld(20, 20, WMAP_WRAP_X);
    CRect area(0, 0, 200, 100);
    view.delegatePaint(0, 0, 0, &dc, &area, -1, -1, PAINT_BASE_TERRAIN);
    // Columns -1 .. 200 / 64 + 1 = 4, rows 0 .. 100 / 32 + 1 = 4 (row -1 is off the map).
    EXPECT_EQ(view.visits.size(), 6u * 5u);
    const auto left = std::find_if(view.visits.begin(), view.visits.end(),
                                   [](const auto& v) { return std::get<2>(v) == -64 && std::get<3>(v) == 32; });
    ASSERT_NE(left, view.visits.end());
    EXPECT_EQ(std::get<0>(*left), 19);  // drawn with the contents of column width - 1
    EXPECT_EQ(std::get<1>(*left), 1);

    view.clear();
    makeWorld(20, 20, 0);
    view.delegatePaint(0, 0, 0, &dc, &area, -1, -1, PAINT_BASE_TERRAIN);
    // Column -1 is off the map; the positions stand half a tile left, so column 5 reaches the area.
    EXPECT_EQ(view.visits.size(), 6u * 5u);
    EXPECT_EQ(std::get<2>(view.visits.front()), -64);  // column 0 starts half a tile left

    // Around one position: the fixed margins, x - 4 .. x + 5.
    view.clear();
    makeWorld(40, 40, WMAP_WRAP_X);
    view.delegatePaint(0, 0, 0, &dc, nullptr, 20, 20, PAINT_BASE_TERRAIN);
    EXPECT_EQ(view.visits.size(), 10u * 10u);
    EXPECT_EQ(std::get<0>(view.visits.front()), 16);
    EXPECT_EQ(std::get<0>(view.visits.back()), 25);
}

// --- hooks

TEST_F(MapViewTest, EveryHookDrawsItsSheetAndCell)
{
    makeWorld(20, 20, WMAP_WRAP_X);
    CDC* p = &dc;
    struct Case
    {
        std::function<void()> call;
        std::vector<CellCall> expected;
    };
    const Case cases[] = {
        {[&] { view.drawBarbarianCampSprite(3, p, 1, 2); }, {{V::SHEET_BARBARIAN_CAMP, 0, 1, 2}}},
        {[&] { view.drawBaseTerrainSprite(8, 80, p, 1, 2, 0); }, {{V::SHEET_BASE_TERRAIN + 8, 80, 1, 2}}},
        {[&] { view.drawBaseTerrainSprite(9, 0, p, 1, 2, 0); }, {}},
        {[&] { view.drawBaseTerrainSprite(0, 81, p, 1, 2, 0); }, {}},
        {[&] { view.drawColonySprite(31, p, 1, 2); }, {{V::SHEET_COLONY, 0, 1, 2}}},
        {[&] { view.drawColonySprite(32, p, 1, 2); }, {}},
        {[&] { view.drawFloodPlainSprite(15, p, 1, 2); }, {{V::SHEET_FLOOD_PLAINS, 15, 1, 2}}},
        {[&] { view.drawForestLargeSprite(2, 7, p, 1, 2); }, {{V::SHEET_FORESTS + 6, 7, 1, 2}}},
        {[&] { view.drawForestSmallSprite(1, 9, p, 1, 2); }, {{V::SHEET_FORESTS + 4, 9, 1, 2}}},
        {[&] { view.drawForestPineSprite(0, 11, p, 1, 2); }, {{V::SHEET_FORESTS + 2, 11, 1, 2}}},
        {[&] { view.drawForestPineSprite(3, 0, p, 1, 2); }, {}},
        {[&] { view.drawFortressSprite(0, p, 1, 2); }, {{V::SHEET_FORTRESS, 0, 1, 2}}},
        {[&] { view.drawGoodSprite(7, 0, 0, 0, p, 100, 200); }, {{V::SHEET_GOOD_ICONS, 7, 140, 208}}},
        {[&] { view.drawGoodSprite(-1, 0, 0, 0, p, 100, 200); }, {}},
        {[&] { view.drawGoodyHutSprite(7, p, 1, 2); }, {{V::SHEET_GOODY_HUTS, 7, 1, 2}}},
        {[&] { view.drawHillSprite(2, 15, p, 1, 2); }, {{V::SHEET_HILLS + 2, 15, 1, 2}}},
        {[&] { view.drawIrrigationSprite(3, 5, p, 1, 2); }, {{V::SHEET_IRRIGATION + 3, 5, 1, 2}}},
        {[&] { view.drawIrrigationSprite(6, 5, p, 1, 2); }, {{V::SHEET_IRRIGATION + 2, 5, 1, 2}}},
        {[&] { view.drawJungleLargeSprite(0, 7, p, 1, 2); }, {{V::SHEET_JUNGLE_LARGE, 7, 1, 2}}},
        {[&] { view.drawJungleSmallSprite(0, 11, p, 1, 2); }, {{V::SHEET_JUNGLE_SMALL, 11, 1, 2}}},
        {[&] { view.drawJungleSmallSprite(1, 0, p, 1, 2); }, {}},
        {[&] { view.drawMineSprite(p, 1, 2); }, {{V::SHEET_MINE, 0, 1, 2}}},
        {[&] { view.drawMountainSprite(3, 4, p, 1, 2); }, {{V::SHEET_MOUNTAINS + 3, 4, 1, 2}}},
        {[&] { view.drawPolarIceSprite(31, p, 1, 2); }, {{V::SHEET_POLAR_ICE, 31, 1, 2}}},
        {[&] { view.drawPollutionSprite(24, p, 1, 2); }, {{V::SHEET_POLLUTION, 24, 1, 2}}},
        {[&] { view.drawRailroadSprite(271, p, 1, 2); }, {{V::SHEET_RAILROADS, 271, 1, 2}}},
        {[&] { view.drawRailroadSprite(272, p, 1, 2); }, {}},
        {[&] { view.drawRiverSprite(15, 1, p, 1, 2); }, {{V::SHEET_RIVERS + 1, 15, 1, 2}}},
        {[&] { view.drawRoadSprite(255, p, 1, 2); }, {{V::SHEET_ROADS, 255, 1, 2}}},
        {[&] { view.drawTerritoryBoundarySprite(5, 2, true, p, 1, 2); }, {{V::SHEET_TERRITORY, 5, 1, 2}}},
        {[&] { view.drawTerritoryBoundarySprite(9, 3, false, p, 1, 2); }, {{V::SHEET_TERRITORY, 6, 1, 2}}},
        {[&] { view.drawTerritoryBoundarySprite(40, 0, false, p, 1, 2); }, {}},  // an owner byte from a file
        {[&] { view.drawWaterfallSprite(3, p, 1, 2); }, {{V::SHEET_WATERFALLS, 3, 1, 2}}},
        {[&] { view.drawAirfieldSprite(0, p, 1, 2); }, {}},
        {[&] { view.drawCity(0, 0, 0, p, 1, 2); }, {}},
        {[&] { view.drawOutpostSprite(0, p, 1, 2); }, {}},
        {[&] { view.drawTowerSprite(0, p, 1, 2); }, {}},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        view.clear();
        c.call();
        EXPECT_EQ(view.cells, c.expected) << "case " << i;
        ++i;
    }
    EXPECT_EQ(alerts.count(), 0u);
}

TEST_F(MapViewTest, FoodAndShieldIconsOffShowOnlyTheShieldAsTheDesertCell)
{
    makeWorld(20, 20, WMAP_WRAP_X);
    const int kIconSheets[] = {V::SHEET_ICONS_GRASSLAND, V::SHEET_ICONS_SHIELD_GRASSLAND, V::SHEET_ICONS_PLAINS,
                               V::SHEET_ICONS_DESERT,    V::SHEET_ICONS_TUNDRA,          V::SHEET_ICONS_FLOOD_PLAIN};
    auto each = [&] {
        view.drawTuftsAndRocksGrasslandSprite(0, &dc, 0, 0);
        view.drawTuftsAndRocksGrasslandShieldSprite(1, &dc, 0, 0);
        view.drawTuftsAndRocksPlainsSprite(2, &dc, 0, 0);
        view.drawTuftsAndRocksDesertSprite(0, &dc, 0, 0);
        view.drawTuftsAndRocksTundraSprite(1, &dc, 0, 0);
        view.drawTuftsAndRocksFloodPlainSprite(2, &dc, 0, 0);
    };
    each();
    EXPECT_EQ(view.cells, (std::vector<CellCall>{{V::SHEET_ICONS_DESERT, 1, 0, 0}}));
    view.clear();
    view.SetShowTuftsAndRocks(TRUE);
    each();
    ASSERT_EQ(view.cells.size(), 6u);
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(view.cells[k].sheet, kIconSheets[k]);

    // Through the painter: a shield grassland tile among coast.
    view.SetShowTuftsAndRocks(FALSE);
    view.clear();
    tile(4, 4).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    tile(4, 4).setBits(TILE_SHIELD, -1, -1);
    tile(8, 4).changeTerrain(TERRAIN_PLAINS, -1, -1);
    view.delegatePaint(0, 0, 0, &dc, nullptr, 6, 4, PAINT_TUFTS);
    ASSERT_EQ(view.cells.size(), 1u);
    EXPECT_EQ(view.cells[0].sheet, V::SHEET_ICONS_DESERT);
    EXPECT_EQ(view.cells[0].px, 4 * 64);
}

TEST_F(MapViewTest, GridCoordinatesHighlightAndStartLabel)
{
    makeWorld(100, 20, WMAP_WRAP_X);
    view.SetShowGridCoords(TRUE);
    view.drawGrid(&dc, 3, 5, 192, 160);
    EXPECT_TRUE(view.lines.empty());  // coordinates only with the grid on
    EXPECT_TRUE(view.labels.empty());

    view.m_bShowGrid = TRUE;
    view.drawGrid(&dc, 3, 5, 192, 160);
    using L = std::tuple<int, int, int, int, COLORREF>;
    const std::vector<L> diamond = {L{192, 192, 256, 160, 0x606060}, L{256, 160, 320, 192, 0x606060},
                                    L{256, 224, 320, 192, 0x606060}, L{192, 192, 256, 224, 0x606060}};
    EXPECT_EQ(view.lines, diamond);
    ASSERT_EQ(view.labels.size(), 1u);
    EXPECT_EQ(view.labels[0].text, "3,5");
    EXPECT_EQ(view.labels[0].box, CRect(192, 160, 320, 224));
    EXPECT_EQ(view.labels[0].background, 0xFFFFFFu);

    // Highlight: on a world 100 wide that wraps, x = 99 is 2 away from x = 1.
    view.clear();
    view.m_bShowHighlight = TRUE;
    view.m_nHighlightX = 1;
    view.m_nHighlightY = 6;
    view.m_nHighlightRadius = 1;
    view.drawHighlight(&dc, 99, 6, 0, 0);
    ASSERT_EQ(view.lines.size(), 4u);
    EXPECT_EQ(std::get<4>(view.lines[0]), 255u);
    view.clear();
    view.drawHighlight(&dc, 97, 6, 0, 0);
    EXPECT_TRUE(view.lines.empty());
    world.setFlags(0);
    view.drawHighlight(&dc, 99, 6, 0, 0);
    EXPECT_TRUE(view.lines.empty());

    // The start label sits on the bottom of the picture box.
    view.clear();
    tile(4, 6).setBits(TILE_START_LOC, -1, -1);
    view.drawText(0, &dc, 4, 6, 256, 192);
    view.drawText(0, &dc, 6, 6, 384, 192);
    ASSERT_EQ(view.labels.size(), 1u);
    EXPECT_EQ(view.labels[0].text, "Player Start");
    EXPECT_EQ(view.labels[0].box, CRect(256, 192 + 64 - 14, 384, 256));
    EXPECT_EQ(view.labels[0].background, 0x1D870Bu);
}

TEST_F(MapViewTest, CleanMapLeavesOutTheStartLabel)
{
    makeWorld(20, 20, WMAP_WRAP_X);
    tile(4, 6).setBits(TILE_START_LOC, -1, -1);
    CRect area(0, 0, 600, 400);
    view.paintWorld(&dc, &area);
    EXPECT_EQ(view.labels.size(), 1u);
    view.clear();
    view.SetCleanMap(TRUE);
    view.paintWorld(&dc, &area);
    EXPECT_TRUE(view.labels.empty());
}

// --- the real drawing: empty sheets and a missing goods sheet are skipped without a word

TEST(MapViewDrawing, EmptySheetsAndNoGoodsSheetDrawNothingAndSayNothing)
{
    ScriptedAlerts alerts;
    CWorld world;
    world.setWidth(20);
    world.setHeight(20);
    ASSERT_EQ(world.initWorld(), 0);
    world.setFlags(WMAP_WRAP_X);
    struct QuietView : COrv3EditView
    {
        void loadSprites() override {}
    } view;
    view.InitView(&world);
    NSView* pView = new NSView(NSMakeRect(0, 0, 640, 320));
    auto* context = new NSGraphicsContext(pView->bounds(), pView->bounds());
    {
        NSGraphicsContextScope scope(context);
        view.DrawRect(pView, pView->bounds());
        CDC dc;
        dc.m_hDC = pView;
        view.drawGoodSprite(0, 0, 0, 0, &dc, 0, 0);
    }
    EXPECT_EQ(alerts.count(), 0u);
    // The one frame of the exposed rectangle, all background.
    ASSERT_EQ(context->operations().size(), 1u);
    EXPECT_EQ(context->operations()[0].kind, NSDrawOperation::Image);
    context->release();
    pView->release();
}

// --- the art folder

#ifdef ORV3_SAMPLEDATA_DIR
// The art folder, given absolute or relative to the current folder, finds every sheet of the
// sample art (the art's own names are joined to it, not written after a backslash).
TEST(MapViewArt, AnAbsoluteOrRelativeArtFolderFindsEverySheet)
{
    const std::filesystem::path absolute = std::filesystem::absolute(ORV3_SAMPLEDATA_DIR);
    const std::filesystem::path relative = std::filesystem::relative(absolute);
    ASSERT_TRUE(absolute.is_absolute());
    ASSERT_FALSE(relative.is_absolute());
    CWorld world;
    world.setWidth(8);
    world.setHeight(8);
    ASSERT_EQ(world.initWorld(), 0);
    for (const std::filesystem::path& folder : {absolute, relative})
    {
        ScriptedAlerts alerts;
        COrv3EditView view;
        view.SetArtFolder(CString(folder.string().c_str()));
        view.InitView(&world);
        int valid = 0, indexed = 0;
        for (int n = 0; n < V::NUM_SHEETS; ++n)
        {
            valid += view.GetSheet(n).IsValid() ? 1 : 0;
            indexed += view.GetSheet(n).GetIndexedImage() != nullptr;
        }
        EXPECT_EQ(valid, V::NUM_SHEETS) << folder;
        // Until the view draws them, the sheets hold their indices (cut, they let them go).
        EXPECT_EQ(indexed, V::NUM_SHEETS) << folder;
        EXPECT_EQ(alerts.count(), 0u) << folder;
    }
}
#endif

// --- the renderer

// A sheet of 2 x 1 cells of 8 x 4: cell 0 a diamond-ish shape of colour 1 with transparent
// corners (index 255), cell 1 all colour 2.
CSpritePCX makeSheet()
{
    PcxImage img;
    img.width = 16;
    img.height = 4;
    img.palette = rampPalette();
    img.pixels.assign(16 * 4, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            img.pixels[size_t(y * 16 + x)] = (x < 2 - (y % 2) || x >= 6 + (y % 2)) ? 255 : 1;
    std::vector<uint8_t> bytes = encodePcx(img);
    CSpritePCX sheet;
    EXPECT_TRUE(sheet.Load(bytes.data(), CString("sheet.pcx"), static_cast<unsigned long>(bytes.size())));
    sheet.SetSpriteDimensions(CSize(8, 4), 2);
    return sheet;
}

uint32_t rgba(int i)
{
    const PcxRgb c = rampPalette()[size_t(i)];
    return uint32_t(c.red) | uint32_t(c.green) << 8 | uint32_t(c.blue) << 16 | 0xFF000000u;
}

TEST(MapRenderer, OpaqueRunsCopyTransparentPixelsSkipAndTheFrameClips)
{
    ScriptedAlerts alerts;
    const CSpritePCX sheet = makeSheet();
    CSheetRaster raster;
    raster.Prepare(sheet);
    ASSERT_EQ(raster.GetCellCount(), 2);
    EXPECT_EQ(raster.GetOpaquePixels(), size_t(2 * 4 + 2 * 6 + 32));
    EXPECT_EQ(raster.GetEdgePixels(), 0u);

    CMapFrame frame;
    ASSERT_TRUE(frame.Begin(CRect(100, 50, 110, 53), 0x0000FF));
    const uint32_t bg = 0xFF0000FFu;
    raster.DrawCell(frame, 0, 98, 49);  // hangs over the frame's left and top edges
    frame.Render();
    // Frame row 0 is cell row 1 (x 1..6 opaque: view 99..104), row 1 cell row 2 (2..5: 100..103).
    EXPECT_EQ(frame.PixelAt(100, 50), rgba(1));
    EXPECT_EQ(frame.PixelAt(104, 50), rgba(1));
    EXPECT_EQ(frame.PixelAt(105, 50), bg);
    EXPECT_EQ(frame.PixelAt(100, 51), rgba(1));
    EXPECT_EQ(frame.PixelAt(104, 51), bg);
    EXPECT_EQ(frame.PixelAt(100, 52), rgba(1));  // row 3: 1..6
    raster.DrawCell(frame, 1, 106, 52);          // hangs over the right and bottom edges
    frame.Render();
    EXPECT_EQ(frame.PixelAt(109, 52), rgba(2));
    EXPECT_EQ(frame.PixelAt(105, 52), bg);
    raster.DrawCell(frame, 2, 100, 50);   // no such cell
    raster.DrawCell(frame, 1, 200, 50);   // wholly outside
    raster.DrawCell(frame, 1, -100, 50);
    EXPECT_FALSE(frame.HasPending());
    frame.Render();
    EXPECT_EQ(frame.PixelAt(107, 51), bg);
    EXPECT_EQ(alerts.count(), 0u);
}

// A sheet holding only an RGBA image, as one given a picture of another kind would: its raster is
// cut from that image, partial alpha and all.
struct ImageOnlySheet : CSpritePCX
{
    explicit ImageOnlySheet(const CSpritePCX& sheet) : CSpritePCX(sheet)
    {
        GetHandle();
        m_pIndexed.reset();
    }
};

// The raster cut from a sheet's palette indices is the one cut from its RGBA image: runs of
// every length against the eight-index steps of the cutter, starting anywhere, in cells whose
// width is no multiple of eight; 253 is opaque, 254 and 255 transparent.
TEST(MapRenderer, CellsCutFromTheIndicesAreThoseCutFromTheImage)
{
    constexpr int kCellW = 37, kCellH = 6, kPerRow = 3;
    PcxImage img;
    img.width = kCellW * kPerRow;
    img.height = kCellH * 2;
    img.palette = rampPalette();
    img.pixels.resize(size_t(img.width) * size_t(img.height));
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    const uint8_t kinds[] = {253, 254, 255, 7};
    for (size_t i = 0; i < img.pixels.size();)
    {
        const size_t run = 1 + next() % 20;
        const uint8_t index = kinds[next() % 4];
        for (size_t k = 0; k < run && i < img.pixels.size(); ++k, ++i)
            img.pixels[i] = index == 7 ? uint8_t(next() % 254) : index;
    }
    const std::vector<uint8_t> bytes = encodePcx(img);
    CSpritePCX sheet;
    ASSERT_TRUE(sheet.Load(const_cast<uint8_t*>(bytes.data()), CString("runs.pcx"), static_cast<unsigned long>(bytes.size())));
    sheet.SetSpriteDimensions(CSize(kCellW, kCellH), kPerRow);
    ASSERT_NE(sheet.GetIndexedImage(), nullptr);
    CSheetRaster fromIndices, fromImage;
    fromIndices.Prepare(sheet);
    fromImage.Prepare(ImageOnlySheet(sheet));
    ASSERT_EQ(fromIndices.GetCellCount(), 6);
    EXPECT_EQ(fromIndices.GetOpaquePixels(), fromImage.GetOpaquePixels());
    EXPECT_GT(fromIndices.GetOpaquePixels(), 0u);
    EXPECT_EQ(fromIndices.GetEdgePixels(), 0u);
    for (int cell = 0; cell < 6; ++cell)
    {
        CMapFrame a, b;
        ASSERT_TRUE(a.Begin(CRect(0, 0, kCellW + 4, kCellH + 2), 0x123456));
        ASSERT_TRUE(b.Begin(CRect(0, 0, kCellW + 4, kCellH + 2), 0x123456));
        fromIndices.DrawCell(a, cell, 2, 1);
        fromImage.DrawCell(b, cell, 2, 1);
        a.Render();
        b.Render();
        for (int y = 0; y < kCellH + 2; ++y)
            for (int x = 0; x < kCellW + 4; ++x)
                ASSERT_EQ(a.PixelAt(x, y), b.PixelAt(x, y)) << "cell " << cell << " at " << x << "," << y;
    }
}

TEST(MapRenderer, EdgePixelsBlendPremultiplied)
{
    // A sheet with partial alpha: made directly in the sheet's image.
    ImageOnlySheet sheet(makeSheet());
    auto* pImage = nsCast<NSImage>(static_cast<NSObject*>(sheet.GetHandle()));
    ASSERT_NE(pImage, nullptr);
    unsigned char* px = pImage->firstRepresentation()->bitmapData();
    px[0] = 200, px[1] = 100, px[2] = 0, px[3] = 128;  // cell 0, row 0, column 0
    CSheetRaster raster;
    raster.Prepare(sheet);
    EXPECT_EQ(raster.GetEdgePixels(), 1u);
    CMapFrame frame;
    ASSERT_TRUE(frame.Begin(CRect(0, 0, 8, 4), 0xFFFFFF));
    raster.DrawCell(frame, 0, 0, 0);
    frame.Render();
    const uint32_t p = frame.PixelAt(0, 0);
    // 200 * 128 / 255 + 255 * 127 / 255 and so on, rounded.
    EXPECT_NEAR(int(p & 0xFF), 100 + 127, 1);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 50 + 127, 1);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 127, 1);
    EXPECT_EQ(p >> 24, 0xFFu);
}

// A line in the frame covers the pixels the drawing model's stroke between the same pixels
// covers: every direction, steep and flat, single points, and lines running off the frame.
TEST(MapRenderer, FrameLinesArePixelForPixelTheModelsStrokes)
{
    // Taller than two bands of the frame's rendering: the last lines cross the bands' edges.
    constexpr int W = 40, H = 2 * CMapFrame::kBandRows + 10;
    const int lines[][4] = {{2, 3, 34, 19},   {34, 19, 2, 3},   {5, 25, 37, 9},   {20, 2, 24, 27},  {24, 27, 20, 2},
                            {3, 3, 3, 20},     {1, 12, 38, 12},  {9, 9, 9, 9},     {-10, -4, 30, 16}, {15, 28, 60, 50},
                            {39, 0, 0, 29},    {-20, 5, 10, 40}, {12, 5, 17, 26},  {30, 4, 6, 16},   {3, 1, 30, H - 2},
                            {30, H - 2, 3, 1}, {20, 0, 24, H + 5}, {37, H - 1, 5, 2}, {0, 20, 39, 50}, {39, 50, 0, 20},
                            {8, 2, 8, H - 3},  {30, 40, 10, -20}, {2, 50, 36, -9}, {6, H + 9, 12, H - 20}};
    std::vector<std::array<int, 4>> cases;
    for (const auto& l : lines)
        cases.push_back({l[0], l[1], l[2], l[3]});
    // And lines of every slope between random ends, some off the frame.
    uint32_t seed = 77;
    auto next = [&seed](int n) { return int(((seed = seed * 1103515245u + 12345u) >> 16) % uint32_t(n)); };
    for (int i = 0; i < 60; ++i)
        cases.push_back({next(W + 20) - 10, next(H + 20) - 10, next(W + 20) - 10, next(H + 20) - 10});
    for (const auto& l : cases)
    {
        CMapFrame frame;
        ASSERT_TRUE(frame.Begin(CRect(0, 0, W, H), 0));
        frame.DrawLine(l[0], l[1], l[2], l[3], 0x0000FF);
        frame.Render();
        auto* context = new NSGraphicsContext(NSMakeRect(0, 0, W, H), NSMakeRect(0, 0, W, H));
        NSBezierPath path;
        path.moveToPoint(NSMakePoint(l[0], H - 1 - l[1]));  // the pixel's lower-left corner, bottom-up
        path.lineToPoint(NSMakePoint(l[2], H - 1 - l[3]));
        context->setColor(NSRGBA{1, 0, 0, 1});
        context->strokePath(path);
        NSBitmapImageRep* stroke = context->render(NSPixelRGBA{0, 0, 0, 255});
        int differing = 0, drawn = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const bool inFrame = frame.PixelAt(x, y) == 0xFF0000FFu, inStroke = stroke->pixelAt(x, y).red == 255;
                differing += inFrame != inStroke;
                drawn += inFrame;
            }
        EXPECT_EQ(differing, 0) << l[0] << "," << l[1] << " to " << l[2] << "," << l[3];
        if (&l - cases.data() < std::ptrdiff_t(std::size(lines))) {
            EXPECT_GT(drawn, 0);
        }
        stroke->release();
        context->release();
    }
}

// The frame rendered once, band by band, has the pixels of one rendered after every step (each
// cell and line drawn at once): cells across the bands' edges and off the frame's, half-transparent
// pixels over the background and over cells, lines up and down across several bands, a line
// repeated over lines of its colour (left out) and over a line of another colour or a cell (not).
TEST(MapRenderer, TheBandedRenderingGivesThePixelsOfDrawingEachStepAtOnce)
{
    ImageOnlySheet sheet(makeSheet());
    auto* pImage = nsCast<NSImage>(static_cast<NSObject*>(sheet.GetHandle()));
    ASSERT_NE(pImage, nullptr);
    unsigned char* px = pImage->firstRepresentation()->bitmapData();
    int k = 0;
    for (const int i : {2, 3, 16 + 9, 2 * 16 + 12})  // half-transparent pixels in both cells
        px[i * 4 + 0] = uint8_t(200 - 50 * k), px[i * 4 + 1] = uint8_t(40 + 60 * k++), px[i * 4 + 3] = 100;
    CSheetRaster raster;
    raster.Prepare(sheet);
    ASSERT_GT(raster.GetEdgePixels(), 0u);
    constexpr int B = CMapFrame::kBandRows;
    const CRect area(16, 9, 33, 9 + 3 * B + 1);
    auto edge = [&](int b) { return area.top + b * B; };  // the first view row of band b
    struct Step
    {
        int cell, x, y;  // cell -1: a grey line from (x, y) to (x1, y1); -2: a red one
        int x1 = 0, y1 = 0;
    };
    const int lineY1 = 9 + 2 * B + 5;  // a steep line across two bands' edges
    // The second cell's half-transparent pixel at its (1, 1) lies on the first one's at (2, 0).
    const Step steps[] = {{0, 20, edge(1) - 2},     {1, 21, edge(1) - 3},  {1, 24, edge(2) - 1},
                          {0, 26, edge(3) - 1},     {1, 18, 8},            {0, 15, edge(2) - 2},
                          {-1, 16, 9, 25, lineY1},  {-1, 30, 3 * B, 39, B - 3},
                          {-1, 16, B - 2, 25, B + 1}, {-1, 14, 20, 23, 22},
                          {-1, 16, 9, 25, lineY1},  // repeated over lines of its colour
                          {-2, 25, lineY1, 16, 9},  // the same line backwards, in red
                          {-1, 16, 9, 25, lineY1},  // again over it
                          {-1, 16, B - 2, 25, B + 1}, {0, 18, B - 3}, {-1, 16, B - 2, 25, B + 1},  // over a cell
                          {1, 30, edge(1) - 1}};
    auto paint = [&](bool bEachStep, CMapFrame& frame) {
        ASSERT_TRUE(frame.Begin(area, 0x336699));
        for (const Step& s : steps)
        {
            if (s.cell < 0)
                frame.DrawLine(s.x, s.y, s.x1, s.y1, s.cell == -1 ? 0x606060 : 0x0000FF);
            else
                raster.DrawCell(frame, s.cell, s.x, s.y);
            if (bEachStep)
                frame.Render();
        }
        frame.Render();
        EXPECT_FALSE(frame.HasPending());
    };
    CMapFrame eachStep, once;
    paint(true, eachStep);
    paint(false, once);
    int background = 0, differing = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            differing += once.PixelAt(x, y) != eachStep.PixelAt(x, y);
            background += eachStep.PixelAt(x, y) == 0xFF336699u;  // the COLORREF with opaque alpha
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(background, 0);
    EXPECT_LT(background, area.Width() * area.Height());
}

// The renderer and the display list the front replays give the same picture: a map painted
// once into the frame and once cell by cell through the sheets' own drawing.
class ArtView : public COrv3EditView
{
public:
    bool viaSheets = false;
    // The sheets' own drawing is compared with the frame, so the sheets stay whole once cut.
    bool keepSheets = true;
    void showGrid(bool bOn) { m_bShowGrid = bOn; }
    void ReleaseDecodedSheet(int nSheet) override
    {
        if (!keepSheets)
            COrv3EditView::ReleaseDecodedSheet(nSheet);
    }
    bool IsCut(int nSheet) const { return !m_Rasters[nSheet].IsEmpty(); }
    void loadSprites() override
    {
        // Every sheet: cells of its own size in a colour of its own, a transparent corner each.
        const int cellH[NUM_SHEETS] = {64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 72, 72, 72, 64, 64, 64, 64,
                                       64, 64, 64, 64, 88, 88, 88, 88, 64, 64, 72, 88, 88, 88, 88, 88, 88,
                                       88, 88, 88, 88, 88, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64};
        for (int n = 0; n < NUM_SHEETS; ++n)
        {
            PcxImage img;
            img.width = 128 * 4;
            img.height = cellH[n] * 4;
            img.palette = rampPalette();
            img.pixels.resize(size_t(img.width) * size_t(img.height));
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                {
                    const int cx = x % 128, cy = y % cellH[n];
                    img.pixels[size_t(y * img.width + x)] =
                        (cx + 2 * cy < 64 || cy > cellH[n] - 8) ? 255 : uint8_t(3 + 4 * n + (x / 128));
                }
            const std::vector<uint8_t> bytes = encodePcx(img);
            CSpritePCX sheet;
            ASSERT_TRUE(sheet.Load(const_cast<uint8_t*>(bytes.data()), CString("art.pcx"),
                                   static_cast<unsigned long>(bytes.size())));
            sheet.SetSpriteDimensions(CSize(128, cellH[n]), 4);
            m_Sprites[n] = sheet;
        }
        ClearRasters();
    }
    void DrawCell(int nSheet, int nCell, CDC* pDC, int px, int py) override
    {
        nCell %= 16;  // every hook finds a cell
        if (!viaSheets)
            return COrv3EditView::DrawCell(nSheet, nCell, pDC, px, py);
        if (CSprite* pSheet = SheetFor(nSheet); pSheet && pSheet->IsValid())
            pSheet->Draw(pDC, px, py, nCell);
    }
};

TEST(MapRenderer, TheFrameMatchesTheSheetsOwnDrawing)
{
    ScriptedAlerts alerts;
    CWorld world;
    world.setWidth(16);
    world.setHeight(16);
    ASSERT_EQ(world.initWorld(), 0);
    world.setFlags(WMAP_WRAP_X);
    const int terrains[] = {TERRAIN_GRASSLAND, TERRAIN_HILLS, TERRAIN_FOREST, TERRAIN_MOUNTAINS, TERRAIN_PLAINS};
    for (int i = 0; i < world.numTiles(); ++i)
    {
        Tile* t = world.getTilePtr(i);
        t->changeTerrain(terrains[i % 5], -1, -1);
        if (i % 3 == 0)
            t->setBits(TILE_ROAD, -1, -1);
    }
    ArtView view;
    view.InitView(&world);
    const CSize total = view.ComputeScrollSize();
    NSView* pView = new NSView(NSMakeRect(0, 0, total.cx, total.cy));
    const NSRect dirty = NSMakeRect(100, 90, 500, 300);
    auto paint = [&](bool viaSheets) {
        view.viaSheets = viaSheets;
        auto* context = new NSGraphicsContext(pView->bounds(), dirty);
        NSBitmapImageRep* picture = nullptr;
        {
            NSGraphicsContextScope scope(context);
            if (viaSheets)
            {
                CDC dc;
                dc.m_hDC = pView;
                CRect area(100, int(total.cy - 390), 600, int(total.cy - 90));
                view.paintWorld(&dc, &area);
            }
            else
                view.DrawRect(pView, dirty);
            picture = context->render(NSPixelRGBA{0, 0, 0, 255});
        }
        const size_t ops = context->operations().size();
        context->release();
        return std::make_pair(picture, ops);
    };
    // The grid's lines go into the frame too, on the pixels the strokes would cover.
    for (const bool bGrid : {false, true})
    {
        view.showGrid(bGrid);
        auto [viaFrame, frameOps] = paint(false);
        auto [viaSheets, sheetOps] = paint(true);
        EXPECT_EQ(frameOps, 1u) << bGrid;
        EXPECT_GT(sheetOps, 100u);
        int differing = 0, coloured = 0, grid = 0;
        for (int y = int(total.cy - 390); y < int(total.cy - 90); ++y)
            for (int x = 100; x < 600; ++x)
            {
                const NSPixelRGBA a = viaFrame->pixelAt(x, y), b = viaSheets->pixelAt(x, y);
                if (a.red != b.red || a.green != b.green || a.blue != b.blue)
                    ++differing;
                if (a.red || a.green || a.blue)
                    ++coloured;
                if (a.red == 0x60 && a.green == 0x60 && a.blue == 0x60)
                    ++grid;
            }
        EXPECT_EQ(differing, 0) << bGrid;
        EXPECT_GT(coloured, 500 * 300 / 2);
        if (bGrid) {
            EXPECT_GT(grid, 2000);
        }
        viaFrame->release();
        viaSheets->release();
    }
    pView->release();
    EXPECT_EQ(alerts.count(), 0u);
}

// A sheet is cut into its raster when a paint first draws it, and its decoded pixels go then;
// sheets not drawn yet keep theirs, and a later paint draws from the same cuts.
TEST(MapRenderer, SheetsAreCutWhenFirstDrawnAndLetGoThen)
{
    ScriptedAlerts alerts;
    CWorld world;
    world.setWidth(16);
    world.setHeight(16);
    ASSERT_EQ(world.initWorld(), 0);
    for (int i = 0; i < world.numTiles(); ++i)
        world.getTilePtr(i)->changeTerrain(i % 2 ? TERRAIN_GRASSLAND : TERRAIN_HILLS, -1, -1);
    ArtView view;
    view.keepSheets = false;
    view.InitView(&world);
    for (int n = 0; n < V::NUM_SHEETS; ++n)
    {
        EXPECT_FALSE(view.IsCut(n)) << n;
        EXPECT_NE(view.GetSheet(n).GetIndexedImage(), nullptr) << n;
    }
    const CSize total = view.ComputeScrollSize();
    NSView* pView = new NSView(NSMakeRect(0, 0, total.cx, total.cy));
    auto paint = [&] {
        auto* context = new NSGraphicsContext(pView->bounds(), NSMakeRect(100, 90, 500, 300));
        NSBitmapImageRep* picture = nullptr;
        {
            NSGraphicsContextScope scope(context);
            view.DrawRect(pView, NSMakeRect(100, 90, 500, 300));
            picture = context->render(NSPixelRGBA{0, 0, 0, 255});
        }
        context->release();
        return picture;
    };
    NSBitmapImageRep* first = paint();
    int cut = 0;
    for (int n = 0; n < V::NUM_SHEETS; ++n)
    {
        cut += view.IsCut(n);
        EXPECT_EQ(view.GetSheet(n).GetIndexedImage() == nullptr, view.IsCut(n)) << n;
        EXPECT_TRUE(view.GetSheet(n).IsValid()) << n;
    }
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, V::NUM_SHEETS);
    NSBitmapImageRep* second = paint();
    ASSERT_EQ(first->bytesPerRow(), second->bytesPerRow());
    EXPECT_EQ(std::memcmp(first->bitmapData(), second->bitmapData(), size_t(first->bytesPerRow() * first->pixelsHigh())), 0);
    int coloured = 0;
    for (int y = 0; y < first->pixelsHigh(); y += 7)
        for (int x = 0; x < first->pixelsWide(); x += 7)
            coloured += (first->pixelAt(x, y).red | first->pixelAt(x, y).green | first->pixelAt(x, y).blue) != 0;
    EXPECT_GT(coloured, 100);
    first->release();
    second->release();
    pView->release();
    EXPECT_EQ(alerts.count(), 0u);
}

// Where the context offers the window's image, the frame is drawn straight there (rows of the
// dirty rectangle, any stride) with the pixels of the frame it would have handed over, and no
// picture is composited; the labels still follow as texts.
TEST(MapRenderer, TheFrameDrawnInPlaceHasThePixelsOfTheFrameHandedOver)
{
    ScriptedAlerts alerts;
    CWorld world;
    world.setWidth(16);
    world.setHeight(16);
    ASSERT_EQ(world.initWorld(), 0);
    world.setFlags(WMAP_WRAP_X);
    world.getTilePtr(4, 6)->setBits(TILE_START_LOC, -1, -1);
    ArtView view;
    view.InitView(&world);
    view.showGrid(true);
    const CSize total = view.ComputeScrollSize();
    NSView* pView = new NSView(NSMakeRect(0, 0, total.cx, total.cy));
    constexpr int W = 320, H = 160, kStride = W + 7;
    const NSRect dirty = NSMakeRect(200, total.cy - 310, W, H);  // view points 200.., 150.. from the top
    auto* handedOver = new NSGraphicsContext(pView->bounds(), dirty);
    {
        NSGraphicsContextScope scope(handedOver);
        view.DrawRect(pView, dirty);
    }
    ASSERT_EQ(handedOver->operations().front().kind, NSDrawOperation::Image);
    std::vector<uint32_t> surface(size_t(kStride) * H, 0x12345678u);
    auto* inPlace = new NSGraphicsContext(pView->bounds(), dirty);
    inPlace->setSurface(surface.data(), kStride);
    {
        NSGraphicsContextScope scope(inPlace);
        view.DrawRect(pView, dirty);
    }
    EXPECT_TRUE(inPlace->didDrawInPlace());
    ASSERT_FALSE(inPlace->operations().empty());
    for (const NSDrawOperation& op : inPlace->operations())
        EXPECT_EQ(op.kind, NSDrawOperation::Text);
    EXPECT_EQ(inPlace->operations().size(), handedOver->operations().size() - 1);
    const NSBitmapImageRep& frame = *handedOver->operations().front().image.get();
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const NSPixelRGBA p = frame.pixelAt(x, y);
            differing += surface[size_t(y) * kStride + size_t(x)] !=
                         (0xFF000000u | uint32_t(p.red) << 16 | uint32_t(p.green) << 8 | p.blue);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(surface[W], 0x12345678u);  // the stride's spare words are left alone
    handedOver->release();
    inPlace->release();
    pView->release();
    EXPECT_EQ(alerts.count(), 0u);
}

// The labels go onto the view after the frame, each in its rectangle on its background box, so
// the grid drawn after a label stays in the frame: one picture, then the texts.
TEST(MapRenderer, LabelsFollowTheFrameOnTheirBoxes)
{
    ScriptedAlerts alerts;
    CWorld world;
    world.setWidth(16);
    world.setHeight(16);
    ASSERT_EQ(world.initWorld(), 0);
    world.setFlags(WMAP_WRAP_X);
    world.getTilePtr(4, 6)->setBits(TILE_START_LOC, -1, -1);
    ArtView view;
    view.InitView(&world);
    view.showGrid(true);
    view.SetShowGridCoords(TRUE);
    const CSize total = view.ComputeScrollSize();
    NSView* pView = new NSView(NSMakeRect(0, 0, total.cx, total.cy));
    // View points 200..520 across, 150..310 down.
    const NSRect dirty = NSMakeRect(200, total.cy - 310, 320, 160);
    auto* context = new NSGraphicsContext(pView->bounds(), dirty);
    {
        NSGraphicsContextScope scope(context);
        view.DrawRect(pView, dirty);
    }
    const auto& ops = context->operations();
    ASSERT_GT(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, NSDrawOperation::Image);
    const NSRGBA green{11 / 255.0, 135 / 255.0, 29 / 255.0, 1}, white{1, 1, 1, 1};
    int starts = 0, coords = 0;
    for (size_t i = 1; i < ops.size(); ++i)
    {
        ASSERT_EQ(ops[i].kind, NSDrawOperation::Text) << i;
        EXPECT_TRUE(ops[i].centreX);
        if (ops[i].text == "Player Start")
        {
            ++starts;
            // Tile (4, 6): its picture box at (256, 192), the label on the box's bottom 14 points.
            EXPECT_EQ(ops[i].textRect, NSMakeRect(256, total.cy - 256, 128, 14));
            EXPECT_FALSE(ops[i].centreY);
            EXPECT_EQ(ops[i].background, green);
        }
        else
        {
            ++coords;
            EXPECT_TRUE(ops[i].centreY);
            EXPECT_EQ(ops[i].background, white);
            EXPECT_EQ(ops[i].textRect.size.width, 128);
            EXPECT_EQ(ops[i].textRect.size.height, 64);
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_GT(coords, 20);
    context->release();
    pView->release();
    EXPECT_EQ(alerts.count(), 0u);
}

}  // namespace
