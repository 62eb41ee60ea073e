#pragma once

// One pass of a benchmark's loop timed by the thread's processor time (ThreadClock.h), for a
// benchmark registered with UseManualTime(): made at the top of the loop's body, it hands the time to
// the benchmark when the body ends. Pause and Resume leave out what lies between them, as the
// benchmark's own PauseTiming and ResumeTiming would leave it out of a clock's time.

#include "bench/ThreadClock.h"

#include <benchmark/benchmark.h>

class IterationClock
{
public:
    explicit IterationClock(benchmark::State& state) : state(state), start(ThreadSeconds()) {}
    ~IterationClock()
    {
        Pause();
        state.SetIterationTime(seconds);
    }
    IterationClock(const IterationClock&) = delete;
    IterationClock& operator=(const IterationClock&) = delete;

    void Pause()
    {
        if (running)
            seconds += ThreadSeconds() - start;
        running = false;
    }
    void Resume()
    {
        if (!running)
            start = ThreadSeconds();
        running = true;
    }

private:
    benchmark::State& state;
    double start;
    double seconds = 0;
    bool running = true;
};
