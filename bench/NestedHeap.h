#pragma once

// A framework heap of its own for one run of a benchmark, whose peak is then that run's alone: it
// is current while it lives, and once it is gone the heap that was current before is current
// again (a heap's end leaves no heap current, so the benchmark's own would otherwise be lost for
// every benchmark after it).

#include "foundation/memory/MallocHeap.h"

#include <memory>

class NestedHeap
{
public:
    NestedHeap();
    ~NestedHeap();

    NestedHeap(const NestedHeap&) = delete;
    NestedHeap& operator=(const NestedHeap&) = delete;

    MallocHeap& Get() { return *heap; }

private:
    Heap* outer;
    std::unique_ptr<MallocHeap> heap;
};
