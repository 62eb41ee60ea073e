#include "bench/BenchHeap.h"

void BenchHeap::Added(u32 size)
{
    live += size;
    if (live > peak)
        peak = live;
    ++allocations;
}

void* BenchHeap::RawAlloc(u32 size)
{
    void* block = MallocHeap::RawAlloc(size);
    if (block)
        Added(size);
    return block;
}

void* BenchHeap::RawRealloc(void* block, u32 size)
{
    if (!block)
        return RawAlloc(size);
    u32 before = BlockSize(block);
    void* moved = MallocHeap::RawRealloc(block, size);
    if (moved)
    {
        live -= before;
        Added(size);
    }
    return moved;
}

void BenchHeap::RawFree(void* block)
{
    live -= BlockSize(block);
    MallocHeap::RawFree(block);
}

BenchHeap* BenchHeap::Current()
{
    // Benchmarks that install a heap of their own make it current for a while; only ours counts.
    return dynamic_cast<BenchHeap*>(Heap::Current());
}
