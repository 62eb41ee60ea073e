/*
 * Wraps a private native heap. Every allocation call goes to the one handle, and `capacity` keeps
 * the size asked for, or 0 whenever no heap exists.
 */
#include "platform/wince/CeHeap.h"

#include "platform/wince/WinApi.h"

CeHeap::CeHeap(u32 initialSize) : capacity(initialSize)
{
    // A maximum size of 0 makes the heap growable past its initial size.
    handle = HeapCreate(0, initialSize, 0);
    if (!handle)
        capacity = 0;
}

CeHeap::~CeHeap()
{
    if (handle)
        HeapDestroy(handle);
}

u32 CeHeap::Capacity() const
{
    return capacity;
}

u32 CeHeap::BlockSize(const void* block) const
{
    // HeapSize is called on the block as given, with no check of the handle.
    return static_cast<u32>(HeapSize(handle, 0, block));
}

void* CeHeap::RawAlloc(u32 size)
{
    return handle ? HeapAlloc(handle, 0, size) : nullptr;
}

void* CeHeap::RawRealloc(void* block, u32 size)
{
    return handle ? HeapReAlloc(handle, 0, block, size) : nullptr;
}

void CeHeap::RawFree(void* block)
{
    if (handle && block)
        HeapFree(handle, 0, block);
}

HANDLE CeHeap::Recreate(u32 size)
{
    // Destroying the old heap invalidates every block allocated from it.
    if (handle)
        HeapDestroy(handle);
    capacity = size;
    handle = HeapCreate(0, size, 0);
    if (!handle)
        capacity = 0;
    return handle;
}
