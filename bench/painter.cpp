// One paint of a 1920 x 1080 view over a generated 256 x 256 map, through a painter whose hooks
// only count, so the figure is the painter's own cost: the five passes, the per-position
// generators and the neighbour tests. The map view's walk is modelled as the view does it (the
// clip rectangle divided into half tiles, widened by one position, wrapped in x). The counters
// report the positions visited, the hooks called and the heap allocations per paint, which must
// be 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "framework/core/geometry.h"
#include "framework/core/trace.h"
#include "gamedata/good.h"
#include "gamedata/random.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"
#include "bench/bench_generated_map.h"
#include "bench/support/bench_checks.h"
#include "gamedata/worldpainter.h"

// Every heap allocation of the program is counted, so a paint that allocates shows. The
// replacements stay out of line so the compiler does not pair their malloc and free with new and
// delete at the call sites.
static std::atomic<long> g_nAllocations{0};

[[gnu::noinline]] void* operator new(std::size_t n)
{
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n)
{
    return operator new(n);
}
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{

class BenchWorld : public BenchWorldHost
{
public:
    BenchWorld() { buildBenchMap(*this); }
    int startLocSiteValue(int x, int y) override { return benchStartLocSiteValue(*this, x, y); }
};

// A painter whose hooks only count.
class CountingPainter : public WorldPainter
{
public:
    long positions = 0;
    long hooks = 0;

    void delegatePaint(int nWho, int, int, CDC* pDC, tagRECT* rect, int, int, unsigned int layers) override
    {
        const WorldMap& map = *m_pwmWorldMap;
        const int hw = 64, hh = 32;
        for (int row = rect->top / hh - 1; row <= rect->bottom / hh + 1; ++row)
        {
            int y = row;
            if (map.wrapsY())
                y = (y % map.getHeight() + map.getHeight()) % map.getHeight();
            for (int col = rect->left / hw - 1; col <= rect->right / hw + 1; ++col)
            {
                int x = col;
                if (map.wrapsX())
                    x = (x % map.getWidth() + map.getWidth()) % map.getWidth();
                if (!map.onMap(x, y))
                    continue;
                ++positions;
                drawVertTile(nWho, col * hw, row * hh, pDC, 0, x, y, layers);
            }
        }
    }
    void drawAirfieldSprite(int, CDC*, int, int) override { ++hooks; }
    void drawBarbarianCampSprite(short, CDC*, int, int) override { ++hooks; }
    void drawBaseTerrainSprite(int, int, CDC*, int, int, unsigned int) override { ++hooks; }
    void drawCity(int, int, int, CDC*, int, int) override { ++hooks; }
    void drawColonySprite(int, CDC*, int, int) override { ++hooks; }
    void drawFloodPlainSprite(int, CDC*, int, int) override { ++hooks; }
    void drawForestLargeSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawForestPineSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawForestSmallSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawFortressSprite(int, CDC*, int, int) override { ++hooks; }
    void drawGoodSprite(int, int, int, int, CDC*, int, int) override { ++hooks; }
    void drawGoodyHutSprite(int, CDC*, int, int) override { ++hooks; }
    void drawGrid(CDC*, int, int, int, int) override { ++hooks; }
    void drawHighlight(CDC*, int, int, int, int) override { ++hooks; }
    void drawHillSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawIrrigationSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawJungleLargeSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawJungleSmallSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawMineSprite(CDC*, int, int) override { ++hooks; }
    void drawMountainSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawOutpostSprite(int, CDC*, int, int) override { ++hooks; }
    void drawPolarIceSprite(int, CDC*, int, int) override { ++hooks; }
    void drawPollutionSprite(int, CDC*, int, int) override { ++hooks; }
    void drawRailroadSprite(unsigned int, CDC*, int, int) override { ++hooks; }
    void drawRiverSprite(int, int, CDC*, int, int) override { ++hooks; }
    void drawRoadSprite(unsigned int, CDC*, int, int) override { ++hooks; }
    void drawTerritoryBoundarySprite(int, int, bool, CDC*, int, int) override { ++hooks; }
    void drawText(int, CDC*, int, int, int, int) override { ++hooks; }
    void drawTowerSprite(int, CDC*, int, int) override { ++hooks; }
    void drawTuftsAndRocksDesertSprite(int, CDC*, int, int) override { ++hooks; }
    void drawTuftsAndRocksFloodPlainSprite(int, CDC*, int, int) override { ++hooks; }
    void drawTuftsAndRocksGrasslandSprite(int, CDC*, int, int) override { ++hooks; }
    void drawTuftsAndRocksGrasslandShieldSprite(int, CDC*, int, int) override { ++hooks; }
    void drawTuftsAndRocksPlainsSprite(int, CDC*, int, int) override { ++hooks; }
    void drawTuftsAndRocksTundraSprite(int, CDC*, int, int) override { ++hooks; }
    void drawWaterfallSprite(int, CDC*, int, int) override { ++hooks; }
    void loadSprites() override {}
};

BenchWorld& world()
{
    static BenchWorld w;
    return w;
}

void paint(benchmark::State& state, tagRECT rect)
{
    BenchWorld& map = world();
    CountingPainter painter;
    painter.initPainter(&map);
    int dc = 0;
    CDC* pDC = reinterpret_cast<CDC*>(&dc);
    long allocations = 0;
    long paints = 0;
    for (auto _ : state)
    {
        const long before = g_nAllocations.load(std::memory_order_relaxed);
        painter.realPaint(0, 0, 0, pDC, &rect, -1, -1);
        allocations += g_nAllocations.load(std::memory_order_relaxed) - before;
        ++paints;
    }
    state.counters["positions"] = double(painter.positions) / double(paints);
    state.counters["hooks"] = double(painter.hooks) / double(paints);
    state.counters["allocs"] = double(allocations) / double(paints);
    // The first paint's positions, every paint the same walk.
    const long perPaint = painter.positions / paints;
    if (benchDidItsWork(state, "positions walked", double(painter.positions), double(perPaint * paints)))
        benchDidItsWork(state, "hooks called", double(painter.hooks));
}

// A full-screen view in the middle of the map.
void BM_PaintView1920x1080(benchmark::State& state)
{
    paint(state, tagRECT{128 * 64 - 960, 128 * 32 - 540, 128 * 64 + 960, 128 * 32 + 540});
}

// The same view across the x seam and the northern polar ice.
void BM_PaintView1920x1080AtSeam(benchmark::State& state)
{
    paint(state, tagRECT{-960, 0, 960, 1080});
}

// The whole map at once, for scale.
void BM_PaintWholeMap(benchmark::State& state)
{
    paint(state, tagRECT{0, 0, 256 * 64, 256 * 32});
}

} // namespace

BENCHMARK(BM_PaintView1920x1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintView1920x1080AtSeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWholeMap)->Unit(benchmark::kMillisecond);
