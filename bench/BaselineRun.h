#pragma once

// Speed as a ratio to a plain baseline measured in the same run. Every iteration times the work
// once and then each baseline (memcpy of the same bytes, a byte scan of the same text, a plain read
// of the same file) in a few batches, all by the thread's processor time (ThreadClock.h), so that a
// busy machine's preemption counts in neither. The benchmark's time is the work's (register it with
// UseManualTime()); each baseline adds a counter with the median of the per-iteration ratios of the
// work's time to the baseline's: 3 means the work takes three times as long as the baseline.
//
// The baseline's time at an iteration is the least per run of its batches after the work (three,
// or as many as take a tenth of a longer work's time, up to 64): the first batch meets what the work
// left in the caches, the next ones the baseline's own bytes, and a batch the machine preempted or
// slowed counts no more than one it did not. A batch runs long enough for the clock not to matter,
// sized after the baseline has run warm: a first, cold run may take many times as long, and would
// leave the batch at a single run that the clock then swamps.
//
// prepare runs untimed before each iteration's work (a fresh copy of a text the parser writes
// into, a session deleted before its image loads again). RunTimed takes work that times itself
// (the part of a longer run between two of its events) and returns its seconds of processor time.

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

    template <class Prepare, class Work> void RunTimed(Prepare prepare, Work work)
    {
        Calibrate();
        for (auto _ : state)
        {
            prepare();
            const double seconds = work();
            state.SetIterationTime(seconds);
            MeasureBaselines(seconds);
        }
        Finish();
    }

    template <class Prepare, class Work> void Run(Prepare prepare, Work work)
    {
        RunTimed(prepare,
                 [&]
                 {
                     const double start = ThreadSeconds();
                     work();
                     return ThreadSeconds() - start;
                 });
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
        // The seconds of a batch when it was sized.
        double batchSeconds = 0;
        // Per-iteration ratios; when full, every second one is dropped and only every second one
        // kept from then on, so long runs cost no more memory than short ones.
        std::vector<double> ratios = {};
        u32 stride = 1;
        u32 seen = 0;
    };

    void Calibrate();
    // The seconds of one batch of the baseline.
    static double BatchSeconds(Measured& entry);
    void MeasureBaselines(double workSeconds);
    void Finish();

    benchmark::State& state;
    std::vector<Measured> measured;
};
