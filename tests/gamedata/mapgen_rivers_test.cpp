// Lakes, river sources, the river trace and its back-out, crossings and flood plains.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gamedata/radius.h"
#include "gamedata/worldmap_build.h"
#include "tests/gamedata/mapgen_rules.h"

using namespace mapgen_test;

namespace {

// A host that can hold a generation's state, as buildWorld does, for phases run one by one.
class StateHost : public TestWorldHost
{
public:
    using TestWorldHost::TestWorldHost;
    ~StateHost() { m_pBuildState = nullptr; }
    WorldBuildState state;
    void installState() { m_pBuildState = &state; }
    void removeState() { m_pBuildState = nullptr; }
};

void fill(TestWorldHost& host, int terrain)
{
    for (int i = 0; i < host.numTiles(); ++i)
        host.getTilePtr(i)->changeTerrain(terrain, -1, -1);
}

int countTerrain(TestWorldHost& host, int terrain)
{
    int n = 0;
    for (int i = 0; i < host.numTiles(); ++i)
        n += host.getTilePtr(i)->getTerrain() == terrain;
    return n;
}

} // namespace

TEST(MapgenRivers, BudgetBySize)
{
    EXPECT_EQ(mapgen::riverBudget(16 * 16 / 2), 1);
    EXPECT_EQ(mapgen::riverBudget(100 * 100 / 2), 75);
    EXPECT_EQ(mapgen::riverBudget(17066), 255);
    EXPECT_EQ(mapgen::riverBudget(17067), 256);
    EXPECT_EQ(mapgen::riverBudget(32768), 256);
}

TEST(MapgenRivers, CountsInEightBitArithmetic)
{
    struct Case { std::vector<int> sizes; int budget; std::vector<uint8_t> counts; };
    const Case cases[] = {
        // A continent over 36 tiles keeps one source though its share is 0.
        {{5000, 37}, 75, {74, 75}},
        {{5000, 36}, 75, {75, 0}},
        // The running count reaches 256 and wraps to 0: the last range is empty, not past 255.
        {{20000, 10000, 2768}, 256, {156, 234, 0}},
        // More continents over 36 tiles than sources: the budget goes negative and the counts
        // wrap, but every range stays inside the 256 slots.
        {{40, 40, 40, 40, 40, 40, 40, 40, 40, 40}, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        // Continents after the first zero count keep their own counts.
        {{3000, 20, 2000}, 40, {24, 0, 16}},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> counts;
        mapgen::riverCounts(c.sizes, c.budget, counts);
        EXPECT_EQ(counts, c.counts) << "first size " << c.sizes[0];
    }
    std::vector<uint8_t> counts;
    mapgen::riverCounts({20000, 10000, 2768}, 256, counts);
    int lo, hi;
    mapgen::riverSlotRange(counts, 2, lo, hi);
    EXPECT_EQ(lo, 234);
    EXPECT_EQ(hi, 0);
}

TEST(MapgenRivers, SourcesWithinThreeAreRefused)
{
    // A coast along a diagonal: every water tile on the line x + y = 58 sits above a corner with
    // two water and two land tiles, N water and S land.
    TestWorldHost host(80, 80, 0);
    for (int i = 0; i < host.numTiles(); ++i)
    {
        int x, y;
        host.tileCoords(i, x, y);
        host.getTilePtr(i)->changeTerrain(x + y >= 60 ? TERRAIN_GRASSLAND : TERRAIN_OCEAN, -1, -1);
    }
    host.findContinents();
    ASSERT_EQ(host.getNumConts(), 2);
    const int nWater = host.getContinent(0).isLand() ? 1 : 0;
    std::vector<unsigned short> order;
    for (int k = 0; k < 30; ++k)
        order.push_back((unsigned short)host.tileIndex(10 + k, 48 - k));
    std::vector<uint8_t> counts(2, 0);
    counts[size_t(nWater)] = 200;
    uint16_t tiles[256] = {}, scores[256] = {};
    mapgen::chooseRiverSources(host, order, counts, tiles, scores);
    std::set<int> chosen;
    for (int s = 0; s < 256; ++s)
        if (tiles[s] != 0)
            chosen.insert(tiles[s]);
    // The distance along the line is the step count: 4 apart is allowed, 3 is not.
    std::set<int> expected;
    for (int k = 0; k < 30; k += 4)
        expected.insert(host.tileIndex(10 + k, 48 - k));
    EXPECT_EQ(chosen, expected);
}

TEST(MapgenRivers, CrossingNeedsARiverOnBothSides)
{
    TestWorldHost host(20, 20, 0);
    fill(host, TERRAIN_GRASSLAND);
    struct Case { uint8_t self, ne, se; bool crossing; };
    const Case cases[] = {
        {0, 0, 0, false},
        {RIVER_NE | RIVER_SE, 0, 0, true},
        {RIVER_NE, 0, 0, false},
        {0, RIVER_SE, RIVER_NE, true},  // both sides through the neighbours' edges
        {RIVER_NE, 0, RIVER_NE, true},
        {0, RIVER_SE, 0, false},
        {RIVER_NE, RIVER_SE, 0, false}, // both on the north side
    };
    for (const Case& c : cases)
    {
        host.at(6, 6).setRiver(c.self);
        host.at(7, 5).setRiver(c.ne);
        host.at(7, 7).setRiver(c.se);
        EXPECT_EQ(host.crossingRiver(6, 6, 8, 6), c.crossing) << int(c.self) << " " << int(c.ne) << " " << int(c.se);
        for (auto [x, y] : {std::pair{6, 6}, {7, 5}, {7, 7}})
            host.at(x, y).resetRiver();
    }
    // Through the north corner: the north-west and north-east sides.
    host.at(6, 6).setRiver(RIVER_NW | RIVER_NE);
    EXPECT_TRUE(host.crossingRiver(6, 6, 6, 4));
    EXPECT_FALSE(host.crossingRiver(6, 6, 4, 6));
}

TEST(MapgenRivers, BackOutKeepsAnotherRiversEdge)
{
    StateHost host(20, 20, 0);
    fill(host, TERRAIN_GRASSLAND);
    host.at(7, 7).changeTerrain(TERRAIN_DESERT, -1, -1);
    // The segment between (6, 6) and (7, 7), flowing north-east: midpoint (13, 13).
    host.at(6, 6).setRiver(RIVER_SE);
    host.installState();
    host.addRiver(13, 13, true);
    EXPECT_EQ(host.at(7, 7).getRiver(), RIVER_NW);
    EXPECT_EQ(host.at(7, 7).getTerrain(), TERRAIN_FLOOD_PLAIN);
    host.delRiver(13, 13, true);
    EXPECT_EQ(host.at(6, 6).getRiver(), RIVER_SE) << "the edge the other river owned stays";
    EXPECT_EQ(host.at(7, 7).getRiver(), 0);
    EXPECT_EQ(host.at(7, 7).getTerrain(), TERRAIN_DESERT);
    EXPECT_TRUE(host.state.riverMarks.empty());
    // Outside a generation the segment is simply cleared.
    host.removeState();
    host.delRiver(13, 13, true);
    EXPECT_EQ(host.at(6, 6).getRiver(), 0);
}

TEST(MapgenRivers, ARiverThatDiesEarlyLeavesNothing)
{
    // A two-tile desert island: the first segment runs between the two tiles and cannot go on.
    StateHost host(20, 20, 0);
    setUpRules(host);
    host.at(7, 7).changeTerrain(TERRAIN_DESERT, -1, -1);
    host.at(6, 8).changeTerrain(TERRAIN_DESERT, -1, -1);
    host.installState();
    EXPECT_FALSE(host.oneStepOfARiver(13, 15, 1, 0, 0, 0, 0));
    EXPECT_EQ(host.at(7, 7).getRiver(), 0);
    EXPECT_EQ(host.at(6, 8).getRiver(), 0);
    EXPECT_EQ(host.at(7, 7).getTerrain(), TERRAIN_DESERT);
    EXPECT_EQ(host.at(6, 8).getTerrain(), TERRAIN_DESERT);
    EXPECT_EQ(countTerrain(host, TERRAIN_MOUNTAINS), 0);
}

TEST(MapgenRivers, ARiverThatStaysEndsAtAMountain)
{
    // Flat grassland: from the eighth segment on it scores below zero everywhere, so the river
    // ends there (it has gone far enough and forked long enough) with a mountain at its source.
    StateHost host(100, 100, 0);
    setUpRules(host);
    fill(host, TERRAIN_GRASSLAND);
    host.installState();
    EXPECT_TRUE(host.oneStepOfARiver(51, 53, 1, 0, 0, 0, 0));
    EXPECT_GE(host.state.nMaxRiverDepth, 4);
    const int nMountains = countTerrain(host, TERRAIN_MOUNTAINS);
    EXPECT_GE(nMountains, 1);
    for (int i = 0; i < host.numTiles(); ++i)
    {
        if (host.getTilePtr(i)->getTerrain() != TERRAIN_MOUNTAINS)
            continue;
        int x, y;
        host.tileCoords(i, x, y);
        // The mountain is the tile north of the river's last corner: the river touches it or
        // one of its ring-1 neighbours.
        bool bTouches = false;
        for (int k = 0; k < 9; ++k)
        {
            Tile* p = host.getWrappedTile(x + radius_x[k], y + radius_y[k]);
            bTouches |= p != nullptr && p->getRiver() != 0;
        }
        EXPECT_TRUE(bTouches) << x << "," << y;
    }

    // The 22nd segment is never laid: the river ends at the corner where it would start, and the
    // tile north of that corner becomes the mountain.
    StateHost longRiver(40, 40, 0);
    fill(longRiver, TERRAIN_GRASSLAND);
    longRiver.installState();
    EXPECT_TRUE(longRiver.oneStepOfARiver(21, 23, 1, 21, 0, 0, 0));
    // Start corner (20, 22) in doubled coordinates, map corner (10, 11): its north tile (10, 10).
    EXPECT_EQ(longRiver.at(10, 10).getTerrain(), TERRAIN_MOUNTAINS);
    EXPECT_EQ(countTerrain(longRiver, TERRAIN_MOUNTAINS), 1);
    EXPECT_TRUE(longRiver.state.riverMarks.empty());
    for (int i = 0; i < longRiver.numTiles(); ++i)
        EXPECT_EQ(longRiver.getTilePtr(i)->getRiver(), 0);
}

TEST(MapgenRivers, ScoringSumsOnlyTilesOnTheMap)
{
    // The scored tiles of this segment lie three rows from the top edge, so part of their
    // ring 3 is off the map: those entries are left out of the sum, not scored -10.
    StateHost host(32, 32, 0);
    setUpRules(host);
    fill(host, TERRAIN_GRASSLAND);
    host.setSeed(4321);
    const int nScore = host.searchDir(11, 1, 1, 0, 0);
    int nOnMap = 0, nOffMap = 0;
    for (auto [cx, cy] : {std::pair{9, 3}, {8, 4}})
        for (int k = 0; k < 49; ++k)
        {
            const int nx = cx + radius_x[k], ny = cy + radius_y[k];
            if (host.onMap(nx, ny))
                nOnMap += host.tileValue(nx, ny, 0, k + 1);
            else
                ++nOffMap;
        }
    ASSERT_GT(nOffMap, 0);
    EXPECT_EQ(nScore, nOnMap);
    EXPECT_EQ(host.tileValue(-1, 5, 0, 3), -10);
    // The divisor divides toward zero; blocked ways answer -1.
    EXPECT_EQ(host.searchDir(11, 1, 1, 0, 3), nOnMap / 3);
    EXPECT_EQ(host.searchDir(13, 1, 0, 0, 0), -1); // its side tiles two steps on lie off the top
}

TEST(MapgenRivers, TileValueDependsOnlyOnTileLengthAndEntry)
{
    TestWorldHost host(40, 40, 0);
    fill(host, TERRAIN_MOUNTAINS);
    host.setSeed(99);
    const int a = host.tileValue(10, 10, 0, 1);
    EXPECT_EQ(host.tileValue(10, 10, 0, 1), a);
    // Reproduce the draws: seed + 666 * tile index, four warm-ups, then two get(11).
    Random_Orv3 r = mapgen::phaseRandom(99u + 666u * uint32_t(host.tileIndex(10, 10)), 4);
    const int d1 = r.get(11) - 5, d2 = r.get(11) - 5;
    EXPECT_EQ(a, (-3 + d1) * 4 + d2);
    EXPECT_EQ(host.tileValue(10, 10, 8, 3), 15 + d1 + d2);
    EXPECT_EQ(host.tileValue(10, 10, 5, 2), (10 + d1) * 2 + d2);
    host.at(10, 10).changeTerrain(TERRAIN_COAST, -1, -1);
    EXPECT_EQ(host.tileValue(10, 10, 5, 2), -10);
}

TEST(MapgenRivers, ExactlyOneLakeOnADryContinent)
{
    TestWorldHost host(60, 60, 0);
    setUpRules(host);
    // A block of 15 x 20 grassland tiles (bonus food 2) with no water inside.
    for (int y = 10; y < 30; ++y)
        for (int x = 10 + (y & 1); x < 40; x += 2)
            host.at(x, y).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    host.findContinents();
    const int nLandBefore = host.getContinent(0).getSize();
    ASSERT_GE(nLandBefore, 75);
    host.setSeed(5);
    host.buildFreshWater();
    EXPECT_EQ(host.getContinent(0).getSize(), nLandBefore - 1);
    int nLakes = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10 + (y & 1); x < 40; x += 2)
            nLakes += host.at(x, y).isWater();
    EXPECT_EQ(nLakes, 1);
    // Now the continent has fresh water beside food land: no second lake.
    host.buildFreshWater();
    EXPECT_EQ(host.getContinent(0).getSize(), nLandBefore - 1);

    // A continent of 74 tiles gets none.
    TestWorldHost small(60, 60, 0);
    setUpRules(small);
    int nPainted = 0;
    for (int y = 10; y < 30 && nPainted < 74; ++y)
        for (int x = 10 + (y & 1); x < 40 && nPainted < 74; x += 2, ++nPainted)
            small.at(x, y).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    small.findContinents();
    ASSERT_EQ(small.getContinent(0).getSize(), 74);
    small.buildFreshWater();
    EXPECT_EQ(small.getContinent(0).getSize(), 74);
}

TEST(MapgenRivers, LakeWithoutFoodLandFallsBackToAnyLand)
{
    TestWorldHost host(60, 60, 0);
    setUpRules(host);
    for (int y = 10; y < 30; ++y)
        for (int x = 10 + (y & 1); x < 40; x += 2)
            host.at(x, y).changeTerrain(TERRAIN_DESERT, -1, -1); // bonus food 0
    host.findContinents();
    const int nLand = host.getContinent(0).getSize();
    host.buildFreshWater();
    EXPECT_EQ(host.getContinent(0).getSize(), nLand - 1);
}

TEST(MapgenRivers, GeneratedRiversAreConsistent)
{
    const GenCase cases[] = {
        {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 1, 1, 1, 1, 1, 1, 12345u, 8},
        {100, 100, WMAP_WRAP_X | WMAP_WRAP_Y, 2, 2, 2, 2, 2, 1, 777u, 8},
        {120, 80, 0, 2, 0, 2, 2, 2, 1, 31337u, 8},
        {64, 64, WMAP_WRAP_X, 2, 1, 0, 2, 1, 1, 2024u, 8},
    };
    // Edge bit of each edge direction d and the bit the neighbour across it carries.
    static const uint8_t kEdge[4] = {RIVER_NE, RIVER_SE, RIVER_SW, RIVER_NW};
    static const uint8_t kOpposite[4] = {RIVER_SW, RIVER_NW, RIVER_NE, RIVER_SE};
    static const int kCornerEntry[4] = {8, 2, 4, 6};
    static const uint8_t kCornerBit[4] = {RIVER_N, RIVER_E, RIVER_S, RIVER_W};
    for (const GenCase& c : cases)
    {
        TestWorldHost host;
        generate(host, c);
        int nRiverTiles = 0;
        for (int i = 0; i < host.numTiles(); ++i)
        {
            int x, y;
            host.tileCoords(i, x, y);
            Tile* p = host.getTilePtr(i);
            const uint8_t river = p->getRiver();
            nRiverTiles += river != 0;
            if (river == 0)
                continue;
            // A river runs along land only; a lake tile may still carry the corner bit of a river
            // that passes its corner on both sides.
            if (p->isWater())
            {
                EXPECT_EQ(river & (RIVER_NE | RIVER_SE | RIVER_SW | RIVER_NW), 0) << x << "," << y;
            }
            else
            {
                EXPECT_NE(p->getTerrain(), TERRAIN_DESERT) << "desert beside a river is flood plain";
            }
            for (int d = 0; d < 4; ++d)
            {
                if (!(river & kEdge[d]))
                    continue;
                // Rivers never cross the wrap seam, so the neighbour is found without wrapping.
                const int nx = x + cardX[d], ny = y + cardY[d];
                ASSERT_TRUE(host.onMap(nx, ny)) << x << "," << y;
                EXPECT_TRUE(host.at(nx, ny).getRiver() & kOpposite[d]) << x << "," << y << " edge " << d;
            }
            for (int k = 0; k < 4; ++k)
            {
                int nx, ny;
                const bool bCrossing = mapgen::neighbourAt(host, x, y, kCornerEntry[k], nx, ny) &&
                                       host.crossingRiver(x, y, nx, ny);
                EXPECT_EQ((river & kCornerBit[k]) != 0, bCrossing) << x << "," << y << " corner " << k;
            }
        }
        EXPECT_GT(nRiverTiles, 0) << "seed " << c.seed;
    }
}

namespace {

// Every river (its edges joined through the corners they share) has a mouth: a corner whose
// other two tiles are water.
void expectEveryRiverHasAMouth(TestWorldHost& host, const char* what)
{
    const int w = host.getWidth(), h = host.getHeight();
    // Nodes are map corners (cx, cy), numbered cy * w + cx.
    std::vector<int> parent(static_cast<size_t>(w * h));
    for (int i = 0; i < w * h; ++i)
        parent[size_t(i)] = i;
    auto find = [&](int i) {
        while (parent[size_t(i)] != i)
            i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    };
    auto waterAround = [&](int cx, int cy) {
        int nWater = 0;
        for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}})
        {
            Tile* p = host.getWrappedTile(cx + dx, cy + dy);
            nWater += p != nullptr && p->isWater();
        }
        return nWater;
    };
    std::vector<std::pair<int, int>> corners; // both ends of every river edge
    for (int i = 0; i < host.numTiles(); ++i)
    {
        int x, y;
        host.tileCoords(i, x, y);
        const uint8_t river = host.getTilePtr(i)->getRiver();
        // The NE edge runs from the tile's north corner to its east corner, the SE edge from the
        // east corner to the south corner.
        if (river & RIVER_NE)
            corners.emplace_back((y - 1) * w + x, y * w + x + 1);
        if (river & RIVER_SE)
            corners.emplace_back(y * w + x + 1, (y + 1) * w + x);
    }
    for (auto [a, b] : corners)
    {
        if (a >= 0 && a < w * h && b >= 0 && b < w * h)
            parent[size_t(find(a))] = find(b);
    }
    std::vector<char> hasMouth(static_cast<size_t>(w * h), 0);
    for (auto [a, b] : corners)
        for (int c : {a, b})
            if (c >= 0 && c < w * h && waterAround(c % w, c / w) == 2)
                hasMouth[size_t(find(c))] = 1;
    for (auto [a, b] : corners)
    {
        if (a < 0 || a >= w * h)
            continue;
        EXPECT_TRUE(hasMouth[size_t(find(a))]) << what << ": river through corner " << a % w << "," << a / w
                                               << " has no mouth";
    }
}

} // namespace

TEST(MapgenRivers, NoSourceAcrossTheWrapSeam)
{
    // Diagonal water stripes on a map that wraps east-west. At (0, 8) the corner below has land
    // at N and at W, but W is found only across the seam (x = 39): its doubled position would put
    // the river's first segment in the middle of the map, far from any coast.
    TestWorldHost host(40, 40, WMAP_WRAP_X);
    setUpRules(host);
    for (int i = 0; i < host.numTiles(); ++i)
    {
        int x, y;
        host.tileCoords(i, x, y);
        const int g = (x + y) % 40;
        host.getTilePtr(i)->changeTerrain(g >= 10 && g < 14 ? TERRAIN_COAST : TERRAIN_GRASSLAND, -1, -1);
    }
    host.findContinents();
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u})
    {
        for (int i = 0; i < host.numTiles(); ++i)
            host.getTilePtr(i)->clearRiver(0xFF);
        host.setSeed(seed);
        host.buildRivers();
        expectEveryRiverHasAMouth(host, "seam map");
    }
}

TEST(MapgenRivers, GeneratedRiversHaveMouths)
{
    const GenCase cases[] = {
        {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 1, 1, 1, 1, 1, 1, 12345u, 8},
        {100, 100, WMAP_WRAP_X | WMAP_WRAP_Y, 2, 2, 2, 2, 2, 1, 777u, 8},
        {256, 256, WMAP_WRAP_X, 1, 1, 1, 0, 1, 1, 99u, 8},
    };
    for (const GenCase& c : cases)
    {
        TestWorldHost host;
        generate(host, c);
        expectEveryRiverHasAMouth(host, "generated map");
    }
}

TEST(MapgenRivers, SourceScoreCountsOnlyItsOwnContinent)
{
    // Land where x + y <= 40; a one-tile island two rings south-east of the source, across the
    // water. The island is within the scored area but on another continent: it adds nothing.
    TestWorldHost host(60, 60, 0);
    for (int i = 0; i < host.numTiles(); ++i)
    {
        int x, y;
        host.tileCoords(i, x, y);
        host.getTilePtr(i)->changeTerrain(x + y <= 40 ? TERRAIN_GRASSLAND : TERRAIN_OCEAN, -1, -1);
    }
    const int tx = 20, ty = 20;
    host.at(tx + 2, ty + 2).changeTerrain(TERRAIN_JUNGLE, -1, -1);
    host.findContinents();
    const int nCont = host.at(tx, ty).getCont();
    ASSERT_NE(host.at(tx + 2, ty + 2).getCont(), nCont);
    std::vector<uint8_t> counts(size_t(host.getNumConts()), 0);
    for (int c = nCont; c < host.getNumConts(); ++c)
        counts[size_t(c)] = 10;
    uint16_t tiles[256] = {}, scores[256] = {};
    mapgen::chooseRiverSources(host, {(unsigned short)host.tileIndex(tx, ty)}, counts, tiles, scores);
    ASSERT_EQ(tiles[0], host.tileIndex(tx, ty));
    int expected = 0;
    for (int k = 0; k <= 120; ++k)
    {
        int nx, ny;
        if (!mapgen::neighbourAt(host, tx, ty, k, nx, ny) || host.at(nx, ny).getCont() != nCont)
            continue;
        expected += 8 + (k == 0 ? 32 : 0) + (k <= 8 ? 16 : 0) + (k <= 24 ? 8 : 0);
    }
    EXPECT_EQ(scores[0], expected);
}
