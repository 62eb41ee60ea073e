#pragma once

// A heap over the C runtime's allocator that knows the size of every block it made, so that the
// byte counters work. Tools and tests install it as the current heap; the device program installs
// its platform heap instead. Each block carries a small header in front of the pointer handed out.

#include "foundation/memory/Heap.h"

class MallocHeap : public Heap
{
public:
    // capacity is the nominal size reported for the free-memory figures.
    explicit MallocHeap(u32 capacity = 0x800000);

    u32 Capacity() const override;
    u32 BlockSize(const void* block) const override;
    void* RawAlloc(u32 size) override;
    void* RawRealloc(void* block, u32 size) override;
    void RawFree(void* block) override;

    // Makes every allocation after the next `count` successful ones fail, until reset with -1.
    // Tests use it to drive the out-of-memory paths.
    void FailAfter(i32 count) { failAfter = count; }

private:
    bool ShouldFail();

    u32 capacity;
    i32 failAfter = -1;
};
