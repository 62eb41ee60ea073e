#pragma once

// The framework heap over a private heap of the device. The entry point makes it first of all, with
// 8 MB as its initial size; the heap may grow past that, but the initial size is the capacity that
// the memory figures and the form cache count against. When the device cannot make the heap, the
// capacity is 0 and every allocation fails; the entry point then reports the shortage and ends.

#include "foundation/Types.h"
#include "foundation/memory/Heap.h"
#include "platform/wince/WinApi.h"

class CeHeap : public Heap
{
public:
    explicit CeHeap(u32 initialSize);
    ~CeHeap() override;

    u32 Capacity() const override;
    u32 BlockSize(const void* block) const override;
    void* RawAlloc(u32 size) override;
    void* RawRealloc(void* block, u32 size) override;
    void RawFree(void* block) override;

    // Destroys the heap with every block in it and makes a new one of `size`; null (and capacity 0)
    // when that fails.
    HANDLE Recreate(u32 size);

    HANDLE Handle() const { return handle; }

private:
    HANDLE handle;
    u32 capacity;
};
