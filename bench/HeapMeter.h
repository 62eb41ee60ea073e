#pragma once

// The memory one benchmark uses: made at the start of the benchmark function, it restarts the
// peaks of the framework heap and of the objects made with new; Report puts what the benchmark
// added at its highest on top of what was in use when it started:
// - heap_peak_bytes: the framework heap (buffers, lists, texts, data blocks);
// - new_peak_bytes: objects made with new, which the framework heap does not count.
// Allocations counts both kinds of allocation made since the meter started, or since
// RestartCount, for benchmarks that show a steady state makes none.

#include "foundation/Types.h"

namespace benchmark
{
class State;
}

class HeapMeter
{
public:
    HeapMeter();

    void Report(benchmark::State& state) const;
    void RestartCount();
    u64 Allocations() const;

private:
    u64 heapStart = 0;
    u64 objectStart = 0;
    u64 allocationsStart = 0;
};
