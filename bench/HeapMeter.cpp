/*
 * Measures what a benchmark adds to three memory sources: the bench heap, the objects that
 * ObjectCounter counts, and the memory figure of the current Heap. The constructor restarts each
 * peak it can reach and records a baseline for it. Report and MemoryPeak subtract those baselines
 * and give zero when a value fell below its start. Allocations subtracts an allocation baseline
 * that RestartCount moves forward.
 */
#include "bench/HeapMeter.h"

#include "bench/BenchHeap.h"
#include "bench/ObjectCounter.h"
#include "foundation/memory/MemoryFigure.h"

#include <benchmark/benchmark.h>

namespace
{
// Allocations from the bench heap (zero when none is current) added to those ObjectCounter has
// seen.
u64 AllAllocations()
{
    BenchHeap* heap = BenchHeap::Current();
    return (heap ? heap->Allocations() : 0) + ObjectCounter::Allocations();
}
} // namespace

HeapMeter::HeapMeter()
{
    // Each source is optional: with no current BenchHeap or Heap its baseline stays 0.
    if (BenchHeap* heap = BenchHeap::Current())
    {
        heap->RestartPeak();
        heapStart = heap->Live();
    }
    if (Heap* current = Heap::Current())
    {
        MemoryFigure::RestartPeak(current);
        memoryStart = MemoryFigure::InUse(current);
    }
    ObjectCounter::RestartPeak();
    objectStart = ObjectCounter::Live();
    allocationsStart = AllAllocations();
}

void HeapMeter::RestartCount()
{
    allocationsStart = AllAllocations();
}

u64 HeapMeter::Allocations() const
{
    return AllAllocations() - allocationsStart;
}

u64 HeapMeter::MemoryPeak() const
{
    const u64 peak = MemoryFigure::Peak(Heap::Current());
    // Unsigned values, so they are clamped rather than subtracted blindly: a peak of 1000 over a
    // start of 1200 gives 0, not a wrapped value.
    return peak > memoryStart ? peak - memoryStart : 0;
}

void HeapMeter::Report(benchmark::State& state) const
{
    BenchHeap* heap = BenchHeap::Current();
    // The heap is tested before Peak is called, so a missing heap gives 0.
    u64 heapPeak = heap && heap->Peak() > heapStart ? heap->Peak() - heapStart : 0;
    u64 objectPeak = ObjectCounter::Peak() > objectStart ? ObjectCounter::Peak() - objectStart : 0;
    state.counters["heap_peak_bytes"] = double(heapPeak);
    state.counters["new_peak_bytes"] = double(objectPeak);
    state.counters["memory_peak_bytes"] = double(MemoryPeak());
}
