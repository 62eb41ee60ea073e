#pragma once

// Speed as a ratio to a plain baseline measured in the same run. Every iteration times the work
// once and then each baseline (memcpy of the same bytes, a byte scan of the same text, a plain
// read of the same file) in a batch long enough for the clock not to matter, both by the thread's
// processor time (ThreadClock.h), so that a busy machine's preemption counts in neither. The
// benchmark's time is the work's (register it with UseManualTime()); each baseline adds a counter
// with the median of the per-iteration ratios of work to baseline: 3 means the work takes three
// times as long as the baseline.
//
// prepare runs untimed before each iteration's work (a fresh copy of a text the parser writes
// into, a session deleted before its image loads again).

#include "bench/ThreadClock.h"
#include "foundation/Types.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <vector>

struct Baseline
{
    // The counter's name, "x_memcpy" for instance.
    const char* counter;
    std::function<void()> run;
};

class BaselineRun
{
public:
    BaselineRun(benchmark::State& state, std::initializer_list<Baseline> baselines);

    template <class Prepare, class Work> void Run(Prepare prepare, Work work)
    {
        Calibrate();
        for (auto _ : state)
        {
            prepare();
            const double start = ThreadSeconds();
            work();
            const double seconds = ThreadSeconds() - start;
            state.SetIterationTime(seconds);
            MeasureBaselines(seconds);
        }
        Finish();
    }

    template <class Work> void Run(Work work)
    {
        Run([] {}, work);
    }

private:
    struct Measured
    {
        Baseline baseline;
        u32 batch = 1;
        // Per-iteration ratios; when full, every second one is dropped and only every second one
        // kept from then on, so long runs cost no more memory than short ones.
        std::vector<double> ratios;
        u32 stride = 1;
        u32 seen = 0;
    };

    void Calibrate();
    void MeasureBaselines(double workSeconds);
    void Finish();

    benchmark::State& state;
    std::vector<Measured> measured;
};
