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
#include "bench/support/bench_checks.h"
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

    // The continents phase reports second: by then it has built one height field per try.
    void onProgressChange() override
    {
        if (++progressCalls == 2 && m_pBuildState != nullptr)
            landTries += m_pBuildState->landHeights.size();
    }
    // Gives the phases run on their own (not through buildWorld) a state that keeps the tries.
    void keepTriesIn(WorldBuildState* pState) { m_pBuildState = pState; }

    int progressCalls = 0;
    size_t landTries = 0;
};

void generate(benchmark::State& state, int width, int height, int landmass)
{
    BenchWorld world(width, height, landmass);
    uint32_t seed = 1000;
    long built = 0;
    for (auto _ : state)
    {
        world.progressCalls = 0;
        world.buildWorld(seed);
        benchmark::DoNotOptimize(world.getStartLoc(1));
        built += world.getNumConts() > 0 ? 1 : 0;
        seed += 7919;
    }
    state.counters["continents"] = double(world.getNumConts());
    // Height fields built by the continents phase, per map (one to sixteen tries).
    state.counters["landTries"] = benchmark::Counter(double(world.landTries), benchmark::Counter::kAvgIterations);
    benchDidItsWork(state, "maps with continents", double(built), double(state.iterations()));
}

// The continents phase alone on a 100 x 100 continents map, for a seed whose second try leaves the
// band (two height fields built; few continents seeds take fewer) and for one whose every try lands
// inside it, so that all sixteen are built and the last is taken.
void continentsPhase(benchmark::State& state, uint32_t seed)
{
    BenchWorld world(100, 100, WorldCharacteristics::eLANDMASS_CONTINENTS);
    world.getWorldCharacteristics().setSavedOceanCoverage(1);
    WorldBuildState tries;
    world.keepTriesIn(&tries);
    for (auto _ : state)
    {
        tries.landHeights.clear();
        world.clearAll(TERRAIN_OCEAN, false);
        world.setSeed(seed);
        world.pickRandomCharacteristics();
        world.buildContinents();
    }
    world.keepTriesIn(nullptr);
    state.counters["landTries"] = double(tries.landHeights.size());
    benchDidItsWork(state, "height fields built", double(tries.landHeights.size()));
}

void BM_Map100x100(benchmark::State& state) { generate(state, 100, 100, WorldCharacteristics::eLANDMASS_CONTINENTS); }
void BM_Map256x256(benchmark::State& state) { generate(state, 256, 256, WorldCharacteristics::eLANDMASS_CONTINENTS); }
void BM_Map256x256Pangaea(benchmark::State& state) { generate(state, 256, 256, WorldCharacteristics::eLANDMASS_PANGAEA); }
void BM_Map256x256Archipelago(benchmark::State& state)
{
    generate(state, 256, 256, WorldCharacteristics::eLANDMASS_ARCHIPELAGO);
}

void BM_ContinentsTwoTries(benchmark::State& state) { continentsPhase(state, 17u); }
void BM_ContinentsSixteenTries(benchmark::State& state) { continentsPhase(state, 12345u); }

} // namespace

BENCHMARK(BM_ContinentsTwoTries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContinentsSixteenTries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map100x100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map256x256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map256x256Pangaea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map256x256Archipelago)->Unit(benchmark::kMillisecond);
