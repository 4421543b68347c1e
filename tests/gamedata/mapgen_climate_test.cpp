// Climate bands, pine marks, forests and snow.
#include <gtest/gtest.h>

#include "gamedata/fractal.h"
#include "gamedata/worldmap_build.h"
#include "tests/gamedata/mapgen_rules.h"

using namespace mapgen_test;

namespace {

// Runs the phases of buildWorld up to and including the climate.
void buildClimate(TestWorldHost& host, const GenCase& c)
{
    applySettings(host, c);
    host.clearAll(TERRAIN_OCEAN, false);
    host.setSeed(c.seed);
    host.pickRandomCharacteristics();
    host.buildContinents();
    host.buildOceans();
    host.buildHills();
    host.allocateRegions();
    host.buildRegions();
    host.finalizeTiles();
    host.freeRegions();
}

} // namespace

TEST(MapgenClimate, Limits)
{
    mapgen::ClimateLimits lim;
    ASSERT_TRUE(mapgen::climateLimits(1, 1, lim));
    EXPECT_EQ(lim.nJungle, 6);
    EXPECT_EQ(lim.nCold, 50);
    EXPECT_EQ(lim.nTundraLat, 60);
    EXPECT_EQ(lim.nMid, 28);
    ASSERT_TRUE(mapgen::climateLimits(0, 0, lim));
    EXPECT_EQ(lim.nJungle, 4);
    EXPECT_EQ(lim.nMid, 19);
    ASSERT_TRUE(mapgen::climateLimits(2, 2, lim));
    EXPECT_EQ(lim.nJungle, 10);
    EXPECT_EQ(lim.nMid, 32);
    EXPECT_FALSE(mapgen::climateLimits(3, 1, lim));
    EXPECT_FALSE(mapgen::climateLimits(1, -1, lim));
}

TEST(MapgenClimate, TerrainBands)
{
    struct Case { int temperature, aridity, t, lat; TerrainTypes terrain; };
    const Case cases[] = {
        {1, 1, 17, 20, TERRAIN_PLAINS},   // on the desert band's bound: plains
        {1, 1, 18, 20, TERRAIN_DESERT},
        {1, 1, 30, 20, TERRAIN_PLAINS},
        {1, 1, 14, 20, TERRAIN_GRASSLAND}, // on the plains band's bound
        {1, 1, 15, 20, TERRAIN_PLAINS},
        {1, 1, 42, 20, TERRAIN_GRASSLAND},
        {1, 1, 5, 5, TERRAIN_JUNGLE},
        {1, 1, 6, 5, TERRAIN_GRASSLAND},
        {1, 0, 5, 5, TERRAIN_GRASSLAND},  // arid: J 5
        {1, 2, 7, 5, TERRAIN_JUNGLE},     // wet: J 8
        {0, 1, 36, 40, TERRAIN_PLAINS},   // cool: past C but not past T
        {0, 1, 36, 46, TERRAIN_TUNDRA},
        {0, 1, 35, 60, TERRAIN_PLAINS},   // at C
        {1, 1, 51, 61, TERRAIN_TUNDRA},
        {1, 1, 51, 60, TERRAIN_GRASSLAND},
        {2, 0, 13, 30, TERRAIN_PLAINS},   // arid desert band 13..34 is exclusive
        {2, 0, 14, 30, TERRAIN_DESERT},
    };
    for (const Case& c : cases)
    {
        mapgen::ClimateLimits lim;
        ASSERT_TRUE(mapgen::climateLimits(c.temperature, c.aridity, lim));
        EXPECT_EQ(mapgen::climateTerrain(c.t, c.lat, lim), c.terrain)
            << "temperature " << c.temperature << " aridity " << c.aridity << " t " << c.t << " lat " << c.lat;
    }
}

TEST(MapgenClimate, ClimateValue)
{
    EXPECT_EQ(mapgen::latitudeOf(0, 100), 90);
    EXPECT_EQ(mapgen::latitudeOf(50, 100), 0);
    EXPECT_EQ(mapgen::latitudeOf(99, 100), 88);
    EXPECT_EQ(mapgen::latitudeOf(25, 100), 45);
    // The noise divides toward zero: 127 gives 0, not -1.
    EXPECT_EQ(mapgen::climateBase(50, 100, 127), 0);
    EXPECT_EQ(mapgen::climateBase(50, 100, 0), -15);
    EXPECT_EQ(mapgen::climateBase(50, 100, 255), 14);
    EXPECT_EQ(mapgen::climateBase(0, 100, 120), 90 + (-8 * 30) / 256);
    struct Case { int t, w, adjusted; };
    const Case cases[] = {{10, 2, 8}, {22, 2, 20}, {23, 2, 27}, {47, 2, 51}, {48, 2, 46},
                          {30, 1, 32}, {60, 1, 59}, {30, 0, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(mapgen::climateAdjust(c.t, c.w), c.adjusted) << c.t << " " << c.w;
}

TEST(MapgenClimate, PineMarksByClimate)
{
    // Temperate: t ends at least lat - 17, so beyond latitude 67 every land tile is past C = 50;
    // up to latitude 10 it ends at most 28 = M, so none is marked.
    const GenCase cases[] = {
        {100, 100, WMAP_WRAP_X, 2, 1, 1, 2, 1, 1, 3u, 8},
        {100, 160, 0, 2, 1, 1, 2, 1, 1, 44u, 8},
    };
    for (const GenCase& c : cases)
    {
        TestWorldHost host;
        buildClimate(host, c);
        int nHigh = 0, nLow = 0;
        for (int i = 0; i < host.numTiles(); ++i)
        {
            int x, y;
            host.tileCoords(i, x, y);
            Tile* p = host.getTilePtr(i);
            if (p->isWater())
            {
                EXPECT_EQ(p->getMiscBits() & TILE_PINE, 0u);
                continue;
            }
            const int lat = mapgen::latitudeOf(y, host.getHeight());
            if (lat >= 68)
            {
                ++nHigh;
                EXPECT_NE(p->getMiscBits() & TILE_PINE, 0u) << x << "," << y;
            }
            if (lat <= 10)
            {
                ++nLow;
                EXPECT_EQ(p->getMiscBits() & TILE_PINE, 0u) << x << "," << y;
            }
        }
        EXPECT_GT(nHigh + nLow, 0);
    }
}

TEST(MapgenClimate, LandTerrainsAfterTheClimate)
{
    TestWorldHost host;
    buildClimate(host, {100, 100, WMAP_WRAP_X, 2, 1, 1, 2, 1, 1, 12u, 8});
    int counts[NUM_TERRAINS] = {};
    for (int i = 0; i < host.numTiles(); ++i)
    {
        Tile* p = host.getTilePtr(i);
        ++counts[p->getTerrain()];
    }
    EXPECT_EQ(counts[TERRAIN_FLOOD_PLAIN], 0);
    for (int t : {TERRAIN_PLAINS, TERRAIN_GRASSLAND, TERRAIN_FOREST, TERRAIN_HILLS, TERRAIN_MOUNTAINS})
        EXPECT_GT(counts[t], 0) << "terrain " << t;
}

TEST(MapgenClimate, SnowSpreadsFromASnowyMountain)
{
    // Mountains only, no tundra anywhere: snow can come only through a snowy neighbour.
    for (bool bSeedSnow : {false, true})
    {
        TestWorldHost host(60, 60, 0);
        host.setSeed(31);
        for (int y = 20; y < 40; ++y)
            for (int x = 20 + (y & 1); x < 40; x += 2)
                host.at(x, y).changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
        // The first mountain in index order is snowy before the phase starts.
        if (bSeedSnow)
            host.at(20, 20).setBits(TILE_SNOW);
        host.findContinents();
        host.allocateRegions();
        host.buildRegions();
        host.finalizeTiles();
        host.freeRegions();
        int nSnowy = 0;
        for (int i = 0; i < host.numTiles(); ++i)
            nSnowy += host.getTilePtr(i)->isSnowyMtn();
        if (bSeedSnow)
        {
            EXPECT_GT(nSnowy, 1);
        }
        else
        {
            EXPECT_EQ(nSnowy, 0);
        }
    }
}

TEST(MapgenClimate, ForestsByTheForestField)
{
    // Forest grows where the forest field reaches its 70th percentile (plains need 10 more). The
    // plains test is made in int: a plains tile whose height is below 10 must not wrap round to
    // a high value and turn into forest.
    const GenCase cases[] = {
        {100, 100, WMAP_WRAP_X, 2, 1, 1, 2, 1, 1, 12u, 8},
        {100, 100, 0, 2, 0, 1, 2, 2, 1, 1234u, 8},
        {128, 128, WMAP_WRAP_X | WMAP_WRAP_Y, 2, 2, 1, 2, 1, 1, 77u, 8},
    };
    int nLowTiles = 0;
    for (const GenCase& c : cases)
    {
        TestWorldHost host;
        buildClimate(host, c);
        PlasmaFractal forest;
        const int flags = PlasmaFractal::FRAC_WRAP_X | (host.wrapsY() ? PlasmaFractal::FRAC_WRAP_Y : PlasmaFractal::FRAC_SEA_BORDER);
        forest.fracInit(c.width, c.height, 5, flags, c.seed + 3454366u, nullptr);
        const int f = forest.getHeightFromPercent(70);
        for (int i = 0; i < host.numTiles(); ++i)
        {
            int x, y;
            host.tileCoords(i, x, y);
            Tile* p = host.getTilePtr(i);
            const int h = forest.getHeight(x, y);
            nLowTiles += h < 10 && !p->isWater();
            const int t = p->getTerrain();
            if (t == TERRAIN_FOREST)
            {
                EXPECT_GE(h, f) << x << "," << y;
            }
            else if (t == TERRAIN_GRASSLAND || t == TERRAIN_PLAINS || t == TERRAIN_TUNDRA)
            {
                EXPECT_LT(t == TERRAIN_PLAINS ? h - 10 : h, f) << x << "," << y;
            }
        }
    }
    EXPECT_GT(nLowTiles, 0) << "the maps should hold land with forest heights below 10";
}
