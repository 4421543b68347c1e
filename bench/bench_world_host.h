#pragma once
// The host side of a world map for the benchmarks: continents kept in a list and the rules records
// (goods, terrain types) answered from two lists, as the editor's world answers them.
#include <vector>

#include "gamedata/continent.h"
#include "gamedata/good.h"
#include "gamedata/mapconstants.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"

// Base is WorldMap, or a world class built on it (the editor's world, for the map view's figures).
template <class Base>
class BenchWorldHostOf : public Base
{
public:
    void addContinent(Continent& cont) override { conts.push_back(cont); }
    void initContinents() override { conts.clear(); }
    void reorderContinents(int* pnOrder) override
    {
        std::vector<Continent> sorted;
        for (size_t i = 0; i < conts.size(); ++i)
            sorted.push_back(conts[size_t(pnOrder[i])]);
        conts = sorted;
    }
    Continent& getContinent(int i) override { return conts[size_t(i)]; }
    int getNumConts() override { return int(conts.size()); }
    int queryScenarioData(unsigned long code, int index, void** out) override
    {
        int count = -1;
        void* p = nullptr;
        if (code == FOURCC_GOOD)
        {
            count = int(goods.size());
            if (index >= 0 && index < count)
                p = &goods[size_t(index)];
        }
        else if (code == FOURCC_TERR)
        {
            count = int(terrains.size());
            if (index >= 0 && index < count)
                p = &terrains[size_t(index)];
        }
        if (index >= 0 && out != nullptr)
            *out = p;
        return count;
    }

    std::vector<Good> goods;
    std::vector<TerrainInfo> terrains;
    std::vector<Continent> conts;
};
using BenchWorldHost = BenchWorldHostOf<WorldMap>;
