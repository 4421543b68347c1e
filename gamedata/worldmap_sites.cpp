// Where goody huts, barbarian camps, goods, cities and colonies may stand, and the water, river
// and lake neighbourhood tests. Continent numbers and good indices on tiles may be stale (a file
// written with other rules or without continents), so they are looked up defensively.
#include <algorithm>

#include "gamedata/good.h"
#include "gamedata/radius.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"

namespace
{
constexpr int kMinContinentForCampOrLuxury = 75;
constexpr int kLakeSize = 21;

int clampEntries(int n)
{
    return std::min(n, RADIUS_TABLE_SIZE);
}

// The range is tested after the lookup because the same call reports how many goods there are; a
// stale index or -1 gives nullptr.
const Good* goodRecord(WorldMap& wm, int good)
{
    void* pv = nullptr;
    const int count = wm.scenarioData(FOURCC_GOOD, good, &pv);
    if (good < 0 || good >= count)
        return nullptr;
    return static_cast<const Good*>(pv);
}

const TerrainInfo* terrainRecord(WorldMap& wm, int terrain)
{
    void* pv = nullptr;
    const int count = wm.scenarioData(FOURCC_TERR, terrain, &pv);
    if (terrain < 0 || terrain >= count)
        return nullptr;
    return static_cast<const TerrainInfo*>(pv);
}

// A set too short for the good (the rules page re-sizes it only when shown) does not allow it.
bool terrainAllows(const TerrainInfo& terr, int good)
{
    return good >= 0 && good < terr.getNumGoods() && terr.getGoodsAllowed() != nullptr && terr.isGoodAllowed(good);
}
} // namespace

// Calls f(tile, entry) for each of the first n neighbourhood entries of (x, y) that lies on the
// map after wrapping, until f answers true; answers whether one did.
template <class F>
static bool anyInRadius(WorldMap& wm, int x, int y, int n, F f)
{
    n = clampEntries(n);
    for (int i = 0; i < n; ++i)
    {
        Tile* pTile = wm.getWrappedTile(x + radius_x[i], y + radius_y[i]);
        if (pTile != nullptr && f(*pTile, i))
            return true;
    }
    return false;
}

bool WorldMap::canPlaceGoodyHutAt(int x, int y)
{
    const Tile* pTile = getTilePtr((unsigned short)x, (unsigned short)y);
    if (pTile->isWater() || pTile->isStartLoc() || pTile->getGood() != -1)
        return false;
    return !anyInRadius(*this, x, y, g_radius[3], [](Tile& t, int) { return t.isGoodyHut(0); });
}

bool WorldMap::canPlaceBarbCampAt(int x, int y)
{
    const Tile* pTile = getTilePtr((unsigned short)x, (unsigned short)y);
    if (pTile->isWater() || pTile->isGoodyHut(0) || pTile->isStartLoc() || pTile->isCity() || pTile->isColony() ||
        pTile->isUnit())
        return false;
    if (continentSize(pTile->getCont()) < kMinContinentForCampOrLuxury)
        return false;
    const int S = (m_nWidth + m_nHeight) / 2;
    // Spacing grows with the map in whole steps. At 60 x 60, S is 60, so r1 is 0 and r2 is 2,
    // giving g_radius[2] and g_radius[6]; the caps of 4 hold the indices to at most 6 and 8.
    const int r1 = std::min(S / 100, 4);
    const int r2 = std::min(S / 25, 4);
    const int nNear = g_radius[r1 + 2];
    const int nFar = g_radius[r2 + 4];
    // One scan serves both distances: a camp refuses the site anywhere in it, a tile with a
    // territory owner only among the first nNear entries.
    return !anyInRadius(*this, x, y, nFar, [nNear](Tile& t, int i) {
        return t.isBarbCamp(0) || (i < nNear && t.getTerritory() != 0);
    });
}

bool WorldMap::canPlaceGoodAt(int x, int y, int good)
{
    Tile* pCentre = getTilePtr((unsigned short)x, (unsigned short)y);
    const Good* pGood = goodRecord(*this, good);
    if (pGood == nullptr)
        return false;
    const int cont = pCentre->getCont();
    if (pGood->isLuxury() && continentSize(cont) < kMinContinentForCampOrLuxury)
        return false;

    const TerrainInfo* pTerr = terrainRecord(*this, pCentre->getTerrain());
    if (pTerr == nullptr || !terrainAllows(*pTerr, good))
        return false;
    if (pCentre->getGood() != -1 || pCentre->isShield())
        return false;

    const int S = (m_nWidth + m_nHeight) / 2;
    // A tradable good looks further on a larger map: S of 100 gives g_radius[6], and the cap stops
    // at g_radius[8]. Other goods look only at the tile and its eight neighbours.
    const int limit = pGood->isTradable() ? g_radius[4 + std::min(S / 50, 4)] : 9;
    const bool bStrategic = pGood->isResource();
    const bool bConflict = anyInRadius(*this, x, y, limit, [&](Tile& t, int i) {
        if (i == 0 || t.getCont() != cont)
            return false;
        const int g = t.getGood();
        if (g == -1)
            return false;
        // Next to the tile a different good always conflicts, and the same good only when it is a
        // resource, so other goods can stand in clusters of their own kind.
        if (i <= 8)
            return g != good || bStrategic;
        // Further out a resource keeps away only from its own kind, while a good that is no
        // resource keeps away from luxuries other than itself.
        if (bStrategic)
            return g == good;
        if (g == good)
            return false;
        const Good* pTileGood = goodRecord(*this, g);
        return pTileGood != nullptr && pTileGood->isLuxury();
    });
    if (bConflict)
        return false;

    if (!pCentre->isWater())
        return true;
    return anyInRadius(*this, x, y, 21, [](Tile& t, int i) { return i > 0 && !t.isWater(); });
}

// Answers 0 for a usable site, otherwise the first reason met: 2 occupied, 3 water, 4 mountains, 5
// a city on a neighbouring tile. A colony blocks the site only when it belongs to someone other
// than who.
int WorldMap::validCitySite(int x, int y, int who)
{
    const Tile* pTile = getTilePtr((unsigned short)x, (unsigned short)y);
    if (pTile->isCity())
        return 2;
    if (pTile->isColony() && pTile->satelliteWho() != who)
        return 2;
    if (pTile->isBarbCamp(0))
        return 2;
    if (pTile->isWater())
        return 3;
    if (pTile->getTerrain() == TERRAIN_MOUNTAINS)
        return 4;
    if (anyInRadius(*this, x, y, 9, [](Tile& t, int i) { return i > 0 && t.isCity(); }))
        return 5;
    return 0;
}

// The good is tested first, so water without a tradable good answers 1 rather than 3. A stale good
// index counts as no good.
int WorldMap::validColonySite(int x, int y, int)
{
    const Tile* pTile = getTilePtr((unsigned short)x, (unsigned short)y);
    const Good* pGood = pTile->getGood() == -1 ? nullptr : goodRecord(*this, pTile->getGood());
    if (pGood == nullptr || !pGood->isTradable())
        return 1;
    if (pTile->isCity() || pTile->isColony() || pTile->isBarbCamp(0))
        return 2;
    if (pTile->isWater())
        return 3;
    return 0;
}

// n counts table entries, not a distance: 9 covers the tile and its eight neighbours.
bool WorldMap::isWaterInRadius(int x, int y, int n)
{
    return anyInRadius(*this, x, y, n, [](Tile& t, int) { return t.isWater(); });
}

bool WorldMap::isRiverInRadius(int x, int y, int n)
{
    return anyInRadius(*this, x, y, n, [](Tile& t, int) { return t.isRiver(); });
}

bool WorldMap::isLakeInRadius(int x, int y, int n)
{
    return anyInRadius(*this, x, y, n, [this](Tile& t, int) {
        const int c = t.getCont();
        // The continent number is checked against the list before anything is looked up with it. A
        // body of water of 20 tiles counts as a lake, one of 21 does not.
        return t.isWater() && c >= 0 && c < getNumConts() && !isLandContinent(c) && continentSize(c) < kLakeSize;
    });
}

bool WorldMap::onLakeOrRiver(int x, int y)
{
    // The lake may lie on a neighbouring tile, but the river must be on the tile itself.
    return isLakeInRadius(x, y, 9) || getTilePtr((unsigned short)x, (unsigned short)y)->isRiver();
}
