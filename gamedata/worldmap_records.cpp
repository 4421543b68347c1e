// The map record (WMAP), the tile section's records and the checks of a loaded map.
#include <vector>

#include "gamedata/check.h"
#include "gamedata/recordio.h"
#include "gamedata/trace.h"
#include "gamedata/worldmap.h"

namespace
{
// More good types than any rules set has: a count above this is damage, and is never allocated.
constexpr int32_t kMaxGoodTypes = RecordReader::kMaxPlausibleCount;
} // namespace

int WorldMap::save(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    const int n = numGoodTypes();
    w.writeInt(n);
    // The record carries n counts whatever the map holds; missing ones are written as 0.
    for (int g = 0; g < n; ++g)
        w.writeInt((m_pnGoods != nullptr && g < m_nNumGoodsCounts) ? m_pnGoods[g] : 0);
    w.writeInt(m_nFirstWaterCont);
    w.writeInt(m_nHeight);
    w.writeInt(m_nDistBetweenPlayers);
    w.writeInt(m_nNumPlayers);
    w.writeInt(m_nTileCountRoot);
    w.writeInt(m_nReserved);
    w.writeInt(m_nWidth);
    w.writeIntArray(m_anStartLocs, MAX_PLAYERS);
    w.writeUint(m_dwSeed);
    w.writeUint(m_dwFlags);
    return w.finish();
}

int WorldMap::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    uint32_t dwRemaining = 0;
    RecordReader r(pfiFile, dwRemaining);
    bool bCorrupt = false;

    int32_t n = 0;
    if (r.readInt(n))
    {
        if (n < 0 || n > kMaxGoodTypes)
        {
            AfxTrace("Map record: %d good types is impossible\n", int(n));
            bCorrupt = true;
        }
        else
        {
            allocateMemoryForGoods(n);
            if (n > 0 && r.fits(uint64_t(n) * 4))
            {
                std::vector<int32_t> counts(size_t(n), 0);
                if (r.readIntArray(counts.data(), size_t(n)))
                    for (int g = 0; g < n; ++g)
                        m_pnGoods[g] = counts[size_t(g)];
            }
        }
    }

    if (!bCorrupt)
    {
        r.readInt(m_nFirstWaterCont);
        r.readInt(m_nHeight);
        r.readInt(m_nDistBetweenPlayers);
        r.readInt(m_nNumPlayers);
        r.readInt(m_nTileCountRoot);
        r.readInt(m_nReserved);
        r.readInt(m_nWidth);
        int32_t anStart[MAX_PLAYERS];
        if (r.readIntArray(anStart, MAX_PLAYERS))
            for (int p = 0; p < MAX_PLAYERS; ++p)
                m_anStartLocs[p] = anStart[p];
        r.readUint(m_dwSeed);
        r.readUint(m_dwFlags);

        if (!isValidMapSize(m_nWidth, m_nHeight))
        {
            AfxTrace("Map record: a map of %d x %d is impossible\n", m_nWidth, m_nHeight);
            bCorrupt = true;
        }
        if (m_nNumPlayers < 1 || m_nNumPlayers >= MAX_PLAYERS)
        {
            // The generator fills start-location slots 1..players, so more than 31 cannot be held.
            AfxTrace("Map record: %d players is out of range, using 8\n", m_nNumPlayers);
            m_nNumPlayers = 8;
        }
    }

    const int nSeek = r.finish();
    if (bCorrupt)
        return LOAD_CORRUPT;
    return nSeek == 0 ? LOAD_OK : LOAD_STREAM_ERROR;
}

int WorldMap::saveTiles(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    int nResult = 0;
    for (int i = 0; i < numTiles(); ++i)
        if (m_ppvTiles[i]->save(pfiFile) != 0)
            nResult = 1;
    return nResult;
}

int WorldMap::loadTiles(FILE* pfiFile, int nCount)
{
    GD_CHECK(pfiFile != NULL);
    if (nCount < 1 || nCount > WMAP_MAX_TILES)
    {
        AfxTrace("Tile section: %d tiles is impossible\n", nCount);
        return LOAD_CORRUPT;
    }
    // Every tile's load starts from a fresh tile: tiles already there are only reused, not made
    // fresh first as well. They hold another map's tiles then, which the fix-ups must not take
    // for the map they last left at rest.
    m_fixupRest.bAtRest = false;
    if ((nCount != numTiles() || m_ppvTiles == nullptr) && !setNumTiles((unsigned short)nCount))
        return LOAD_STREAM_ERROR;
    int nResult = LOAD_OK;
    for (int i = 0; i < nCount; ++i)
    {
        Tile* pTile = m_ppvTiles[i];
        if (pTile->load(pfiFile) != 0)
            nResult = LOAD_STREAM_ERROR;
        // Forest never grows on desert: such a tile gets its grassland floor, with nothing reported.
        if (pTile->getTerrain() == TERRAIN_FOREST && pTile->getBaseType() == TERRAIN_DESERT)
            pTile->changeTerrain(TERRAIN_FOREST, -1, -1);
    }
    return nResult;
}

int WorldMap::saveContinents(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    int nResult = 0;
    for (int c = 0; c < getNumConts(); ++c)
        if (getContinent(c).save(pfiFile) != 0)
            nResult = 1;
    return nResult;
}

int WorldMap::loadContinents(FILE* pfiFile, int nCount)
{
    GD_CHECK(pfiFile != NULL);
    if (nCount < 0 || nCount > WMAP_MAX_TILES)
    {
        AfxTrace("Continent section: %d continents is impossible\n", nCount);
        return LOAD_CORRUPT;
    }
    const int nFirstWater = m_nFirstWaterCont;
    initContinents();
    m_nFirstWaterCont = nFirstWater;
    int nResult = LOAD_OK;
    for (int c = 0; c < nCount; ++c)
    {
        Continent cont;
        if (cont.load(pfiFile) != 0)
        {
            // The stream ended: the rest would be empty continents read from nothing.
            nResult = LOAD_STREAM_ERROR;
            break;
        }
        addContinent(cont);
    }
    return nResult;
}

int WorldMap::checkLoadedMap()
{
    if (!isValidMapSize(m_nWidth, m_nHeight))
    {
        AfxTrace("Map: a map of %d x %d is impossible\n", m_nWidth, m_nHeight);
        return LOAD_CORRUPT;
    }
    if (!isValid() || int(numTiles()) != m_nWidth * m_nHeight / 2)
    {
        AfxTrace("Map: %d tiles do not make a map of %d x %d\n", int(numTiles()), m_nWidth, m_nHeight);
        return LOAD_CORRUPT;
    }
    const int nConts = getNumConts();
    if (nConts < 0 || nConts > numTiles())
    {
        AfxTrace("Map: %d continents on %d tiles\n", nConts, int(numTiles()));
        return LOAD_CORRUPT;
    }
    long long nTotal = 0;
    for (int c = 0; c < nConts; ++c)
        nTotal += getContinent(c).getSize();
    if (nTotal > numTiles())
    {
        AfxTrace("Map: the continents hold %lld tiles of %d\n", nTotal, int(numTiles()));
        return LOAD_CORRUPT;
    }
    if (m_nFirstWaterCont < -1 || m_nFirstWaterCont >= nConts)
    {
        AfxTrace("Map: first water continent %d of %d; none taken\n", m_nFirstWaterCont, nConts);
        m_nFirstWaterCont = -1;
    }
    for (int p = 0; p < MAX_PLAYERS; ++p)
    {
        if (m_anStartLocs[p] < -1 || m_anStartLocs[p] >= numTiles())
        {
            AfxTrace("Map: start location %d of player %d is off the map; none taken\n", m_anStartLocs[p], p);
            m_anStartLocs[p] = -1;
        }
    }
    return LOAD_OK;
}
