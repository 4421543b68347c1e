// The key sweep sort on the start-site case: every tile of the largest map, keyed by a score of
// about 1,000,000 plus a spread. Swept value by value over the key range this would take some
// 10^10 steps; the time here must stay in milliseconds.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/bench_checks.h"
#include "gamedata/random.h"
#include "gamedata/utils.h"

static void BM_SweepSortStartSites(benchmark::State& state)
{
    const int n = 32768;
    const int spread = int(state.range(0));
    std::vector<int> keys0(static_cast<size_t>(n)), payload0(static_cast<size_t>(n));
    Random_Orv3 r(42);
    for (int i = 0; i < n; ++i)
    {
        keys0[size_t(i)] = 1000000 + (int(r.get(32768)) * 32768 + r.get(32768)) % spread;
        payload0[size_t(i)] = i;
    }
    for (auto _ : state)
    {
        std::vector<int> keys = keys0, payload = payload0;
        sort(n, payload.data(), keys.data(), true);
        benchmark::DoNotOptimize(payload.data());
    }
    // Once more, checked: every payload item once, their keys descending.
    std::vector<int> keys = keys0, payload = payload0;
    sort(n, payload.data(), keys.data(), true);
    std::vector<bool> seen(size_t(n), false);
    int prev = 0x7FFFFFFF;
    long inOrder = 0;
    for (int i = 0; i < n; ++i)
    {
        const int p = payload[size_t(i)];
        if (p < 0 || p >= n || seen[size_t(p)] || keys0[size_t(p)] > prev)
            break;
        seen[size_t(p)] = true;
        prev = keys0[size_t(p)];
        ++inOrder;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    benchDidItsWork(state, "items sorted", double(inOrder), double(n));
}
BENCHMARK(BM_SweepSortStartSites)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
