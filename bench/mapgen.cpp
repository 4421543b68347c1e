// Random map generation from fixed seeds: 100 x 100, 256 x 256 and a 256 x 256 archipelago, with
// a rules set shaped like a real one and a start-site score of realistic size (around 10^6, many
// distinct values), which is what makes a naive start-site sort slow.
#include <benchmark/benchmark.h>

#include <vector>

#include "gamedata/good.h"
#include "gamedata/radius.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"
#include "bench/bench_world_host.h"
#include "gamedata/worldmap_build.h"

namespace {

class BenchWorld : public BenchWorldHost
{
public:
    BenchWorld(int width, int height, int landmass)
    {
        terrains.resize(NUM_TERRAINS);
        static const TerraformTypes kJob[NUM_TERRAINS] = {
            TERRAFORM_IRRIGATION, TERRAFORM_IRRIGATION, TERRAFORM_IRRIGATION, TERRAFORM_NONE,
            TERRAFORM_IRRIGATION, TERRAFORM_MINE,       TERRAFORM_MINE,       TERRAFORM_CLEAR_FOREST,
            TERRAFORM_CLEAR_JUNGLE, TERRAFORM_NONE,     TERRAFORM_NONE,       TERRAFORM_NONE};
        static const int kFood[NUM_TERRAINS] = {0, 1, 2, 1, 3, 0, 0, 1, 1, 1, 1, 1};
        for (int t = 0; t < NUM_TERRAINS; ++t)
        {
            terrains[size_t(t)].setTerraformType(kJob[t]);
            terrains[size_t(t)].setBonusFood(kFood[t]);
        }
        struct Rule { GoodTypes type; int ratio; std::vector<int> on; };
        const Rule kGoods[] = {
            {GOOD_BONUS, 0, {TERRAIN_PLAINS, TERRAIN_FLOOD_PLAIN}},
            {GOOD_BONUS, 0, {TERRAIN_GRASSLAND, TERRAIN_PLAINS}},
            {GOOD_BONUS, 0, {TERRAIN_COAST, TERRAIN_SEA}},
            {GOOD_BONUS, 0, {TERRAIN_FOREST, TERRAIN_TUNDRA}},
            {GOOD_BONUS, 0, {TERRAIN_DESERT}},
            {GOOD_LUXURY, 0, {TERRAIN_MOUNTAINS, TERRAIN_JUNGLE}},
            {GOOD_LUXURY, 120, {TERRAIN_FOREST, TERRAIN_TUNDRA}},
            {GOOD_LUXURY, 80, {TERRAIN_HILLS, TERRAIN_PLAINS}},
            {GOOD_LUXURY, 100, {TERRAIN_FOREST, TERRAIN_JUNGLE, TERRAIN_GRASSLAND}},
            {GOOD_STRATEGIC, 100, {TERRAIN_HILLS, TERRAIN_MOUNTAINS}},
            {GOOD_STRATEGIC, 150, {TERRAIN_PLAINS, TERRAIN_GRASSLAND}},
            {GOOD_STRATEGIC, 0, {TERRAIN_HILLS, TERRAIN_MOUNTAINS, TERRAIN_FOREST}},
            {GOOD_STRATEGIC, 60, {TERRAIN_DESERT, TERRAIN_TUNDRA, TERRAIN_SEA}},
        };
        for (TerrainInfo& ti : terrains)
            ti.setNumGoods(int(std::size(kGoods)), true);
        for (const Rule& r : kGoods)
        {
            Good g;
            g.setType(r.type);
            g.setAppearanceRatio(r.ratio);
            goods.push_back(g);
            for (int t : r.on)
                terrains[size_t(t)].setGoodAllowed(int(goods.size()) - 1, true);
        }
        setWidth(width);
        setHeight(height);
        initWorld();
        setFlags(WMAP_WRAP_X | WMAP_POLAR_ICE);
        setNumPlayers(16);
        setDistBetweenPlayers(10);
        getWorldCharacteristics().setSavedLandmass(landmass);
    }

    int startLocSiteValue(int x, int y) override
    {
        Tile* pCentre = getWrappedTile(x, y);
        if (pCentre == nullptr || pCentre->isWater() || pCentre->getTerrain() == TERRAIN_MOUNTAINS)
            return 1;
        static const int kWeight[NUM_TERRAINS] = {4, 25, 30, 8, 40, 20, 5, 15, 10, 18, 12, 6};
        int v = 0;
        for (int k = 0; k < 21; ++k)
        {
            Tile* p = getWrappedTile(x + radius_x[k], y + radius_y[k]);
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
};

void generate(benchmark::State& state, int width, int height, int landmass)
{
    BenchWorld world(width, height, landmass);
    uint32_t seed = 1000;
    for (auto _ : state)
    {
        world.buildWorld(seed);
        benchmark::DoNotOptimize(world.getStartLoc(1));
        seed += 7919;
    }
    state.counters["continents"] = double(world.getNumConts());
}

void BM_Map100x100(benchmark::State& state) { generate(state, 100, 100, WorldCharacteristics::eLANDMASS_CONTINENTS); }
void BM_Map256x256(benchmark::State& state) { generate(state, 256, 256, WorldCharacteristics::eLANDMASS_CONTINENTS); }
void BM_Map256x256Pangaea(benchmark::State& state) { generate(state, 256, 256, WorldCharacteristics::eLANDMASS_PANGAEA); }
void BM_Map256x256Archipelago(benchmark::State& state)
{
    generate(state, 256, 256, WorldCharacteristics::eLANDMASS_ARCHIPELAGO);
}

} // namespace

BENCHMARK(BM_Map100x100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map256x256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map256x256Pangaea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map256x256Archipelago)->Unit(benchmark::kMillisecond);
