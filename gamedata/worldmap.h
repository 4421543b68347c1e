#pragma once
// The world map of a scenario: the tile grid with its size, wrapping and world settings, the
// players' starting locations, the placed-goods counts, the worker-job table, continent finding
// and fix-ups, site rules, the map's records and the random map generator. The map is abstract:
// continent storage, the scenario's rules records, start-site scores and progress come from a
// host class through the pure virtual operations.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "gamedata/continent.h"
#include "gamedata/mapconstants.h"
#include "gamedata/terrainimp.h"
#include "gamedata/tile.h"
#include "gamedata/worldcharacteristics.h"

// Map flags.
enum : uint32_t
{
    WMAP_WRAP_X = 1,
    WMAP_WRAP_Y = 2,
    WMAP_POLAR_ICE = 4,
    WMAP_DEFAULT_FLAGS = WMAP_WRAP_X | WMAP_POLAR_ICE,
};

// The largest region number, which also marks a tile without a region.
constexpr int WMAP_MAX_REGIONS = 65535;
// Width and height of a map that can be loaded: even, within these bounds.
constexpr int WMAP_MIN_SIZE = 16;
constexpr int WMAP_MAX_SIZE = 256;
constexpr int WMAP_MAX_TILES = WMAP_MAX_SIZE * WMAP_MAX_SIZE / 2;

// Per-generation state of the generator, defined with the generator's phases.
struct WorldBuildState;

class WorldMap
{
public:
    // Load results of the map's own records.
    enum LoadResult
    {
        LOAD_OK = 0,
        LOAD_STREAM_ERROR = 1, // the stream ended early or could not be positioned
        LOAD_CORRUPT = 2,      // values no map can have; the map must be refused
    };

    WorldMap();
    WorldMap(const WorldMap&) = delete;
    WorldMap& operator=(const WorldMap&) = delete;

    // --- virtual operations, in the order of their slots
    virtual bool setNumTiles();
    virtual int startLocSiteValue(int x, int y) = 0;
    virtual void onProgressChange() {}
    virtual bool setNumTiles(unsigned short wNumTiles);
    virtual void deleteTiles();
    virtual void sortContinents();
    virtual void addContinent(Continent& cont) = 0;
    virtual void initContinents() = 0;
    virtual void reorderContinents(int* pnOrder) = 0;
    virtual ~WorldMap();
    virtual bool isZoomed() const { return false; }
    virtual Tile* getTilePtr(int nIndex);
    virtual Tile* getTilePtr(unsigned short wX, unsigned short wY);
    virtual void deleteWorld();
    virtual void onChangeTerrain(int x, int y) {}
    virtual bool canPlaceBarbCampAt(int x, int y);
    virtual bool canPlaceGoodAt(int x, int y, int good);
    virtual bool canPlaceGoodyHutAt(int x, int y);
    virtual bool initTileMemory(Tile** ppTiles);
    virtual int initWorld();
    virtual bool isLakeInRadius(int x, int y, int n);
    virtual bool isRiverInRadius(int x, int y, int n);
    virtual bool isWaterInRadius(int x, int y, int n);
    virtual bool onLakeOrRiver(int x, int y);
    virtual int validCitySite(int x, int y, int who);
    virtual int validColonySite(int x, int y, int who);
    virtual int radiusMove(int x1, int y1, int x2, int y2, int n);
    virtual void buildWorld(unsigned long seed);
    virtual void clearAll(int eTerrain, bool bRefresh);
    virtual void findContinents();
    virtual void fixWorld();
    virtual Continent& getContinent(int i) = 0;
    virtual int getNumConts() = 0;
    // Number of scenario records of a four-character type, -1 when nobody answers; with
    // index >= 0 and out given, also that record's address in *out (NULL when there is none).
    virtual int queryScenarioData(unsigned long code, int index, void** out) = 0;

    // --- scenario records as the map code reads them: through queryScenarioData, or from the
    // snapshot taken by beginRecordCache while one is held (the generator holds one per map).
    int scenarioData(unsigned long code, int index, void** out);
    void beginRecordCache();
    void endRecordCache();
    // Number of good types, counting "no answer" as none.
    int numGoodTypes();

    // --- the map's set-up
    void resetWorld();
    void initTerrainImprovementInfo();
    const TerrainImp& getTerrainImpInfo(int eIndex) const;

    // --- size, flags and coordinates
    unsigned short numTiles() const { return m_wNumTiles; }
    bool isValid() const { return m_ppvTiles != nullptr; }
    // The tile of an index below numTiles() of a valid map, for loops over the whole map that
    // need no check per tile.
    Tile* tileAt(int nIndex) const { return m_ppvTiles[nIndex]; }
    bool onMap(int x, int y) const { return x >= 0 && x < m_nWidth && y >= 0 && y < m_nHeight; }
    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    void setWidth(int nWidth) { m_nWidth = nWidth; }
    void setHeight(int nHeight) { m_nHeight = nHeight; }
    uint32_t getFlags() const { return m_dwFlags; }
    void setFlags(uint32_t dwFlags) { m_dwFlags = dwFlags; }
    bool wrapsX() const { return (m_dwFlags & WMAP_WRAP_X) != 0; }
    bool wrapsY() const { return (m_dwFlags & WMAP_WRAP_Y) != 0; }
    // Wraps (x, y) once by the flags; true when the result is on the map.
    bool wrapCoords(int& x, int& y) const;
    // The tile at (x, y) after wrapping, or NULL when that is off the map (or no tiles exist).
    Tile* getWrappedTile(int x, int y);
    // Index of (x, y), which must be on the map with x + y even, and back.
    int tileIndex(int x, int y) const { return (x / 2) + y * (m_nWidth / 2); }
    void tileCoords(int nIndex, int& x, int& y) const;
    static bool isValidMapSize(int nWidth, int nHeight);

    // --- further map fields
    uint32_t getSeed() const { return m_dwSeed; }
    void setSeed(uint32_t dwSeed) { m_dwSeed = dwSeed; }
    int getNumPlayers() const { return m_nNumPlayers; }
    void setNumPlayers(int n) { m_nNumPlayers = n; }
    int getDistBetweenPlayers() const { return m_nDistBetweenPlayers; }
    void setDistBetweenPlayers(int n) { m_nDistBetweenPlayers = n; }
    int getFirstWaterCont() const { return m_nFirstWaterCont; }
    void setFirstWaterCont(int n) { m_nFirstWaterCont = n; }
    int getTileCountRoot() const { return m_nTileCountRoot; }
    int getReserved() const { return m_nReserved; }
    int getStartLoc(int nWho) const;
    void setStartLoc(int nWho, int nTile);
    WorldCharacteristics& getWorldCharacteristics() { return m_wcWorldChar; }
    const WorldCharacteristics& getWorldCharacteristics() const { return m_wcWorldChar; }

    // --- placed-goods counts
    void allocateMemoryForGoods(int nNumGoodTypes);
    bool hasGoodsCounts() const { return m_pnGoods != nullptr; }
    int numGoodsCounts() const { return m_nNumGoodsCounts; }
    int getGoods(int nIndex);
    void setGoods(int nIndex, int nCount);
    // Recounts the goods on the tiles; a tile good outside the current good types is not counted.
    void synchGoods();

    // --- continents and fix-ups
    static int compareContinentsDescending(WorldMap* pwm, int a, int b);
    void fixTiles();
    void fixVertices();
    void unfixTiles();
    // Told a tile's index before the fix-ups write that tile (it may be told more than once).
    using FixupWatch = std::function<void(int)>;
    // The fix-ups after a hand edit set the terrain of the tiles given (indices): the same map as
    // fixWorld leaves. On a map at rest (fixupsAtRest) only the tiles such a change can reach are
    // visited: the terrain within one position of a changed tile, and the art vertices that read
    // those tiles (worldmap_fixups_near.cpp says how far); otherwise the whole map is.
    void fixWorldAfter(const std::vector<int>& changed, const FixupWatch& beforeWrite);
    // Whether fixWorld would leave every tile as it is: true once fix-ups of the whole map, or of
    // a change on a map at rest, repaired no art vertex by changing terrain, until tiles are made,
    // cleared or read again or the map's seed, size or wrapping changes. A tile whose terrain is
    // set through its pointer is not seen: whoever does that calls fixWorld.
    bool fixupsAtRest() const;
    // A continent number outside the host's list counts as an empty continent ("not a lake").
    int continentSize(int nCont);
    bool isLandContinent(int nCont);

    // --- the map's records: WMAP here; tiles and checks for the whole map after a load
    int save(FILE* pfiFile);
    int load(FILE* pfiFile);
    // Reads nCount TILE records into a map of nCount tiles; LOAD_CORRUPT for an impossible count.
    int loadTiles(FILE* pfiFile, int nCount);
    int saveTiles(FILE* pfiFile);
    // Reads nCount CONT records into the host's list, keeping the first water continent read with
    // the map record; LOAD_CORRUPT for a count no map can have (more continents than tiles).
    int loadContinents(FILE* pfiFile, int nCount);
    int saveContinents(FILE* pfiFile);
    // After all map sections are read: LOAD_CORRUPT unless width and height are even and within
    // 16..256, the tile count is width * height / 2, and the continents number no more than the
    // tiles and hold no more tiles than the map has. A first water continent outside the list and
    // start locations off the map are dropped. Continent numbers on tiles are not checked: the
    // map rules read them defensively, and a new continent search renumbers them.
    int checkLoadedMap();

    // --- generator regions
    void allocateRegions();
    void freeRegions();
    unsigned short getRegion(int nTileNum) const;
    void setRegion(int nTileNum, int nRegionNum);
    int getNumRegions(int nContNum);
    void setNumRegions(int nContNum, int nNumRegions);
    void incNumRegions(int nContNum, int nAmount);

    // --- generator phases (defined with the generator)
    void pickRandomCharacteristics();
    void buildContinents();
    void buildContGap();
    void buildOceans();
    void buildHills();
    void buildRegions();
    void putRegion(int x, int y, unsigned short region);
    void finalizeTiles();
    void setRegionTerrain(int x, int y, TerrainTypes terrain, bool* done);
    void buildFreshWater();
    void buildRivers();
    void buildFloodPlains();
    bool oneStepOfARiver(int x, int y, int dir, int len, int forks, int turn, int straight);
    bool continueRiver(int x, int y, int dir, int len, int forks, int turn, int straight, int* values);
    int searchDir(int x, int y, int dir, int len, int divisor);
    int tileValue(int x, int y, int len, int k);
    void endRiver(int x, int y, int dir);
    void addRiver(int x, int y, bool even);
    void delRiver(int x, int y, bool even);
    bool crossingRiver(int fromX, int fromY, int toX, int toY);
    void placeGoodies();
    void findStartingLocs(int first, unsigned long extra);

protected:
    WorldCharacteristics m_wcWorldChar;
    uint16_t* m_pusNumRegionsPerContArray = nullptr;
    uint16_t* m_pusTileRegionNumArray = nullptr;
    unsigned short m_wNumTiles = 0;
    TerrainImp m_tiTerrainImps[NUM_TERRAFORM];
    Tile** m_ppvTiles = nullptr;
    int* m_pnGoods = nullptr;
    int m_nFirstWaterCont = -1;
    int m_nHeight = 100;
    int m_nDistBetweenPlayers = 1;
    int m_nNumPlayers = 8;
    int m_nTileCountRoot = 0;
    int m_nReserved = 0;
    int m_nWidth = 100;
    int m_anStartLocs[MAX_PLAYERS];
    uint32_t m_dwSeed = 0;
    uint32_t m_dwFlags = WMAP_DEFAULT_FLAGS;

    // The size of m_pnGoods, which the good types may have left behind.
    int m_nNumGoodsCounts = 0;
    // Number of regions per continent the region array holds.
    int m_nNumRegionConts = 0;

    WorldBuildState* m_pBuildState = nullptr;

private:
    // The fix-ups of one tile: its terrain against its neighbours, and its art vertex (true when
    // that repair changed terrain).
    void fixTileAt(int nIndex, const FixupWatch* pWatch);
    bool fixVertexAt(int nIndex, bool& bNeedContinents, const FixupWatch* pWatch);
    // fixWorld, telling pWatch (when given) of every tile it writes.
    void fixWorldWhole(const FixupWatch* pWatch);
    void noteFixupsDone(bool bRepairedTerrain);
    // What the fix-ups' result depends on beyond the tiles themselves.
    struct FixupRest
    {
        bool bAtRest = false;
        uint32_t dwSeed = 0;
        uint32_t dwWrap = 0;
        int nWidth = 0;
        int nHeight = 0;
        Tile** ppTiles = nullptr;
        unsigned short wNumTiles = 0;
    };
    FixupRest fixupRestNow() const;
    FixupRest m_fixupRest;

    struct RecordCache
    {
        unsigned long code;
        int count;
        std::vector<void*> records;
    };
    bool m_bRecordCacheOn = false;
    std::vector<RecordCache> m_vRecordCache;
};
