#pragma once

// The counting heap of the framework's buffers.
//
// Every buffer the framework owns (string texts, list arrays, stream buffers, data blocks, pixels,
// sound buffers) is allocated through Alloc/Realloc/Free of the current heap, which count live
// blocks and bytes and remember their peaks. Objects themselves use the ordinary allocation and are
// not counted. The platform derives its own heap and overrides the raw slots; constructing any heap
// makes it the current one, destroying a heap clears the current pointer.
//
// Framework code never calls the Raw* slots directly: they bypass the counters.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"

class Heap : public CurrentInstance<Heap>
{
public:
    Heap();
    virtual ~Heap();

    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;

    // The nominal size of the heap; 0 in the base.
    virtual u32 Capacity() const;
    // Capacity minus the memory in use (MemoryFigure: the bytes in use and the data blocks kept
    // outside the heap), 0 when that exceeds the capacity.
    virtual u32 FreeBytes() const;
    virtual u32 AvailableBytes() const;
    // A fifth of the capacity: memory counts as low while the free bytes are below it.
    virtual u32 LowMemoryLimit() const;
    // The usable size of a block, which may exceed what was asked for; 0 in the base.
    virtual u32 BlockSize(const void* block) const;

    virtual void* RawAlloc(u32 size);
    virtual void* RawRealloc(void* block, u32 size);
    virtual void RawFree(void* block);

    // The counting wrappers. Alloc and Realloc return null on failure and leave the counters (and,
    // for Realloc, the old block) unchanged.
    [[nodiscard]] void* Alloc(u32 size);
    [[nodiscard]] void* Realloc(void* block, u32 size);
    void Free(void* block);

    u32 LiveBlocks() const { return liveBlocks; }
    u32 PeakBlocks() const { return peakBlocks; }
    u32 BytesInUse() const { return bytesInUse; }
    u32 PeakBytes() const { return peakBytes; }
    // The blocks handed out so far, new and resized: tests compare it before and after a step to
    // show that the step takes nothing from the heap.
    u32 Allocations() const { return allocations; }

    // Makes this heap current again after another heap came and went (tests nest heaps).
    using CurrentInstance::MakeCurrent;

private:
    void AddBytes(u32 bytes);

    u32 liveBlocks = 0;
    u32 peakBlocks = 0;
    u32 bytesInUse = 0;
    u32 peakBytes = 0;
    u32 allocations = 0;
};

// Allocate and free through the current heap.
[[nodiscard]] void* FrameworkAlloc(u32 size);
[[nodiscard]] void* FrameworkRealloc(void* block, u32 size);
void FrameworkFree(void* block);
