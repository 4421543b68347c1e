// Goods, goody huts, grassland shields and the players' starting locations.
#include <cstdint>
#include <vector>

#include "gamedata/check.h"
#include "gamedata/good.h"
#include "gamedata/utils.h"
#include "gamedata/worldmap.h"
#include "gamedata/worldmap_build.h"

using mapgen::neighbourAt;

namespace {

// Fills finished terrain with goods, huts and shields, then picks a starting tile for each player
// slot it can. placeGoodies walks one shuffled tile order with a cursor per good. findStartingLocs
// later reads those goods to see which continents hold luxuries, and avoids tiles with huts, so it
// has to run second. Both draw from generators seeded by m_dwSeed, so adding, dropping or moving a
// draw changes everything drawn after it on the same map.
const Good* goodRecord(WorldMap& wm, int g)
{
    // Starts null so that a lookup which sets nothing is caught by the check below.
    void* pv = nullptr;
    wm.scenarioData(FOURCC_GOOD, g, &pv);
    const Good* pGood = static_cast<const Good*>(pv);
    GD_CHECK(pGood != NULL);
    return pGood;
}

} // namespace

// Luxuries go first, then resources, then goods that are not tradable, then huts and shields. They
// share the generator r, so the order of the phases is part of the result for a given seed.
void WorldMap::placeGoodies()
{
    GD_CHECK(isValid());
    const int nGoods = numGoodTypes();
    const int T = numTiles();
    std::vector<int> goodCont(size_t(nGoods), -1);

    std::vector<int> order(static_cast<size_t>(T));
    for (int t = 0; t < T; ++t)
        order[size_t(t)] = t;
    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 98531u, 0);
    mapgen::shuffle(r, order.data(), T);

    // The counts follow the good types the scenario defines now.
    if (!hasGoodsCounts() || numGoodsCounts() != nGoods)
        allocateMemoryForGoods(nGoods);
    // place() counts up from here, so counts left by an earlier run must be cleared.
    for (int g = 0; g < nGoods; ++g)
        setGoods(g, 0);

    // Where a good is placed only ever gets stricter during this phase (goods are only added, and
    // shields come later), so a tile refused once is refused for good: each good's scan resumes
    // where its last one stopped, and a scan that finds nothing ends that good's copies.
    std::vector<int> cursor(size_t(nGoods), 0);
    // Returns the next tile in shuffled order that takes good g, or -1 when the order is used up.
    // nCont limits the search to one continent, and -1 allows any. A luxury's limit changes only
    // once, from -1 to its continent, so tiles passed over earlier need no second look.
    auto scan = [&](int g, int nCont) -> int {
        for (int p = cursor[size_t(g)]; p < T; ++p)
        {
            const int t = order[size_t(p)];
            int x, y;
            tileCoords(t, x, y);
            if ((nCont == -1 || getTilePtr(t)->getCont() == nCont) && canPlaceGoodAt(x, y, g))
            {
                cursor[size_t(g)] = p + 1;
                return t;
            }
        }
        cursor[size_t(g)] = T;
        return -1;
    };
    auto place = [&](int g, Tile* pTile) {
        pTile->setGood(g);
        setGoods(g, getGoods(g) + 1);
    };
    // From a file the ratio may be anything: 64 bits keep players * ratio exact.
    auto quota = [&](const Good* pGood) -> int64_t {
        // A ratio of 0 is replaced by 50 plus two draws of 0 to 25, so 50 to 100 with the middle
        // likeliest. With 8 players a ratio of 75 gives 6 copies; with 2 players it gives 1, which
        // is raised to 2.
        int64_t q = pGood->getAppearanceRatio();
        if (q == 0)
        {
            q = 50 + r.get(26);
            q += r.get(26);
        }
        const int64_t c = int64_t(m_nNumPlayers) * q / 100;
        return c < 2 ? 2 : c;
    };

    for (int g = 0; g < nGoods; ++g)
    {
        if (!goodRecord(*this, g)->isLuxury())
            continue;
        const int64_t c = quota(goodRecord(*this, g));
        for (int64_t j = 0; j < c; ++j)
        {
            // The first scan may land anywhere; its tile's continent then binds the later scans
            // for this luxury.
            const int t = scan(g, goodCont[size_t(g)]);
            if (t < 0)
                break;
            Tile* pTile = getTilePtr(t);
            goodCont[size_t(g)] = pTile->getCont();
            place(g, pTile);
            int x, y;
            tileCoords(t, x, y);
            // Grows a cluster by coin flips: a 0 tries to put one more copy on the first neighbour
            // that takes it, and a 1 ends the cluster. Added copies advance j, so they use up the
            // same quota as scanned ones.
            while (j < c && r.get(2) == 0)
            {
                for (int k = 1; k <= 8; ++k)
                {
                    int nx, ny;
                    if (neighbourAt(*this, x, y, k, nx, ny) && canPlaceGoodAt(nx, ny, g))
                    {
                        place(g, getTilePtr(nx, ny));
                        ++j;
                        break;
                    }
                }
            }
        }
    }

    // Luxuries are left out of this count, but resources are in it and so use up part of the limit
    // on the loop further down.
    int nPlaced = 0;
    for (int g = 0; g < nGoods; ++g)
    {
        if (!goodRecord(*this, g)->isResource())
            continue;
        const int64_t c = quota(goodRecord(*this, g));
        for (int64_t j = 0; j < c; ++j)
        {
            const int t = scan(g, -1);
            if (t < 0)
                break;
            place(g, getTilePtr(t));
            ++nPlaced;
        }
    }

    int nBefore;
    // A round gives each non-tradable good at most one copy, which keeps their numbers level. The
    // limit is tested only between rounds, so the last round may pass it, and one round runs even
    // if resources alone reached it. A map of 4096 tiles has a limit of 128.
    do
    {
        nBefore = nPlaced;
        for (int g = 0; g < nGoods; ++g)
        {
            if (goodRecord(*this, g)->isTradable())
                continue;
            const int t = scan(g, -1);
            if (t >= 0)
            {
                place(g, getTilePtr(t));
                ++nPlaced;
            }
        }
    } while (nPlaced != nBefore && nPlaced < (T >> 5));

    if (m_wcWorldChar.getBarbarianActivity() != WorldCharacteristics::eBARBARIAN_NONE)
    {
        // A refused draw is not repeated, so T / 32 is a ceiling on the number of huts and not a
        // target.
        for (int i = 0; i < (T >> 5); ++i)
        {
            const int t = r.get(static_cast<unsigned short>(T));
            int x, y;
            tileCoords(t, x, y);
            if (canPlaceGoodyHutAt(x, y))
                getTilePtr(t)->setBits(TILE_GOODY_HUT, -1, -1);
        }
    }

    // Needs the goods in place, since a tile with a good gets no shield here. The draw comes last
    // in the test, so only tiles that qualify use one.
    for (int t = 0; t < T; ++t)
    {
        Tile* pTile = getTilePtr(t);
        if (pTile->getBaseType() == TERRAIN_GRASSLAND && pTile->getGood() == -1 && r.get(3) == 0)
            pTile->setBits(TILE_SHIELD, -1, -1);
    }
}

// Fills slots from first upward and leaves slots 1 to first - 1 as they are, though their sites
// still count for spacing. extra enters the generator only after the sites are chosen: it changes
// who starts where, not which sites are used.
void WorldMap::findStartingLocs(int first, unsigned long extra)
{
    GD_CHECK(isValid());
    const int T = numTiles();
    const int nConts = getNumConts();
    std::vector<int> luxKinds(size_t(nConts), 0);
    std::vector<int> placedOn(size_t(nConts), 0);
    int nLuxTotal = 0;

    const int nGoods = numGoodTypes();
    std::vector<int> firstTile(size_t(nGoods), -1);
    // Only the lowest-numbered tile of a good is kept, so a luxury counts once, for one continent,
    // however many copies lie about.
    for (int t = 0; t < T; ++t)
    {
        const int g = getTilePtr(t)->getGood();
        if (g >= 0 && g < nGoods && firstTile[size_t(g)] == -1)
            firstTile[size_t(g)] = t;
    }
    for (int g = 0; g < nGoods; ++g)
    {
        if (!goodRecord(*this, g)->isLuxury() || firstTile[size_t(g)] == -1)
            continue;
        const int c = getTilePtr(firstTile[size_t(g)])->getCont();
        if (c >= 0 && c < nConts)
            ++luxKinds[size_t(c)];
        ++nLuxTotal;
    }

    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 90210u, 0);
    setStartLoc(0, -1);
    for (int s = first; s < MAX_PLAYERS; ++s)
    {
        setStartLoc(s, -1);
        // The number is dropped, but the draw moves the generator on, so the shuffle below depends
        // on how many slots were cleared.
        r.get();
    }

    std::vector<int> order(static_cast<size_t>(T));
    std::vector<int> values(static_cast<size_t>(T));
    for (int t = 0; t < T; ++t)
        order[size_t(t)] = t;
    // Shuffled before sorting so that sites of equal value do not reach the sort in map order.
    mapgen::shuffle(r, order.data(), T);
    for (int i = 0; i < T; ++i)
    {
        int x, y;
        tileCoords(order[size_t(i)], x, y);
        values[size_t(i)] = startLocSiteValue(x, y);
    }
    ::sort(T, order.data(), values.data(), true);

    // The slots end at MAX_PLAYERS - 1, whatever number of players a file gave.
    const int nLastSlot = m_nNumPlayers < MAX_PLAYERS - 1 ? m_nNumPlayers : MAX_PLAYERS - 1;
    int s = first;
    // The rules loosen pass by pass. Pass 0 asks for a free luxury, passes 0 to 2 for a continent
    // of at least 75 tiles, passes 0 and 1 for the full distance, passes 2 and 3 for half of it,
    // and pass 4 for no distance.
    for (int nPass = 0; nPass < 5 && s <= nLastSlot; ++nPass)
    {
        const int nLimit = nPass < 2 ? m_nDistBetweenPlayers : m_nDistBetweenPlayers / 2;
        for (int i = 0; i < T && s <= nLastSlot; ++i)
        {
            const int t = order[size_t(i)];
            int x, y;
            tileCoords(t, x, y);
            if (y == 0 || y >= m_nHeight - 1)
                continue;
            Tile* pTile = getTilePtr(t);
            if (pTile->isStartLoc() || pTile->isWater() || pTile->isGoodyHut())
                continue;
            const int c = pTile->getCont();
            if (c < 0 || c >= nConts)
                continue;
            // With 3 luxuries on the map, 2 of them on one continent, that continent takes two
            // starts and then refuses more until slot 4, where the luxury rule no longer applies.
            if (nPass == 0 && !(s > nLuxTotal || luxKinds[size_t(c)] > placedOn[size_t(c)]))
                continue;
            if (nPass <= 2 && getContinent(c).getSize() < 75)
                continue;
            if (values[size_t(i)] <= 0)
                continue;
            if (nPass < 4)
            {
                bool bTooClose = false;
                // Slot s is still -1 here and is skipped. Starts on other continents are not
                // measured at all.
                for (int k = 1; k <= s && !bTooClose; ++k)
                {
                    const int nOther = getStartLoc(k);
                    if (nOther < 0 || getTilePtr(nOther)->getCont() != c)
                        continue;
                    int ox, oy;
                    tileCoords(nOther, ox, oy);
                    const int dx = mapgen::wrapDelta(x, ox, m_nWidth, wrapsX());
                    const int dy = mapgen::wrapDelta(y, oy, m_nHeight, wrapsY());
                    if (mapgen::startDistance(dx, dy) <= nLimit)
                        bTooClose = true;
                }
                if (bTooClose)
                    continue;
            }
            setStartLoc(s, t);
            pTile->setBits(TILE_START_LOC, -1, -1);
            ++placedOn[size_t(c)];
            ++s;
        }
    }

    r.state += static_cast<uint32_t>(extra);
    // When sites ran out early, n is the last slot filled, so the loops below never read an empty
    // slot.
    const int n = s - 1;
    for (int i = first; i <= n; ++i)
    {
        // Slot 1 takes no draw: it swaps with a fixed place in the order of choice, such as slot 5
        // when n is 6. The others swap with a random slot from i to n.
        const int j = i == 1 ? (2 * n) / 3 + 1 : i + r.get(static_cast<unsigned short>(s - i));
        if (j != i)
        {
            const int nTmp = getStartLoc(i);
            setStartLoc(i, getStartLoc(j));
            setStartLoc(j, nTmp);
        }
    }

    // Pulls starts on the same continent into neighbouring slots. Continents A, B, A, B become A,
    // A, B, B, because slot 2 swaps with the next slot on A.
    for (int i = first; i <= n; ++i)
    {
        const int ci = getTilePtr(getStartLoc(i))->getCont();
        for (int j = i + 1; j <= n; ++j)
        {
            if (getTilePtr(getStartLoc(j))->getCont() == ci)
                continue;
            for (int m = j + 1; m <= n; ++m)
            {
                if (getTilePtr(getStartLoc(m))->getCont() == ci)
                {
                    const int nTmp = getStartLoc(j);
                    setStartLoc(j, getStartLoc(m));
                    setStartLoc(m, nTmp);
                    break;
                }
            }
        }
    }
}
