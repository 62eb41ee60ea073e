#pragma once

// The framework heap of the benchmarks: the tests' counting heap over malloc, which also keeps a
// peak that each benchmark can restart and a count of allocations, so that a benchmark reports the
// heap it used itself rather than the largest figure of any benchmark run before it.

#include "foundation/memory/MallocHeap.h"

class BenchHeap : public MallocHeap
{
public:
    void* RawAlloc(u32 size) override;
    void* RawRealloc(void* block, u32 size) override;
    void RawFree(void* block) override;

    // The peak starts again from the bytes in use now.
    void RestartPeak() { peak = live; }
    u64 Live() const { return live; }
    u64 Peak() const { return peak; }
    // Allocations and reallocations made so far.
    u64 Allocations() const { return allocations; }

    // The installed one; null before main made it.
    static BenchHeap* Current();

private:
    void Added(u32 size);

    u64 live = 0;
    u64 peak = 0;
    u64 allocations = 0;
};
