// The fixture of the benchmarks' timing check (BenchTimingCheck, CheckTiming.cmake): a row timed by
// the thread's processor time, as every benchmark's is, and a row planted with the wall clock's
// time, which must fail the run.

#include "bench/IterationClock.h"

#include <benchmark/benchmark.h>

namespace
{
void ThreadTimed(benchmark::State& state)
{
    for (auto _ : state)
    {
        IterationClock clock(state);
        benchmark::DoNotOptimize(state.iterations());
    }
}
BENCHMARK(ThreadTimed)->Iterations(10)->UseManualTime();

void WallClockTimed(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(WallClockTimed)->Iterations(10);
} // namespace
