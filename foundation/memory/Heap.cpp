/*
 * Wraps the C runtime allocator with counters. Alloc, Realloc and Free track live blocks, bytes in
 * use and their peaks, and report growth to MemoryFigure. The Framework functions send each call
 * to the current heap. The base reports capacity and block sizes as 0, so byte counts and free
 * bytes stay 0 unless a subclass supplies real values.
 */
#include "foundation/memory/Heap.h"

#include "foundation/memory/MemoryFigure.h"

#include <cstdlib>

Heap::Heap() : CurrentInstance(CurrentWay::Nested) {}

Heap::~Heap()
{
    MemoryFigure::Forget(this);
}

u32 Heap::Capacity() const
{
    return 0;
}

u32 Heap::FreeBytes() const
{
    u32 capacity = Capacity();
    u64 used = MemoryFigure::InUse(this);
    // Clamped so that use above capacity gives 0 instead of a wrapped count.
    return used > capacity ? 0 : u32(capacity - used);
}

u32 Heap::AvailableBytes() const
{
    return FreeBytes();
}

u32 Heap::LowMemoryLimit() const
{
    return Capacity() / 5;
}

u32 Heap::BlockSize(const void*) const
{
    return 0;
}

void* Heap::RawAlloc(u32 size)
{
    return std::malloc(size);
}

void* Heap::RawRealloc(void* block, u32 size)
{
    return std::realloc(block, size);
}

void Heap::RawFree(void* block)
{
    std::free(block);
}

void Heap::AddBytes(u32 bytes)
{
    bytesInUse += bytes;
    if (bytesInUse > peakBytes)
        peakBytes = bytesInUse;
    MemoryFigure::Note(this);
}

void* Heap::Alloc(u32 size)
{
    void* block = RawAlloc(size);
    if (!block)
        return nullptr;
    AddBytes(BlockSize(block));
    if (++liveBlocks > peakBlocks)
        peakBlocks = liveBlocks;
    ++allocations;
    return block;
}

void* Heap::Realloc(void* block, u32 size)
{
    if (!block)
        return Alloc(size);
    if (size == 0)
    {
        Free(block);
        return nullptr;
    }
    u32 oldSize = BlockSize(block);
    void* grown = RawRealloc(block, size);
    // A failed RawRealloc changes no counter; with the base's realloc the old block also stays
    // valid.
    if (!grown)
        return nullptr;
    // The old size comes off before AddBytes adds the new one, so the peak is checked against the
    // size after the change.
    bytesInUse -= oldSize;
    AddBytes(BlockSize(grown));
    ++allocations;
    return grown;
}

void Heap::Free(void* block)
{
    if (!block)
        return;
    liveBlocks -= 1;
    bytesInUse -= BlockSize(block);
    RawFree(block);
}

void* FrameworkAlloc(u32 size)
{
    return Heap::Current()->Alloc(size);
}

void* FrameworkRealloc(void* block, u32 size)
{
    return Heap::Current()->Realloc(block, size);
}

void FrameworkFree(void* block)
{
    Heap::Current()->Free(block);
}
