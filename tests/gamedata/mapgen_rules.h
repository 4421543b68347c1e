#pragma once
// A rules set shaped like a real one for generator tests (terrain worker jobs and bonus food,
// goods of all three kinds on plausible terrain), a start-site score with realistic magnitudes,
// and a hash over everything a generated map consists of.
#include <cstdint>
#include <cstdio>
#include <string>

#include "gamedata/radius.h"
#include "tests/gamedata/test_world_host.h"

namespace mapgen_test {

inline void setUpRules(TestWorldHost& host)
{
    struct TerrainRule { TerraformTypes job; int food; };
    static const TerrainRule kTerrains[NUM_TERRAINS] = {
        {TERRAFORM_IRRIGATION, 0},   // desert
        {TERRAFORM_IRRIGATION, 1},   // plains
        {TERRAFORM_IRRIGATION, 2},   // grassland
        {TERRAFORM_NONE, 1},         // tundra
        {TERRAFORM_IRRIGATION, 3},   // flood plain
        {TERRAFORM_MINE, 0},         // hills
        {TERRAFORM_MINE, 0},         // mountains
        {TERRAFORM_CLEAR_FOREST, 1}, // forest
        {TERRAFORM_CLEAR_JUNGLE, 1}, // jungle
        {TERRAFORM_NONE, 1},         // coast
        {TERRAFORM_NONE, 1},         // sea
        {TERRAFORM_NONE, 1},         // ocean
    };
    for (int t = 0; t < NUM_TERRAINS; ++t)
    {
        host.terrains[size_t(t)].setTerraformType(kTerrains[t].job);
        host.terrains[size_t(t)].setBonusFood(kTerrains[t].food);
    }
    host.goods.clear();
    for (TerrainInfo& ti : host.terrains)
        ti.setNumGoods(0, true);

    struct GoodRule { GoodTypes type; int ratio; std::initializer_list<int> on; };
    const GoodRule kGoods[] = {
        {GOOD_BONUS, 0, {TERRAIN_PLAINS, TERRAIN_FLOOD_PLAIN}},                      // wheat
        {GOOD_BONUS, 0, {TERRAIN_GRASSLAND, TERRAIN_PLAINS}},                        // cattle
        {GOOD_BONUS, 0, {TERRAIN_COAST, TERRAIN_SEA}},                               // fish
        {GOOD_BONUS, 0, {TERRAIN_FOREST, TERRAIN_TUNDRA}},                           // game
        {GOOD_BONUS, 0, {TERRAIN_DESERT}},                                           // oasis
        {GOOD_LUXURY, 0, {TERRAIN_MOUNTAINS, TERRAIN_JUNGLE}},                       // gems
        {GOOD_LUXURY, 120, {TERRAIN_FOREST, TERRAIN_TUNDRA}},                        // furs
        {GOOD_LUXURY, 80, {TERRAIN_HILLS, TERRAIN_PLAINS}},                          // wine
        {GOOD_LUXURY, 100, {TERRAIN_FOREST, TERRAIN_JUNGLE, TERRAIN_GRASSLAND}},     // silk
        {GOOD_STRATEGIC, 100, {TERRAIN_HILLS, TERRAIN_MOUNTAINS}},                   // iron
        {GOOD_STRATEGIC, 150, {TERRAIN_PLAINS, TERRAIN_GRASSLAND}},                  // horses
        {GOOD_STRATEGIC, 0, {TERRAIN_HILLS, TERRAIN_MOUNTAINS, TERRAIN_FOREST}},     // coal
        {GOOD_STRATEGIC, 60, {TERRAIN_DESERT, TERRAIN_TUNDRA, TERRAIN_SEA}},         // oil
    };
    for (const GoodRule& g : kGoods)
    {
        const int i = host.addGood(g.type, g.on);
        host.goods[size_t(i)].setAppearanceRatio(g.ratio);
    }
    host.allocateMemoryForGoods(int(host.goods.size()));
}

// A start-site score of the size the editor's gives (around 10^6, many distinct values); a site
// the rules refuse scores 1, as the editor's does.
inline int siteScore(TestWorldHost& host, int x, int y)
{
    Tile* pCentre = host.getWrappedTile(x, y);
    if (pCentre == nullptr || pCentre->isWater() || pCentre->getTerrain() == TERRAIN_MOUNTAINS)
        return 1;
    static const int kWeight[NUM_TERRAINS] = {4, 25, 30, 8, 40, 20, 5, 15, 10, 18, 12, 6};
    int v = 0;
    for (int k = 0; k < 21; ++k)
    {
        Tile* p = host.getWrappedTile(x + radius_x[k], y + radius_y[k]);
        if (p == nullptr)
            continue;
        const int t = p->getTerrain();
        int w = (t >= 0 && t < NUM_TERRAINS) ? kWeight[t] : 0;
        if (p->getGood() >= 0)
            w += 35;
        if (p->isRiver())
            w += 20;
        v += k == 0 ? 3 * w : w;
    }
    return 1000 * v + (x * 7919 + y * 104729) % 997;
}

inline void useRealisticSiteScore(TestWorldHost& host)
{
    host.siteValue = [&host](int x, int y) { return siteScore(host, x, y); };
}

struct Hasher
{
    uint64_t h = 1469598103934665603ull;
    void add(uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
        {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
};

// Every tile field, the continent list, the start slots, the seed, the flags, the settings in
// effect and the goods counts.
inline uint64_t mapHash(TestWorldHost& host)
{
    Hasher hs;
    hs.add(uint64_t(host.numTiles()));
    for (int i = 0; i < host.numTiles(); ++i)
    {
        Tile* p = host.getTilePtr(i);
        hs.add(p->getRiver());
        hs.add(p->getTerritory());
        hs.add(uint64_t(uint32_t(p->getGood())));
        hs.add(p->getArtVert());
        hs.add(p->getTerrainBits() | p->getLeaderBits() | p->getMiscBits());
        hs.add(uint64_t(uint16_t(p->getBarbCampID())));
        hs.add(uint64_t(uint16_t(p->getCityIndex())));
        hs.add(uint64_t(uint16_t(p->getSatelliteIndex())));
        hs.add(uint64_t(uint16_t(p->getCont())));
        hs.add(p->getWho());
    }
    hs.add(uint64_t(host.conts.size()));
    for (const Continent& c : host.conts)
    {
        hs.add(uint64_t(c.getKind()));
        hs.add(uint64_t(c.getSize()));
    }
    for (int s = 0; s < MAX_PLAYERS; ++s)
        hs.add(uint64_t(uint32_t(host.getStartLoc(s))));
    hs.add(host.getSeed());
    hs.add(host.getFlags());
    const WorldCharacteristics& wc = host.getWorldCharacteristics();
    hs.add(uint64_t(uint32_t(wc.getOceanCoverage())));
    hs.add(uint64_t(uint32_t(wc.getAridity())));
    hs.add(uint64_t(uint32_t(wc.getWorldAge())));
    hs.add(uint64_t(uint32_t(wc.getLandmass())));
    hs.add(uint64_t(uint32_t(wc.getTemperature())));
    hs.add(uint64_t(uint32_t(wc.getBarbarianActivity())));
    for (int g = 0; g < int(host.goods.size()); ++g)
        hs.add(uint64_t(uint32_t(host.getGoods(g))));
    return hs.h;
}

// One generation set-up: size, flags, saved settings and seed.
struct GenCase
{
    int width, height;
    uint32_t flags;
    int ocean, aridity, age, landmass, temperature, barbarians; // saved values (3/4 random)
    uint32_t seed;
    int players;
};

inline void applySettings(TestWorldHost& host, const GenCase& c)
{
    host.makeMap(c.width, c.height, c.flags);
    setUpRules(host);
    useRealisticSiteScore(host);
    WorldCharacteristics& wc = host.getWorldCharacteristics();
    wc.setSavedOceanCoverage(c.ocean);
    wc.setSavedAridity(c.aridity);
    wc.setSavedWorldAge(c.age);
    wc.setSavedLandmass(c.landmass);
    wc.setSavedTemperature(c.temperature);
    wc.setSavedBarbarianActivity(c.barbarians);
    host.setNumPlayers(c.players);
    host.setDistBetweenPlayers(8);
}

inline uint64_t generate(TestWorldHost& host, const GenCase& c)
{
    applySettings(host, c);
    host.buildWorld(c.seed);
    return mapHash(host);
}

} // namespace mapgen_test
