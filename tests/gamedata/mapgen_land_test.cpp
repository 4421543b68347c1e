// Continents, the continent gap, oceans, hills and regions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "gamedata/fractal.h"
#include "gamedata/worldmap_build.h"
#include "tests/gamedata/mapgen_rules.h"

using namespace mapgen_test;

namespace {

// A host whose region arrays a test can read after the phases that fill them.
class RegionHost : public TestWorldHost
{
public:
    using TestWorldHost::TestWorldHost;
    // The tests call allocateRegions by hand and skip the step of buildWorld that frees the
    // arrays, so the host does it here. The null check is for a host that holds no arrays.
    ~RegionHost()
    {
        if (m_pusTileRegionNumArray != nullptr)
            freeRegions();
    }
};

// Runs the phases of buildWorld up to and including buildOceans.
void buildLand(TestWorldHost& host, const GenCase& c)
{
    applySettings(host, c);
    host.clearAll(TERRAIN_OCEAN, false);
    host.setSeed(c.seed);
    // Comes after setSeed, since random settings are drawn from the seed, and before the phases,
    // which need the settled values, as getLandmass does below.
    host.pickRandomCharacteristics();
    host.buildContinents();
    if (host.getWorldCharacteristics().getLandmass() == WorldCharacteristics::eLANDMASS_CONTINENTS)
        host.buildContGap();
    host.buildOceans();
}

const GenCase kLandCases[] = {
    {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 1, 1, 1, 1, 1, 1, 12345u, 8},
    {100, 100, WMAP_WRAP_X | WMAP_WRAP_Y, 2, 1, 2, 2, 1, 1, 6u, 8},
    {120, 80, 0, 0, 1, 0, 0, 1, 1, 31337u, 8},
    {256, 256, WMAP_WRAP_X, 1, 1, 1, 1, 1, 1, 4u, 8},
};

} // namespace

TEST(MapgenLand, CoastsAndSeasAfterTheOceans)
{
    for (const GenCase& c : kLandCases)
    {
        TestWorldHost host;
        buildLand(host, c);
        int nLand = 0, nOcean = 0;
        for (int i = 0; i < host.numTiles(); ++i)
        {
            int x, y;
            host.tileCoords(i, x, y);
            Tile* p = host.getTilePtr(i);
            const int t = p->getTerrain();
            // Land is grassland only at this point.
            EXPECT_TRUE(t == TERRAIN_GRASSLAND || t == TERRAIN_COAST || t == TERRAIN_SEA || t == TERRAIN_OCEAN) << t;
            if (!p->isWater())
            {
                ++nLand;
                continue;
            }
            nOcean += t == TERRAIN_OCEAN;
            // Both flags describe the finished map: water beside land must be coast, and what is
            // still ocean must have no coast beside it, which leaves a belt of sea between them.
            bool bNextToLand = false, bNextToCoast = false;
            for (int k = 1; k <= 8; ++k)
            {
                int nx, ny;
                if (!mapgen::neighbourAt(host, x, y, k, nx, ny))
                    continue;
                bNextToLand |= !host.at(nx, ny).isWater();
                bNextToCoast |= host.at(nx, ny).getTerrain() == TERRAIN_COAST;
            }
            if (bNextToLand)
            {
                EXPECT_EQ(t, TERRAIN_COAST) << x << "," << y;
            }
            if (t == TERRAIN_OCEAN)
            {
                EXPECT_FALSE(bNextToCoast) << x << "," << y;
            }
        }
        EXPECT_GT(nLand, 0) << c.seed;
        EXPECT_GT(nOcean, 0) << c.seed;
    }
    // A painted ocean tile keeps its terrain beside a coast.
    TestWorldHost host(40, 40, 0);
    // The land tile makes coast at 22,20 and would make sea at 24,20, two steps east, one step
    // being 2 in x. The fixed bit keeps that tile ocean, while 20,24, two steps south without the
    // bit, does turn to sea.
    host.at(20, 20).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    host.at(24, 20).setBits(TILE_FIXED);
    host.at(26, 20).setBits(TILE_FIXED);
    host.buildOceans();
    EXPECT_EQ(host.at(22, 20).getTerrain(), TERRAIN_COAST);
    EXPECT_EQ(host.at(24, 20).getTerrain(), TERRAIN_OCEAN);
    EXPECT_EQ(host.at(20, 24).getTerrain(), TERRAIN_SEA);
}

TEST(MapgenLand, ContinentsKeepTheirFieldCountAndSeed)
{
    // Same seed, same land; another landmass, other land.
    std::vector<std::vector<std::string>> maps;
    for (int landmass : {0, 1, 2})
    {
        GenCase c = kLandCases[0];
        c.landmass = landmass;
        TestWorldHost a, b;
        buildLand(a, c);
        buildLand(b, c);
        EXPECT_EQ(a.terrainRows(), b.terrainRows());
        maps.push_back(a.terrainRows());
        // The continents were searched: land first, largest first.
        for (int k = 1; k < a.getNumConts(); ++k)
        {
            const Continent& prev = a.getContinent(k - 1);
            const Continent& cur = a.getContinent(k);
            EXPECT_TRUE(prev.getKind() > cur.getKind() ||
                        (prev.getKind() == cur.getKind() && prev.getSize() >= cur.getSize()));
        }
    }
    EXPECT_NE(maps[0], maps[1]);
    EXPECT_NE(maps[1], maps[2]);
}

TEST(MapgenLand, ContinentGapRadiusFollowsTheMapSize)
{
    struct Case { int width, height, ring; };
    const Case cases[] = {{100, 100, 6}, {64, 64, 5}, {200, 200, 8}, {256, 256, 8}, {150, 100, 6}};
    for (const Case& c : cases)
    {
        TestWorldHost host(c.width, c.height, 0);
        // A: the larger land mass. B: a second one whose tiles lie j rings east of A's edge,
        // j = 2 .. ring + 3, in the same rows.
        std::map<int, int> ringOf; // B tile -> rings from A
        for (int y = 10; y < 30; ++y)
        {
            // The x of a tile has the parity of its y, so the edge is 38 in even rows and 39 in
            // odd ones. A gets 18 tiles per row and B at most 10, which keeps A the larger.
            const int nEdge = 38 + (y & 1);
            for (int x = 4 + (y & 1); x <= nEdge; x += 2)
                host.at(x, y).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
            // Ring 1 stays water, or B would join A in one continent and there would be no gap to
            // widen.
            for (int j = 2; j <= c.ring + 3; ++j)
            {
                host.at(nEdge + 2 * j, y).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
                ringOf[host.tileIndex(nEdge + 2 * j, y)] = j;
            }
        }
        host.findContinents();
        ASSERT_GE(host.getNumConts(), 3);
        host.buildContGap();
        // With a ring of 6, columns 2 to 6 of B are flooded and 7 to 9 stay land, so the radius is
        // pinned from both sides.
        for (auto [t, j] : ringOf)
            EXPECT_EQ(host.getTilePtr(t)->isWater(), j <= c.ring) << c.width << "x" << c.height << " ring " << j;
    }
}

TEST(MapgenLand, HillsAndMountainsOnlyOutOfGrassland)
{
    // One row per world age. In age 0 grassland between the heights for 18 and 28 percent, and for
    // 55 and 65, becomes hills, and from 65 to 77 mountains; the rest, including the top above 77,
    // stays grassland.
    static const int kPercent[3][5] = {{18, 28, 55, 65, 77}, {20, 25, 63, 70, 77}, {21, 24, 66, 70, 74}};
    for (int age = 0; age < 3; ++age)
    {
        TestWorldHost host(100, 100);
        host.setSeed(2718u + age);
        host.getWorldCharacteristics().setWorldAge(age);
        // Every other tile grassland, the others desert or forest.
        for (int i = 0; i < host.numTiles(); ++i)
            host.getTilePtr(i)->changeTerrain(i % 3 == 0 ? TERRAIN_GRASSLAND : (i % 3 == 1 ? TERRAIN_DESERT : TERRAIN_FOREST), -1, -1);
        host.buildHills();
        // Rebuilds the field that buildHills uses. Size, flags and seed offset must all match it,
        // because each expected terrain below is worked out from these heights.
        PlasmaFractal f;
        f.fracInit(100, 100, 2, PlasmaFractal::FRAC_WRAP_X, host.getSeed() + 10101010u, nullptr);
        int th[5];
        for (int k = 0; k < 5; ++k)
            th[k] = f.getHeightFromPercent((unsigned char)kPercent[age][k]);
        int nLowHills = 0;
        for (int i = 0; i < host.numTiles(); ++i)
        {
            int x, y;
            host.tileCoords(i, x, y);
            const int h = f.getHeight(x, y);
            // The three terrains alternate through all heights, so desert and forest tiles inside
            // the hill and mountain bands show that those terrains are left alone.
            int expected = i % 3 == 0 ? TERRAIN_GRASSLAND : (i % 3 == 1 ? TERRAIN_DESERT : TERRAIN_FOREST);
            if (expected == TERRAIN_GRASSLAND && h <= th[4])
            {
                // Mountains are tried first: the upper hill band ends where they begin, and a
                // height equal to th[3] is a mountain.
                if (h >= th[3])
                    expected = TERRAIN_MOUNTAINS;
                else if (h >= th[2] || (h >= th[0] && h <= th[1]))
                    expected = TERRAIN_HILLS;
            }
            nLowHills += expected == TERRAIN_HILLS && h <= th[1];
            ASSERT_EQ(host.getTilePtr(i)->getTerrain(), expected) << "age " << age << " at " << x << "," << y;
        }
        EXPECT_GT(nLowHills, 0) << "the low band a..b gives hills too";
    }
}

TEST(MapgenLand, EveryLandTileGetsARegionOfItsContinent)
{
    for (const GenCase& c : kLandCases)
    {
        RegionHost a, b;
        for (RegionHost* p : {&a, &b})
        {
            buildLand(*p, c);
            p->buildHills();
            // Regions come last because they are numbered within continents and grow over flat
            // land and hills separately, so both have to be settled first.
            p->allocateRegions();
            p->buildRegions();
        }
        std::map<std::pair<int, int>, int> sizes; // (continent, region) -> tiles
        for (int i = 0; i < a.numTiles(); ++i)
        {
            Tile* p = a.getTilePtr(i);
            const unsigned short r = a.getRegion(i);
            ASSERT_EQ(r, b.getRegion(i)) << "the same seed gives the same regions";
            if (p->isWater())
            {
                EXPECT_EQ(r, 0xFFFF);
                continue;
            }
            ASSERT_NE(r, 0xFFFF);
            // Keyed by continent as well, because region numbers start again at 0 on each one.
            ++sizes[{p->getCont(), r}];
        }
        // Numbers count from 0 per continent with no gaps.
        for (int k = 0; k < a.getNumConts(); ++k)
        {
            if (!a.getContinent(k).isLand())
                continue;
            const int n = a.getNumRegions(k);
            EXPECT_GT(n, 0);
            for (int r = 0; r < n; ++r)
                EXPECT_GT(sizes.count({k, r}), 0u) << "continent " << k << " region " << r;
            // With n = 3, regions 0, 1 and 2 must hold tiles and region 3 must not exist.
            EXPECT_EQ(sizes.count({k, n}), 0u);
        }
    }
}

TEST(MapgenLand, SmallRegionsAreMergedAndTheirNumberReused)
{
    // One tile alone: a region of one.
    RegionHost one(40, 40, 0);
    one.at(20, 20).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    one.findContinents();
    one.allocateRegions();
    one.buildRegions();
    EXPECT_EQ(one.getRegion(one.tileIndex(20, 20)), 0);
    // Continent 0 is the land tile, since land sorts before water. It has no neighbouring region
    // to merge with, so even a region of one tile stays.
    EXPECT_EQ(one.getNumRegions(0), 1);

    // A flat tile and a hill tile side by side: growth keeps them apart, the clean-up hands the
    // second one over to the first one's region, and only one number is used.
    for (uint32_t seed : {1u, 2u, 3u, 4u})
    {
        RegionHost two(40, 40, 0);
        two.setSeed(seed);
        two.at(20, 20).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
        two.at(21, 21).changeTerrain(TERRAIN_HILLS, -1, -1);
        two.findContinents();
        two.allocateRegions();
        two.buildRegions();
        EXPECT_EQ(two.getRegion(two.tileIndex(20, 20)), 0);
        EXPECT_EQ(two.getRegion(two.tileIndex(21, 21)), 0);
        EXPECT_EQ(two.getNumRegions(0), 1);
    }

    // A large flat continent: growth gives at most 16 tiles; only regions that took over a small
    // neighbour grow past that.
    RegionHost big(60, 60, 0);
    big.setSeed(9);
    // No water at all: 1800 land tiles in one continent, which at 16 tiles each need at least 113
    // regions before any merging.
    for (int i = 0; i < big.numTiles(); ++i)
        big.getTilePtr(i)->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    big.findContinents();
    big.allocateRegions();
    big.buildRegions();
    std::map<int, int> sizes;
    for (int i = 0; i < big.numTiles(); ++i)
        ++sizes[big.getRegion(i)];
    int nLargest = 0, nAtMost16 = 0;
    for (auto [r, n] : sizes)
    {
        nLargest = std::max(nLargest, n);
        nAtMost16 += n <= 16;
    }
    // Merging may push some regions past 16, so a share is tested instead of all: with 120
    // regions, more than 90 must hold 16 tiles or fewer.
    EXPECT_GT(nAtMost16, int(sizes.size()) * 3 / 4);
    EXPECT_EQ(int(sizes.size()), big.getNumRegions(0));
}

TEST(MapgenLand, ArchipelagoLandFollowsItsFieldAndThresholds)
{
    // A host that keeps the land height of every try of the continents.
    class TriesHost : public TestWorldHost
    {
    public:
        // buildContinents notes its land heights in the build state. It is called on its own here,
        // outside buildWorld, so the host lends it this one.
        TriesHost() { m_pBuildState = &state; }
        // The member is destroyed before the base class, so the pointer is cleared first and
        // cannot outlive the state it points to.
        ~TriesHost() { m_pBuildState = nullptr; }
        WorldBuildState state;
    };
    // Percentages by ocean setting. A higher land percentage means a higher height to pass and so
    // less land; the line for shallow water lies 15 lower in each setting.
    static const int kLand[3] = {82, 72, 62};
    static const int kShallow[3] = {67, 57, 47};
    int nHighTiles = 0, nHighlandLakes = 0;
    for (uint32_t dwSeed : {3u, 77u, 4000000000u})
    {
        for (uint32_t dwFlags : {uint32_t(WMAP_WRAP_X), uint32_t(WMAP_WRAP_X | WMAP_WRAP_Y)})
        {
            for (int nOcean = 0; nOcean < 3; ++nOcean)
            {
                SCOPED_TRACE(testing::Message() << dwSeed << " flags " << dwFlags << " ocean " << nOcean);
                const GenCase c = {80, 60, dwFlags, nOcean, 1, 1, 0, 1, 1, dwSeed, 4};
                TriesHost host;
                applySettings(host, c);
                host.clearAll(TERRAIN_OCEAN, false);
                host.setSeed(c.seed);
                host.pickRandomCharacteristics();
                host.buildContinents();

                // The field of the try that was taken: one field for the archipelago.
                const std::vector<int>& tries = host.state.landHeights;
                ASSERT_FALSE(tries.empty());
                // Each retry moves the seed on by 113: for seed 77 and three tries, s is 77 + 226
                // = 303. The field itself is seeded with the complement of s.
                const uint32_t s = dwSeed + 113u * uint32_t(tries.size() - 1);
                PlasmaFractal field;
                field.fracInit(80, 60, 3,
                               PlasmaFractal::FRAC_WRAP_X |
                                   ((dwFlags & WMAP_WRAP_Y) ? PlasmaFractal::FRAC_WRAP_Y : PlasmaFractal::FRAC_SEA_BORDER),
                               ~s, nullptr);
                const int nLake = field.getHeightFromPercent(96);
                const int nLand = field.getHeightFromPercent(uint8_t(kLand[nOcean]));
                const int nShallow = field.getHeightFromPercent(uint8_t(kShallow[nOcean]));
                // Shows that the rebuilt field is the one the host took; without that the
                // comparison tile by tile would mean nothing.
                ASSERT_EQ(nLand, tries.back());

                for (int i = 0; i < host.numTiles(); ++i)
                {
                    int x, y;
                    host.tileCoords(i, x, y);
                    const int h = field.getHeight(x, y);
                    const int t = host.getTilePtr(i)->getTerrain();
                    if (h <= nLand)
                    {
                        // Water is split by height alone at this point: coasts come with
                        // buildOceans, which has not run.
                        EXPECT_EQ(t, h > nShallow ? TERRAIN_SEA : TERRAIN_OCEAN) << x << "," << y;
                        continue;
                    }
                    // A tile above the land height with no such neighbour would be an island of
                    // one tile and goes back to ocean. Neighbours are judged by the field, since
                    // their terrain may have been changed in the same way.
                    bool bHighNeighbour = false;
                    for (int k = 1; k <= 8; ++k)
                    {
                        int nx, ny;
                        if (mapgen::neighbourAt(host, x, y, k, nx, ny) && field.getHeight(nx, ny) > nLand)
                            bHighNeighbour = true;
                    }
                    if (h > nLake)
                    {
                        ++nHighTiles;
                        nHighlandLakes += t == TERRAIN_SEA;
                    }
                    // Which high tiles become lakes is not predicted here, so sea is accepted
                    // above nLake and ruled out below it.
                    if (t == TERRAIN_SEA)
                        EXPECT_GT(h, nLake) << "only a highland lake is sea above the land height";
                    else
                        EXPECT_EQ(t, bHighNeighbour ? TERRAIN_GRASSLAND : TERRAIN_OCEAN) << x << "," << y;
                }
            }
        }
    }
    // About one in fifty of the tiles above the lake height.
    EXPECT_GT(nHighlandLakes, 0);
    // At one in fifty the left side comes to about a fifth of the right, which leaves room for
    // chance.
    EXPECT_LT(nHighlandLakes * 10, nHighTiles);
}
