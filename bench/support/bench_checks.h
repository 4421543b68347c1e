#pragma once
// What every benchmark shows besides its time: that it did the work it set up. A figure of a run
// that drew nothing, or that raised an alert or a failed check on the way, measures something
// else, so such a run is reported as an error and the program ends non-zero.
#include <benchmark/benchmark.h>

// Alerts raised and checks failed since the program started (the benchmarks' main counts them
// and answers every alert with its default button).
unsigned benchAlertCount();
unsigned benchFailedCheckCount();

// Fails the run (SkipWithError, named for what was counted) when done is zero, when expected is
// given (not negative) and done differs from it, or when any alert or failed check was raised.
// Answers whether the run stands.
bool benchDidItsWork(benchmark::State& state, const char* what, double done, double expected = -1);
