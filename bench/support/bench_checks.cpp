/*
 * Judges a finished benchmark run: the first test that fails writes one message and marks the run
 * as an error, while a run that passes them is left as it was.
 */
#include "bench/support/bench_checks.h"

#include <cstdio>
#include <string>

#include "framework/core/diagnostics.h"

bool benchDidItsWork(benchmark::State& state, const char* what, double done, double expected)
{
    std::string error;
    char text[256];
    // No work at all fails first, even when expected is 0, so a run set up for nothing cannot
    // pass.
    if (done <= 0)
        std::snprintf(text, sizeof text, "%s: none", what), error = text;
    else if (expected >= 0 && done != expected)
        std::snprintf(text, sizeof text, "%s: %.0f, set up for %.0f", what, done, expected), error = text;
    else if (benchAlertCount() != 0 || benchFailedCheckCount() != 0)
        std::snprintf(text, sizeof text, "%u alerts and %u failed checks were raised", benchAlertCount(),
                      benchFailedCheckCount()),
            error = text;
    if (error.empty())
        return true;
    state.SkipWithError(error.c_str());
    return false;
}

unsigned benchFailedCheckCount()
{
    return AfxFailedCheckCount();
}
