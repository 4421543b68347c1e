// Phases whose implementation takes a shortcut (the goods' resumed scans, the one-pass watered
// test of the lakes) against the plain form of the same rules, on generated maps: the shortcuts
// are only sound while they give exactly the same map.
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/worldmap_build.h"
#include "tests/gamedata/mapgen_rules.h"

using namespace mapgen_test;

namespace {

// The driver's phases one by one, up to and including fixWorld.
void buildUpToFixWorld(TestWorldHost& host, const GenCase& c, const int* pnFood = nullptr)
{
    applySettings(host, c);
    if (pnFood != nullptr)
        for (int t = 0; t < NUM_TERRAINS; ++t)
            host.terrains[size_t(t)].setBonusFood(pnFood[t]);
    host.clearAll(TERRAIN_OCEAN, false);
    host.setSeed(c.seed);
    host.pickRandomCharacteristics();
    host.buildContinents();
    if (host.getWorldCharacteristics().getLandmass() == WorldCharacteristics::eLANDMASS_CONTINENTS)
        host.buildContGap();
    host.buildOceans();
    host.buildHills();
    host.allocateRegions();
    host.buildRegions();
    host.finalizeTiles();
    host.freeRegions();
}

void buildAfterFreshWater(TestWorldHost& host)
{
    host.buildRivers();
    host.buildFloodPlains();
    host.fixWorld();
}

// Everything the two phases can change: terrain, river byte, good and marks of every tile, the
// placed-goods counts and the continents.
struct Snapshot
{
    std::vector<uint64_t> tiles;
    std::vector<int> goods;
    std::vector<std::pair<int, int>> conts;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(TestWorldHost& host)
{
    Snapshot s;
    for (int i = 0; i < host.numTiles(); ++i)
    {
        Tile* p = host.getTilePtr(i);
        s.tiles.push_back(uint64_t(uint32_t(p->getTerrain())) | uint64_t(p->getRiver()) << 8 |
                          uint64_t(uint16_t(p->getGood())) << 16 | uint64_t(p->getMiscBits() | p->getTerrainBits()) << 32);
    }
    for (int g = 0; g < int(host.goods.size()); ++g)
        s.goods.push_back(host.getGoods(g));
    for (const Continent& c : host.conts)
        s.conts.emplace_back(c.getKind(), c.getSize());
    return s;
}

std::vector<int> shuffledTiles(uint32_t dwSeed, int nWarmUps, int n)
{
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    Random_Orv3 r = mapgen::phaseRandom(dwSeed, nWarmUps);
    mapgen::shuffle(r, order.data(), n);
    return order;
}

int bonusFoodOf(TestWorldHost& host, Tile* p)
{
    const int t = p->getTerrainChangeTo() == -1 ? p->getTerrain() : p->getBaseType();
    return host.terrains[size_t(t)].getBonusFood();
}

// Lakes as the rules give them: continent by continent, each scanning the whole map.
void plainFreshWater(TestWorldHost& host, int* pnLakes)
{
    const int n = host.numTiles();
    const std::vector<int> order = shuffledTiles(host.getSeed() + 1984u, 3, n);
    for (int c = 0; c < host.getNumConts(); ++c)
    {
        if (host.getContinent(c).getSize() < 75)
            continue;
        bool bWatered = false;
        for (int t = 0; t < n && !bWatered; ++t)
        {
            int x, y;
            host.tileCoords(t, x, y);
            Tile* p = host.getTilePtr(t);
            bWatered = p->getCont() == c && host.onLakeOrRiver(x, y) && bonusFoodOf(host, p) > 0;
        }
        if (bWatered)
            continue;
        for (int nPass = 0; nPass < 2; ++nPass)
        {
            bool bMade = false;
            for (int t : order)
            {
                Tile* p = host.getTilePtr(t);
                if (p->getCont() != c || p->getRiver() != 0)
                    continue;
                int x, y;
                host.tileCoords(t, x, y);
                bool bFits = true;
                for (int k = 0; k <= 8; ++k)
                {
                    Tile* pNb = host.getWrappedTile(x + radius_x[k], y + radius_y[k]);
                    if (pNb != nullptr && (pNb->isWater() || (nPass == 0 && bonusFoodOf(host, pNb) == 0)))
                        bFits = false;
                }
                if (bFits)
                {
                    p->changeTerrain(TERRAIN_COAST, -1, -1);
                    ++pnLakes[nPass];
                    bMade = true;
                    break;
                }
            }
            if (bMade)
                break;
        }
    }
    host.findContinents();
}

// Goods, huts and shields as the rules give them: every scan from the first entry of the order,
// every copy of a good tried.
void plainPlaceGoodies(TestWorldHost& host)
{
    const int nGoods = int(host.goods.size());
    const int T = host.numTiles();
    std::vector<int> goodCont(size_t(nGoods), -1);
    std::vector<int> order(static_cast<size_t>(T));
    for (int i = 0; i < T; ++i)
        order[size_t(i)] = i;
    Random_Orv3 r = mapgen::phaseRandom(host.getSeed() + 98531u, 0);
    mapgen::shuffle(r, order.data(), T);
    for (int g = 0; g < nGoods; ++g)
        host.setGoods(g, 0);

    auto count = [&](const Good& good) {
        int q = good.getAppearanceRatio();
        if (q == 0)
        {
            q = 50 + r.get(26);
            q += r.get(26);
        }
        const int c = host.getNumPlayers() * q / 100;
        return c < 2 ? 2 : c;
    };
    auto scan = [&](int g, int nCont) {
        for (int t : order)
        {
            int x, y;
            host.tileCoords(t, x, y);
            if ((nCont == -1 || host.getTilePtr(t)->getCont() == nCont) && host.canPlaceGoodAt(x, y, g))
                return t;
        }
        return -1;
    };
    auto put = [&](int g, int t) {
        host.getTilePtr(t)->setGood(g);
        host.setGoods(g, host.getGoods(g) + 1);
    };

    for (int g = 0; g < nGoods; ++g)
    {
        if (!host.goods[size_t(g)].isLuxury())
            continue;
        const int c = count(host.goods[size_t(g)]);
        for (int j = 0; j < c; ++j)
        {
            const int t = scan(g, goodCont[size_t(g)]);
            if (t < 0)
                continue;
            goodCont[size_t(g)] = host.getTilePtr(t)->getCont();
            put(g, t);
            int x, y;
            host.tileCoords(t, x, y);
            while (j < c && r.get(2) == 0)
            {
                for (int k = 1; k <= 8; ++k)
                {
                    int nx = x + radius_x[k], ny = y + radius_y[k];
                    if (host.wrapCoords(nx, ny) && host.canPlaceGoodAt(nx, ny, g))
                    {
                        put(g, host.tileIndex(nx, ny));
                        ++j;
                        break;
                    }
                }
            }
        }
    }
    int nPlaced = 0;
    for (int g = 0; g < nGoods; ++g)
    {
        if (!host.goods[size_t(g)].isResource())
            continue;
        const int c = count(host.goods[size_t(g)]);
        for (int j = 0; j < c; ++j)
        {
            const int t = scan(g, -1);
            if (t >= 0)
            {
                put(g, t);
                ++nPlaced;
            }
        }
    }
    int nBefore;
    do
    {
        nBefore = nPlaced;
        for (int g = 0; g < nGoods; ++g)
        {
            if (host.goods[size_t(g)].isTradable())
                continue;
            const int t = scan(g, -1);
            if (t >= 0)
            {
                put(g, t);
                ++nPlaced;
            }
        }
    } while (nPlaced != nBefore && nPlaced < (T >> 5));
    if (host.getWorldCharacteristics().getBarbarianActivity() != WorldCharacteristics::eBARBARIAN_NONE)
    {
        for (int i = 0; i < (T >> 5); ++i)
        {
            const int t = r.get((unsigned short)T);
            int x, y;
            host.tileCoords(t, x, y);
            if (host.canPlaceGoodyHutAt(x, y))
                host.getTilePtr(t)->setBits(TILE_GOODY_HUT, -1, -1);
        }
    }
    for (int t = 0; t < T; ++t)
    {
        Tile* p = host.getTilePtr(t);
        if (p->getBaseType() == TERRAIN_GRASSLAND && p->getGood() == -1 && r.get(3) == 0)
            p->setBits(TILE_SHIELD, -1, -1);
    }
}

const GenCase kCases[] = {
    {100, 100, WMAP_WRAP_X, 3, 3, 3, 1, 3, 4, 7u, 8},
    {64, 64, WMAP_WRAP_X | WMAP_WRAP_Y, 1, 0, 2, 2, 1, 2, 2024u, 12},
    {80, 60, 0, 0, 2, 0, 0, 2, 1, 99991u, 5},
    {128, 96, WMAP_WRAP_X, 2, 1, 1, 2, 0, 0, 31337u, 16},
    {16, 16, WMAP_WRAP_X, 2, 1, 1, 2, 1, 3, 5u, 3},
    {32, 32, WMAP_WRAP_X | WMAP_WRAP_Y, 0, 1, 2, 1, 2, 2, 8u, 6},
};

} // namespace

TEST(MapgenLiteral, LakesMatchTheContinentByContinentSearch)
{
    // Bonus food by terrain (desert .. ocean): the rules set's own (nearly every continent is
    // watered); food on one land terrain only (few continents are watered, and some have a
    // block of that terrain for the first pass); none at all (every continent of 75 tiles takes
    // the second pass).
    static const int kFood[][NUM_TERRAINS] = {
        {0, 1, 2, 1, 3, 0, 0, 1, 1, 1, 1, 1},
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
        {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1},
        {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    int anLakes[2] = {0, 0};
    for (const GenCase& c : kCases)
    {
        for (const int* pnFood : kFood)
        {
            SCOPED_TRACE(testing::Message() << c.seed << " food row " << (pnFood - kFood[0]) / NUM_TERRAINS);
            // One host at a time: a tile asks the last map made for its records.
            Snapshot plain, built;
            {
                TestWorldHost host;
                buildUpToFixWorld(host, c, pnFood);
                plainFreshWater(host, anLakes);
                buildAfterFreshWater(host);
                plain = snapshot(host);
            }
            {
                TestWorldHost host;
                buildUpToFixWorld(host, c, pnFood);
                host.buildFreshWater();
                buildAfterFreshWater(host);
                built = snapshot(host);
            }
            EXPECT_TRUE(plain == built);
        }
    }
    // Both lake passes must be reached, or the comparison says little.
    EXPECT_GT(anLakes[0], 0);
    EXPECT_GT(anLakes[1], 0);
}

TEST(MapgenLiteral, GoodsMatchTheScansFromTheFirstEntry)
{
    for (const GenCase& c : kCases)
    {
        // On the small maps every good also asks for far more copies than fit, so that its scans
        // run dry (the plain form then keeps trying every remaining copy).
        const bool bSmall = c.width * c.height <= 32 * 32;
        for (bool bFlood : {false, true})
        {
            if (bFlood && !bSmall)
                continue;
            SCOPED_TRACE(testing::Message() << c.seed << (bFlood ? " flooded" : ""));
            auto run = [&](bool bPlain) {
                TestWorldHost host;
                buildUpToFixWorld(host, c);
                host.buildFreshWater();
                buildAfterFreshWater(host);
                if (bFlood)
                    for (Good& g : host.goods)
                        g.setAppearanceRatio(4000);
                if (bPlain)
                    plainPlaceGoodies(host);
                else
                    host.placeGoodies();
                return snapshot(host);
            };
            const Snapshot plain = run(true);
            const Snapshot built = run(false);
            EXPECT_TRUE(plain == built);
        }
    }
}

TEST(MapgenLiteral, PhasesOneByOneGiveTheDriversMap)
{
    for (const GenCase& c : kCases)
    {
        SCOPED_TRACE(c.seed);
        uint64_t nByPhases, nByDriver;
        {
            TestWorldHost host;
            buildUpToFixWorld(host, c);
            host.buildFreshWater();
            buildAfterFreshWater(host);
            host.placeGoodies();
            host.findStartingLocs(1, 0);
            nByPhases = mapHash(host);
        }
        {
            TestWorldHost host;
            nByDriver = generate(host, c);
        }
        EXPECT_EQ(nByPhases, nByDriver);
    }
}
