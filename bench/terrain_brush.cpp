// The terrain brush on a bare 256 x 256 world (the editor's world on a document with the tests'
// fake rules, no view): one brush step, and a stroke of fifty steps with its end. Each step paints
// land of radius one into the ocean or another land over it, so that every step changes tiles and
// its fix-ups turn the ocean round it to coast; the tiles the steps report changed are counted.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/bench_checks.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/world/world.h"
#include "gamedata/mapconstants.h"
#include "tests/editor/document/fake_rules_part.h"

namespace
{
constexpr int kSide = 256;
constexpr int kStrokeSteps = 50;

class BareWorld
{
public:
    BareWorld() : m_pDoc(std::make_unique<COrv3EditDoc>())
    {
        FakeRulesPart& rules = FakeRulesPart::of(*m_pDoc);
        rules.useRecordLists();
        WorldSize& size = rules.worldSizes[2];
        size.setWidth(kSide);
        size.setHeight(kSide);
        world().getWorldCharacteristics().setWorldSize(2);
        m_bMade = world().OnNewDocument() && world().getWidth() == kSide && world().getHeight() == kSide;
        world().setFlags(WMAP_WRAP_X);
    }
    CWorld& world() { return m_pDoc->GetWorld(); }
    bool made() const { return m_bMade; }
    // The fake keeps every message offered to it; a long run must not pile them up.
    void forgetQueries() { FakeRulesPart::of(*m_pDoc).offered.clear(); }

private:
    FakeRulesScope m_scope;
    std::unique_ptr<COrv3EditDoc> m_pDoc;
    bool m_bMade = false;
};

// Grassland and desert by turns, so that the same place changes at every step.
int TerrainOfTurn(long n)
{
    return n % 2 == 0 ? TERRAIN_GRASSLAND : TERRAIN_DESERT;
}

void BM_TerrainBrushStep(benchmark::State& state)
{
    BareWorld bare;
    if (!bare.made())
    {
        state.SkipWithError("the 256 x 256 world could not be made");
        return;
    }
    CWorld& world = bare.world();
    long steps = 0;
    double changed = 0;
    for (auto _ : state)
    {
        const CWorldChange change = world.PaintTerrain(CPoint(128, 128), 1, TerrainOfTurn(steps), false);
        changed += double(change.Tiles().size());
        ++steps;
        if (steps % 1024 == 0)
            bare.forgetQueries();
    }
    world.EndTerrainStroke();
    state.counters["tiles changed/step"] = changed / double(steps);
    benchDidItsWork(state, "tiles changed", changed);
}

void BM_TerrainBrushStroke50Steps(benchmark::State& state)
{
    BareWorld bare;
    if (!bare.made())
    {
        state.SkipWithError("the 256 x 256 world could not be made");
        return;
    }
    CWorld& world = bare.world();
    long strokes = 0;
    double changed = 0;
    double emptySteps = 0;
    for (auto _ : state)
    {
        // Eastward along row 128 from column 60, two columns a step: each step overlaps the last.
        for (int i = 0; i < kStrokeSteps; ++i)
        {
            const CWorldChange change = world.PaintTerrain(CPoint(60 + 2 * i, 128), 1, TerrainOfTurn(strokes), false);
            changed += double(change.Tiles().size());
            emptySteps += change.IsEmpty() ? 1 : 0;
        }
        world.EndTerrainStroke();
        ++strokes;
        bare.forgetQueries();
    }
    state.counters["tiles changed/stroke"] = changed / double(strokes);
    if (benchDidItsWork(state, "tiles changed", changed))
        benchDidItsWork(state, "steps that changed something", double(strokes) * kStrokeSteps - emptySteps,
                        double(strokes) * kStrokeSteps);
}

}  // namespace

BENCHMARK(BM_TerrainBrushStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerrainBrushStroke50Steps)->Unit(benchmark::kMillisecond);
