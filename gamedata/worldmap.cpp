/*
 * Owns the tile array of the world map and the tables beside it: start locations, goods counts and
 * the generator's region numbers. A row holds only half as many tiles as the map is wide, and the
 * lookups turn coordinates into an index on that basis. Width and height must be set before
 * setNumTiles makes the tiles, and the tiles must exist before allocateRegions. Scenario records
 * pass through scenarioData, which can answer from a temporary cache.
 */
#include "gamedata/worldmap.h"

#include <new>

#include "gamedata/check.h"
#include "gamedata/radius.h"
#include "gamedata/utils.h"

WorldMap::WorldMap()
{
    for (int& loc : m_anStartLocs)
        loc = -1;
    resetWorld();
    initTerrainImprovementInfo();
    Tile::ms_pwmWorldMap = this;
}

WorldMap::~WorldMap()
{
    // The qualified call names this class's own version, the one that applies once any derived
    // part is already destroyed.
    WorldMap::deleteWorld();
    delete[] m_pusNumRegionsPerContArray;
    delete[] m_pusTileRegionNumArray;
    // Tiles must not report to a map that is gone; a later map takes the pointer on construction.
    if (Tile::ms_pwmWorldMap == this)
        Tile::ms_pwmWorldMap = nullptr;
}

// Only the settings change here; the tiles stay as they are. Until setNumTiles runs again, the
// width and height may not match the tile array.
void WorldMap::resetWorld()
{
    m_nWidth = 100;
    m_nHeight = 100;
    m_nDistBetweenPlayers = 1;
    m_nNumPlayers = 8;
    m_dwFlags = WMAP_DEFAULT_FLAGS;
    m_nReserved = 0;
    m_dwSeed = 0;
    for (int& loc : m_anStartLocs)
        loc = -1;
}

void WorldMap::initTerrainImprovementInfo()
{
    for (int j = 0; j < NUM_TERRAFORM; ++j)
        m_tiTerrainImps[j].init(j);
}

const TerrainImp& WorldMap::getTerrainImpInfo(int eIndex) const
{
    GD_CHECK(( eIndex > TERRAFORM_NONE ) && ( eIndex < NUM_TERRAFORM ));
    return m_tiTerrainImps[eIndex];
}

// ----------------------------------------------------------------------------------------------
// Scenario records

int WorldMap::scenarioData(unsigned long code, int index, void** out)
{
    // While the cache is on, the first request for a code fetches its count and every record, and
    // later requests are answered from that copy. The cache holds the record pointers, not the
    // records, so it relies on them staying valid until endRecordCache.
    if (m_bRecordCacheOn)
    {
        for (const RecordCache& c : m_vRecordCache)
        {
            if (c.code != code)
                continue;
            // An index of -1 asks for the count alone. An index past the end yields a null record,
            // but the count is still returned.
            if (index >= 0 && out != nullptr)
                *out = (index < int(c.records.size())) ? c.records[size_t(index)] : nullptr;
            return c.count;
        }
        // A negative count is cached as well: the loop below then fetches nothing and the caller
        // gets the negative value back.
        RecordCache c{code, queryScenarioData(code, -1, nullptr), {}};
        for (int i = 0; i < c.count; ++i)
        {
            void* pv = nullptr;
            queryScenarioData(code, i, &pv);
            c.records.push_back(pv);
        }
        m_vRecordCache.push_back(std::move(c));
        // The entry just added matches this code, so the second call returns from the loop above
        // and goes no deeper.
        return scenarioData(code, index, out);
    }
    // Clearing the result first means the caller reads null if the query writes nothing.
    if (index >= 0 && out != nullptr)
        *out = nullptr;
    return queryScenarioData(code, index, out);
}

// Starting from an empty cache drops earlier answers. Scenario changes made before endRecordCache
// are not seen for a code that has already been asked for.
void WorldMap::beginRecordCache()
{
    m_vRecordCache.clear();
    m_bRecordCacheOn = true;
}

void WorldMap::endRecordCache()
{
    m_bRecordCacheOn = false;
    m_vRecordCache.clear();
}

int WorldMap::numGoodTypes()
{
    const int n = scenarioData(FOURCC_GOOD, -1, nullptr);
    return n < 0 ? 0 : n;
}

// ----------------------------------------------------------------------------------------------
// Tiles

bool WorldMap::setNumTiles()
{
    // Half the cells of the grid are tiles, so 100 by 100 gives 5000. The product is taken in long
    // long and checked before it is narrowed to the unsigned short that holds the count.
    const long long n = (long long)m_nWidth * m_nHeight / 2;
    GD_CHECK(n > 0 && n <= 0xFFFF);
    return setNumTiles((unsigned short)n);
}

bool WorldMap::setNumTiles(unsigned short wNumTiles)
{
    GD_CHECK(wNumTiles != 0);
    m_fixupRest.bAtRest = false;
    // An equal count reuses the Tile objects, so pointers to them survive. Only the count matters:
    // going from 100 by 100 to 50 by 200 keeps the same 5000 objects, though their coordinates
    // change.
    if (wNumTiles == m_wNumTiles)
    {
        GD_CHECK(m_ppvTiles != NULL);
        for (int i = 0; i < m_wNumTiles; ++i)
            m_ppvTiles[i]->init(TERRAIN_OCEAN);
        return true;
    }
    deleteTiles();
    // The count is set after deleteTiles, which zeroes it, and before initTileMemory, which loops
    // up to it.
    m_wNumTiles = wNumTiles;
    m_nTileCountRoot = quick_root(wNumTiles);
    m_ppvTiles = new (std::nothrow) Tile*[wNumTiles];
    if (!initTileMemory(m_ppvTiles))
    {
        deleteTiles();
        return false;
    }
    return true;
}

bool WorldMap::initTileMemory(Tile** ppTiles)
{
    if (ppTiles == nullptr)
        return false;
    bool bAll = true;
    // The loop goes on after a failed allocation so that every slot gets a pointer or null. The
    // array starts uninitialised, and deleteTiles will delete each slot.
    for (int i = 0; i < m_wNumTiles; ++i)
    {
        ppTiles[i] = new (std::nothrow) Tile;
        if (ppTiles[i] == nullptr)
            bAll = false;
    }
    return bAll;
}

void WorldMap::deleteTiles()
{
    if (m_ppvTiles != nullptr)
    {
        for (int i = 0; i < m_wNumTiles; ++i)
            delete m_ppvTiles[i];
        delete[] m_ppvTiles;
        m_ppvTiles = nullptr;
    }
    m_wNumTiles = 0;
    m_fixupRest.bAtRest = false;
}

void WorldMap::deleteWorld()
{
    allocateMemoryForGoods(0);
    deleteTiles();
}

Tile* WorldMap::getTilePtr(int nIndex)
{
    GD_CHECK(isValid());
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < numTiles() ));
    GD_CHECK(m_ppvTiles[ nIndex ] != NULL);
    return m_ppvTiles[nIndex];
}

// Each row holds width / 2 tiles, and halving x drops its odd bit. At width 100, (5, 3) gives 2 +
// 3 * 50 = 152, and tileCoords turns 152 back into (5, 3).
Tile* WorldMap::getTilePtr(unsigned short wX, unsigned short wY)
{
    GD_CHECK(onMap( wX, wY ));
    return getTilePtr(int(wX / 2) + int(wY) * (m_nWidth / 2));
}

// Each axis is shifted by one map size at most: at width 100, -1 becomes 99, but 250 becomes 150
// and is still off the map. The arguments may be changed even when the result is false.
bool WorldMap::wrapCoords(int& x, int& y) const
{
    if (wrapsX())
    {
        if (x < 0)
            x += m_nWidth;
        else if (x >= m_nWidth)
            x -= m_nWidth;
    }
    if (wrapsY())
    {
        if (y < 0)
            y += m_nHeight;
        else if (y >= m_nHeight)
            y -= m_nHeight;
    }
    return onMap(x, y);
}

// Unlike getTilePtr, this answers null for a place off the map, so callers can probe neighbours
// near an edge but must test the result.
Tile* WorldMap::getWrappedTile(int x, int y)
{
    if (!isValid() || !wrapCoords(x, y))
        return nullptr;
    const int index = tileIndex(x, y);
    if (index < 0 || index >= numTiles())
        return nullptr;
    return m_ppvTiles[index];
}

void WorldMap::tileCoords(int nIndex, int& x, int& y) const
{
    const int half = m_nWidth / 2;
    if (half <= 0)
    {
        x = y = 0;
        return;
    }
    y = nIndex / half;
    // Odd rows start at x = 1 and even rows at x = 0, which the y % 2 term supplies.
    x = 2 * (nIndex % half) + (y % 2);
}

bool WorldMap::isValidMapSize(int nWidth, int nHeight)
{
    return nWidth >= WMAP_MIN_SIZE && nWidth <= WMAP_MAX_SIZE && nWidth % 2 == 0 && nHeight >= WMAP_MIN_SIZE &&
           nHeight <= WMAP_MAX_SIZE && nHeight % 2 == 0;
}

// Returns 0 on success and 1 when the tiles could not be allocated.
int WorldMap::initWorld()
{
    allocateMemoryForGoods(numGoodTypes());
    const bool bMade = setNumTiles();
    m_dwFlags = WMAP_DEFAULT_FLAGS;
    return bMade ? 0 : 1;
}

// Takes the shorter way round the map: at width 100, going from x = 2 to x = 98 gives 96, which
// becomes -4. The leading :: reaches the free function that this member's name hides.
int WorldMap::radiusMove(int x1, int y1, int x2, int y2, int n)
{
    int dx = x2 - x1;
    int dy = y2 - y1;
    if (dx > m_nWidth / 2)
        dx -= m_nWidth;
    else if (dx < -m_nWidth / 2)
        dx += m_nWidth;
    if (dy > m_nHeight / 2)
        dy -= m_nHeight;
    else if (dy < -m_nHeight / 2)
        dy += m_nHeight;
    return ::radiusMove(dx, dy, n);
}

void WorldMap::clearAll(int eTerrain, bool bRefresh)
{
    GD_CHECK(isValid());
    GD_CHECK(eTerrain < NUM_TERRAINS);
    m_nReserved = 0;
    m_dwSeed = 0;
    m_fixupRest.bAtRest = false;
    for (int i = 0; i < m_wNumTiles; ++i)
        m_ppvTiles[i]->init(eTerrain);
    // Without bRefresh, finding the continents and fixing the terrain is left to the caller.
    if (bRefresh)
    {
        findContinents();
        fixWorld();
    }
}

// ----------------------------------------------------------------------------------------------
// Start locations and goods counts

int WorldMap::getStartLoc(int nWho) const
{
    GD_CHECK(( nWho >= 0 ) && ( nWho < MAX_PLAYERS ));
    return m_anStartLocs[nWho];
}

void WorldMap::setStartLoc(int nWho, int nTile)
{
    GD_CHECK(( nWho >= 0 ) && ( nWho < MAX_PLAYERS ));
    m_anStartLocs[nWho] = nTile;
}

// The old counts are dropped even when the size stays the same, and the new ones start at zero.
// Zero types leaves a null array, which getGoods and setGoods refuse.
void WorldMap::allocateMemoryForGoods(int nNumGoodTypes)
{
    GD_CHECK(nNumGoodTypes >= 0);
    delete[] m_pnGoods;
    m_pnGoods = nullptr;
    m_nNumGoodsCounts = 0;
    if (nNumGoodTypes > 0)
    {
        m_pnGoods = new int[size_t(nNumGoodTypes)]();
        m_nNumGoodsCounts = nNumGoodTypes;
    }
}

namespace
{
// The number of good types comes through the record cache while the generator holds one, so the
// check is worded after the query it stands for. A counts array left at another size (a file
// written with other rules) is checked as well.
void checkGoodIndex(int nIndex, int nGoodTypes, int nCounts, const char* pszFunc, int nLine)
{
    // The caller's function name and line are passed in so that the report points at getGoods or
    // setGoods, not at this helper.
    if (!(( nIndex >= 0 ) && ( nIndex < nGoodTypes )))
        gdCheckFailed("( nIndex >= 0 ) && ( nIndex < queryScenarioData( FOURCC_GOOD ) )", __FILE__, pszFunc, nLine);
    if (!(nIndex < nCounts))
        gdCheckFailed("nIndex < m_nNumGoodsCounts", __FILE__, pszFunc, nLine);
}
} // namespace

int WorldMap::getGoods(int nIndex)
{
    GD_CHECK(m_pnGoods != NULL);
    checkGoodIndex(nIndex, numGoodTypes(), m_nNumGoodsCounts, __func__, __LINE__);
    return m_pnGoods[nIndex];
}

void WorldMap::setGoods(int nIndex, int nCount)
{
    GD_CHECK(m_pnGoods != NULL);
    checkGoodIndex(nIndex, numGoodTypes(), m_nNumGoodsCounts, __func__, __LINE__);
    m_pnGoods[nIndex] = nCount;
}

void WorldMap::synchGoods()
{
    const int n = numGoodTypes();
    // The counts follow the good types the scenario defines now, whatever size a file left.
    if (m_pnGoods == nullptr || m_nNumGoodsCounts != n)
        allocateMemoryForGoods(n);
    // An array of the right size is kept with its old counts, so it has to be cleared before the
    // recount.
    for (int g = 0; g < m_nNumGoodsCounts; ++g)
        m_pnGoods[g] = 0;
    for (int i = 0; i < m_wNumTiles; ++i)
    {
        const int g = m_ppvTiles[i]->getGood();
        // A stale good (a file written with other rules) is left for the editor's goods check.
        if (g >= 0 && g < m_nNumGoodsCounts)
            ++m_pnGoods[g];
    }
}

// ----------------------------------------------------------------------------------------------
// Generator regions

void WorldMap::allocateRegions()
{
    // Both arrays must be null here, so every allocation needs a freeRegions before the next one.
    GD_CHECK(m_pusNumRegionsPerContArray == NULL);
    GD_CHECK(m_pusTileRegionNumArray == NULL);
    GD_CHECK(numTiles() > 0);
    const int nConts = getNumConts();
    m_nNumRegionConts = 0;
    if (nConts > 0)
    {
        m_pusNumRegionsPerContArray = new (std::nothrow) uint16_t[size_t(nConts)]();
        GD_CHECK(m_pusNumRegionsPerContArray != NULL);
        // The array's size is remembered because the number of continents may change while the
        // regions exist.
        m_nNumRegionConts = nConts;
    }
    m_pusTileRegionNumArray = new (std::nothrow) uint16_t[numTiles()];
    GD_CHECK(m_pusTileRegionNumArray != NULL);
    // This array is not zeroed by its allocation. Each tile starts at WMAP_MAX_REGIONS, the
    // highest value setRegion takes, because 0 is itself a valid region number.
    for (int i = 0; i < numTiles(); ++i)
        m_pusTileRegionNumArray[i] = WMAP_MAX_REGIONS;
}

void WorldMap::freeRegions()
{
    GD_CHECK(m_pusTileRegionNumArray != NULL);
    // With no continents there was no per-continent array to make.
    GD_CHECK(m_pusNumRegionsPerContArray != NULL || m_nNumRegionConts == 0);
    delete[] m_pusNumRegionsPerContArray;
    delete[] m_pusTileRegionNumArray;
    m_pusNumRegionsPerContArray = nullptr;
    m_pusTileRegionNumArray = nullptr;
    m_nNumRegionConts = 0;
}

unsigned short WorldMap::getRegion(int nTileNum) const
{
    GD_CHECK(m_pusTileRegionNumArray != NULL);
    GD_CHECK(( nTileNum >= 0 ) && ( nTileNum < numTiles() ));
    return m_pusTileRegionNumArray[nTileNum];
}

void WorldMap::setRegion(int nTileNum, int nRegionNum)
{
    GD_CHECK(m_pusTileRegionNumArray != NULL);
    GD_CHECK(( nTileNum >= 0 ) && ( nTileNum < numTiles() ));
    GD_CHECK(( nRegionNum >= 0 ) && ( nRegionNum <= WMAP_MAX_REGIONS ));
    m_pusTileRegionNumArray[nTileNum] = uint16_t(nRegionNum);
}

int WorldMap::getNumRegions(int nContNum)
{
    GD_CHECK(( nContNum >= 0 ) && ( nContNum < getNumConts() ));
    // The first check uses today's continent count, this one the array's size. If the array was
    // made for 5 continents and there are now 8, continent 6 passes the first and is caught here.
    GD_CHECK(nContNum < m_nNumRegionConts);
    return m_pusNumRegionsPerContArray[nContNum];
}

void WorldMap::setNumRegions(int nContNum, int nNumRegions)
{
    GD_CHECK(( nContNum >= 0 ) && ( nContNum < getNumConts() ));
    GD_CHECK(nContNum < m_nNumRegionConts);
    GD_CHECK(( nNumRegions >= 0 ) && ( nNumRegions <= WMAP_MAX_REGIONS ));
    m_pusNumRegionsPerContArray[nContNum] = uint16_t(nNumRegions);
}

void WorldMap::incNumRegions(int nContNum, int nAmount)
{
    GD_CHECK(( nContNum >= 0 ) && ( nContNum < getNumConts() ));
    GD_CHECK(nContNum < m_nNumRegionConts);
    // Comparing with the room left keeps the sum within WMAP_MAX_REGIONS without first computing a
    // sum that might overflow.
    GD_CHECK(( nAmount >= 0 ) && ( nAmount <= WMAP_MAX_REGIONS - getNumRegions( nContNum ) ));
    m_pusNumRegionsPerContArray[nContNum] = uint16_t(m_pusNumRegionsPerContArray[nContNum] + nAmount);
}
