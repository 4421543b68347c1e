// Goods, goody huts, shields and starting locations.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "gamedata/worldmap_build.h"
#include "tests/gamedata/mapgen_rules.h"

using namespace mapgen_test;

namespace {

// A map of one big grassland continent (and an ocean border), with the given goods only.
void grassContinent(TestWorldHost& host, int width, int height)
{
    // Flags 0 turn off both wraps, so the ocean border closes the land in. Only positions with x +
    // y even are tiles, so a 60 x 60 map has 1800, and the land from 4 to 55 both ways takes 1352
    // of them.
    host.makeMap(width, height, 0);
    for (int i = 0; i < host.numTiles(); ++i)
    {
        int x, y;
        host.tileCoords(i, x, y);
        const bool bLand = x >= 4 && x < width - 4 && y >= 4 && y < height - 4;
        host.getTilePtr(i)->changeTerrain(bLand ? TERRAIN_GRASSLAND : TERRAIN_OCEAN, -1, -1);
    }
    // Has to follow the painting, because the continents are worked out from the terrain as it
    // stands.
    host.findContinents();
}

int copiesOf(TestWorldHost& host, int good)
{
    int n = 0;
    for (int i = 0; i < host.numTiles(); ++i)
        n += host.getTilePtr(i)->getGood() == good;
    return n;
}

// The placeGoodies generator after its shuffle.
Random_Orv3 afterGoodsShuffle(TestWorldHost& host)
{
    // Repeats the draws placeGoodies spends on its tile shuffle, get(T) down to get(1), and
    // returns the generator at the next draw. Seed and map size both shape the stream, so set both
    // first.
    Random_Orv3 r = mapgen::phaseRandom(host.getSeed() + 98531u, 0);
    const int T = host.numTiles();
    for (int i = 0; i < T; ++i)
        r.get((unsigned short)(T - i));
    return r;
}

} // namespace

// The quota is players * ratio / 100 in whole numbers, raised to two if lower: 12 * 50 / 100 gives
// 6, 3 * 50 / 100 gives 1 and becomes 2, and 8 * -40 / 100 gives -3 and also becomes 2.
TEST(MapgenGoods, QuotaIsPlayersTimesRatioAndAtLeastTwo)
{
    struct Case { int players, ratio, copies; };
    const Case cases[] = {{8, 100, 8}, {1, 100, 2}, {3, 50, 2}, {12, 50, 6}, {8, -40, 2}};
    for (const Case& c : cases)
    {
        TestWorldHost host;
        grassContinent(host, 100, 100);
        const int g = host.addGood(GOOD_STRATEGIC, {TERRAIN_GRASSLAND});
        host.goods[size_t(g)].setAppearanceRatio(c.ratio);
        host.setNumPlayers(c.players);
        host.setSeed(11);
        host.placeGoodies();
        EXPECT_EQ(copiesOf(host, g), c.copies) << c.players << " x " << c.ratio;
        EXPECT_EQ(host.getGoods(g), c.copies);
    }
}

TEST(MapgenGoods, RatioZeroDrawsTheRatio)
{
    for (uint32_t seed : {1u, 2u, 3u, 500u})
    {
        TestWorldHost host;
        grassContinent(host, 100, 100);
        const int g = host.addGood(GOOD_STRATEGIC, {TERRAIN_GRASSLAND});
        host.goods[size_t(g)].setAppearanceRatio(0);
        host.setNumPlayers(8);
        host.setSeed(seed);
        Random_Orv3 r = afterGoodsShuffle(host);
        // Two draws below 26 on top of 50 make a ratio of 50 to 100, so eight players get 4 to 8
        // copies. The draws are alike, so their order of evaluation does not matter.
        const int q = 50 + r.get(26) + r.get(26);
        host.placeGoodies();
        EXPECT_EQ(copiesOf(host, g), std::max(2, 8 * q / 100)) << seed;
    }
}

TEST(MapgenGoods, HugeRatioFromAFileEndsWhenTheMapIsFull)
{
    TestWorldHost host;
    grassContinent(host, 60, 60);
    const int g = host.addGood(GOOD_STRATEGIC, {TERRAIN_GRASSLAND});
    host.goods[size_t(g)].setAppearanceRatio(INT_MAX);
    host.setNumPlayers(16);
    host.setSeed(3);
    host.placeGoodies(); // 16 * INT_MAX / 100 copies asked for: done at the first empty scan
    const int n = copiesOf(host, g);
    // In full width the quota is 343597383 copies. Wrapped to 32 bits, 16 * INT_MAX would be -16
    // and the quota would drop to the minimum of two, which this bound would catch.
    EXPECT_GT(n, 8);
    EXPECT_EQ(host.getGoods(g), n);
    // Every further tile is refused.
    for (int i = 0; i < host.numTiles(); ++i)
    {
        int x, y;
        host.tileCoords(i, x, y);
        EXPECT_FALSE(host.canPlaceGoodAt(x, y, g));
    }
}

TEST(MapgenGoods, FirstLuxuryCopyCountsAfterItsCluster)
{
    // One player: a count of 2. The cluster after the first copy runs while get(2) is 0, so the
    // map gets 3 copies exactly when the second get(2) after the shuffle is 0 (whatever the
    // first was), else 2.
    int nSeen[4] = {};
    for (uint32_t seed = 1; seed <= 24; ++seed)
    {
        TestWorldHost host;
        grassContinent(host, 60, 60);
        const int g = host.addGood(GOOD_LUXURY, {TERRAIN_GRASSLAND});
        host.goods[size_t(g)].setAppearanceRatio(100);
        host.setNumPlayers(1);
        host.setSeed(seed);
        Random_Orv3 r = afterGoodsShuffle(host);
        r.get(2);
        const int expected = r.get(2) == 0 ? 3 : 2;
        host.placeGoodies();
        EXPECT_EQ(copiesOf(host, g), expected) << "seed " << seed;
        ++nSeen[copiesOf(host, g)];
    }
    // Both outcomes have to turn up among the 24 seeds, or one side of the rule would go untried.
    EXPECT_GT(nSeen[2], 0);
    EXPECT_GT(nSeen[3], 0);
}

TEST(MapgenGoods, GeneratedMapsFollowThePlacementRules)
{
    const GenCase cases[] = {
        {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 1, 1, 1, 1, 1, 1, 12345u, 8},
        {100, 100, WMAP_WRAP_X, 0, 1, 1, 0, 1, 0, 99u, 8},
        {128, 80, 0, 2, 2, 2, 2, 2, -1, 4242u, 12},
        {64, 64, WMAP_WRAP_X | WMAP_WRAP_Y, 1, 0, 0, 1, 0, 3, 5u, 4},
    };
    for (const GenCase& c : cases)
    {
        TestWorldHost host;
        generate(host, c);
        const int T = host.numTiles();
        std::vector<std::set<int>> luxConts(host.goods.size());
        int nStrategic = 0, nBonus = 0, nHuts = 0;
        for (int i = 0; i < T; ++i)
        {
            Tile* p = host.getTilePtr(i);
            nHuts += p->isGoodyHut();
            const int g = p->getGood();
            if (g < 0)
                continue;
            const Good& good = host.goods[size_t(g)];
            if (good.isLuxury())
                luxConts[size_t(g)].insert(p->getCont());
            else if (good.isResource())
                ++nStrategic;
            else
                ++nBonus;
            EXPECT_FALSE(p->isShield()) << "shields only on tiles without a good";
        }
        for (size_t g = 0; g < host.goods.size(); ++g)
        {
            EXPECT_LE(luxConts[g].size(), 1u) << "luxury " << g << " on more than one continent";
            EXPECT_EQ(host.getGoods(int(g)), copiesOf(host, int(g)));
        }
        // Bonus goods stop at one good per 32 tiles, or when no bonus good fits anywhere.
        int nBonusTypes = 0;
        for (const Good& good : host.goods)
            nBonusTypes += !good.isTradable();
        // The stop is one good per 32 tiles, 5000 >> 5 = 156 on a 100 x 100 map. A smaller total
        // is right only if there was no room left, so each bonus good is tried on every tile.
        if (nStrategic + nBonus < (T >> 5))
        {
            for (size_t g = 0; g < host.goods.size(); ++g)
            {
                if (host.goods[g].isTradable())
                    continue;
                for (int i = 0; i < T; ++i)
                {
                    int x, y;
                    host.tileCoords(i, x, y);
                    ASSERT_FALSE(host.canPlaceGoodAt(x, y, int(g))) << "bonus " << g << " still fits";
                }
            }
        }
        else if (nStrategic < (T >> 5))
        {
            // The stop is tested between whole sweeps. Before the last one the total was at most
            // the quota - 1, and a sweep adds at most one copy per type: with 5 types and a quota
            // of 156, at most 160.
            EXPECT_LT(nStrategic + nBonus, (T >> 5) + nBonusTypes);
        }
        if (c.barbarians == -1)
        {
            EXPECT_EQ(nHuts, 0);
        }
        else
        {
            EXPECT_GT(nHuts, 0);
            EXPECT_LE(nHuts, T >> 5);
        }
    }
}

TEST(MapgenGoods, GeneratedStartsFollowTheSiteRules)
{
    const GenCase cases[] = {
        {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 1, 1, 1, 1, 1, 1, 12345u, 8},
        {100, 100, WMAP_WRAP_X, 0, 1, 1, 0, 1, 0, 99u, 8},
        {128, 80, 0, 2, 2, 2, 2, 2, -1, 4242u, 12},
        {64, 64, WMAP_WRAP_X | WMAP_WRAP_Y, 1, 0, 0, 1, 0, 3, 5u, 4},
        {200, 160, WMAP_WRAP_X, 1, 1, 1, 0, 1, 1, 8080u, 16},
    };
    for (const GenCase& c : cases)
    {
        TestWorldHost host;
        generate(host, c);
        EXPECT_EQ(host.getStartLoc(0), -1);
        int nMarks = 0;
        for (int i = 0; i < host.numTiles(); ++i)
            nMarks += host.getTilePtr(i)->isStartLoc();
        int nFilled = 0;
        std::vector<int> runConts;
        for (int s = 1; s < MAX_PLAYERS; ++s)
        {
            const int t = host.getStartLoc(s);
            if (s > c.players)
            {
                EXPECT_EQ(t, -1);
                continue;
            }
            ASSERT_GE(t, 0) << "slot " << s << " seed " << c.seed;
            ++nFilled;
            int x, y;
            host.tileCoords(t, x, y);
            Tile* p = host.getTilePtr(t);
            EXPECT_TRUE(y > 0 && y < host.getHeight() - 1);
            EXPECT_FALSE(p->isWater());
            EXPECT_FALSE(p->isGoodyHut());
            EXPECT_TRUE(p->isStartLoc());
            EXPECT_GT(siteScore(host, x, y), 0);
            // Noted only when the continent changes from one slot to the next. Continents 5, 5, 7,
            // 7 give a list of two, like the set below; 5, 7, 5 gives three against a set of two
            // and fails.
            if (runConts.empty() || runConts.back() != p->getCont())
                runConts.push_back(p->getCont());
        }
        // A stray mark would make the marks too many, and two slots on one tile would make them
        // too few.
        EXPECT_EQ(nMarks, nFilled);
        // One run of slots per continent.
        std::set<int> distinct(runConts.begin(), runConts.end());
        EXPECT_EQ(distinct.size(), runConts.size()) << "seed " << c.seed;
    }
}

TEST(MapgenGoods, StartSlotsOrderAndTheSwapOfSlotOne)
{
    // One continent, distinct scores, no luxuries, no spacing: before the shuffle slot k holds
    // the k-th best site; the shuffle then exchanges slot 1 with slot (2n)/3 + 1 without a draw
    // and the others with draws.
    for (int players : {8, 1, 5})
    {
        TestWorldHost host;
        grassContinent(host, 60, 60);
        host.setSeed(77);
        host.setNumPlayers(players);
        host.setDistBetweenPlayers(0);
        // No two scores are equal: 7919 and 100003 share no factor, and the map has far fewer than
        // 100003 tiles. Without ties the ranking cannot depend on the order in which tiles are
        // visited.
        host.siteValue = [&host](int x, int y) { return 1000000 + (host.tileIndex(x, y) * 7919) % 100003; };
        host.findStartingLocs(1, 0);

        const int T = host.numTiles();
        std::vector<std::pair<int, int>> ranked; // (score, tile)
        for (int t = 0; t < T; ++t)
        {
            int x, y;
            host.tileCoords(t, x, y);
            if (y == 0 || y == host.getHeight() - 1 || host.getTilePtr(t)->isWater())
                continue;
            ranked.emplace_back(host.siteValue(x, y), t);
        }
        std::sort(ranked.begin(), ranked.end(), std::greater<>());
        std::vector<int> slots(MAX_PLAYERS, -1);
        for (int s = 1; s <= players; ++s)
            slots[size_t(s)] = ranked[size_t(s - 1)].second;

        // The search spends one draw per tile on a shuffle of its own; these must be used up
        // before the draws for the slots line up.
        Random_Orv3 r = mapgen::phaseRandom(77u + 90210u, 31);
        for (int i = 0; i < T; ++i)
            r.get((unsigned short)(T - i));
        const int n = players, s = players + 1;
        for (int i = 1; i <= n; ++i)
        {
            // With 8 players slot 1 swaps with 16 / 3 + 1 = 6, with 5 players with slot 4, and
            // with 1 player with itself. For 8 players slot 2 then draws get(7), and slot 8 draws
            // get(1), which leaves it in place.
            const int j = i == 1 ? (2 * n) / 3 + 1 : i + r.get((unsigned short)(s - i));
            std::swap(slots[size_t(i)], slots[size_t(j)]);
        }
        for (int k = 0; k < MAX_PLAYERS; ++k)
            EXPECT_EQ(host.getStartLoc(k), slots[size_t(k)]) << players << " players, slot " << k;
    }
}

TEST(MapgenGoods, SitesScoredOneCanStillTakeAStart)
{
    // The score is read as written: any score above 0 is a site. (The editor's score gives 1 to
    // sites it rejects, so such sites can become starts in the late passes.)
    TestWorldHost host;
    grassContinent(host, 60, 60);
    host.setSeed(5);
    host.setNumPlayers(4);
    host.setDistBetweenPlayers(4);
    host.siteValue = [](int, int) { return 1; };
    host.findStartingLocs(1, 0);
    for (int s = 1; s <= 4; ++s)
        EXPECT_GE(host.getStartLoc(s), 0);
    // Searching again on the same host also shows that the starts of the earlier search are
    // cleared when no site qualifies.
    host.siteValue = [](int, int) { return 0; };
    host.findStartingLocs(1, 0);
    for (int s = 0; s < MAX_PLAYERS; ++s)
        EXPECT_EQ(host.getStartLoc(s), -1);
}

TEST(MapgenGoods, PlayerCountsOfThirtyTwoAndMoreStopAtTheLastSlot)
{
    TestWorldHost host;
    grassContinent(host, 100, 100);
    host.setSeed(8);
    // More players than slots: the search fills slots 1 to MAX_PLAYERS - 1 and ends there.
    host.setNumPlayers(40);
    host.setDistBetweenPlayers(1);
    host.findStartingLocs(1, 0);
    EXPECT_EQ(host.getStartLoc(0), -1);
    for (int s = 1; s < MAX_PLAYERS; ++s)
        EXPECT_GE(host.getStartLoc(s), 0) << s;
}

TEST(MapgenGoods, StartDistance)
{
    struct Case { int dx, dy, d; };
    const Case cases[] = {{0, 0, 0}, {2, 0, 1}, {1, 1, 1}, {10, 0, 7}, {0, 10, 7}, {6, 6, 6}, {8, 2, 6}, {3, 7, 6}};
    // The figures fit half the sum and half the difference of dx and dy, the larger plus half the
    // smaller, rounded down. For 8,2 that is 5 and 3, so 5 + 1 = 6; for 10,0 it is 5 and 5, so 5 +
    // 2 = 7.
    for (const Case& c : cases)
        EXPECT_EQ(mapgen::startDistance(c.dx, c.dy), c.d) << c.dx << "," << c.dy;
    EXPECT_EQ(mapgen::wrapDelta(2, 98, 100, true), 4);
    EXPECT_EQ(mapgen::wrapDelta(2, 98, 100, false), 96);
}

TEST(MapgenGoods, BonusGoodsGetOneSweepEvenWhenResourcesFillTheQuota)
{
    // The sweep runs before its stop test: with strategic resources already at one per 32 tiles,
    // each bonus good is still placed once.
    TestWorldHost host;
    grassContinent(host, 48, 48);
    std::vector<int> strategic;
    for (int i = 0; i < 8; ++i)
    {
        strategic.push_back(host.addGood(GOOD_STRATEGIC, {TERRAIN_GRASSLAND}));
        // Asks for 8 * 100000 / 100 = 8000 copies of each good, more than the map's 1152 tiles, so
        // the strategic goods go on until no tile takes them.
        host.goods.back().setAppearanceRatio(100000);
    }
    const int nWheat = host.addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
    const int nCattle = host.addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
    host.setNumPlayers(8);
    host.setSeed(21);
    host.placeGoodies();
    int nStrategic = 0;
    for (int g : strategic)
        nStrategic += copiesOf(host, g);
    // Fatal, because the counts below prove the rule only when the strategic goods alone reach
    // 1152 >> 5 = 36.
    ASSERT_GE(nStrategic, host.numTiles() >> 5);
    EXPECT_EQ(copiesOf(host, nWheat), 1);
    EXPECT_EQ(copiesOf(host, nCattle), 1);
}
