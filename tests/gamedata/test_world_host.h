#pragma once
// A small host for WorldMap in tests: it keeps the continents in a vector, answers the
// scenario-data query from vectors of Good and TerrainInfo records that a test fills in, counts
// the progress and terrain-change hooks and scores start sites with a replaceable function.
// Map helpers make a map of a given size and paint terrain from text rows.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/good.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"

class TestWorldHost : public WorldMap
{
public:
    // A host without tiles, twelve terrain records (each "allows" no good) and no goods.
    TestWorldHost();
    // A host with a map of width x height (even, at least 2 each) and the given flags, all ocean.
    TestWorldHost(int width, int height, uint32_t flags = WMAP_DEFAULT_FLAGS);

    // --- what the host answers
    std::vector<Good> goods;
    std::vector<TerrainInfo> terrains;
    std::vector<Continent> conts;
    // When false, queryScenarioData answers -1 for that record type (no part answered).
    bool answerGoods = true;
    bool answerTerrains = true;
    // Start-site score; the default scores every site 1.
    std::function<int(int, int)> siteValue;
    // Called for every reported terrain change after it is recorded (default: nothing).
    std::function<void(int, int)> terrainChangeHook;

    // --- what the host saw
    int progressCalls = 0;
    std::vector<std::pair<int, int>> terrainChanges;
    int scenarioQueries = 0;

    // --- set-up helpers
    // Makes (or re-makes) a map of width x height, all ocean; goods counts follow goods.size().
    void makeMap(int width, int height, uint32_t flags = WMAP_DEFAULT_FLAGS);
    // Appends a good of a type and allows it on the given terrains (every terrain record's set
    // grows with the goods list, as the rules editor keeps it).
    int addGood(GoodTypes type, std::initializer_list<int> allowedOn = {});
    // The tile at (x, y) (wrapped by the map's flags); fails the test when it is off the map.
    Tile& at(int x, int y);
    // Paints terrain from rows of characters, one row per map row (y), one character per tile of
    // that row (x = 2 * column + y % 2). Letters: d desert, p plains, g grassland, t tundra,
    // f flood plain, h hills, m mountains, F forest, j jungle, c coast, s sea, o ocean;
    // '.' leaves the tile as it is. Uses changeTerrain without reporting.
    void paint(const std::vector<std::string>& rows);
    // Each tile as its letter (as above), row by row, for readable expectations.
    std::vector<std::string> terrainRows();
    static int terrainFromLetter(char c);
    static char letterFromTerrain(int t);

    // --- WorldMap's hooks
    int startLocSiteValue(int x, int y) override;
    void onProgressChange() override { ++progressCalls; }
    void addContinent(Continent& cont) override;
    void initContinents() override;
    void reorderContinents(int* pnOrder) override;
    Continent& getContinent(int i) override;
    int getNumConts() override { return int(conts.size()); }
    int queryScenarioData(unsigned long code, int index, void** out) override;
    void onChangeTerrain(int x, int y) override;

    // Fields a test needs to set directly.
    void setReserved(int n) { m_nReserved = n; }
    void setTileCountRoot(int n) { m_nTileCountRoot = n; }
    int* goodsCounts() { return m_pnGoods; }
};
