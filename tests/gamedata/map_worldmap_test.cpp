/*
 * Exercises the world map through TestWorldHost, a host that supplies goods, continents and
 * scenario records and notes what the map reports back. The tests cover the mapping between
 * coordinates and tile indices, wrapping at the edges, tile storage, goods counts, region arrays
 * and the record cache. Tiles reach their map through one static pointer, so the host built last
 * is the one they report to. Several arrays have a required order: goods counts must be allocated
 * before they are read, and regions must be allocated, used and then freed.
 */
#include "gamedata/worldmap.h"

#include <gtest/gtest.h>

#include "test_world_host.h"

TEST(WorldMap, Construction)
{
    TestWorldHost host;
    EXPECT_EQ(Tile::ms_pwmWorldMap, &host);
    EXPECT_EQ(host.getWidth(), 100);
    EXPECT_EQ(host.getHeight(), 100);
    EXPECT_EQ(host.getFlags(), 5u);
    EXPECT_EQ(host.getNumPlayers(), 8);
    EXPECT_EQ(host.getDistBetweenPlayers(), 1);
    EXPECT_EQ(host.getSeed(), 0u);
    // The default size is already 100 by 100, yet no tiles exist until they are asked for, so the
    // map is not valid at this point.
    EXPECT_EQ(host.numTiles(), 0);
    EXPECT_FALSE(host.isValid());
    EXPECT_FALSE(host.hasGoodsCounts());
    for (int p = 0; p < MAX_PLAYERS; ++p)
        EXPECT_EQ(host.getStartLoc(p), -1);
    const WorldCharacteristics& wc = host.getWorldCharacteristics();
    EXPECT_EQ(wc.getSavedAridity(), 1);
    EXPECT_EQ(wc.getBarbarianActivity(), 1);
    EXPECT_EQ(wc.getWorldSize(), 2);

    // Rows 0 and 1 are opposites: each adds the bit the other removes, and row 5 removes both
    // (0x0C = 0x04 | 0x08). Row 4 requires 0x01, the bit that row 3 adds.
    struct Row
    {
        uint32_t added, removed, required;
        int changeTo;
    } rows[NUM_TERRAFORM] = {{0x04, 0x08, 0, -1}, {0x08, 0x04, 0, -1}, {0x10, 0, 0, -1}, {0x01, 0, 0, -1}, {0x02, 0, 0x01, -1},
                             {0, 0x0C, 0, 7},     {0, 0, 0, 12},       {0, 0, 0, 12},    {0, 0x40, 0, -1}};
    for (int j = 0; j < NUM_TERRAFORM; ++j)
    {
        const TerrainImp& imp = host.getTerrainImpInfo(j);
        EXPECT_TRUE(imp.isInitialized());
        EXPECT_EQ(imp.getTerraformIndex(), j);
        EXPECT_EQ(imp.getBitsAdded(), rows[j].added) << j;
        EXPECT_EQ(imp.getBitsRemoved(), rows[j].removed) << j;
        EXPECT_EQ(imp.getBitsRequired(), rows[j].required) << j;
        EXPECT_EQ(imp.getTerrainChangeTo(), rows[j].changeTo) << j;
    }
}

TEST(WorldMap, DestructionLeavesNoDanglingTilePointer)
{
    {
        // The static pointer is not handed back to the older map when the newer one goes away. It
        // becomes null although first is still alive, so the change made below must not show up in
        // first.terrainChanges.
        TestWorldHost first;
        {
            TestWorldHost second;
            EXPECT_EQ(Tile::ms_pwmWorldMap, &second);
        }
        // The newest map is gone; tiles report to nobody rather than to freed memory.
        EXPECT_EQ(Tile::ms_pwmWorldMap, nullptr);
        Tile t;
        t.changeTerrain(TERRAIN_PLAINS, 0, 0);
        EXPECT_TRUE(first.terrainChanges.empty());
    }
    EXPECT_EQ(Tile::ms_pwmWorldMap, nullptr);
}

TEST(WorldMap, IndexAndPositionRoundTrip)
{
    for (int size : {16, 100, 256})
    {
        TestWorldHost host(size, size);
        // Only positions with an even x + y are tiles, so a map holds half of width times height.
        ASSERT_EQ(int(host.numTiles()), size * size / 2);
        for (int i = 0; i < host.numTiles(); ++i)
        {
            int x, y;
            host.tileCoords(i, x, y);
            ASSERT_TRUE(host.onMap(x, y));
            ASSERT_EQ((x + y) % 2, 0);
            ASSERT_EQ(host.tileIndex(x, y), i);
            ASSERT_EQ(host.getTilePtr((unsigned short)x, (unsigned short)y), host.getTilePtr(i));
        }
    }
    // The stored root is rounded down: 181 squared is 32761, and 182 squared would pass 32768.
    TestWorldHost big(256, 256);
    EXPECT_EQ(big.numTiles(), 32768);
    EXPECT_EQ(big.getTileCountRoot(), 181);
}

TEST(WorldMap, CoordinateTable)
{
    // Each row of a map 16 wide holds 8 tiles, so the index is y * 8 + x / 2. For (4, 10) that is
    // 80 + 2 = 82, and for (15, 19) it is 152 + 7 = 159, the last tile.
    TestWorldHost host(16, 20);
    struct Case
    {
        int x, y, index;
    } cases[] = {{0, 0, 0}, {2, 0, 1}, {14, 0, 7}, {1, 1, 8}, {15, 1, 15}, {0, 2, 16}, {15, 19, 159}, {4, 10, 82}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(host.tileIndex(c.x, c.y), c.index) << c.x << "," << c.y;
        int x, y;
        host.tileCoords(c.index, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // An odd x + y names the tile at x - 1.
    EXPECT_EQ(host.getTilePtr(1, 0), host.getTilePtr(0));
    EXPECT_EQ(host.getTilePtr(3, 2), host.getTilePtr(2, 2));
}

TEST(WorldMap, WrappingByFlags)
{
    // An axis wraps only if its own flag is set: -1 becomes 15 on the width of 16 and 19 on the
    // height of 20. In the cases that end off the map, the coordinates come back unchanged and
    // getWrappedTile gives null.
    struct Case
    {
        uint32_t flags;
        int x, y;
        bool onMap;
        int wx, wy;
    } cases[] = {
        {WMAP_WRAP_X, -1, 1, true, 15, 1},     {WMAP_WRAP_X, 16, 2, true, 0, 2},  {WMAP_WRAP_X, 3, -1, false, 3, -1},
        {WMAP_WRAP_X, 1, 20, false, 1, 20},    {WMAP_WRAP_Y, 1, -1, true, 1, 19}, {WMAP_WRAP_Y, 2, 20, true, 2, 0},
        {WMAP_WRAP_Y, -1, 1, false, -1, 1},    {0, -1, 1, false, -1, 1},          {0, 0, -2, false, 0, -2},
        {WMAP_WRAP_X | WMAP_WRAP_Y, -1, -1, true, 15, 19}, {WMAP_WRAP_X | WMAP_WRAP_Y, 16, 20, true, 0, 0},
        {WMAP_DEFAULT_FLAGS, 15, 19, true, 15, 19},
    };
    for (const auto& c : cases)
    {
        TestWorldHost host(16, 20, c.flags);
        int x = c.x, y = c.y;
        EXPECT_EQ(host.wrapCoords(x, y), c.onMap) << c.flags << ": " << c.x << "," << c.y;
        EXPECT_EQ(x, c.wx);
        EXPECT_EQ(y, c.wy);
        EXPECT_EQ(host.getWrappedTile(c.x, c.y) != nullptr, c.onMap);
    }
}

TEST(WorldMap, RadiusMoveTakesTheShortWayRound)
{
    TestWorldHost host(100, 100, 0); // wrapping off does not matter here
    // From x = 0 to 98 on a width of 100 the short way is -2, and (-2, 0) is entry 6 of the radius
    // table. The opposite trip is +2, entry 2.
    EXPECT_EQ(host.radiusMove(0, 0, 98, 0, 9), 6);
    EXPECT_EQ(host.radiusMove(98, 0, 0, 0, 9), 2);
    EXPECT_EQ(host.radiusMove(0, 0, 0, 98, 9), 8);
    EXPECT_EQ(host.radiusMove(10, 10, 11, 9, 9), 1);
    EXPECT_EQ(host.radiusMove(10, 10, 10, 10, 1), 0);
    // An offset of (10, 0) is a tip of ring 5. That ring starts at entry 81 and its 36 side
    // entries end at 116, so the tips are 117 to 120 and this one is 118. A limit of 117 stops
    // just short of it.
    EXPECT_EQ(host.radiusMove(10, 10, 20, 10, 117), -1);
    EXPECT_EQ(host.radiusMove(10, 10, 20, 10, 121), 118);
    EXPECT_EQ(host.radiusMove(10, 10, 26, 10, 100000), 286);
}

TEST(WorldMap, SetNumTilesKeepsOrReplacesTiles)
{
    TestWorldHost host(16, 16);
    Tile* first = host.getTilePtr(0);
    host.at(2, 2).changeTerrain(TERRAIN_PLAINS, -1, -1);
    host.at(2, 2).setGood(1);
    // A 16 by 16 map already has 128 tiles, so the same storage is kept and the tile address stays
    // valid, but the contents are reset to ocean without a good.
    EXPECT_TRUE(host.setNumTiles(128));
    EXPECT_EQ(host.getTilePtr(0), first);
    EXPECT_EQ(host.at(2, 2).getTerrain(), TERRAIN_OCEAN);
    EXPECT_EQ(host.at(2, 2).getGood(), -1);

    EXPECT_TRUE(host.setNumTiles(200));
    EXPECT_EQ(host.numTiles(), 200);
    // The root follows the new count: 14 squared is 196, and 15 squared would be 225.
    EXPECT_EQ(host.getTileCountRoot(), 14);
    EXPECT_EQ(host.getTilePtr(199)->getTerrain(), TERRAIN_OCEAN);
    host.deleteTiles();
    EXPECT_FALSE(host.isValid());
    EXPECT_EQ(host.numTiles(), 0);
}

TEST(WorldMap, ClearAll)
{
    TestWorldHost host(16, 16);
    host.setSeed(77);
    host.setReserved(5);
    host.at(3, 3).setCont(2);
    host.at(3, 3).setArtVert(0x801);
    // With false as the second argument the tiles are only reset: continent -1 and art value 0.
    // With true, as further down, continents are also found and the art is set.
    host.clearAll(TERRAIN_GRASSLAND, false);
    EXPECT_EQ(host.getSeed(), 0u);
    EXPECT_EQ(host.getReserved(), 0);
    for (int i = 0; i < host.numTiles(); ++i)
    {
        EXPECT_EQ(host.getTilePtr(i)->getTerrain(), TERRAIN_GRASSLAND);
        EXPECT_EQ(host.getTilePtr(i)->getCont(), -1);
        EXPECT_EQ(host.getTilePtr(i)->getArtVert(), 0u);
    }
    host.clearAll(TERRAIN_OCEAN, true);
    ASSERT_EQ(host.conts.size(), 1u);
    EXPECT_EQ(host.at(3, 3).getCont(), 0);
    // Only the part above the low byte is pinned, to 8. The low byte is taken from the tile
    // itself, so its value may vary.
    EXPECT_EQ(host.at(3, 3).getArtVert(), 8u * 256u + uint32_t(host.at(3, 3).getArtVert() & 0xFF));
}

TEST(WorldMap, InitWorldAndGoodsCounts)
{
    TestWorldHost host;
    host.setWidth(16);
    host.setHeight(16);
    EXPECT_EQ(host.initWorld(), 0);
    EXPECT_FALSE(host.hasGoodsCounts());
    EXPECT_EQ(host.numTiles(), 128);
    EXPECT_EQ(host.getFlags(), 5u);

    for (int g = 0; g < 3; ++g)
        host.addGood(GOOD_BONUS);
    // Calling initWorld again picks up the goods added since the first call and starts their
    // counts at zero.
    EXPECT_EQ(host.initWorld(), 0);
    ASSERT_TRUE(host.hasGoodsCounts());
    EXPECT_EQ(host.numGoodsCounts(), 3);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(host.getGoods(g), 0);

    // Nobody answers for the goods: counted as none, not a stop.
    host.answerGoods = false;
    EXPECT_EQ(host.initWorld(), 0);
    EXPECT_FALSE(host.hasGoodsCounts());
}

TEST(WorldMap, SynchGoods)
{
    TestWorldHost host(16, 16);
    for (int g = 0; g < 3; ++g)
        host.addGood(GOOD_BONUS);
    host.allocateMemoryForGoods(3);
    host.at(0, 0).setGood(0);
    host.at(2, 0).setGood(0);
    host.at(4, 0).setGood(2);
    host.at(6, 0).setGood(7); // stale: left for the editor's goods check, not counted
    // A wrong count is planted on purpose. No tile carries good 1, so synchGoods must bring it
    // back to 0 rather than add to what is there.
    host.setGoods(1, 9);
    host.synchGoods();
    EXPECT_EQ(host.getGoods(0), 2);
    EXPECT_EQ(host.getGoods(1), 0);
    EXPECT_EQ(host.getGoods(2), 1);
    EXPECT_EQ(host.at(6, 0).getGood(), 7);

    // A counts array of another size (a file written with other rules) is brought to the rules.
    host.allocateMemoryForGoods(1);
    host.synchGoods();
    EXPECT_EQ(host.numGoodsCounts(), 3);
    EXPECT_EQ(host.getGoods(2), 1);
}

TEST(WorldMapDeathTest, GoodsCountsAreChecked)
{
    TestWorldHost host(16, 16);
    for (int g = 0; g < 3; ++g)
        host.addGood(GOOD_BONUS);
    // EXPECT_DEATH runs its statement in a child process, so the host here is untouched and can be
    // used further. The second argument is a regular expression, which is why literal parentheses
    // are escaped below.
    EXPECT_DEATH(host.getGoods(0), "m_pnGoods != NULL");
    host.allocateMemoryForGoods(2);
    // three good types but only two counts: the array's own size is checked too
    EXPECT_DEATH(host.getGoods(2), "Check failed: nIndex < m_nNumGoodsCounts,");
    EXPECT_DEATH(host.setGoods(-1, 0),
                 "Check failed: \\( nIndex >= 0 \\) && \\( nIndex < queryScenarioData\\( FOURCC_GOOD \\) \\),");
    EXPECT_DEATH(host.allocateMemoryForGoods(-1), "nNumGoodTypes >= 0");
    EXPECT_DEATH(host.getStartLoc(32), "nWho");
    // Valid indices end at 127, and valid x values at 15, so this call and the next are each one
    // step past the edge.
    EXPECT_DEATH(host.getTilePtr(128), "nIndex");
    EXPECT_DEATH(host.getTilePtr(16, 0), "onMap");
    EXPECT_DEATH(host.getTerrainImpInfo(9), "eIndex");
}

TEST(WorldMap, Regions)
{
    TestWorldHost host(16, 16);
    // The number of continents has to be settled before allocateRegions, because the per-continent
    // counts are sized from it.
    host.conts.resize(3);
    host.allocateRegions();
    // WMAP_MAX_REGIONS marks a tile that has no region yet, while the region counts of continents
    // start at 0.
    EXPECT_EQ(host.getRegion(5), WMAP_MAX_REGIONS);
    host.setRegion(5, 7);
    EXPECT_EQ(host.getRegion(5), 7);
    EXPECT_EQ(host.getNumRegions(2), 0);
    host.setNumRegions(2, 10);
    host.incNumRegions(2, 5);
    EXPECT_EQ(host.getNumRegions(2), 15);
    EXPECT_DEATH(host.incNumRegions(2, WMAP_MAX_REGIONS), "nAmount");
    EXPECT_DEATH(host.getNumRegions(3), "Check failed: \\( nContNum >= 0 \\) && \\( nContNum < getNumConts\\(\\) \\),");
    // Allocating twice without a free in between is refused, and so is freeing twice. The failed
    // attempt happens in the child process, so the arrays are still there for the free that
    // follows.
    EXPECT_DEATH(host.allocateRegions(), "m_pusNumRegionsPerContArray == NULL");
    host.freeRegions();
    EXPECT_DEATH(host.freeRegions(), "m_pusTileRegionNumArray != NULL");

    host.conts.clear(); // no continents: no per-continent array, and that is fine
    host.allocateRegions();
    host.freeRegions();
}

TEST(WorldMap, RecordCacheAnswersFromASnapshot)
{
    TestWorldHost host;
    host.addGood(GOOD_LUXURY);
    host.beginRecordCache();
    void* pv = nullptr;
    EXPECT_EQ(host.scenarioData(FOURCC_GOOD, 0, &pv), 1);
    EXPECT_EQ(pv, &host.goods[0]);
    // The count is taken after the first lookup, so whatever queries were needed to fill the cache
    // are not held against the repeated lookups.
    const int queries = host.scenarioQueries;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(host.scenarioData(FOURCC_GOOD, 0, &pv), 1);
    // An index past the only good still returns 1 but sets the pointer to null, so the return
    // value alone does not tell whether a record exists.
    EXPECT_EQ(host.scenarioData(FOURCC_GOOD, 5, &pv), 1);
    EXPECT_EQ(pv, nullptr);
    EXPECT_EQ(host.scenarioQueries, queries);
    host.endRecordCache();
    // Once the cache is closed, a lookup goes to the host again, which the rising query count
    // shows.
    EXPECT_EQ(host.scenarioData(FOURCC_GOOD, -1, nullptr), 1);
    EXPECT_GT(host.scenarioQueries, queries);
}
