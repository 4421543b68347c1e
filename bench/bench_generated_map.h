/*
 * Fills the host's terrain and goods lists, generates the world, then scatters overlays over its
 * land tiles. The lists come first because the host answers rules queries from them. The
 * start-site score depends only on the tile and its coordinates, so it repeats from run to run.
 */
#pragma once
// The benchmarks' map: 256 x 256 positions wrapping in x, generated from a fixed seed with a
// small rules set, then given what a played scenario adds on land (roads, railroads, farms,
// mines, pollution, territory).
#include <iterator>
#include <vector>

#include "bench/bench_world_host.h"
#include "framework/core/trace.h"
#include "gamedata/random.h"
#include "gamedata/tile.h"

template <class Base>
void buildBenchMap(BenchWorldHostOf<Base>& w)
{
    w.terrains.resize(NUM_TERRAINS);
    // Indexed by terrain number, so the entries must keep the order of the terrain constants.
    static const TerraformTypes kJob[NUM_TERRAINS] = {
        TERRAFORM_IRRIGATION, TERRAFORM_IRRIGATION, TERRAFORM_IRRIGATION,   TERRAFORM_NONE,
        TERRAFORM_IRRIGATION, TERRAFORM_MINE,       TERRAFORM_MINE,         TERRAFORM_CLEAR_FOREST,
        TERRAFORM_CLEAR_JUNGLE, TERRAFORM_NONE,     TERRAFORM_NONE,         TERRAFORM_NONE};
    for (int t = 0; t < NUM_TERRAINS; ++t)
        w.terrains[size_t(t)].setTerraformType(kJob[t]);
    struct Rule
    {
        GoodTypes type;
        std::vector<int> on;
    };
    const Rule kGoods[] = {
        {GOOD_BONUS, {TERRAIN_PLAINS, TERRAIN_FLOOD_PLAIN}}, {GOOD_BONUS, {TERRAIN_GRASSLAND}},
        {GOOD_BONUS, {TERRAIN_COAST, TERRAIN_SEA}},          {GOOD_LUXURY, {TERRAIN_FOREST, TERRAIN_JUNGLE}},
        {GOOD_LUXURY, {TERRAIN_HILLS, TERRAIN_PLAINS}},      {GOOD_STRATEGIC, {TERRAIN_HILLS, TERRAIN_MOUNTAINS}},
        {GOOD_STRATEGIC, {TERRAIN_DESERT, TERRAIN_TUNDRA}},
    };
    for (TerrainInfo& ti : w.terrains)
        ti.setNumGoods(int(std::size(kGoods)), true);
    for (const Rule& r : kGoods)
    {
        Good g;
        g.setType(r.type);
        // Read before the push, so the icon index equals the good's own index: 0 for the first
        // good in an empty list.
        g.setIconIndex(int(w.goods.size()));
        w.goods.push_back(g);
        for (int t : r.on)
            w.terrains[size_t(t)].setGoodAllowed(int(w.goods.size()) - 1, true);
    }
    w.setWidth(256);
    w.setHeight(256);
    w.initWorld();
    w.setFlags(WMAP_WRAP_X | WMAP_POLAR_ICE);
    w.setNumPlayers(12);
    w.setDistBetweenPlayers(12);
    // The fix-ups' repair notes would bury the figures.
    afxTraceEnabled = false;
    w.buildWorld(20261218);
    afxTraceEnabled = true;

    Random_Orv3 r(7);
    for (int i = 0; i < w.numTiles(); ++i)
    {
        Tile* p = w.getTilePtr(i);
        // Water tiles take no draws, so an added or removed draw shifts the overlays of the land
        // tiles after it.
        if (p->isWater())
            continue;
        // One draw settles both: below 20 a road, 20 to 24 a railroad, otherwise neither.
        const int k = r.get(100);
        if (k < 20)
            p->setBits(TILE_ROAD, -1, -1);
        else if (k < 25)
            p->setBits(TILE_RAIL, -1, -1);
        if (r.get(10) == 0)
            p->setBits(r.get(2) ? TILE_IRRIGATION : TILE_MINE, -1, -1);
        if (r.get(40) == 0)
            p->setBits(TILE_POLLUTION, -1, -1);
        int x, y;
        w.tileCoords(i, x, y);
        // Owners 0 to 8 in 24 x 24 blocks along diagonals: x 50, y 30 gives 2 + 1 = 3.
        p->setTerritory(((x / 24) + (y / 24)) % 9);
    }
}

// Start sites: water scores 1, land a fixed hash of its position.
inline int benchStartLocSiteValue(WorldMap& w, int x, int y)
{
    Tile* p = w.getWrappedTile(x, y);
    // Off-map positions score as water. Land starts at 2, so it always beats water for
    // non-negative coordinates: x 1, y 0 gives 2 + 940 = 942.
    return (p == nullptr || p->isWater()) ? 1 : 2 + (x * 7919 + y * 104729) % 997;
}
