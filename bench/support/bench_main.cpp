// The benchmarks' main: Google Benchmark's own, with every alert counted (and written to standard
// error) and the exit status non-zero when any run reported an error or any alert or failed check
// was raised, so that a benchmark unable to do its work fails a brief CI run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/support/bench_checks.h"
#include "platform/cocoa/alert_panel.h"

namespace
{
unsigned g_nAlerts = 0;

class ErrorCountingReporter : public benchmark::ConsoleReporter
{
public:
    int errors = 0;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
                ++errors;
        ConsoleReporter::ReportRuns(runs);
    }
};
}  // namespace

unsigned benchAlertCount()
{
    return g_nAlerts;
}

int main(int argc, char** argv)
{
    NSSetAlertAnswerer([](const NSAlertPanelRequest& request) {
        ++g_nAlerts;
        std::fprintf(stderr, "alert: %s\n", request.message.c_str());
        return 0;
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ErrorCountingReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0)
    {
        std::fprintf(stderr, "no benchmark ran\n");
        return 1;
    }
    if (reporter.errors != 0 || g_nAlerts != 0 || benchFailedCheckCount() != 0)
    {
        std::fprintf(stderr, "%d runs failed; %u alerts, %u failed checks\n", reporter.errors, g_nAlerts,
                     benchFailedCheckCount());
        return 1;
    }
    return 0;
}
