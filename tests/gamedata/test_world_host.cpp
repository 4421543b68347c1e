/*
 * Implements a world map host for tests, with goods, terrains and continents in plain vectors in
 * place of a rules file and an editor. A test makes a map, adds goods and paints terrain; the map
 * code then calls back through the overridden hooks, which answer from those vectors and record
 * what they were asked or told. Bad coordinates or continent numbers are reported as test failures
 * and answered with a spare object, so the test can go on.
 */
#include "test_world_host.h"

#include <gtest/gtest.h>

TestWorldHost::TestWorldHost() : terrains(NUM_TERRAINS)
{
    // Indexed by terrain number, so the names must stay in the order of the TERRAIN_ constants,
    // like kLetters below.
    static const char* const kNames[NUM_TERRAINS] = {"Desert", "Plains", "Grassland", "Tundra", "Flood Plain", "Hills",
                                                     "Mountains", "Forest", "Jungle", "Coast", "Sea", "Ocean"};
    for (int t = 0; t < NUM_TERRAINS; ++t)
        terrains[size_t(t)].setName(kNames[t]);
}

TestWorldHost::TestWorldHost(int width, int height, uint32_t flags) : TestWorldHost()
{
    makeMap(width, height, flags);
}

void TestWorldHost::makeMap(int width, int height, uint32_t flags)
{
    // Order matters: the old tiles go first, the size is set before initWorld makes the new ones,
    // and the flags follow. The continents are dropped because they describe the former map.
    deleteTiles();
    setWidth(width);
    setHeight(height);
    EXPECT_EQ(initWorld(), 0);
    setFlags(flags);
    conts.clear();
}

int TestWorldHost::addGood(GoodTypes type, std::initializer_list<int> allowedOn)
{
    Good g;
    g.setType(type);
    goods.push_back(g);
    const int index = int(goods.size()) - 1;
    // Each terrain gets one more bit, allowed or not, so bit n of a set keeps matching goods[n].
    // The third good has index 2 and adds the third bit.
    for (int t = 0; t < int(terrains.size()); ++t)
    {
        bool bAllowed = false;
        for (int a : allowedOn)
            bAllowed |= a == t;
        terrains[size_t(t)].addGood(bAllowed);
    }
    return index;
}

Tile& TestWorldHost::at(int x, int y)
{
    Tile* pTile = getWrappedTile(x, y);
    if (pTile == nullptr)
    {
        ADD_FAILURE() << "no tile at (" << x << ", " << y << ")";
        // The spare tile is shared by all failed lookups, so what a test writes to it is still
        // there next time.
        static Tile dummy;
        return dummy;
    }
    return *pTile;
}

int TestWorldHost::terrainFromLetter(char c)
{
    switch (c)
    {
    case 'd': return TERRAIN_DESERT;
    case 'p': return TERRAIN_PLAINS;
    case 'g': return TERRAIN_GRASSLAND;
    case 't': return TERRAIN_TUNDRA;
    case 'f': return TERRAIN_FLOOD_PLAIN;
    case 'h': return TERRAIN_HILLS;
    case 'm': return TERRAIN_MOUNTAINS;
    case 'F': return TERRAIN_FOREST;
    case 'j': return TERRAIN_JUNGLE;
    case 'c': return TERRAIN_COAST;
    case 's': return TERRAIN_SEA;
    case 'o': return TERRAIN_OCEAN;
    default: return TERRAIN_NONE;
    }
}

char TestWorldHost::letterFromTerrain(int t)
{
    // The inverse of terrainFromLetter, read by terrain number: 4 gives f for flood plain and 7
    // gives F for forest, so case matters.
    static const char kLetters[] = "dpgtfhmFjcso";
    return (t >= 0 && t < NUM_TERRAINS) ? kLetters[t] : '?';
}

void TestWorldHost::paint(const std::vector<std::string>& rows)
{
    for (int y = 0; y < int(rows.size()) && y < getHeight(); ++y)
    {
        const std::string& row = rows[size_t(y)];
        for (int col = 0; col < int(row.size()); ++col)
        {
            // Tiles stand on every second x, shifted by one on odd rows: column 2 of row 3 is x =
            // 5. Letters past the map's width are skipped.
            const int x = 2 * col + y % 2;
            if (row[size_t(col)] == '.' || row[size_t(col)] == ' ' || !onMap(x, y))
                continue;
            const int t = terrainFromLetter(row[size_t(col)]);
            EXPECT_NE(t, TERRAIN_NONE) << "unknown terrain letter '" << row[size_t(col)] << "'";
            if (t != TERRAIN_NONE)
                getTilePtr(tileIndex(x, y))->changeTerrain(t, -1, -1);
        }
    }
}

std::vector<std::string> TestWorldHost::terrainRows()
{
    std::vector<std::string> rows;
    for (int y = 0; y < getHeight(); ++y)
    {
        std::string row;
        for (int x = y % 2; x < getWidth(); x += 2)
            row += letterFromTerrain(getTilePtr(tileIndex(x, y))->getTerrain());
        rows.push_back(row);
    }
    return rows;
}

int TestWorldHost::startLocSiteValue(int x, int y)
{
    return siteValue ? siteValue(x, y) : 1;
}

void TestWorldHost::addContinent(Continent& cont)
{
    conts.push_back(cont); // the copy narrows the kind to 0 or 1, as the editor's list does
}

void TestWorldHost::initContinents()
{
    conts.clear();
    setFirstWaterCont(-1);
}

void TestWorldHost::reorderContinents(int* pnOrder)
{
    EXPECT_NE(pnOrder, nullptr);
    if (pnOrder == nullptr)
        return;
    std::vector<Continent> sorted;
    for (int i = 0; i < int(conts.size()); ++i)
    {
        EXPECT_TRUE(pnOrder[i] >= 0 && pnOrder[i] < int(conts.size()));
        sorted.push_back(conts[size_t(pnOrder[i])]);
        // pnOrder[i] is the old index of the continent that moves to place i, so {2, 0, 1} puts
        // the third one first. The first water continent is noted by its new place, unless one is
        // already set.
        if (getFirstWaterCont() == -1 && !sorted.back().isLand())
            setFirstWaterCont(i);
    }
    conts = sorted;
}

Continent& TestWorldHost::getContinent(int i)
{
    EXPECT_TRUE(i >= 0 && i < int(conts.size())) << "continent " << i << " of " << conts.size();
    static Continent none;
    if (i < 0 || i >= int(conts.size()))
        return none;
    return conts[size_t(i)];
}

int TestWorldHost::queryScenarioData(unsigned long code, int index, void** out)
{
    ++scenarioQueries;
    int count = -1;
    void* pRecord = nullptr;
    if (code == FOURCC_GOOD && answerGoods)
    {
        count = int(goods.size());
        if (index >= 0 && index < count)
            pRecord = &goods[size_t(index)];
    }
    else if (code == FOURCC_TERR && answerTerrains)
    {
        count = int(terrains.size());
        if (index >= 0 && index < count)
            pRecord = &terrains[size_t(index)];
    }
    // A negative index asks for the count alone and leaves *out untouched. An index past the end
    // sets it to null, while the count is still returned.
    if (index >= 0 && out != nullptr)
        *out = pRecord;
    return count;
}

void TestWorldHost::onChangeTerrain(int x, int y)
{
    // Recorded before the hook runs, so a hook that looks at the list finds its own change there.
    terrainChanges.emplace_back(x, y);
    if (terrainChangeHook)
        terrainChangeHook(x, y);
}
