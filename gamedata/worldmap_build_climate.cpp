// Climate zones by region, pine marks, forests and snow on the mountains.
#include <memory>
#include <vector>

#include "gamedata/check.h"
#include "gamedata/fractal.h"
#include "gamedata/worldmap.h"
#include "gamedata/worldmap_build.h"

using mapgen::neighbourAt;

namespace mapgen {

// Aridity shifts the jungle limit and picks the plains and desert bands, while temperature sets
// the rest. Temperature 1 with aridity 2 gives jungle 6 + 2 = 8, cold 50, tundra latitude 60 and
// middle (50 + 8) / 2 = 29. On false, lim is left unfilled.
bool climateLimits(int nTemperature, int nAridity, ClimateLimits& lim)
{
    static const int kJ[3] = {5, 6, 8};
    static const int kC[3] = {35, 50, 55};
    static const int kT[3] = {45, 60, 65};
    static const int kBands[3][4] = {{12, 44, 13, 34}, {14, 42, 17, 30}, {16, 40, 20, 27}};
    static const int kJChange[3] = {-1, 0, 2};
    if (nTemperature < 0 || nTemperature > 2 || nAridity < 0 || nAridity > 2)
        return false;
    lim.nJungle = kJ[nTemperature] + kJChange[nAridity];
    lim.nCold = kC[nTemperature];
    lim.nTundraLat = kT[nTemperature];
    lim.nMid = (lim.nCold + lim.nJungle) / 2;
    lim.nPlainsLo = kBands[nAridity][0];
    lim.nPlainsHi = kBands[nAridity][1];
    lim.nDesertLo = kBands[nAridity][2];
    lim.nDesertHi = kBands[nAridity][3];
    return true;
}

int climateBase(int y, int nMapHeight, int nNoiseHeight)
{
    // The noise term divides toward zero, so -128 * 30 / 256 is -15 and 127 * 30 / 256 is 14.
    return latitudeOf(y, nMapHeight) + ((nNoiseHeight - 128) * 30) / 256;
}

int climateAdjust(int t, int w)
{
    // Nearby water lowers the value at both ends and raises it in the middle: with w = 2, 22
    // becomes 20, 30 becomes 34 and 48 becomes 46.
    if (t < 23)
        return t - w;
    if (t < 48)
        return t + 2 * w;
    return t - w;
}

TerrainTypes climateTerrain(int t, int nLat, const ClimateLimits& lim)
{
    // Later tests override earlier ones, and each desert band lies inside its plains band. At
    // aridity 1, 25 is desert, 35 is plains and 42 stays grassland, as the bounds are exclusive. A
    // cold value at too low a latitude keeps what the bands gave.
    TerrainTypes e = TERRAIN_GRASSLAND;
    if (t > lim.nPlainsLo && t < lim.nPlainsHi)
        e = TERRAIN_PLAINS;
    if (t > lim.nDesertLo && t < lim.nDesertHi)
        e = TERRAIN_DESERT;
    if (t < lim.nJungle)
        e = TERRAIN_JUNGLE;
    else if (t > lim.nCold && nLat > lim.nTundraLat)
        e = TERRAIN_TUNDRA;
    return e;
}

} // namespace mapgen

void WorldMap::finalizeTiles()
{
    GD_CHECK(isValid());
    mapgen::ClimateLimits lim;
    if (!mapgen::climateLimits(m_wcWorldChar.getTemperature(), m_wcWorldChar.getAridity(), lim))
        GD_CHECK(false);

    const int n = numTiles();
    std::vector<unsigned short> order(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        order[size_t(t)] = static_cast<unsigned short>(t);
    std::unique_ptr<bool[]> done(new bool[size_t(n)]());

    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 987123u, 0);
    const int nFieldFlags = PlasmaFractal::FRAC_WRAP_X | (wrapsY() ? PlasmaFractal::FRAC_WRAP_Y : PlasmaFractal::FRAC_SEA_BORDER);
    PlasmaFractal climate;
    climate.fracInit(m_nWidth, m_nHeight, 3, nFieldFlags, m_dwSeed + 1972021u, nullptr);
    // The shuffled order decides which tile of a region is met first, and that tile's climate sets
    // the terrain for the tiles reached from it.
    mapgen::shuffle(r, order.data(), n);

    for (int i = 0; i < n; ++i)
    {
        const int nTile = order[size_t(i)];
        int x, y;
        tileCoords(nTile, x, y);
        Tile* pTile = getTilePtr(nTile);
        const int nLat = mapgen::latitudeOf(y, m_nHeight);
        int t = mapgen::climateBase(y, m_nHeight, climate.getHeight(x, y));
        if (pTile->isWater())
            continue;

        int w = 0;
        for (int k = 1; k <= 24; ++k)
        {
            int nx, ny;
            if (neighbourAt(*this, x, y, k, nx, ny) && getTilePtr(nx, ny)->isWater())
            {
                // Neighbours 1 to 8 count as 2 and 9 to 24 as 1, so stopping at the first water
                // found keeps the larger value.
                w = k < 9 ? 2 : 1;
                break;
            }
        }
        t = mapgen::climateAdjust(t, w);

        if (t > lim.nCold)
            pTile->setBits(TILE_PINE, -1, -1);
        else if (t > lim.nMid && r.get(100) < 50)
            pTile->setBits(TILE_PINE, -1, -1);

        if (!done[size_t(nTile)])
            setRegionTerrain(x, y, mapgen::climateTerrain(t, nLat, lim), done.get());
    }

    PlasmaFractal forest;
    forest.fracInit(m_nWidth, m_nHeight, 5, climate.getFlags(), m_dwSeed + 3454366u, nullptr);
    const int f = forest.getHeightFromPercent(70);
    const int g = forest.getHeightFromPercent(100);
    for (int nTile = 0; nTile < n; ++nTile)
    {
        Tile* pTile = getTilePtr(nTile);
        const int nTerrain = pTile->getTerrain();
        // This needs the terrain settled by the climate loop, so forests can't be placed before it
        // ends.
        if (pTile->getBaseType() == TERRAIN_DESERT || nTerrain == TERRAIN_JUNGLE || nTerrain == TERRAIN_HILLS ||
            nTerrain == TERRAIN_MOUNTAINS || pTile->isWater())
            continue;
        int x, y;
        tileCoords(nTile, x, y);
        // In int: a low plains height minus 10 must stay below the threshold, not wrap to 246..255.
        int h = forest.getHeight(x, y);
        if (nTerrain == TERRAIN_PLAINS)
            h -= 10;
        // Plains need 10 more height than other land: with f at 150, a height of 155 makes forest
        // on grassland but leaves plains alone.
        if (h >= f && h <= g)
            pTile->changeTerrain(TERRAIN_FOREST, -1, -1);
    }

    for (int nTile = 0; nTile < n; ++nTile)
    {
        Tile* pTile = getTilePtr(nTile);
        if (pTile->getTerrain() != TERRAIN_MOUNTAINS)
            continue;
        int x, y;
        tileCoords(nTile, x, y);
        int nChance = 50;
        for (int k = 0; k < 49; ++k)
        {
            int nx, ny;
            if (!neighbourAt(*this, x, y, k, nx, ny))
                continue;
            // The chance goes from 50 to 25 at neighbour 9 and to 12 at neighbour 25, when those
            // are on the map.
            if (k == 9 || k == 25)
                nChance /= 2;
            Tile* pNb = getTilePtr(nx, ny);
            // Mountains given snow earlier in this walk count as sources too, so snow can creep
            // away from tundra and the tile order affects the result. A failed roll moves on to
            // the next source.
            if (pNb->getBaseType() == TERRAIN_TUNDRA || (k < 25 && pNb->isSnowyMtn()))
            {
                if (r.get(100) < nChance)
                {
                    pTile->setBits(TILE_SNOW, -1, -1);
                    break;
                }
            }
        }
    }
}

// Spreads terrain over connected tiles of the same continent and region, marking each in done when
// it is pushed so that none is stacked twice. A hilly start tile is marked but keeps its terrain
// and spreads nothing, leaving the region to a later tile.
void WorldMap::setRegionTerrain(int x, int y, TerrainTypes terrain, bool* done)
{
    // The set of tiles reached does not depend on the order of the walk, so an explicit stack
    // stands in for the recursion: merged regions can grow well past 16 tiles.
    std::vector<int> stack;
    stack.push_back(tileIndex(x, y));
    done[stack.back()] = true;
    while (!stack.empty())
    {
        const int nTile = stack.back();
        stack.pop_back();
        Tile* pTile = getTilePtr(nTile);
        if (pTile->isHilly())
            continue;
        // Grassland writes nothing, yet the walk still marks the tiles, so no later tile can give
        // them another climate.
        if (terrain != TERRAIN_GRASSLAND)
            pTile->changeTerrain(terrain, -1, -1);
        int tx, ty;
        tileCoords(nTile, tx, ty);
        const int nCont = pTile->getCont();
        const unsigned short nRegion = getRegion(nTile);
        for (int k = 1; k <= 8; ++k)
        {
            int nx, ny;
            if (!neighbourAt(*this, tx, ty, k, nx, ny))
                continue;
            const int nNb = tileIndex(nx, ny);
            Tile* pNb = getTilePtr(nNb);
            // Both numbers must match, so an equal region number on another continent does not
            // join.
            if (done[nNb] || pNb->getCont() != nCont || getRegion(nNb) != nRegion || pNb->isHilly())
                continue;
            done[nNb] = true;
            stack.push_back(nNb);
        }
    }
}
