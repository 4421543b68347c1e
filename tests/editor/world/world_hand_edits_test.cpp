// The map edited by hand on a bare world: each edit answers exactly the tiles it changed (found
// here by comparing the whole map before and after), a refusal says so, and nothing is named
// that did not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "editor/world/world_change.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "tests/editor/world/world_test_support.h"

namespace
{
// What a tile holds, but its continent number (the stroke's end finds those again).
auto Look(const Tile& t)
{
    return std::make_tuple(t.getTerrainBits(), t.getMiscBits(), t.getLeaderBits(), t.getArtVert(), t.getGood(),
                           t.getRiver(), t.getTerritory(), t.getBarbCampID(), t.getCityIndex());
}

class WorldHandEditsTest : public WorldTest
{
protected:
    void SetUp() override
    {
        rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
        rules().terrains[TERRAIN_GRASSLAND].setBonusFood(1);
        fresh();
    }
    // Grassland with an ocean of 5 x 5 positions round (20, 20), fixed up, wrapping in x.
    void fresh()
    {
        newMap();
        world().setFlags(WMAP_WRAP_X);
        paintAll(TERRAIN_GRASSLAND);
        for (int y = 18; y <= 22; ++y)
            for (int x = 18; x <= 22; ++x)
                if ((x + y) % 2 == 0)
                    paint(x, y, TERRAIN_OCEAN);
        world().fixWorld();
        world().allocateMemoryForGoods(1);
    }

    // The tiles whose look differs from the one taken before, row by row.
    std::vector<CPoint> changedSince(const std::vector<decltype(Look(Tile()))>& before)
    {
        std::vector<CPoint> out;
        for (int i = 0; i < world().numTiles(); ++i)
            if (Look(*world().getTilePtr(i)) != before[size_t(i)])
            {
                int x = 0, y = 0;
                world().tileCoords(i, x, y);
                out.emplace_back(x, y);
            }
        std::sort(out.begin(), out.end(), [](CPoint a, CPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return out;
    }
};

TEST_F(WorldHandEditsTest, EachEditNamesExactlyTheTilesItChanged)
{
    const CPoint v(5, 4);
    struct Case
    {
        const char* what;
        std::function<void()> setUp;
        std::function<CWorldChange()> edit;
        size_t nAtLeast;  // tiles the change must name
        bool bRefused;
        std::vector<CPoint> named = {};  // tiles it must name among them
    };
    const Case cases[] = {
        {"a good", [] {}, [&] { return world().PlaceGood(CPoint(4, 4), 0, 1); }, 1, false},
        {"a good where one stands", [&] { tile(4, 4)->setGood(0); },
         [&] { return world().PlaceGood(CPoint(4, 4), 0, 1); }, 0, true},
        {"a road", [] {}, [&] { return world().PlaceOverlay(CPoint(4, 4), v, OVERLAY_ROAD); }, 1, false},
        {"a road on the ocean", [] {}, [&] { return world().PlaceOverlay(CPoint(20, 20), v, OVERLAY_ROAD); }, 0, true},
        // The arm to the river at the diagonal vertex (6, 5) runs along the edge of two tiles.
        {"a river joined to its neighbour", [&] { world().AddRiverToVertex(CPoint(6, 5)); },
         [&] { return world().PlaceOverlay(CPoint(5, 5), v, OVERLAY_RIVER); }, 2, false},
        {"a river point placed again", [&] { world().AddRiverToVertex(v); },
         [&] { return world().PlaceOverlay(CPoint(5, 5), v, OVERLAY_RIVER); }, 0, false},
        {"the river taken from the vertex", [&] {
             world().AddRiverToVertex(v);
             world().AddRiverToVertex(CPoint(6, 5));
         },
         [&] { return world().RemoveOverlay(CPoint(5, 5), v, OVERLAY_RIVER); }, 2, false},
        {"no river to take", [] {}, [&] { return world().RemoveOverlay(CPoint(5, 5), v, OVERLAY_RIVER); }, 0, false},
        {"the good taken", [&] {
             tile(4, 4)->setGood(0);
             world().setGoods(0, 1);
         },
         [&] { return world().RemoveGood(CPoint(4, 4)); }, 1, false},
        {"a cleared tile", [&] {
             tile(4, 4)->addOverlay(OVERLAY_MINE);
             tile(4, 4)->addOverlay(OVERLAY_ROAD);
             world().AddRiverToVertex(CPoint(4, 5));
             world().AddRiverToVertex(CPoint(5, 6));
         },
         [&] { return world().ClearTile(CPoint(4, 4), CPoint(4, 5)); }, 2, false},
        // Land painted into the ocean: the ocean round it turns to coast.
        {"terrain whose fix-ups change the neighbours", [] {},
         [&] { return world().PaintTerrain(CPoint(20, 20), 0, TERRAIN_PLAINS, false); }, 2, false},
        {"terrain over a radius across the seam", [] {},
         [&] { return world().PaintTerrain(CPoint(0, 10), 1, TERRAIN_DESERT, false); }, 9, false},
        {"terrain already so", [] {}, [&] { return world().PaintTerrain(CPoint(4, 4), 1, TERRAIN_GRASSLAND, false); },
         0, false},
        // The fix-ups' farthest reach: ocean painted at (0, 10) turns the hills below it to coast,
        // and so the grassland corner (0, 14) beside them becomes plain grassland meeting coast,
        // which gives the vertex of (0, 16), two rows below that corner, its other sheet.
        {"terrain whose fix-ups reach their farthest, across the seam",
         [&] {
             paint(0, 12, TERRAIN_HILLS);
             paint(39, 15, TERRAIN_COAST);
             world().fixWorld();
         },
         [&] { return world().PaintTerrain(CPoint(0, 10), 0, TERRAIN_OCEAN, false); }, 10, false,
         {CPoint(0, 12), CPoint(0, 16)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fresh();
        c.setUp();
        std::vector<decltype(Look(Tile()))> before;
        for (int i = 0; i < world().numTiles(); ++i)
            before.push_back(Look(*world().getTilePtr(i)));
        const CWorldChange change = c.edit();
        const std::vector<CPoint> changed = changedSince(before);
        EXPECT_EQ(change.Tiles(), changed);
        EXPECT_GE(changed.size(), c.nAtLeast);
        for (const CPoint& tile : c.named)
            EXPECT_TRUE(change.Contains(tile)) << tile.x << ", " << tile.y;
        EXPECT_EQ(change.IsRefused(), c.bRefused);
        if (c.bRefused)
        {
            EXPECT_TRUE(change.IsEmpty());
        }
    }
}

TEST_F(WorldHandEditsTest, TerrainAcrossTheSeamNamesBothSidesAndTheBoundsSpanTheMap)
{
    const CWorldChange change = world().PaintTerrain(CPoint(0, 10), 1, TERRAIN_DESERT, false);
    EXPECT_TRUE(change.Contains(CPoint(0, 10)));
    EXPECT_TRUE(change.Contains(CPoint(38, 10)));  // two columns left of 0 on a 40-wide map
    EXPECT_TRUE(change.Contains(CPoint(39, 9)));
    EXPECT_EQ(change.Bounds().left, 0);
    EXPECT_EQ(change.Bounds().right, 40);
    // One tile: its own bounds.
    const CWorldChange good = world().PlaceGood(CPoint(4, 6), 0, 1);
    EXPECT_EQ(good.Bounds(), CRect(4, 6, 5, 7));
    EXPECT_EQ(CWorldChange().Bounds(), CRect(0, 0, 0, 0));
}

}  // namespace
