#pragma once

// The memory one benchmark uses: made at the start of the benchmark function, it restarts the
// peaks of the framework heap and of the objects made with new; Report puts what the benchmark
// added at its highest on top of what was in use when it started:
// - heap_peak_bytes: the framework heap (buffers, lists, texts, data blocks);
// - new_peak_bytes: objects made with new, which the framework heap does not count;
// - memory_peak_bytes: the memory figure (the heap and the data blocks outside it) at its highest,
//   as it happened (MemoryFigure::Peak), above what it was at the start.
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
    // The memory figure's peak above its start, so far.
    u64 MemoryPeak() const;

private:
    u64 heapStart = 0;
    u64 objectStart = 0;
    u64 memoryStart = 0;
    u64 allocationsStart = 0;
};
