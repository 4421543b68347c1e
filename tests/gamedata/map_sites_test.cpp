/*
 * Checks where goody huts, barbarian camps, goods, cities and colonies may be placed, and how
 * water, rivers and lakes are found around a tile. Each test paints a small map, finds the
 * continents where a rule depends on their size, and then changes one tile at a time so that a
 * single reason decides the answer. Distances are counts of entries in the radius table, which
 * runs outward from the centre: ring r ends after (2r + 1) squared entries, so 9, 25 and 49 close
 * rings 1, 2 and 3. Limits are tested on both sides, with the last entry inside and the first one
 * outside.
 */
#include <gtest/gtest.h>

#include "gamedata/radius.h"
#include "test_world_host.h"

namespace
{
// A land map (all grassland, no wrapping) with its continents found.
struct SiteMap
{
    // The coordinates -1, -1 keep changeTerrain from reporting the change to the host. The
    // continents are not found here, so a test that needs them calls refresh() once its terrain is
    // painted.
    explicit SiteMap(int size = 40) : host(size, size, 0)
    {
        for (int i = 0; i < host.numTiles(); ++i)
            host.getTilePtr(i)->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    }
    void refresh() { host.findContinents(); }
    // Entry 0 is the centre itself. The sum is neither wrapped nor clipped here, so the centre
    // must lie far enough from the edges for the entry used.
    Tile& entry(int x, int y, int i) { return host.at(x + radius_x[i], y + radius_y[i]); }

    TestWorldHost host;
};
} // namespace

TEST(SiteRules, GoodyHutSpacing)
{
    // No refresh() is needed: the hut rule gives its answers before any continent has been found.
    SiteMap m;
    EXPECT_TRUE(m.host.canPlaceGoodyHutAt(20, 20));
    m.entry(20, 20, 48).addOverlay(OVERLAY_GOODY_HUT); // the last entry within ring 3
    EXPECT_FALSE(m.host.canPlaceGoodyHutAt(20, 20));
    m.entry(20, 20, 48).removeOverlay(OVERLAY_GOODY_HUT);
    m.entry(20, 20, 49).addOverlay(OVERLAY_GOODY_HUT); // ring 4
    EXPECT_TRUE(m.host.canPlaceGoodyHutAt(20, 20));

    m.host.at(20, 20).addOverlay(OVERLAY_START_LOC);
    EXPECT_FALSE(m.host.canPlaceGoodyHutAt(20, 20));
    m.host.at(20, 20).removeOverlay(OVERLAY_START_LOC);
    m.host.at(20, 20).setGood(0);
    EXPECT_FALSE(m.host.canPlaceGoodyHutAt(20, 20));
    // Each obstacle is taken away before the next is added, so the refusal that follows has one
    // cause.
    m.host.at(20, 20).setGood(-1);
    m.host.at(20, 20).changeTerrain(TERRAIN_COAST, -1, -1);
    EXPECT_FALSE(m.host.canPlaceGoodyHutAt(20, 20));
}

TEST(SiteRules, BarbarianCampRadiiFollowTheMapSize)
{
    struct Case
    {
        int size, nearEntries, farEntries;
    } cases[] = {{40, 25, 121}, {100, 49, 289}};
    for (const auto& c : cases)
    {
        SiteMap m(c.size);
        m.refresh();
        const int x = c.size / 2, y = c.size / 2;
        EXPECT_TRUE(m.host.canPlaceBarbCampAt(x, y)) << c.size;

        m.entry(x, y, c.nearEntries - 1).setTerritory(3);
        EXPECT_FALSE(m.host.canPlaceBarbCampAt(x, y)) << c.size;
        m.entry(x, y, c.nearEntries - 1).setTerritory(0);
        // This territory stays in place for the camp checks below, which is harmless because it
        // lies just outside the near radius.
        m.entry(x, y, c.nearEntries).setTerritory(3);
        EXPECT_TRUE(m.host.canPlaceBarbCampAt(x, y)) << c.size;

        m.entry(x, y, c.farEntries - 1).addOverlay(OVERLAY_BARB_CAMP);
        EXPECT_FALSE(m.host.canPlaceBarbCampAt(x, y)) << c.size;
        m.entry(x, y, c.farEntries - 1).removeOverlay(OVERLAY_BARB_CAMP);
        // When the far radius takes in the whole table there is no next entry to try, and reading
        // one would run past its end.
        if (c.farEntries < RADIUS_TABLE_SIZE)
        {
            m.entry(x, y, c.farEntries).addOverlay(OVERLAY_BARB_CAMP);
            EXPECT_TRUE(m.host.canPlaceBarbCampAt(x, y)) << c.size;
        }
    }
}

TEST(SiteRules, BarbarianCampNeedsAContinentOf75Tiles)
{
    TestWorldHost host(40, 40, 0);
    // an island of 74 tiles: rows 2..38 of two tiles each (x = 10/11 by parity)
    for (int y = 2; y < 39; ++y)
    {
        host.at(10 + y % 2, y).changeTerrain(TERRAIN_PLAINS, -1, -1);
        host.at(12 + y % 2, y).changeTerrain(TERRAIN_PLAINS, -1, -1);
    }
    host.findContinents();
    ASSERT_EQ(host.conts[0].getSize(), 74);
    EXPECT_FALSE(host.canPlaceBarbCampAt(10, 20));
    // One more plains tile beside (12, 20) brings the island to 75. The size is counted by
    // findContinents, so it has to run again before the rule can see the change.
    host.at(14, 20).changeTerrain(TERRAIN_PLAINS, -1, -1);
    host.findContinents();
    EXPECT_TRUE(host.canPlaceBarbCampAt(10, 20));

    // No continent list (a file without continents): counts as too small, no stop.
    host.conts.clear();
    // The tile still carries its old continent number here, which now points into an empty list.
    EXPECT_FALSE(host.canPlaceBarbCampAt(10, 20));

    host.findContinents();
    for (auto mark : {0, 1, 2, 3})
    {
        Tile& t = host.at(10, 20);
        if (mark == 0)
            t.addOverlay(OVERLAY_GOODY_HUT);
        if (mark == 1)
            t.setCityIndex(0);
        if (mark == 2)
            t.setSatelliteIndex(0);
        if (mark == 3)
            t.setStackIndex(0);
        EXPECT_FALSE(host.canPlaceBarbCampAt(10, 20)) << mark;
        // init clears the mark but also sets the continent to -1, which would be a reason to
        // refuse by itself. Restoring continent 0 leaves the next mark as the one obstacle.
        t.init(TERRAIN_PLAINS);
        t.setCont(0);
    }
}

TEST(SiteRules, GoodsSpacingAndContinents)
{
    SiteMap m(100);
    TestWorldHost& h = m.host;
    // The returned number is what tiles store and what the allowed sets are indexed by; the first
    // good added is number 0.
    const int bonus = h.addGood(GOOD_BONUS, {TERRAIN_GRASSLAND, TERRAIN_COAST});
    const int lux = h.addGood(GOOD_LUXURY, {TERRAIN_GRASSLAND});
    const int lux2 = h.addGood(GOOD_LUXURY, {TERRAIN_GRASSLAND});
    const int strat = h.addGood(GOOD_STRATEGIC, {TERRAIN_GRASSLAND});
    m.refresh();
    const int x = 50, y = 50;

    EXPECT_TRUE(h.canPlaceGoodAt(x, y, bonus));
    EXPECT_FALSE(h.canPlaceGoodAt(x, y, 99)); // no such good: refused, not a stop

    // ring 1: another good refuses; the same bonus or luxury is allowed, the same strategic not
    m.entry(x, y, 3).setGood(lux);
    EXPECT_FALSE(h.canPlaceGoodAt(x, y, bonus));
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, lux));
    m.entry(x, y, 3).setGood(strat);
    EXPECT_FALSE(h.canPlaceGoodAt(x, y, strat));
    m.entry(x, y, 3).setGood(bonus);
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, bonus));
    m.entry(x, y, 3).setGood(-1);

    // beyond ring 1, within the tradable radius (169 entries on 100 x 100)
    m.entry(x, y, 168).setGood(lux2);
    EXPECT_FALSE(h.canPlaceGoodAt(x, y, lux));
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, lux2));
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, strat));
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, bonus)); // bonus goods look at ring 1 only
    m.entry(x, y, 168).setGood(strat);
    EXPECT_FALSE(h.canPlaceGoodAt(x, y, strat));
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, lux));
    m.entry(x, y, 168).setGood(-1);
    // Index 169 opens ring 7. The good stays there for the following checks without affecting
    // them.
    m.entry(x, y, 169).setGood(strat);
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, strat));

    // a stale good beyond ring 1 is ignored rather than fatal
    m.entry(x, y, 100).setGood(57);
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, lux));

    // goods on another continent do not count
    m.entry(x, y, 1).setGood(strat);
    m.entry(x, y, 1).setCont(7);
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, strat));

    // the tile itself: a good, a shield, a terrain that does not allow the good
    h.at(x, y).setBits(TILE_SHIELD);
    EXPECT_FALSE(h.canPlaceGoodAt(x, y, bonus));
    h.at(x, y).clearBits(TILE_SHIELD);
    h.at(x, y).changeTerrain(TERRAIN_PLAINS, -1, -1);
    EXPECT_FALSE(h.canPlaceGoodAt(x, y, bonus));
    // a terrain whose set was never sized for the goods does not allow them
    h.terrains[TERRAIN_PLAINS].setNumGoods(1, true);
    h.terrains[TERRAIN_PLAINS].setGoodAllowed(0, true);
    EXPECT_TRUE(h.canPlaceGoodAt(x, y, bonus));
    EXPECT_FALSE(h.canPlaceGoodAt(x, y, strat));
}

TEST(SiteRules, LuxuriesNeedAContinentOf75Tiles)
{
    TestWorldHost host(40, 40, 0);
    const int bonus = host.addGood(GOOD_BONUS, {TERRAIN_PLAINS});
    const int lux = host.addGood(GOOD_LUXURY, {TERRAIN_PLAINS});
    // The same 74-tile island as in the camp test, one tile short. The bonus good is accepted on
    // the same tile, so the refusal comes from the luxury's continent rule and not from the
    // terrain.
    for (int y = 2; y < 39; ++y)
    {
        host.at(10 + y % 2, y).changeTerrain(TERRAIN_PLAINS, -1, -1);
        host.at(12 + y % 2, y).changeTerrain(TERRAIN_PLAINS, -1, -1);
    }
    host.findContinents();
    EXPECT_FALSE(host.canPlaceGoodAt(10, 20, lux));
    EXPECT_TRUE(host.canPlaceGoodAt(10, 20, bonus));
}

TEST(SiteRules, GoodsOnWaterNeedLandNearby)
{
    TestWorldHost host(40, 40, 0);
    const int fish = host.addGood(GOOD_BONUS, {TERRAIN_COAST});
    for (int i = 0; i < host.numTiles(); ++i)
        host.getTilePtr(i)->changeTerrain(TERRAIN_COAST, -1, -1);
    host.findContinents();
    EXPECT_FALSE(host.canPlaceGoodAt(20, 20, fish));
    // The search for land covers entries 0 to 20. The continents are not found again after these
    // changes, so the answer follows the terrain of the tiles and not their continent numbers.
    host.at(20 + radius_x[21], 20 + radius_y[21]).changeTerrain(TERRAIN_PLAINS, -1, -1); // entry 21: too far
    EXPECT_FALSE(host.canPlaceGoodAt(20, 20, fish));
    host.at(20 + radius_x[20], 20 + radius_y[20]).changeTerrain(TERRAIN_PLAINS, -1, -1);
    EXPECT_TRUE(host.canPlaceGoodAt(20, 20, fish));
}

TEST(SiteRules, CityAndColonySites)
{
    SiteMap m(20);
    TestWorldHost& h = m.host;
    const int bonus = h.addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
    const int lux = h.addGood(GOOD_LUXURY, {TERRAIN_GRASSLAND});

    // 0 means the site is allowed and other numbers give the reason: 2 for a tile already taken by
    // a colony or a camp, 3 for water, 4 for mountains, 5 for a city on a neighbouring tile. The
    // last argument is the player asking.
    EXPECT_EQ(h.validCitySite(10, 10, 0), 0);
    h.at(10, 10).changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
    EXPECT_EQ(h.validCitySite(10, 10, 0), 4);
    h.at(10, 10).changeTerrain(TERRAIN_OCEAN, -1, -1);
    EXPECT_EQ(h.validCitySite(10, 10, 0), 3);
    h.at(10, 10).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    h.at(11, 11).setCityIndex(1);
    EXPECT_EQ(h.validCitySite(10, 10, 0), 5);
    h.at(11, 11).setCityIndex(-1);
    h.at(10, 10).setSatelliteIndex(2);
    EXPECT_EQ(h.validCitySite(10, 10, 0), 2);
    EXPECT_EQ(h.validCitySite(10, 10, -1), 0); // a colony's owner is always -1
    h.at(10, 10).setSatelliteIndex(-1);
    h.at(10, 10).addOverlay(OVERLAY_BARB_CAMP);
    EXPECT_EQ(h.validCitySite(10, 10, 0), 2);
    h.at(10, 10).removeOverlay(OVERLAY_BARB_CAMP);

    // Colonies use the same scheme, with 1 for a tile lacking a suitable good. An empty tile, a
    // bonus good and the unknown number 44 all give 1, and the luxury is accepted.
    EXPECT_EQ(h.validColonySite(10, 10, 0), 1);
    h.at(10, 10).setGood(bonus);
    EXPECT_EQ(h.validColonySite(10, 10, 0), 1);
    h.at(10, 10).setGood(44); // stale
    EXPECT_EQ(h.validColonySite(10, 10, 0), 1);
    h.at(10, 10).setGood(lux);
    EXPECT_EQ(h.validColonySite(10, 10, 0), 0);
    // The luxury is still on the tile, so the 2 comes from the city.
    h.at(10, 10).setCityIndex(0);
    EXPECT_EQ(h.validColonySite(10, 10, 0), 2);
    h.at(10, 10).setCityIndex(-1);
    h.at(10, 10).changeTerrain(TERRAIN_COAST, -1, -1);
    EXPECT_EQ(h.validColonySite(10, 10, 0), 3);
}

TEST(SiteRules, WaterRiverAndLakeInRadius)
{
    SiteMap m(60);
    TestWorldHost& h = m.host;
    // a lake of 20 tiles round (30, 50), and four rows of sea along the top edge (120 tiles)
    for (int i = 1; i <= 20; ++i)
        m.entry(30, 50, i).changeTerrain(TERRAIN_COAST, -1, -1);
    for (int y = 0; y < 4; ++y)
        for (int x = y % 2; x < 60; x += 2)
            h.at(x, y).changeTerrain(TERRAIN_OCEAN, -1, -1);
    // Lake or sea is decided by the size of the body of water, so the continents must be found
    // after both are painted.
    m.refresh();

    EXPECT_FALSE(h.isWaterInRadius(30, 24, 289));
    EXPECT_TRUE(h.isWaterInRadius(30, 32, 100000)); // n is clamped to the table
    // 225 entries end at ring 7 and miss the lake, while the full table, one line up, just reaches
    // it.
    EXPECT_FALSE(h.isWaterInRadius(30, 32, 225));
    EXPECT_TRUE(h.isLakeInRadius(30, 44, 49));
    EXPECT_TRUE(h.isWaterInRadius(31, 9, 49));
    EXPECT_FALSE(h.isLakeInRadius(31, 9, 49)); // the sea is one body of 120 tiles
    EXPECT_TRUE(h.onLakeOrRiver(30, 46));
    EXPECT_FALSE(h.onLakeOrRiver(10, 20));

    EXPECT_FALSE(h.isRiverInRadius(10, 20, 9));
    h.at(11, 21).setBits(TILE_RIVER_MARK_N); // marks alone are no river
    EXPECT_FALSE(h.isRiverInRadius(10, 20, 9));
    h.at(11, 21).setRiver(RIVER_NE);
    EXPECT_TRUE(h.isRiverInRadius(10, 20, 9));
    // The river lies on the neighbour (11, 21). A search of 9 entries finds it, but onLakeOrRiver
    // wants a river on the tile itself.
    EXPECT_FALSE(h.onLakeOrRiver(10, 20));
    h.at(10, 20).setRiver(RIVER_SW);
    EXPECT_TRUE(h.onLakeOrRiver(10, 20));

    // stale continent numbers on water count as "not a lake"
    m.entry(30, 50, 1).setCont(500);
    m.entry(30, 50, 2).setCont(-1);
    // Three entries are the land centre and the two tiles with bad numbers, 500 and -1. The fourth
    // entry is an untouched lake tile, so a search of 4 succeeds and shows that bad tiles are
    // skipped without ending the search.
    EXPECT_FALSE(h.isLakeInRadius(30, 50, 3));
    EXPECT_TRUE(h.isLakeInRadius(30, 50, 4));
}
