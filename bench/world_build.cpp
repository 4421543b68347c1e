// The editor world's generation of a 256 x 256 map through the document: every rules record the
// generator, the start-site score and the terrain-change checks read comes through the sibling
// queries to a rules part (the tests' fake, holding a rules set shaped like a real one).
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <vector>

#include "editor/document/orv3edit_doc.h"
#include "bench/support/bench_checks.h"
#include "editor/world/world.h"
#include "tests/editor/document/fake_rules_part.h"

namespace {

// The lists have to be made first, because the terrains, goods and world size below are written in
// place by index.
void fillRules(FakeRulesPart& rules, int width, int height)
{
    rules.useRecordLists();
    // The five tables are indexed by the terrain's number, so their columns must keep that enum's
    // order. Index 4, for example, gets irrigation, 3 food, 1 bonus food, no shields and no
    // commerce. A table with too few values would still compile, its missing entries being zero.
    static const TerraformTypes kJob[NUM_TERRAINS] = {
        TERRAFORM_IRRIGATION, TERRAFORM_IRRIGATION, TERRAFORM_IRRIGATION, TERRAFORM_NONE,
        TERRAFORM_IRRIGATION, TERRAFORM_MINE,       TERRAFORM_MINE,       TERRAFORM_CLEAR_FOREST,
        TERRAFORM_CLEAR_JUNGLE, TERRAFORM_NONE,     TERRAFORM_NONE,       TERRAFORM_NONE};
    static const int kFood[NUM_TERRAINS] = {0, 1, 2, 1, 3, 0, 0, 1, 1, 1, 1, 1};
    static const int kBonusFood[NUM_TERRAINS] = {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    static const int kShields[NUM_TERRAINS] = {1, 1, 0, 0, 0, 2, 1, 2, 0, 0, 0, 0};
    static const int kCommerce[NUM_TERRAINS] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1};
    for (int t = 0; t < NUM_TERRAINS; ++t)
    {
        TerrainInfo& ti = rules.terrains[size_t(t)];
        ti.setTerraformType(kJob[t]);
        ti.setResourceValue(RESOURCE_FOOD, kFood[t]);
        ti.setResourceValue(RESOURCE_SHIELDS, kShields[t]);
        ti.setResourceValue(RESOURCE_COMMERCE, kCommerce[t]);
        ti.setBonusFood(kBonusFood[t]);
        ti.setBonusShields(t == TERRAIN_HILLS || t == TERRAIN_MOUNTAINS ? 2 : 0);
    }
    // An initializer_list only refers to its items, which here live as long as kGoods does; a Rule
    // copied out of this function would refer to items that are gone.
    struct Rule { GoodTypes type; int ratio; std::initializer_list<int> on; };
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
    // addGood answers the new good's index, through which the ratio is then set on the stored
    // record.
    for (const Rule& r : kGoods)
    {
        const int g = rules.addGood(r.type, r.on);
        rules.goods[size_t(g)].setAppearanceRatio(r.ratio);
    }
    // Slot 2 must be the one that build selects with setWorldSize(2); otherwise the requested
    // width and height have no effect on the map.
    WorldSize& ws = rules.worldSizes[2];
    ws.setWidth(width);
    ws.setHeight(height);
    ws.setNumPlayers(16);
    ws.setMinStartDistance(10);
}

// Locals are destroyed in reverse order, so the document goes before the scope it was made under.
// Rules and size slot are both set before OnNewDocument, outside the timed loop.
void build(benchmark::State& state, int width, int height)
{
    FakeRulesScope scope;
    auto doc = std::make_unique<COrv3EditDoc>();
    fillRules(FakeRulesPart::of(*doc), width, height);
    CWorld& world = doc->GetWorld();
    world.getWorldCharacteristics().setWorldSize(2);
    world.OnNewDocument();
    // Every iteration builds from another seed (1000, 8919, 16838 and so on), so the time is not
    // that of one map, yet each run repeats the same series.
    uint32_t seed = 1000;
    long built = 0;
    for (auto _ : state)
    {
        world.buildWorld(seed);
        benchmark::DoNotOptimize(world.getStartLoc(1));
        built += world.getNumConts() > 0 ? 1 : 0;
        seed += 7919;
    }
    // The loop does not clear offered, so it holds the queries of all iterations together;
    // dividing by the iterations gives the figure for one build.
    FakeRulesPart& rules = FakeRulesPart::of(*doc);
    state.counters["continents"] = double(world.getNumConts());
    state.counters["queries/iter"] = double(rules.offered.size()) / double(state.iterations());
    // The count is taken before the list is cleared, because the last check still needs it.
    const double queries = double(rules.offered.size());
    rules.offered.clear();
    if (benchDidItsWork(state, "maps with continents", double(built), double(state.iterations())))
        benchDidItsWork(state, "rules queries", queries);
}

void BM_WorldBuild100x100(benchmark::State& state) { build(state, 100, 100); }
void BM_WorldBuild256x256(benchmark::State& state) { build(state, 256, 256); }

} // namespace

BENCHMARK(BM_WorldBuild100x100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldBuild256x256)->Unit(benchmark::kMillisecond);
