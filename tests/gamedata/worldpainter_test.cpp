/*
 * Checks how the world painter turns map state into drawing calls, without drawing anything. A
 * TestWorldHost supplies the map and a RecordingPainter notes each hook with its arguments, so a
 * test sets tiles, paints and compares the recorded list. Single tiles or vertices go straight
 * through drawVertTile, while whole paints run the five passes. Where art is varied at random, the
 * tests repeat the draw from the map's seed and the position, which must give the same picture
 * each time. The later sections follow the layers from the ground up to goods, and the last one
 * compares whole paints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "gamedata/radius.h"
#include "gamedata/random.h"
#include "gamedata/worldpainter.h"
#include "recording_painter.h"
#include "test_world_host.h"

namespace
{
// The per-position draw, written out from the rule so that the painter's own helper is checked.
int positionDraw(const WorldMap& map, int x, int y, uint32_t k, int warmups, unsigned short n, int skip = 0)
{
    // Numbers the positions row by row, half a map width to a row, and keeps 16 bits. On a map 16
    // wide, (6, 6) gives 3 + 6 * 8 = 51. A tile and the vertex beside it, such as (6, 6) and (7,
    // 6), share a number.
    const uint32_t pos =
        (((uint32_t(x) & 0xFFFFu) >> 1) + (uint32_t(y) & 0xFFFFu) * (uint32_t(map.getWidth()) >> 1)) & 0xFFFFu;
    // Each position starts its own generator from the seed and its number times k, so a draw does
    // not depend on what was drawn before. Different k values keep the layers from sharing one
    // sequence.
    Random_Orv3 r(map.getSeed() + pos * k);
    // These draws are thrown away. Their number is part of the rule and differs by layer: the
    // tests pass 0 for polar ice, 3 for railroads and 4 for the rest, and one more or less would
    // give another value.
    for (int i = 0; i < warmups; ++i)
        r.get();
    for (int i = 0; i < skip; ++i)
        r.get(n);
    return r.get(n);
}

// A seed under which the draw at (x, y) gives the wanted value.
uint32_t seedFor(WorldMap& map, int x, int y, uint32_t k, int warmups, unsigned short n, int wanted)
{
    for (uint32_t s = 1; s < 10000; ++s)
    {
        // The seed is left on the map when the search succeeds, and several tests use the function
        // for that alone and ignore the result. If no seed below 10000 fits, the test fails, and 0
        // is returned with the last seed tried still set.
        map.setSeed(s);
        if (positionDraw(map, x, y, k, warmups, n) == wanted)
            return s;
    }
    ADD_FAILURE() << "no seed gives " << wanted;
    return 0;
}

// A land map: every tile grassland, without wrapping unless asked.
struct PainterFixture : public ::testing::Test
{
    // Flags of 0 mean no wrapping and no polar ice, so a missing neighbour at the edge stays
    // missing and no ice calls mix with the ones under test.
    TestWorldHost host{16, 16, 0};
    RecordingPainter painter;

    void SetUp() override
    {
        // makeMap leaves ocean everywhere. Grassland keeps coast rules for rivers and forests out
        // of the tests that do not ask for them.
        for (int i = 0; i < host.numTiles(); ++i)
            host.getTilePtr(i)->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
        painter.initPainter(&host);
    }
    // Runs one layer routine of tile or vertex (x, y) through the dispatch, as the walk does.
    std::vector<PaintCall> draw(int x, int y, unsigned int layers, int nWho = 0)
    {
        // Clearing first means the returned list holds this one draw and nothing from earlier
        // ones. Positions step by 64 and 32 pixels, which is half a tile each way, because tiles
        // and vertices alternate on the grid.
        painter.clear();
        painter.drawVertTile(nWho, x * 64, y * 32, painter.dc(), 0, x, y, layers);
        return painter.calls;
    }
    // Returns the calls of one hook, but the full recording stays in the painter until the next
    // draw, so a test can still ask for other hooks afterwards.
    std::vector<PaintCall> drawHooks(int x, int y, unsigned int layers, const std::string& hook)
    {
        draw(x, y, layers);
        return painter.of(hook);
    }
};

// A tile record holding just river and territory bytes, read through the tile's own loader.
void loadTerritory(Tile& tile, uint8_t territory)
{
    // The first four bytes are the record length, low byte first: two bytes follow, the river
    // (none) and the territory. Going through load lets a test give a tile an owner number beyond
    // the last player, as a file might.
    unsigned char bytes[] = {2, 0, 0, 0, 0, territory};
    FILE* f = fmemopen(bytes, sizeof bytes, "rb");
    ASSERT_NE(f, nullptr);
    tile.load(f);
    std::fclose(f);
}

class ZoomedHost : public TestWorldHost
{
public:
    using TestWorldHost::TestWorldHost;
    // Zoomed out, a half tile is 32 by 16 pixels where it is otherwise 64 by 32.
    bool isZoomed() const override { return true; }
};
} // namespace

// --- passes and dispatch

TEST(WorldPainter, ConstructionAndInitSetTheLineFields)
{
    RecordingPainter painter;
    EXPECT_EQ(painter.m_bShowGrid, FALSE);
    EXPECT_EQ(painter.m_bShowHighlight, FALSE);
    EXPECT_EQ(painter.m_crGrid, 0xFFFFFFFFu);
    EXPECT_EQ(painter.m_crHighlight, 0xFFFFFFFFu);
    EXPECT_EQ(painter.m_nGridWidth, 1);
    EXPECT_EQ(painter.m_nHighlightWidth, 1);
    EXPECT_EQ(painter.m_nHighlightRadius, 0);
    EXPECT_EQ(painter.m_nHighlightX, -1);
    EXPECT_EQ(painter.m_nHighlightY, -1);
    EXPECT_EQ(painter.m_pwmWorldMap, nullptr);

    TestWorldHost host(16, 16);
    painter.initPainter(&host);
    // The colours change from their constructed 0xFFFFFFFF to working values when a map is
    // attached. Attaching loads no sprites, so the counter below stays 0.
    EXPECT_EQ(painter.m_crGrid, 0x606060u);
    EXPECT_EQ(painter.m_crHighlight, 255u);
    EXPECT_EQ(painter.m_pwmWorldMap, &host);
    EXPECT_EQ(painter.loadSpritesCalls, 0);

    painter.toggleGrid();
    EXPECT_EQ(painter.m_bShowGrid, TRUE);
    painter.toggleGrid();
    EXPECT_EQ(painter.m_bShowGrid, FALSE);
}

TEST(WorldPainterDeathTest, BrokenPreconditionsStopWithTheExpressionAndFunction)
{
    TestWorldHost host(16, 16);
    // This painter has no map, so its calls must stop on the map check. The second one has a map
    // and reaches the checks behind it, on buffers and player numbers.
    RecordingPainter unattached;
    RecordingPainter painter(&host);
    EXPECT_DEATH(unattached.initPainter(nullptr), "pwmWorldMap != NULL.*initPainter");
    EXPECT_DEATH(unattached.paint(), "m_pwmWorldMap != NULL.*realPaint");
    EXPECT_DEATH(unattached.paintWorld(0, unattached.dc(), 16, 16, nullptr), "m_pwmWorldMap != NULL.*paintWorld");
    EXPECT_DEATH(unattached.drawRoads(0, 2, 2, unattached.dc(), 0, 0), "m_pwmWorldMap != NULL.*drawRoads");
    EXPECT_DEATH(painter.realPaint(0, 0, 0, nullptr, nullptr, -1, -1), "pbufBuffer != NULL.*realPaint");
    EXPECT_DEATH(painter.paintTile(0, 0, 0, nullptr, 2, 2), "pbufBuffer != NULL.*paintTile");
    EXPECT_DEATH(painter.paintWorld(0, nullptr, 16, 16, nullptr), "pbufDest != NULL.*paintWorld");
    EXPECT_DEATH(painter.drawVertTile(0, 0, 0, nullptr, 0, 2, 2, PAINT_PASS_TILES), "pbufBuffer != NULL.*drawVertTile");
    // The brackets are escaped because the text is matched as a pattern. Players run from 0 to 31,
    // so 32 and -1 are the nearest values that must be refused.
    const char* const kWho = "\\( nWho >= 0 \\) && \\( nWho < MAX_PLAYERS \\)";
    EXPECT_DEATH(painter.drawIrrigation(32, 2, 2, painter.dc(), 0, 0), kWho);
    EXPECT_DEATH(painter.drawRoads(-1, 2, 2, painter.dc(), 0, 0), kWho);
    EXPECT_DEATH(painter.drawRailroads(32, 2, 2, painter.dc(), 0, 0), kWho);
    EXPECT_DEATH(painter.drawMiscSprites(32, 2, 2, painter.dc(), 0, 0), kWho);
    EXPECT_DEATH(painter.drawPollution(32, 2, 2, painter.dc(), 0, 0), kWho);
    EXPECT_DEATH(painter.drawGoods(32, 2, 2, painter.dc(), 0, 0), kWho);
}

TEST(WorldPainter, MapWithoutTilesCallsNoHook)
{
    TestWorldHost host; // no tile array yet
    RecordingPainter painter(&host);
    painter.paint();
    EXPECT_TRUE(painter.requests.empty());
    EXPECT_TRUE(painter.calls.empty());
    EXPECT_TRUE(painter.routines.empty());
    // A host that walks anyway gets nothing drawn.
    painter.drawVertTile(0, 0, 0, painter.dc(), 0, 2, 2, 0xFFFFFFFF);
    EXPECT_TRUE(painter.calls.empty());
}

TEST(WorldPainter, FivePassesWithFixedMasks)
{
    TestWorldHost host(16, 16);
    RecordingPainter painter(&host);
    tagRECT* rect = reinterpret_cast<tagRECT*>(&host); // passed through, never read
    painter.realPaint(3, 640, 480, painter.dc(), rect, 5, 7);
    ASSERT_EQ(painter.requests.size(), 5u);
    // Together the five masks cover the low 16 bits, 0xFFFF, and no bit is in two of them. A layer
    // therefore belongs to exactly one pass; a bit added to a second mask would be drawn twice.
    const unsigned int normal[5] = {0x0009, 0x0004, 0xFEF0, 0x0002, 0x0100};
    for (int i = 0; i < 5; ++i)
    {
        const PaintRequest& r = painter.requests[size_t(i)];
        EXPECT_EQ(r.layers, normal[i]) << "pass " << i;
        EXPECT_EQ(r.nWho, 3);
        EXPECT_EQ(r.width, 640);
        EXPECT_EQ(r.height, 480);
        EXPECT_EQ(r.rect, rect);
        EXPECT_EQ(r.x, 5);
        EXPECT_EQ(r.y, 7);
    }

    painter.clear();
    painter.clean = true;
    painter.paint();
    // Clean mode changes the third pass alone, from 0xFEF0 to 0x5070, which drops the layers in
    // 0xAE80. The ground, both river passes and the last pass stay as they were.
    const unsigned int clean[5] = {0x0009, 0x0004, 0x5070, 0x0002, 0x0100};
    ASSERT_EQ(painter.requests.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(painter.requests[size_t(i)].layers, clean[i]) << "pass " << i;
}

TEST(WorldPainter, PaintTileAndPaintWorldArguments)
{
    TestWorldHost host(16, 16);
    RecordingPainter painter(&host);
    painter.paintTile(0, 11, 12, painter.dc(), 4, 6);
    ASSERT_EQ(painter.requests.size(), 5u);
    EXPECT_EQ(painter.requests[0].rect, nullptr);
    EXPECT_EQ(painter.requests[0].width, 11);
    EXPECT_EQ(painter.requests[0].x, 4);
    EXPECT_EQ(painter.requests[0].y, 6);

    painter.clear();
    painter.paintWorld(0, painter.dc(), 10, 20, nullptr);
    // One step is added to each side of the size in half tiles, so 10 by 20 becomes 11 * 64 = 704
    // by 21 * 32 = 672 pixels. The position of -1, -1 stands for no single tile.
    EXPECT_EQ(painter.requests[0].width, 11 * 64);
    EXPECT_EQ(painter.requests[0].height, 21 * 32);
    EXPECT_EQ(painter.requests[0].x, -1);
    EXPECT_EQ(painter.requests[0].y, -1);

    ZoomedHost zoomed(16, 16);
    RecordingPainter zp(&zoomed);
    zp.paintWorld(0, zp.dc(), 10, 20, nullptr);
    EXPECT_EQ(zp.requests[0].width, 11 * 32);
    EXPECT_EQ(zp.requests[0].height, 21 * 16);
}

TEST_F(PainterFixture, VertexReachesOnlyGroundRoutinesAndTileNeverDoes)
{
    painter.clear();
    // x + y is odd at (1, 0), which makes it a vertex; an even sum, as at (2, 2) below, is a tile.
    // The dispatch splits on this, so even with all layers asked for, each kind gets its own
    // routines.
    painter.drawVertTile(0, 64, 0, painter.dc(), 0, 1, 0, 0xFFFFFFFF);
    std::vector<std::string> names;
    for (const PaintCall& c : painter.routines)
        names.push_back(c.hook);
    EXPECT_EQ(names, (std::vector<std::string>{"BaseTerrain", "Rivers"}));
    // A vertex keeps the low four layer bits and a tile has them removed, which gives 0xFFFFFFF0
    // further down. The upper 16 bits pass through in both cases.
    EXPECT_EQ(unsigned(painter.routines[1].a), 0xFFFF000Fu); // the layers the routine got
    for (const PaintCall& c : painter.calls)
        EXPECT_TRUE(c.hook == "BaseTerrain" || c.hook == "River" || c.hook == "FloodPlain" || c.hook == "PolarIce")
            << c.str();

    painter.clear();
    painter.drawVertTile(0, 128, 64, painter.dc(), 0, 2, 2, 0xFFFFFFFF);
    names.clear();
    for (const PaintCall& c : painter.routines)
        names.push_back(c.hook);
    EXPECT_EQ(names, (std::vector<std::string>{"HillsAndMountains", "Irrigation", "TuftsAndRocks", "ForestsAndJungles",
                                               "TerritoryBoundaries", "Roads", "Railroads", "MiscSprites",
                                               "Pollution", "Goods"}));
    EXPECT_EQ(unsigned(painter.routines[0].a), 0xFFFFFFF0u);
    // After the routines come the city, then grid, highlight and text.
    std::vector<std::string> tail;
    for (const PaintCall& c : painter.calls)
        if (c.hook == "City" || c.hook == "Grid" || c.hook == "Highlight" || c.hook == "Text")
            tail.push_back(c.hook);
    EXPECT_EQ(tail, (std::vector<std::string>{"City", "Grid", "Highlight", "Text"}));

    // The ground layers alone do nothing at a tile.
    painter.clear();
    painter.drawVertTile(0, 128, 64, painter.dc(), 0, 2, 2, 0x000F);
    EXPECT_TRUE(painter.routines.empty());
    EXPECT_TRUE(painter.calls.empty());
}

TEST_F(PainterFixture, CallOrderWithinOneTile)
{
    Tile& t = host.at(4, 4);
    t.changeTerrain(TERRAIN_HILLS, -1, -1);
    // Hills get no tufts, and a rail without neighbours draws itself but no road, so neither
    // appears in the list. The owner differs from all four diagonal neighbours, hence four
    // boundary calls. The city hook is called even though no city was set.
    t.setBits(TILE_IRRIGATION | TILE_ROAD | TILE_RAIL | TILE_FORTRESS | TILE_POLLUTION, -1, -1);
    t.setTerritory(2);
    host.addGood(GOOD_BONUS);
    t.setGood(0);
    draw(4, 4, PAINT_PASS_TILES);
    std::vector<std::string> hooks;
    for (const PaintCall& c : painter.calls)
        hooks.push_back(c.hook);
    EXPECT_EQ(hooks, (std::vector<std::string>{"Hill", "Irrigation", "TerritoryBoundary", "TerritoryBoundary",
                                               "TerritoryBoundary", "TerritoryBoundary", "Railroad", "Fortress",
                                               "Pollution", "Good", "City"}));
}

TEST_F(PainterFixture, CleanModeDrawsShapesAndGoodsButNoTextOrImprovements)
{
    Tile& t = host.at(4, 4);
    t.setBits(TILE_IRRIGATION | TILE_ROAD | TILE_GOODY_HUT | TILE_POLLUTION | TILE_START_LOC, -1, -1);
    t.setTerritory(1);
    host.addGood(GOOD_BONUS);
    t.setGood(0);
    painter.clean = true;
    // Limits the walk to this one tile, so the list below holds one tile's calls from all five
    // passes in order.
    painter.positions = {{4, 4}};
    painter.clear();
    painter.paint();
    std::vector<std::string> hooks;
    for (const PaintCall& c : painter.calls)
        hooks.push_back(c.hook);
    // The tile still has its irrigation, road, hut, pollution and owner; clean mode leaves out
    // their layers, and the normal paint below shows them again without touching the tile.
    EXPECT_EQ(hooks, (std::vector<std::string>{"TuftsGrassland", "Good", "Grid", "Highlight"}));

    painter.clean = false;
    painter.clear();
    painter.paint();
    EXPECT_EQ(painter.of("Text").size(), 1u);
    EXPECT_EQ(painter.of("Road").size(), 1u);
    EXPECT_EQ(painter.of("GoodyHut").size(), 1u);
    EXPECT_EQ(painter.of("Irrigation").size(), 1u);
    EXPECT_EQ(painter.of("Pollution").size(), 1u);
}

TEST_F(PainterFixture, PositionOffTheMapIsSkipped)
{
    // 16 is the first x beyond the map and -2 the first even one before it. Without wrapping
    // neither leads to a tile, so not even a routine is entered.
    draw(16, 2, 0xFFFFFFFF);
    EXPECT_TRUE(painter.calls.empty());
    draw(-2, 2, 0xFFFFFFFF);
    EXPECT_TRUE(painter.calls.empty());
    EXPECT_TRUE(painter.routines.empty());
}

TEST_F(PainterFixture, WholeWalkVisitsEveryPositionOncePerPass)
{
    painter.paint();
    // Grid pass: one grid call per tile, none at vertices.
    const std::vector<PaintCall> grid = painter.of("Grid");
    // A 16 by 16 map has 128 tiles, eight to a row, and as many vertices between them. The grid
    // comes in the last pass, which is number 4 as they count from 0.
    EXPECT_EQ(int(grid.size()), host.numTiles());
    for (const PaintCall& c : grid)
    {
        EXPECT_EQ((c.x + c.y) % 2, 0);
        EXPECT_EQ(c.pass, 4);
        EXPECT_EQ(c.px, c.x * 64);
        EXPECT_EQ(c.py, c.y * 32);
    }
}

// --- base terrain and polar ice

TEST_F(PainterFixture, BaseTerrainTakesTheArtVertexOfTheTileBelow)
{
    // The value packs the sheet and the frame: 3 * 256 + 17 is sheet 3, frame 17. It is stored on
    // tile (5, 5) but drawn from vertex (5, 4), one row up. The recorded pass is -1 because no
    // paint is running.
    host.at(5, 5).setArtVert(3 * 256 + 17);
    painter.clear();
    painter.drawVertTile(0, 320, 128, painter.dc(), 7, 5, 4, PAINT_BASE_TERRAIN);
    ASSERT_EQ(painter.calls.size(), 1u);
    EXPECT_EQ(painter.calls[0].str(), PaintCall({"BaseTerrain", 3, 17, 7, 5, 4, 320, 128, -1}).str());

    // The bottom row's vertices have no tile below unless the map wraps in y.
    host.at(4, 0).setArtVert(8 * 256 + 80);
    EXPECT_TRUE(drawHooks(4, 15, PAINT_BASE_TERRAIN, "BaseTerrain").empty());
    // With wrapping in y, the tile below vertex (4, 15) is (4, 0) instead of none, so its sheet 8
    // and frame 80 appear.
    host.setFlags(WMAP_WRAP_Y);
    const std::vector<PaintCall> wrapped = drawHooks(4, 15, PAINT_BASE_TERRAIN, "BaseTerrain");
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].a, 8);
    EXPECT_EQ(wrapped[0].b, 80);
}

TEST_F(PainterFixture, ArtVertexNoSheetHoldsIsSkippedAndTracedOncePerPaint)
{
    host.at(5, 5).setArtVert(9 * 256 + 0);  // sheet 9
    host.at(7, 5).setArtVert(2 * 256 + 81); // frame 81
    host.at(9, 5).setArtVert(0xFFFFFFFF);
    host.at(11, 5).setArtVert(8 * 256 + 80); // the last valid cell
    painter.positions = {{5, 4}, {7, 4}, {9, 4}, {11, 4}};
    // Painting twice shows that the limit of one trace line is reset for each paint. A limit kept
    // for the painter's whole life would leave the second output empty.
    for (int paint = 0; paint < 2; ++paint)
    {
        painter.clear();
        ::testing::internal::CaptureStdout();
        painter.paint();
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::vector<PaintCall> base = painter.of("BaseTerrain");
        ASSERT_EQ(base.size(), 1u);
        EXPECT_EQ(base[0].x, 11);
        size_t lines = 0;
        for (char ch : out)
            lines += ch == '\n';
        // Three of the four vertices hold bad values, yet one line comes out. It names the first
        // of them by the tile that holds the value, (5, 5), and not by the vertex it was drawn
        // from.
        EXPECT_EQ(lines, 1u) << out;
        EXPECT_NE(out.find("(5, 5)"), std::string::npos) << out;
    }
}

TEST(WorldPainterPolarIce, EdgeRowsOnlyWithoutYWrapAndWithTheFlag)
{
    TestWorldHost host(16, 16, WMAP_POLAR_ICE);
    host.setSeed(4242);
    RecordingPainter painter(&host);
    painter.recordRoutines = false;
    painter.paint();
    const std::vector<PaintCall> ice = painter.of("PolarIce");
    // Eight vertices per row on rows 0, 1, 14 and 15.
    ASSERT_EQ(ice.size(), 32u);
    for (const PaintCall& c : ice)
    {
        // Each of the four rows has eight frames, and the draw below 8 picks one. On row 14 a draw
        // of 5 gives frame 5 + 24 = 29 at y = 14 * 32 + 32 = 480. The two top rows move up by 32
        // and the two bottom rows down.
        const int r = positionDraw(host, c.x, c.y, WorldPainter::RANDOM_POLAR_ICE, 0, 8);
        int frame = -1, dy = 0;
        switch (c.y)
        {
        case 0: frame = r, dy = -32; break;
        case 1: frame = r + 8, dy = -32; break;
        case 14: frame = r + 24, dy = 32; break;
        case 15: frame = r + 16, dy = 32; break;
        default: ADD_FAILURE() << "polar ice on row " << c.y;
        }
        EXPECT_EQ(c.b, frame) << c.str();
        EXPECT_EQ(c.px, c.x * 64 - 64);
        EXPECT_EQ(c.py, c.y * 32 + dy);
        EXPECT_EQ(c.pass, 0);
    }

    // No flag, the ice flag with wrapping in y, and wrapping in x without the ice flag. A map that
    // wraps in y has no pole rows, so wrapping wins over the ice flag.
    for (uint32_t flags : {uint32_t(0), uint32_t(WMAP_POLAR_ICE | WMAP_WRAP_Y), uint32_t(WMAP_WRAP_X)})
    {
        host.setFlags(flags);
        painter.clear();
        painter.paint();
        EXPECT_TRUE(painter.of("PolarIce").empty()) << "flags " << flags;
    }
}

// --- rivers and flood plains

TEST_F(PainterFixture, RiverEdgesGiveTheirArms)
{
    // Vertex (5, 4); its tiles N (5, 3), W (4, 4), E (6, 4), S (5, 5).
    struct Case
    {
        int tx, ty;
        uint8_t edge;
        int arm;
    };
    // The arms leaving a vertex are numbered 1 to the NW, 2 NE, 4 SW and 8 SE. An arm runs between
    // two tiles, so it can be given by either: the NW arm is the SW edge of the N tile and also
    // the NE edge of the W tile. That is why each number appears twice.
    const Case cases[] = {
        {5, 3, RIVER_SE, 2}, {5, 3, RIVER_SW, 1}, {4, 4, RIVER_NE, 1}, {4, 4, RIVER_SE, 4},
        {6, 4, RIVER_SW, 8}, {6, 4, RIVER_NW, 2}, {5, 5, RIVER_NE, 8}, {5, 5, RIVER_NW, 4},
    };
    for (const Case& c : cases)
    {
        // One edge at a time, and taken back at the end of the round, so that a second arm cannot
        // add to the number or change the rule for lone arms.
        host.at(c.tx, c.ty).setRiver(c.edge);
        const std::vector<PaintCall> river = drawHooks(5, 4, PAINT_RIVERS_OVER | PAINT_RIVERS_UNDER, "River");
        ASSERT_EQ(river.size(), 1u) << c.tx << "," << c.ty;
        EXPECT_EQ(river[0].b, c.arm) << c.tx << "," << c.ty;
        EXPECT_EQ(river[0].a, 1) << "a lone arm inland comes from the mountain sheet";
        EXPECT_EQ(river[0].px, 5 * 64);
        EXPECT_EQ(river[0].py, 4 * 32);
        host.at(c.tx, c.ty).resetRiver();
    }
    // Edges that do not touch the vertex add nothing.
    host.at(5, 3).setRiver(RIVER_NE | RIVER_NW);
    host.at(5, 5).setRiver(RIVER_SE | RIVER_SW);
    EXPECT_TRUE(drawHooks(5, 4, PAINT_RIVERS_OVER | PAINT_RIVERS_UNDER, "River").empty());
}

TEST_F(PainterFixture, LoneArmAtTheCoastComesFromTheDeltaSheet)
{
    host.at(5, 5).setRiver(RIVER_NW); // arm 4
    // Sheet 0 holds deltas and sheet 1 mountain rivers. Water in the W, E or S tile makes the arm
    // a delta, while water in the N tile does not count.
    for (auto [cx, cy, delta] : std::vector<std::tuple<int, int, bool>>{
             {4, 4, true}, {6, 4, true}, {5, 5, true}, {5, 3, false}})
    {
        host.at(cx, cy).changeTerrain(TERRAIN_COAST, -1, -1);
        const std::vector<PaintCall> river = drawHooks(5, 4, PAINT_RIVERS_OVER, "River");
        ASSERT_EQ(river.size(), 1u);
        EXPECT_EQ(river[0].a, delta ? 0 : 1) << "coast at " << cx << "," << cy;
        host.at(cx, cy).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    }
}

TEST_F(PainterFixture, SeveralArmsTakeTheStyleOfTheTileNorthOfTheVertex)
{
    host.at(5, 3).setRiver(RIVER_SE | RIVER_SW); // arms 3
    for (int wanted : {0, 1})
    {
        // Called for the seed it leaves on the host. The draw belongs to tile (5, 3) north of the
        // vertex, not to the vertex (5, 4), and its value is the sheet itself.
        seedFor(host, 5, 3, WorldPainter::RANDOM_RIVERS, 4, 2, wanted);
        const std::vector<PaintCall> river = drawHooks(5, 4, PAINT_RIVERS_OVER, "River");
        ASSERT_EQ(river.size(), 1u);
        EXPECT_EQ(river[0].a, wanted);
        EXPECT_EQ(river[0].b, 3);
    }
    // On the top row the tile north of the vertex is taken as plain numbers (y = -1).
    host.at(8, 0).setRiver(RIVER_SW | RIVER_NW); // E of vertex (7, 0): arms 8 | 2
    // A y of -1 is cut to 16 bits and counts as 65535, so the position is 3 + 65535 * 8, again cut
    // to 16 bits, which is 65531. The painter must do the same sum and not skip the draw because
    // the tile is missing.
    const uint32_t seed = seedFor(host, 7, -1, WorldPainter::RANDOM_RIVERS, 4, 2, 1);
    host.setSeed(seed);
    const std::vector<PaintCall> top = drawHooks(7, 0, PAINT_RIVERS_OVER, "River");
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].b, 10);
    EXPECT_EQ(top[0].a, 1);
}

TEST_F(PainterFixture, FloodArmsDrawInTheGroundPassAndForceTheDelta)
{
    // Two arms from the W tile, which is a flood plain; its river makes a desert one.
    Tile& w = host.at(4, 4);
    // The river turns the desert into a flood plain, so the terrain is set before the river. The
    // two edges give arms 1 and 4, together frame 5.
    w.changeTerrain(TERRAIN_DESERT, -1, -1);
    w.setRiver(RIVER_NE | RIVER_SE);
    ASSERT_EQ(w.getTerrain(), TERRAIN_FLOOD_PLAIN);
    // This seed would pick sheet 1 for a vertex with several arms. Sheet 0 below can therefore
    // come from the flood rule alone and not from a lucky draw.
    seedFor(host, 5, 3, WorldPainter::RANDOM_RIVERS, 4, 2, 1);

    draw(5, 4, PAINT_PASS_GROUND);
    ASSERT_EQ(painter.of("FloodPlain").size(), 1u);
    EXPECT_EQ(painter.of("FloodPlain")[0].b, 5);
    EXPECT_TRUE(painter.of("River").empty());

    const std::vector<PaintCall> river = drawHooks(5, 4, PAINT_PASS_RIVERS_OVER, "River");
    EXPECT_TRUE(painter.of("FloodPlain").empty());
    ASSERT_EQ(river.size(), 1u);
    EXPECT_EQ(river[0].a, 0);
    EXPECT_EQ(river[0].b, 5);
}

TEST_F(PainterFixture, LoneFloodArmTakesItsStyleFromTheCoastLikeAnyLoneArm)
{
    // A single arm from a flood plain: the lone-arm rule comes after the flood rule, so inland it
    // is a mountain river, at the coast a delta.
    Tile& w = host.at(4, 4);
    w.changeTerrain(TERRAIN_DESERT, -1, -1);
    w.setRiver(RIVER_NE); // arm 1
    ASSERT_EQ(w.getTerrain(), TERRAIN_FLOOD_PLAIN);
    // Both values of the draw are tried because neither may matter for a lone arm: the sheet is 1
    // each time.
    for (int wanted : {0, 1})
    {
        seedFor(host, 5, 3, WorldPainter::RANDOM_RIVERS, 4, 2, wanted);
        EXPECT_EQ(drawHooks(5, 4, PAINT_PASS_GROUND, "FloodPlain").size(), 1u);
        const std::vector<PaintCall> river = drawHooks(5, 4, PAINT_PASS_RIVERS_OVER, "River");
        ASSERT_EQ(river.size(), 1u);
        EXPECT_EQ(river[0].b, 1);
        EXPECT_EQ(river[0].a, 1) << "inland, draw " << wanted;
    }
    // Coast in the E tile turns the same arm into a delta, although nothing about the flood plain
    // has changed.
    host.at(6, 4).changeTerrain(TERRAIN_COAST, -1, -1);
    EXPECT_EQ(drawHooks(5, 4, PAINT_PASS_RIVERS_OVER, "River").at(0).a, 0);
}

TEST_F(PainterFixture, MarkedVertexWithoutArmsDrawsFrameZero)
{
    // The mark sits on the N corner of the S tile, which is this vertex. The other tiles touch it
    // with their S, E and W corners, so each answers to a different bit. Frame 0 means a river
    // point without arms.
    host.at(5, 5).setBits(TILE_RIVER_MARK_N, -1, -1);
    const std::vector<PaintCall> river = drawHooks(5, 4, PAINT_RIVERS_OVER, "River");
    ASSERT_EQ(river.size(), 1u);
    EXPECT_EQ(river[0].b, 0);
    // Each tile's mark counts only for its own corner at the vertex.
    host.at(5, 5).clearBits(TILE_RIVER_MARK_N, -1, -1);
    host.at(5, 5).setBits(TILE_RIVER_MARK_S | TILE_RIVER_MARK_W | TILE_RIVER_MARK_E, -1, -1);
    EXPECT_TRUE(drawHooks(5, 4, PAINT_RIVERS_OVER, "River").empty());
    for (auto [tx, ty, mark] : std::vector<std::tuple<int, int, uint32_t>>{
             {5, 3, TILE_RIVER_MARK_S}, {4, 4, TILE_RIVER_MARK_E}, {6, 4, TILE_RIVER_MARK_W}})
    {
        host.at(tx, ty).setBits(mark, -1, -1);
        EXPECT_EQ(drawHooks(5, 4, PAINT_RIVERS_OVER, "River").size(), 1u) << tx << "," << ty;
        host.at(tx, ty).clearBits(mark, -1, -1);
    }
}

TEST_F(PainterFixture, MountainsAndCitiesPutRiversUnderTheTileLayers)
{
    struct Case
    {
        const char* what;
        int tx, ty;
        uint8_t edge;
        bool bMountains, bCity;
        bool bUnder;
    };
    // W and E mountains push the river under when it runs along their upper edge, the S tile
    // whatever the edge, and the N tile not at all. A city does so in the N and W tiles along
    // their SE edges, where mountains do not.
    const Case cases[] = {
        {"W mountains, river on its NE edge", 4, 4, RIVER_NE, true, false, true},
        {"W mountains, river on its SE edge", 4, 4, RIVER_SE, true, false, false},
        {"E mountains, river on its NW edge", 6, 4, RIVER_NW, true, false, true},
        {"E mountains, river on its SW edge", 6, 4, RIVER_SW, true, false, false},
        {"S mountains, any river", 5, 5, RIVER_NE, true, false, true},
        {"N mountains", 5, 3, RIVER_SE, true, false, false},
        {"N city", 5, 3, RIVER_SE, false, true, true},
        {"W city", 4, 4, RIVER_SE, false, true, true},
        {"plain grassland", 6, 4, RIVER_NW, false, false, false},
    };
    for (const Case& c : cases)
    {
        Tile& t = host.at(c.tx, c.ty);
        t.setRiver(c.edge);
        if (c.bMountains)
            t.changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
        if (c.bCity)
            t.setCityIndex(0);
        // The river must appear in one of the two passes and be absent from the other. Checking
        // both catches a river drawn twice as well as a lost one.
        EXPECT_EQ(drawHooks(5, 4, PAINT_PASS_RIVERS_UNDER, "River").size(), c.bUnder ? 1u : 0u) << c.what;
        EXPECT_EQ(drawHooks(5, 4, PAINT_PASS_RIVERS_OVER, "River").size(), c.bUnder ? 0u : 1u) << c.what;
        // The tile goes back to dry grassland without a city, since a neighbour left as mountains
        // would decide the next case.
        t.resetRiver();
        t.changeTerrain(TERRAIN_GRASSLAND, -1, -1);
        t.setCityIndex(-1);
    }
    // A river elsewhere at the vertex goes under too when the S tile is mountains.
    host.at(5, 5).changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
    host.at(5, 3).setRiver(RIVER_SE);
    EXPECT_EQ(drawHooks(5, 4, PAINT_PASS_RIVERS_UNDER, "River").size(), 1u);
}

// --- hills and mountains

TEST(WorldPainterLinks, DiagonalLinkExamples)
{
    struct Case
    {
        int x, y, nx, ny;
        WorldPainter::Diagonal d;
        bool holds;
    };
    // cx, cy: the integer midpoint; the comment gives the numbers the test looks at.
    const Case cases[] = {
        {2, 2, 3, 1, WorldPainter::DIAG_NE, true},   // cx 2, cy 1: 3cx-cy 5, cx+2cy 4, cy+7cx 15
        {3, 3, 4, 2, WorldPainter::DIAG_NE, false},  // cx 3, cy 2: 3cx-cy 7
        {1, 3, 2, 2, WorldPainter::DIAG_NE, false},  // cx 1, cy 2: cx+2cy 5
        {1, 5, 2, 4, WorldPainter::DIAG_NE, false},  // cx 1, cy 4: cy+7cx 11
        {4, 2, 5, 1, WorldPainter::DIAG_NE, true},   // cx 4, cy 1: 11, 6, 29
        {4, 4, 3, 5, WorldPainter::DIAG_SW, true},   // cx 3, cy 4: 5, 11, 25
        {4, 2, 3, 3, WorldPainter::DIAG_SW, false},  // cx 3, cy 2: 3cx-cy 7
        {3, 7, 2, 6, WorldPainter::DIAG_NW, false},  // cx 2, cy 6: 3cx-cy 0
        {6, 6, 5, 5, WorldPainter::DIAG_NW, false},  // cx 5, cy 5: 3cx-cy 10
        {6, 2, 5, 1, WorldPainter::DIAG_NW, true},   // cx 5, cy 1: 14, cx-2cy 3
        {4, 4, 3, 3, WorldPainter::DIAG_NW, true},   // cx 3, cy 3: 6, -3
        {6, 6, 7, 7, WorldPainter::DIAG_SE, true},   // cx 6, cy 6: 12, -6
        {2, 2, 3, 3, WorldPainter::DIAG_SE, true},   // cx 2, cy 2: 4, -2
        {0, 4, 15, 3, WorldPainter::DIAG_NW, true},  // across the x seam: cx 7, cy 3: 18, 1
        {0, 4, 15, 5, WorldPainter::DIAG_SW, false}, // cx 7, cy 4: 3cx-cy 17, cx+2cy 15
    };
    // The function is static and takes no map, so it cannot wrap a position itself; the caller has
    // to hand over the real neighbour. From (0, 4) to (15, 3) the midpoint is x = 7, where an
    // unwrapped -1 would give 0.
    for (const Case& c : cases)
        EXPECT_EQ(WorldPainter::diagonalLinkHolds(c.x, c.y, c.nx, c.ny, c.d), c.holds)
            << c.x << "," << c.y << " -> " << c.nx << "," << c.ny;
}

TEST_F(PainterFixture, HillRidgesFollowTheLinkTest)
{
    // A block of hills: every inner hills tile links to each diagonal neighbour the test allows.
    host.paint({"", "", "..hhhh", "..hhhh", "..hhhh", "..hhhh", "..hhhh", "..hhhh"});
    // The order of these arrays is the order of the frame bits: NW 1, NE 2, SW 4, SE 8. The tiles
    // tested below are surrounded by hills on all four diagonals, so a missing bit can only come
    // from the link test.
    const int dx[4] = {-1, 1, -1, 1}, dy[4] = {-1, -1, 1, 1};
    const WorldPainter::Diagonal dirs[4] = {WorldPainter::DIAG_NW, WorldPainter::DIAG_NE, WorldPainter::DIAG_SW,
                                            WorldPainter::DIAG_SE};
    int seenNoRidge = 0, seenRidge = 0;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{6, 4}, {7, 5}, {8, 4}, {6, 6}, {7, 3}, {9, 5}})
    {
        int expected = 0;
        for (int d = 0; d < 4; ++d)
            if (WorldPainter::diagonalLinkHolds(x, y, x + dx[d], y + dy[d], dirs[d]))
                expected |= 1 << d;
        const std::vector<PaintCall> hill = drawHooks(x, y, PAINT_HILLS, "Hill");
        ASSERT_EQ(hill.size(), 1u) << x << "," << y;
        EXPECT_EQ(hill[0].b, expected) << x << "," << y;
        EXPECT_EQ(hill[0].a, 0);
        EXPECT_EQ(hill[0].py, y * 32 - 8);
        seenNoRidge += expected != 15;
        seenRidge += expected != 0;
    }
    // Guards against an empty test: among the six tiles, at least one must lack a ridge and at
    // least one must have one. If the link test gave the same answer everywhere, the comparison
    // above would prove little.
    EXPECT_GT(seenNoRidge, 0);
    EXPECT_GT(seenRidge, 0);
    // A lone hill on grassland has no ridge; the NE link of (2, 2) holds.
    host.at(12, 12).changeTerrain(TERRAIN_HILLS, -1, -1);
    EXPECT_EQ(drawHooks(12, 12, PAINT_HILLS, "Hill")[0].b, 0);
    host.at(2, 2).changeTerrain(TERRAIN_HILLS, -1, -1);
    host.at(3, 1).changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
    // A mountain counts as a partner for a hill's ridge, and NE is bit 2.
    EXPECT_EQ(drawHooks(2, 2, PAINT_HILLS, "Hill")[0].b, 2);
}

TEST_F(PainterFixture, HillStyleFromTheWoodsAround)
{
    // Tile (6, 6); its diagonal neighbours NE (7, 5), SE (7, 7), SW (5, 7), NW (5, 5).
    host.at(6, 6).changeTerrain(TERRAIN_HILLS, -1, -1);
    struct Case
    {
        const char* what;
        int ne, se, sw, nw;
        int style; // -1: the tie draw
    };
    // Open land such as plains on any diagonal gives style 0 even beside three forests, and so do
    // hills and mountains without woods. Otherwise the larger number of forests or jungles
    // decides, 1 for forest and 2 for jungle, and equal numbers are settled by a draw.
    const Case cases[] = {
        {"all hills", TERRAIN_HILLS, TERRAIN_HILLS, TERRAIN_MOUNTAINS, TERRAIN_HILLS, 0},
        {"forests and open land", TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_PLAINS, 0},
        {"forests outnumber", TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_JUNGLE, TERRAIN_HILLS, 1},
        {"jungles outnumber", TERRAIN_JUNGLE, TERRAIN_HILLS, TERRAIN_JUNGLE, TERRAIN_FOREST, 2},
        {"two and two", TERRAIN_FOREST, TERRAIN_JUNGLE, TERRAIN_FOREST, TERRAIN_JUNGLE, -1},
        {"one and one", TERRAIN_FOREST, TERRAIN_MOUNTAINS, TERRAIN_HILLS, TERRAIN_JUNGLE, -1},
    };
    for (const Case& c : cases)
    {
        host.at(7, 5).changeTerrain(c.ne, -1, -1);
        host.at(7, 7).changeTerrain(c.se, -1, -1);
        host.at(5, 7).changeTerrain(c.sw, -1, -1);
        host.at(5, 5).changeTerrain(c.nw, -1, -1);
        if (c.style >= 0)
        {
            EXPECT_EQ(drawHooks(6, 6, PAINT_HILLS, "Hill").at(0).a, c.style) << c.what;
            continue;
        }
        // A draw of 0 means forest and 1 means jungle. The picture is asked for twice because a
        // second draw from a running generator could change the style between paints.
        for (int tie : {0, 1})
        {
            seedFor(host, 6, 6, WorldPainter::RANDOM_HILLS, 4, 2, tie);
            EXPECT_EQ(drawHooks(6, 6, PAINT_HILLS, "Hill").at(0).a, tie != 0 ? 2 : 1) << c.what;
            EXPECT_EQ(drawHooks(6, 6, PAINT_HILLS, "Hill").at(0).a, tie != 0 ? 2 : 1) << "stable: " << c.what;
        }
    }
}

TEST_F(PainterFixture, MountainsDrawInTheirOwnLayerRaisedBy24AndSnowIsStyle3)
{
    Tile& m = host.at(6, 6);
    m.changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
    // Woods on all four diagonals give style 1, as for a hill. Snow below overrides that with 3,
    // although the forests are still there.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{7, 5}, {7, 7}, {5, 7}, {5, 5}})
        host.at(x, y).changeTerrain(TERRAIN_FOREST, -1, -1);
    std::vector<PaintCall> mtn = drawHooks(6, 6, PAINT_MOUNTAINS, "Mountain");
    ASSERT_EQ(mtn.size(), 1u);
    EXPECT_EQ(mtn[0].a, 1);
    // Mountains are raised by 24 pixels where hills are raised by 8.
    EXPECT_EQ(mtn[0].py, 6 * 32 - 24);
    EXPECT_TRUE(draw(6, 6, PAINT_HILLS).empty());
    // Hills are not drawn by the mountain layer.
    host.at(8, 8).changeTerrain(TERRAIN_HILLS, -1, -1);
    EXPECT_TRUE(draw(8, 8, PAINT_MOUNTAINS).empty());

    m.setBits(TILE_SNOW, -1, -1);
    EXPECT_EQ(drawHooks(6, 6, PAINT_MOUNTAINS, "Mountain").at(0).a, 3);
    // The snow flag means nothing on hills.
    host.at(8, 8).setBits(TILE_SNOW, -1, -1);
    EXPECT_EQ(drawHooks(8, 8, PAINT_HILLS, "Hill").at(0).a, 0);
}

TEST(WorldPainterZoom, ZoomedOffsets)
{
    ZoomedHost host(16, 16, 0);
    for (int i = 0; i < host.numTiles(); ++i)
        host.getTilePtr(i)->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    host.at(4, 4).changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
    host.at(8, 4).changeTerrain(TERRAIN_HILLS, -1, -1);
    host.at(12, 4).changeTerrain(TERRAIN_FOREST, -1, -1);
    host.at(4, 8).setTerritory(5);
    RecordingPainter painter(&host);
    painter.paint();
    ASSERT_EQ(painter.of("Mountain").size(), 1u);
    // The rise is halved with the tile for mountains, 24 to 12, and for hills and boundaries, 8 to
    // 4.
    EXPECT_EQ(painter.of("Mountain")[0].py, 4 * 16 - 12);
    EXPECT_EQ(painter.of("Mountain")[0].px, 4 * 32);
    EXPECT_EQ(painter.of("Hill").at(0).py, 4 * 16 - 4);
    // The forest keeps its rise of 12 at both scales, so its offset must not be halved along with
    // the others.
    EXPECT_EQ(painter.of("ForestLarge").at(0).py, 4 * 16 - 12);
    EXPECT_EQ(painter.of("TerritoryBoundary").at(0).py, 8 * 16 - 4);

    // Polar ice sits half a (zoomed) tile up and left of the top row's vertices.
    host.setFlags(WMAP_POLAR_ICE);
    painter.clear();
    painter.paint();
    const std::vector<PaintCall> ice = painter.of("PolarIce");
    ASSERT_FALSE(ice.empty());
    // (1, 0) is the first vertex because (0, 0) is a tile. The ice is drawn at 32 - 32 = 0 and 0 -
    // 16 = -16, and the last row ends at 15 * 16 + 16 = 256.
    EXPECT_EQ(ice[0].x, 1);
    EXPECT_EQ(ice[0].y, 0);
    EXPECT_EQ(ice[0].px, 1 * 32 - 32);
    EXPECT_EQ(ice[0].py, 0 - 16);
    EXPECT_EQ(ice.back().py, 15 * 16 + 16);
}

// --- irrigation, tufts, forests

TEST_F(PainterFixture, IrrigationLinksPassTheLinkTest)
{
    host.at(6, 6).changeTerrain(TERRAIN_PLAINS, -1, -1);
    const int dx[4] = {-1, 1, -1, 1}, dy[4] = {-1, -1, 1, 1};
    const WorldPainter::Diagonal dirs[4] = {WorldPainter::DIAG_NW, WorldPainter::DIAG_NE, WorldPainter::DIAG_SW,
                                            WorldPainter::DIAG_SE};
    EXPECT_TRUE(draw(6, 6, PAINT_IRRIGATION).empty());
    host.at(6, 6).setBits(TILE_IRRIGATION, -1, -1);
    int expected = 0;
    for (int d = 0; d < 4; ++d)
    {
        host.at(6 + dx[d], 6 + dy[d]).setBits(TILE_IRRIGATION, -1, -1);
        // A neighbour needs irrigation and a link that holds. Seen from (6, 6), NW fails the test
        // and SE passes, so bit 1 must be missing and bit 8 present although both tiles are
        // irrigated.
        if (WorldPainter::diagonalLinkHolds(6, 6, 6 + dx[d], 6 + dy[d], dirs[d]))
            expected |= 1 << d;
    }
    host.at(8, 6).setBits(TILE_IRRIGATION, -1, -1); // E is no diagonal neighbour
    const std::vector<PaintCall> irr = drawHooks(6, 6, PAINT_IRRIGATION, "Irrigation");
    ASSERT_EQ(irr.size(), 1u);
    // The first number passed is the tile's own terrain. The neighbours are still grassland, so
    // the link depends on their irrigation and not on equal terrain.
    EXPECT_EQ(irr[0].a, TERRAIN_PLAINS);
    EXPECT_EQ(irr[0].b, expected);
    EXPECT_EQ(irr[0].py, 6 * 32);
}

TEST_F(PainterFixture, TuftsByTerrainWithTheirVariant)
{
    host.setSeed(99);
    struct Case
    {
        int terrain;
        bool bShield;
        const char* hook;
    };
    const Case cases[] = {
        {TERRAIN_DESERT, false, "TuftsDesert"},       {TERRAIN_PLAINS, false, "TuftsPlains"},
        {TERRAIN_GRASSLAND, false, "TuftsGrassland"}, {TERRAIN_GRASSLAND, true, "TuftsGrasslandShield"},
        {TERRAIN_TUNDRA, false, "TuftsTundra"},       {TERRAIN_FLOOD_PLAIN, false, "TuftsFloodPlain"},
        {TERRAIN_HILLS, false, nullptr},              {TERRAIN_FOREST, false, nullptr},
        {TERRAIN_COAST, false, nullptr},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        // Each case gets a tile of its own: number 7 lands on x = 4, y = 8. Different positions
        // also give different draws, so a variant fixed at one value would be noticed.
        const int x = 2 + 2 * (i % 6), y = 6 + 2 * (i / 6);
        ++i;
        Tile& t = host.at(x, y);
        t.changeTerrain(c.terrain, -1, -1);
        if (c.bShield)
            t.setBits(TILE_SHIELD, -1, -1);
        draw(x, y, PAINT_TUFTS);
        // Hills, forests and coast have no tufts, so these cases expect no call at all.
        if (c.hook == nullptr)
        {
            EXPECT_TRUE(painter.calls.empty()) << c.terrain;
            continue;
        }
        ASSERT_EQ(painter.calls.size(), 1u);
        EXPECT_EQ(painter.calls[0].hook, c.hook);
        // One of three variants, 0 to 2, from the tile's own position and the tuft constant.
        EXPECT_EQ(painter.calls[0].a, positionDraw(host, x, y, WorldPainter::RANDOM_TUFTS, 4, 3));
        EXPECT_EQ(painter.calls[0].py, y * 32);
    }
}

TEST_F(PainterFixture, ForestSheetsSizesAndFrames)
{
    host.setSeed(31337);
    // Returns an empty call when nothing was drawn, so the comparisons that follow fail with a
    // message and do not read past the end of the list.
    auto forestAt = [&](int x, int y) -> PaintCall {
        draw(x, y, PAINT_FORESTS);
        EXPECT_EQ(painter.calls.size(), 1u);
        return painter.calls.empty() ? PaintCall{} : painter.calls[0];
    };
    // Large forests on each base type's sheet.
    struct Case
    {
        int base;
        int sheet;
    };
    for (const Case& c : {Case{TERRAIN_GRASSLAND, 0}, Case{TERRAIN_PLAINS, 1}, Case{TERRAIN_TUNDRA, 2}})
    {
        // The base is painted first and the forest over it. A forest keeps the base type of the
        // ground it was put on, and that type picks the sheet.
        host.at(6, 6).changeTerrain(c.base, -1, -1);
        host.at(6, 6).changeTerrain(TERRAIN_FOREST, -1, -1);
        ASSERT_EQ(host.at(6, 6).getBaseType(), c.base);
        const PaintCall f = forestAt(6, 6);
        EXPECT_EQ(f.hook, "ForestLarge");
        EXPECT_EQ(f.a, c.sheet);
        // The range of the draw follows the size of the trees: 8 large forests, 10 small ones and
        // 12 pines. The same position may therefore give different frames when its surroundings
        // change.
        EXPECT_EQ(f.b, positionDraw(host, 6, 6, WorldPainter::RANDOM_FORESTS, 4, 8));
        EXPECT_EQ(f.py, 6 * 32 - 12);
    }
    // Pine forests, whatever their surroundings.
    host.at(6, 6).setBits(TILE_PINE, -1, -1);
    PaintCall f = forestAt(6, 6);
    EXPECT_EQ(f.hook, "ForestPine");
    EXPECT_EQ(f.b, positionDraw(host, 6, 6, WorldPainter::RANDOM_FORESTS, 4, 12));
    host.at(6, 6).clearBits(TILE_PINE, -1, -1);

    // Small at the shore (any diagonal) and below hills to the north, not above hills to the south.
    struct Near
    {
        int x, y, terrain;
        bool bSmall;
    };
    // (6, 6) looks at its four diagonals only. Coast counts on any of them, hills and mountains
    // just on the two northern ones. (8, 6) and (6, 4) lie straight to the E and N, so they change
    // nothing.
    const Near near[] = {
        {7, 7, TERRAIN_COAST, true},     {5, 5, TERRAIN_COAST, true},     {7, 5, TERRAIN_HILLS, true},
        {5, 5, TERRAIN_MOUNTAINS, true}, {5, 7, TERRAIN_HILLS, false},    {7, 7, TERRAIN_MOUNTAINS, false},
        {8, 6, TERRAIN_COAST, false},    {6, 4, TERRAIN_HILLS, false},
    };
    for (const Near& n : near)
    {
        host.at(n.x, n.y).changeTerrain(n.terrain, -1, -1);
        f = forestAt(6, 6);
        EXPECT_EQ(f.hook, n.bSmall ? "ForestSmall" : "ForestLarge") << n.x << "," << n.y;
        if (n.bSmall)
        {
            EXPECT_EQ(f.b, positionDraw(host, 6, 6, WorldPainter::RANDOM_FORESTS, 4, 10));
        }
        host.at(n.x, n.y).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    }

    // Jungles: small and large.
    host.at(6, 6).changeTerrain(TERRAIN_JUNGLE, -1, -1);
    // The coast has not been set yet, so the large jungle comes first; the same tile turns small
    // once water lies to the SE.
    f = forestAt(6, 6);
    EXPECT_EQ(f.hook, "JungleLarge");
    EXPECT_EQ(f.a, 0);
    host.at(7, 7).changeTerrain(TERRAIN_COAST, -1, -1);
    f = forestAt(6, 6);
    EXPECT_EQ(f.hook, "JungleSmall");
    EXPECT_EQ(f.b, positionDraw(host, 6, 6, WorldPainter::RANDOM_FORESTS, 4, 12));
}

TEST_F(PainterFixture, JungleAndOddForestBasesUseTheGrasslandSheet)
{
    // A file may carry a jungle on plains or tundra, or a forest on a base type without a sheet.
    // Only the grassland sheet has jungle cuts; the host refuses any other.
    auto loadBits = [](Tile& t, uint32_t bits) {
        unsigned char rec[4 + 14] = {14, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
        // Writes the 32 bits low byte first into the last four bytes of the record. The terrain
        // sits in bits 12 to 15 and the base type in bits 8 to 11, so jungle (8) on plains (1) is
        // 0x8100 and puts 0x81 into rec[15].
        for (int i = 0; i < 4; ++i)
            rec[14 + i] = uint8_t(bits >> (8 * i));
        FILE* f = fmemopen(rec, sizeof rec, "rb");
        ASSERT_NE(f, nullptr);
        t.load(f);
        std::fclose(f);
    };
    // changeTerrain is not used for these pairs; the bits are loaded as they stand. 15 in the last
    // one is no terrain number at all.
    loadBits(host.at(4, 4), (TERRAIN_JUNGLE << 12) | (TERRAIN_PLAINS << 8));
    loadBits(host.at(8, 4), (TERRAIN_JUNGLE << 12) | (TERRAIN_TUNDRA << 8));
    loadBits(host.at(12, 4), (TERRAIN_FOREST << 12) | (TERRAIN_DESERT << 8));
    loadBits(host.at(4, 8), (TERRAIN_FOREST << 12) | (15u << 8));
    ASSERT_EQ(host.at(4, 4).getTerrain(), TERRAIN_JUNGLE);
    ASSERT_EQ(host.at(4, 4).getBaseType(), TERRAIN_PLAINS);
    ::testing::internal::CaptureStdout();
    painter.clear();
    painter.paint();
    const std::string out = ::testing::internal::GetCapturedStdout();
    int trees = 0;
    for (const PaintCall& c : painter.calls)
        if (c.hook.rfind("Forest", 0) == 0 || c.hook.rfind("Jungle", 0) == 0)
        {
            ++trees;
            EXPECT_EQ(c.a, 0) << c.str();
        }
    // Each odd tile still gets its trees, from sheet 0, and the whole paint writes one line about
    // them however many there are.
    EXPECT_EQ(trees, 4);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

// --- territory

TEST_F(PainterFixture, TerritoryBoundariesOnEveryEdgeToAnotherOwner)
{
    EXPECT_TRUE(draw(6, 6, PAINT_TERRITORY).empty()); // territory 0 has no boundary
    host.at(6, 6).setTerritory(3);
    host.at(7, 5).setTerritory(3); // NE: same owner
    // The unowned neighbours count as another owner, so three edges remain. Edges are numbered NW
    // 0, NE 1, SW 2 and SE 3 and are drawn in that order; the list skips 1 because the NE tile has
    // the same owner.
    std::vector<PaintCall> b = drawHooks(6, 6, PAINT_TERRITORY, "TerritoryBoundary");
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].b, 0); // NW
    EXPECT_EQ(b[1].b, 2); // SW
    EXPECT_EQ(b[2].b, 3); // SE
    for (const PaintCall& c : b)
    {
        EXPECT_EQ(c.a, 3);
        // The last number tells whether the edge is drawn raised. Grassland on both sides leaves
        // it flat.
        EXPECT_EQ(c.c, 0);
        EXPECT_EQ(c.py, 6 * 32 - 8);
    }
    // Raised between two hilly tiles where the link test holds, flat where it does not.
    host.at(6, 6).changeTerrain(TERRAIN_HILLS, -1, -1);
    host.at(5, 5).changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
    host.at(7, 7).changeTerrain(TERRAIN_HILLS, -1, -1);
    b = drawHooks(6, 6, PAINT_TERRITORY, "TerritoryBoundary");
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].c, 0); // NW: the link test fails (3cx - cy = 10)
    EXPECT_EQ(b[1].c, 0); // SW is grassland
    EXPECT_EQ(b[2].c, 1); // SE: hills on both sides and the link holds
    // At the map's edge the missing neighbours draw nothing.
    host.at(0, 0).setTerritory(2);
    b = drawHooks(0, 0, PAINT_TERRITORY, "TerritoryBoundary");
    // The corner tile has one diagonal neighbour, (1, 1) to the SE. The map's rim is not a border.
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].b, 3);
}

TEST_F(PainterFixture, TerritoryOwnerBeyondThePlayersIsSkippedAndKept)
{
    // The last player is 31, so neither owner has a colour to draw. They are read from bytes,
    // since a file may hold any value up to 255.
    loadTerritory(host.at(6, 6), 40);
    loadTerritory(host.at(10, 6), 255);
    host.at(6, 6).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    host.at(10, 6).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    host.at(2, 2).setTerritory(31);
    ::testing::internal::CaptureStdout();
    painter.clear();
    painter.paint();
    const std::string out = ::testing::internal::GetCapturedStdout();
    for (const PaintCall& c : painter.of("TerritoryBoundary"))
        EXPECT_EQ(c.a, 31) << c.str();
    // The valid owner on (2, 2) has four foreign neighbours, which accounts for all the calls.
    EXPECT_EQ(painter.of("TerritoryBoundary").size(), 4u);
    // Two tiles have bad owners but one line is written, about the first one the walk meets.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("40"), std::string::npos) << out;
    // Painting must leave the tile alone, so that a later save gives back the value that was
    // loaded.
    EXPECT_EQ(host.at(6, 6).getTerritory(), 40);
}

// --- roads and railroads

TEST_F(PainterFixture, RoadLinksInNeighbourhoodOrder)
{
    Tile& t = host.at(6, 6);
    t.setBits(TILE_ROAD, -1, -1);
    EXPECT_EQ(drawHooks(6, 6, PAINT_ROADS, "Road").at(0).b, 0); // a lone road
    t.setCityIndex(0);
    EXPECT_TRUE(draw(6, 6, PAINT_ROADS).empty()); // a lone road in a city
    t.setCityIndex(-1);
    for (int k = 1; k <= 8; ++k)
    {
        // Entries 1 to 8 of the radius tables go round the tile, with NE first, then E, S as 4, W
        // as 6 and N as 8. Entry k gives bit k - 1, so a road to the N is frame 0x80.
        Tile& n = host.at(6 + radius_x[k], 6 + radius_y[k]);
        n.setBits(TILE_ROAD, -1, -1);
        const std::vector<PaintCall> road = drawHooks(6, 6, PAINT_ROADS, "Road");
        ASSERT_EQ(road.size(), 1u);
        EXPECT_EQ(road[0].b, 1 << (k - 1)) << "entry " << k;
        EXPECT_EQ(road[0].px, 6 * 64);
        EXPECT_EQ(road[0].py, 6 * 32);
        n.clearBits(TILE_ROAD, -1, -1);
    }
}

TEST_F(PainterFixture, RailOnBothEndsTakesTheLinkFromTheRoad)
{
    host.at(6, 6).setBits(TILE_RAIL, -1, -1); // sets the road too
    host.at(7, 5).setBits(TILE_RAIL, -1, -1); // NE: rail and road
    host.at(8, 6).setBits(TILE_ROAD, -1, -1); // E: road only
    // The NE link has rail at both ends and belongs to the railroad, so the road keeps the E link
    // alone. The two layers share out the links and do not draw one twice.
    draw(6, 6, PAINT_ROADS);
    ASSERT_EQ(painter.of("Road").size(), 1u);
    EXPECT_EQ(painter.of("Road")[0].b, 2); // E only
    ASSERT_EQ(painter.of("Railroad").size(), 1u);
    EXPECT_EQ(painter.of("Railroad")[0].b, 1); // NE
    // Road drawn before rail.
    EXPECT_EQ(painter.calls[0].hook, "Road");

    // With the E road gone, the road layer has nothing left and draws nothing.
    host.at(8, 6).clearBits(TILE_ROAD, -1, -1);
    draw(6, 6, PAINT_ROADS);
    // A tile with rail draws no lone road. An empty road frame under the rails would show as a
    // dot, so nothing is sent.
    EXPECT_TRUE(painter.of("Road").empty());
    EXPECT_EQ(painter.of("Railroad").size(), 1u);

    // A lone railroad draws frame 0, but not in a city.
    host.at(7, 5).clearBits(TILE_ROAD, -1, -1);
    // Clearing the road on the neighbour is enough to end the rail link.
    EXPECT_EQ(drawHooks(6, 6, PAINT_ROADS, "Railroad").at(0).b, 0);
    host.at(6, 6).setCityIndex(2);
    EXPECT_TRUE(draw(6, 6, PAINT_ROADS).empty());
}

TEST_F(PainterFixture, RailroadJunctionVariantsAreStable)
{
    // Entry 0 of the tables is the tile itself, so this lays rail on the tile and all eight
    // neighbours.
    for (int k = 0; k <= 8; ++k)
        host.at(6 + radius_x[k], 6 + radius_y[k]).setBits(TILE_RAIL, -1, -1);
    for (uint32_t seed = 770; seed < 800; ++seed)
    {
        host.setSeed(seed);
        const std::vector<PaintCall> rail = drawHooks(6, 6, PAINT_ROADS, "Railroad");
        ASSERT_EQ(rail.size(), 1u);
        // All eight links make frame 255. A draw below 17 is added to that, so full junctions use
        // frames 255 to 271; the smaller link sets are plain bit numbers and get no draw.
        const int expected = 255 + positionDraw(host, 6, 6, WorldPainter::RANDOM_RAILROADS, 3, 17);
        EXPECT_EQ(rail[0].b, expected) << "seed " << seed;
        EXPECT_GE(rail[0].b, 255);
        EXPECT_LE(rail[0].b, 271);
        EXPECT_EQ(drawHooks(6, 6, PAINT_ROADS, "Railroad").at(0).b, expected);
        EXPECT_TRUE(painter.of("Road").empty()); // every road link is a rail link
    }
    // Seven links are a plain frame.
    host.at(6, 4).clearBits(TILE_ROAD, -1, -1); // N (entry 8)
    // Losing the N link takes away bit 0x80 and leaves 0xFF - 0x80 = 0x7F.
    EXPECT_EQ(drawHooks(6, 6, PAINT_ROADS, "Railroad").at(0).b, 0x7F);
}

TEST(WorldPainterWrap, LinksWrapInXOnly)
{
    TestWorldHost host(16, 16, WMAP_WRAP_X);
    RecordingPainter painter(&host);
    host.at(0, 6).setBits(TILE_ROAD, -1, -1);
    host.at(14, 6).setBits(TILE_ROAD, -1, -1); // W of (0, 6) across the seam
    host.at(0, 14).setBits(TILE_ROAD, -1, -1);
    host.at(0, 0).setBits(TILE_ROAD, -1, -1); // S of (0, 14) only if y wrapped
    painter.drawVertTile(0, 0, 0, painter.dc(), 0, 0, 6, PAINT_ROADS);
    // (14, 6) is two steps west of (0, 6) across the seam, entry 6 of the neighbourhood and so bit
    // 5.
    EXPECT_EQ(painter.of("Road").at(0).b, 1 << 5);
    painter.clear();
    painter.drawVertTile(0, 0, 0, painter.dc(), 0, 0, 14, PAINT_ROADS);
    EXPECT_EQ(painter.of("Road").at(0).b, 0);
    host.setFlags(WMAP_WRAP_X | WMAP_WRAP_Y);
    painter.clear();
    painter.drawVertTile(0, 0, 0, painter.dc(), 0, 0, 14, PAINT_ROADS);
    // With y wrapping too, (0, 0) becomes the S neighbour of (0, 14), entry 4 and bit 3. The tiles
    // did not change, just the flags.
    EXPECT_EQ(painter.of("Road").at(0).b, 1 << 3);
}

TEST(WorldPainterWrap, DiagonalLinksAcrossTheSeamUseTheWrappedNeighbour)
{
    // Hills at x = 0 whose NW neighbour lies across the x seam at x = 15. The link test takes the
    // wrapped neighbour (cx = (0 + 15) / 2 = 7), not the position left of the map (cx 0).
    struct Case
    {
        int y;
        bool bLink;
    };
    const Case cases[] = {
        {2, false}, // cx 7, cy 1: 3cx - cy = 20 (unwrapped: -1, -2, a link)
        {6, true},  // cx 7, cy 5: 16, cx - 2cy = -3 (unwrapped: 3cx - cy = -5, none)
    };
    for (const Case& c : cases)
    {
        TestWorldHost host(16, 16, WMAP_WRAP_X);
        for (int i = 0; i < host.numTiles(); ++i)
            host.getTilePtr(i)->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
        host.at(0, c.y).changeTerrain(TERRAIN_HILLS, -1, -1);
        host.at(15, c.y - 1).changeTerrain(TERRAIN_HILLS, -1, -1);
        // Different owners on the two hills put a boundary on the same NW edge as the ridge, so
        // one draw checks both users of the link test.
        host.at(0, c.y).setTerritory(1);
        host.at(15, c.y - 1).setTerritory(2);
        RecordingPainter painter(&host);
        painter.drawVertTile(0, 0, c.y * 32, painter.dc(), 0, 0, c.y, PAINT_HILLS | PAINT_TERRITORY);
        ASSERT_EQ(painter.of("Hill").size(), 1u) << "y " << c.y;
        EXPECT_EQ(painter.of("Hill")[0].b, c.bLink ? 1 : 0) << "y " << c.y;
        const std::vector<PaintCall> edges = painter.of("TerritoryBoundary");
        ASSERT_FALSE(edges.empty());
        EXPECT_EQ(edges[0].b, 0); // NW
        // The boundary is raised exactly where the hills are joined. If one layer used the wrapped
        // neighbour and the other did not, the line would float or cut through a ridge.
        EXPECT_EQ(edges[0].c, c.bLink ? 1 : 0) << "raised, y " << c.y;
    }
}

// --- improvements, pollution, goods

TEST_F(PainterFixture, ImprovementsInOrder)
{
    host.setSeed(4711);
    Tile& t = host.at(6, 6);
    t.setBits(TILE_MINE | TILE_FORTRESS | TILE_GOODY_HUT | TILE_BARB_CAMP, -1, -1);
    t.setBarbCampID(12);
    // The player passed in is 4, and the fortress call must carry that number. The camp carries
    // its own ID, 12, instead.
    draw(6, 6, PAINT_IMPROVEMENTS, 4);
    std::vector<std::string> hooks;
    for (const PaintCall& c : painter.calls)
        hooks.push_back(c.hook);
    EXPECT_EQ(hooks, (std::vector<std::string>{"Mine", "Fortress", "GoodyHut", "BarbarianCamp"}));
    EXPECT_EQ(painter.of("Fortress")[0].a, 4);
    EXPECT_EQ(painter.of("GoodyHut")[0].b, positionDraw(host, 6, 6, WorldPainter::RANDOM_MISC, 4, 8));
    EXPECT_EQ(painter.of("BarbarianCamp")[0].a, 12);

    // A colony, then an airfield, tower and outpost (each clears the others, so one tile each).
    Tile& c = host.at(8, 6);
    // A colony is not one of the overlay bits: it is a tile with a satellite index and, as the
    // last check shows, without an airfield.
    c.setSatelliteIndex(0);
    EXPECT_EQ(drawHooks(8, 6, PAINT_IMPROVEMENTS, "Colony").size(), 1u);
    const std::pair<uint32_t, const char*> singles[] = {
        {TILE_AIRFIELD, "Airfield"}, {TILE_TOWER, "Tower"}, {TILE_OUTPOST, "Outpost"}};
    for (auto [bit, hook] : singles)
    {
        Tile& s = host.at(10, 6);
        s.setBits(bit, -1, -1);
        // Exactly one call is expected, with the player number 2 in it, so an improvement left
        // over from the round before would fail the test.
        draw(10, 6, PAINT_IMPROVEMENTS, 2);
        ASSERT_EQ(painter.calls.size(), 1u) << hook;
        EXPECT_EQ(painter.calls[0].hook, hook);
        EXPECT_EQ(painter.calls[0].a, 2);
        s.clearBits(bit, -1, -1);
    }
    // A colony on an airfield is no colony.
    c.setBits(TILE_AIRFIELD, -1, -1);
    EXPECT_TRUE(drawHooks(8, 6, PAINT_IMPROVEMENTS, "Colony").empty());
}

TEST_F(PainterFixture, PollutionLinksNumberSouthEastBeforeSouthWest)
{
    host.setSeed(5);
    host.at(6, 6).setBits(TILE_POLLUTION, -1, -1);
    // Without polluted neighbours the frame is one of ten drawn at random, 0 to 9.
    EXPECT_EQ(drawHooks(6, 6, PAINT_POLLUTION, "Pollution").at(0).b,
              positionDraw(host, 6, 6, WorldPainter::RANDOM_POLLUTION, 4, 10));
    struct Case
    {
        int x, y, bit;
    };
    for (const Case& c : {Case{5, 5, 1}, Case{7, 5, 2}, Case{7, 7, 4}, Case{5, 7, 8}})
    {
        host.at(c.x, c.y).setBits(TILE_POLLUTION, -1, -1);
        // Linked frames start after those ten: links 1 to 15 become frames 10 to 24. The diagonal
        // link test is not applied here, as NW from (6, 6) fails it and still counts as bit 1.
        EXPECT_EQ(drawHooks(6, 6, PAINT_POLLUTION, "Pollution").at(0).b, c.bit + 9) << c.x << "," << c.y;
        host.at(c.x, c.y).clearBits(TILE_POLLUTION, -1, -1);
    }
    host.at(5, 5).setBits(TILE_POLLUTION, -1, -1);
    host.at(7, 7).setBits(TILE_POLLUTION, -1, -1);
    // NW and SE together are 1 + 4 = 5, which gives frame 14. The straight neighbours play no
    // part.
    EXPECT_EQ(drawHooks(6, 6, PAINT_POLLUTION, "Pollution").at(0).b, 5 + 9);
}

TEST_F(PainterFixture, GoodsDrawTheRecordIconAndSkipStaleGoods)
{
    host.addGood(GOOD_BONUS);
    host.addGood(GOOD_LUXURY);
    // The icon number comes from the good's record and differs from its index 1, so passing the
    // index by mistake would be noticed.
    host.goods[1].setIconIndex(17);
    host.at(6, 6).setGood(1);
    std::vector<PaintCall> g = drawHooks(6, 6, PAINT_GOODS, "Good");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].a, 17);
    EXPECT_EQ(g[0].px, 6 * 64);
    EXPECT_EQ(g[0].py, 6 * 32);

    // Goods the rules do not define (removed types, or values from a file) are skipped.
    host.at(8, 6).setGood(2);
    host.at(10, 6).setGood(-7);
    host.at(12, 6).setGood(1000000);
    // Three stale goods give one line per paint, and the second paint must write its line again.
    for (int paint = 0; paint < 2; ++paint)
    {
        ::testing::internal::CaptureStdout();
        painter.clear();
        painter.paint();
        const std::string out = ::testing::internal::GetCapturedStdout();
        g = painter.of("Good");
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].x, 6);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
    // A record whose icon (as a file gave it) names no cell is not drawn either.
    {
        // Sets the low byte of the length to 88 and leaves the rest of the record zero. The icon
        // index lies 24 + 32 + 12 = 68 bytes into the payload, and four bytes of 0xFF make it -1.
        unsigned char rec[4 + 88] = {88};
        for (int i = 0; i < 4; ++i)
            rec[4 + 24 + 32 + 12 + i] = 0xFF; // icon index -1
        FILE* f = fmemopen(rec, sizeof rec, "rb");
        ASSERT_NE(f, nullptr);
        host.goods[0].load(f);
        std::fclose(f);
    }
    ASSERT_EQ(host.goods[0].getIconIndex(), -1);
    host.at(8, 6).setGood(0);
    ::testing::internal::CaptureStdout();
    painter.clear();
    painter.paint();
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The good on (6, 6) is still the one drawn. (8, 6) now has a known good, but its icon is
    // refused before the hook is called.
    EXPECT_EQ(painter.of("Good").size(), 1u);
    EXPECT_NE(out.find("icon -1"), std::string::npos) << out;

    // No rules answer at all: the same.
    host.answerGoods = false;
    // The host now answers -1 for goods, so even the valid good on (6, 6) has no record to take an
    // icon from and is skipped.
    painter.clear();
    ::testing::internal::CaptureStdout();
    painter.paint();
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(painter.of("Good").empty());
}

// --- reproducibility

namespace
{
// A busy random map: every terrain, rivers, overlays, goods and territories.
void scramble(TestWorldHost& host, uint32_t seed)
{
    // One generator feeds every choice, so the same seed builds the same map. The order of the
    // calls matters too: another draw in between would change all the tiles after it.
    Random_Orv3 r(seed);
    for (int t = 0; t < 4; ++t)
        host.addGood(GoodTypes(t % 3));
    for (int i = 0; i < host.numTiles(); ++i)
    {
        Tile* p = host.getTilePtr(i);
        p->changeTerrain(r.get(NUM_TERRAINS), -1, -1);
        // The terrain is set first because this asks whether the tile is water. About one land
        // tile in three gets a river; water tiles do not use up a draw here.
        if (!p->isWater() && r.get(3) == 0)
            p->setRiver(uint8_t(r.get(256)));
        p->setBits(uint32_t(r.get(256)) & ~TILE_FORTRESS, -1, -1);
        if (r.get(4) == 0)
            p->setBits(TILE_SNOW | TILE_PINE | TILE_SHIELD | TILE_RIVER_MARK_N, -1, -1);
        // About one tile in five gets one of the four goods added above, so each index is valid.
        if (r.get(5) == 0)
            p->setGood(r.get(4));
        p->setTerritory(r.get(4));
        if (r.get(20) == 0)
            p->setCityIndex(0);
    }
    // The painter's draws follow the seed stored on the map, not the generator used here, so the
    // seed is set as well. fixWorld runs last, over the finished tiles.
    host.setSeed(seed);
    host.fixWorld();
}
} // namespace

TEST(WorldPainterReproducible, TwoPaintsGiveTheSameCalls)
{
    TestWorldHost host(32, 24, WMAP_WRAP_X | WMAP_POLAR_ICE);
    ::testing::internal::CaptureStdout();
    scramble(host, 2024);
    ::testing::internal::GetCapturedStdout();
    RecordingPainter painter(&host);
    painter.recordRoutines = false;
    painter.paint();
    const std::vector<PaintCall> first = painter.calls;
    // A nearly empty recording would make the comparison below pass without showing much, so the
    // paint must first give plenty of calls.
    EXPECT_GT(first.size(), 1000u);
    painter.clear();
    painter.paint();
    ASSERT_EQ(painter.calls.size(), first.size());
    // Compares call by call, in order and with all arguments. The index and both texts in the
    // message show where the first difference lies.
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(painter.calls[i], first[i]) << i << ": " << painter.calls[i].str() << " vs " << first[i].str();

    // Painting a few positions alone gives what the whole paint gave there.
    RecordingPainter part(&host);
    part.recordRoutines = false;
    // Tiles and a vertex, among them two corners and the icy top row. Each is picked out of the
    // whole recording and must match, which fails if a draw depends on the positions visited
    // before it.
    part.positions = {{5, 3}, {6, 4}, {20, 10}, {31, 23}, {0, 0}, {17, 0}};
    part.paint();
    for (auto [x, y] : part.positions)
    {
        std::vector<PaintCall> whole;
        for (const PaintCall& c : first)
            if (c.x == x && c.y == y)
                whole.push_back(c);
        EXPECT_EQ(part.at(x, y), whole) << x << "," << y;
    }
    // Another seed paints another picture.
    host.setSeed(2025);
    painter.clear();
    painter.paint();
    // The map is the same, so the difference comes from the seed alone. Without this, a painter
    // that ignored the seed would pass the checks above.
    EXPECT_NE(painter.calls, first);
}
