// The fix-ups after a hand edit, near it: on generated maps, brush steps of every terrain and size
// leave the map exactly as the fix-ups of the whole map do, step after step, across the seams,
// and they visit the whole map only where the map is not at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "gamedata/radius.h"
#include "tests/gamedata/mapgen_rules.h"
#include "tests/gamedata/test_world_host.h"

namespace
{
// Everything of a tile the fix-ups can write.
auto Look(Tile& t)
{
    return std::make_tuple(t.getTerrainBits(), t.getMiscBits(), t.getArtVert(), t.getGood(), t.getRiver());
}

// The same numbers on every machine.
struct Lcg
{
    uint32_t s;
    int next(int n)
    {
        s = s * 1664525u + 1013904223u;
        return int((s >> 8) % uint32_t(n));
    }
};

void build(TestWorldHost& host, int w, int h, uint32_t flags, uint32_t seed)
{
    host.makeMap(w, h, flags);
    mapgen_test::setUpRules(host);
    host.buildWorld(seed);
}

// Paints the tiles of a brush step as the editor does (reported changes, marked as painted);
// answers their indices.
std::vector<int> paintStep(TestWorldHost& host, int cx, int cy, int r, int terrain)
{
    std::vector<int> painted;
    for (int k = 0; k < g_radius[r]; ++k)
    {
        int x = cx + radius_x[k], y = cy + radius_y[k];
        if (!host.wrapCoords(x, y))
            continue;
        Tile::ms_pwmWorldMap = &host;
        host.getTilePtr(host.tileIndex(x, y))->changeTerrain(terrain, x, y);
        host.getTilePtr(host.tileIndex(x, y))->setBits(TILE_FIXED, -1, -1);
        painted.push_back(host.tileIndex(x, y));
    }
    return painted;
}

TEST(FixWorldAfter, BrushStepsLeaveTheMapAsTheWholeMapFixUpsDo)
{
    struct Case
    {
        const char* what;
        int w, h;
        uint32_t flags;
        uint32_t seed;
        int nSteps = 400;
    };
    const Case cases[] = {
        {"wrapping in x", 64, 48, WMAP_WRAP_X, 7},
        {"wrapping both ways", 48, 48, WMAP_WRAP_X | WMAP_WRAP_Y, 11},
        {"not wrapping", 48, 40, 0, 5},
        // Step 511 repairs a vertex whose new terrain changes vertices beyond those its change
        // reaches: they must be visited too.
        {"a repair that reaches further", 64, 48, WMAP_WRAP_X, 17, 520},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestWorldHost near, whole;
        build(near, c.w, c.h, c.flags, c.seed);
        build(whole, c.w, c.h, c.flags, c.seed);
        Lcg rng{c.seed};
        int nearSteps = 0, reachingFurther = 0, repairs = 0;
        std::string firstDifference;
        testing::internal::CaptureStdout();
        for (int step = 0; step < c.nSteps; ++step)
        {
            // Strokes of ten steps, ending as a stroke does.
            if (step % 10 == 0)
            {
                near.unfixTiles();
                whole.unfixTiles();
            }
            // Near the seams half the time, where the neighbourhoods wrap.
            const int cy = rng.next(c.h);
            int cx = step % 2 == 0 ? rng.next(c.w) : (rng.next(8) + c.w - 4) % c.w;
            if ((cx + cy) % 2 != 0)
                cx = (cx + 1) % c.w;
            const int r = rng.next(4);
            const int terrain = rng.next(NUM_TERRAINS);

            const bool bAtRest = near.fixupsAtRest();
            nearSteps += bAtRest ? 1 : 0;
            std::vector<decltype(Look(*near.getTilePtr(0)))> before;
            for (int i = 0; i < near.numTiles(); ++i)
                before.push_back(Look(*near.getTilePtr(i)));
            const std::vector<int> painted = paintStep(near, cx, cy, r, terrain);
            near.fixWorldAfter(painted, [](int) {});
            paintStep(whole, cx, cy, r, terrain);
            Tile::ms_pwmWorldMap = &whole;
            whole.fixWorld();
            // A vertex repair near the change, which may run on past the vertices it reaches.
            repairs += bAtRest && !near.fixupsAtRest() ? 1 : 0;

            int differing = 0, changedBeyondThePaint = 0;
            for (int i = 0; i < near.numTiles(); ++i)
            {
                differing += Look(*near.getTilePtr(i)) == Look(*whole.getTilePtr(i)) ? 0 : 1;
                if (Look(*near.getTilePtr(i)) != before[size_t(i)] &&
                    std::find(painted.begin(), painted.end(), i) == painted.end())
                    ++changedBeyondThePaint;
            }
            reachingFurther += changedBeyondThePaint > 0 ? 1 : 0;
            if (differing != 0)
            {
                firstDifference = "step " + std::to_string(step) + " at (" + std::to_string(cx) + ", " +
                                  std::to_string(cy) + ") radius " + std::to_string(r) + " terrain " +
                                  std::to_string(terrain) + ": " + std::to_string(differing) + " tiles differ";
                break;
            }
        }
        // The vertex repairs' traces, which would bury a failure.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(firstDifference, "");
        // The steps ran near their change nearly every time, most changed tiles beyond the painted
        // ones, and some repaired a vertex.
        EXPECT_GT(nearSteps, c.nSteps * 3 / 4);
        EXPECT_GT(reachingFurther, c.nSteps * 3 / 4);
        EXPECT_GT(repairs, 0);
    }
}

TEST(FixWorldAfter, OnAMapNotAtRestTheWholeMapIsFixedUp)
{
    TestWorldHost host(32, 32, WMAP_WRAP_X);
    EXPECT_FALSE(host.fixupsAtRest());
    host.fixWorld();
    EXPECT_TRUE(host.fixupsAtRest());
    // Each of these leaves the tiles' art vertices as they were, not as their map gives them.
    struct Case
    {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"tiles made again", [&] { host.setNumTiles(); }},
        // Read into the tiles there are (another map of the same size, an undo step's snapshot).
        {"tiles read again",
         [&] {
             FILE* pFile = std::tmpfile();
             ASSERT_NE(pFile, nullptr);
             EXPECT_EQ(host.saveTiles(pFile), 0);
             std::rewind(pFile);
             EXPECT_EQ(host.loadTiles(pFile, host.numTiles()), WorldMap::LOAD_OK);
             std::fclose(pFile);
         }},
        {"a cleared map", [&] { host.clearAll(TERRAIN_PLAINS, false); }},
        {"another seed", [&] { host.setSeed(host.getSeed() + 1); }},
        {"another wrapping", [&] { host.setFlags(WMAP_WRAP_X | WMAP_WRAP_Y); }},
        {"the terrain pass alone", [&] { host.fixTiles(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        host.fixWorld();
        ASSERT_TRUE(host.fixupsAtRest());
        c.change();
        EXPECT_FALSE(host.fixupsAtRest());
        // Tundra far from the painted tile, beside plains: only a walk of the whole map sees it.
        host.at(20, 20).changeTerrain(TERRAIN_TUNDRA, -1, -1);
        host.at(21, 21).changeTerrain(TERRAIN_PLAINS, -1, -1);
        host.at(4, 4).changeTerrain(TERRAIN_DESERT, -1, -1);
        host.at(4, 4).setBits(TILE_FIXED, -1, -1);
        int written = 0;
        host.fixWorldAfter({host.tileIndex(4, 4)}, [&](int) { ++written; });
        EXPECT_EQ(host.at(20, 20).getBaseType(), TERRAIN_GRASSLAND);
        EXPECT_GE(written, host.numTiles());
        EXPECT_TRUE(host.fixupsAtRest());
        host.unfixTiles();
        host.setFlags(WMAP_WRAP_X);
    }
}

}  // namespace
