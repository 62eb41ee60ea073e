/*
 * Puts a 16-byte header in front of each malloc block and hands out the pointer just past it. The
 * header holds the size that was asked for, and BlockSize reads it back. ShouldFail lets tests cut
 * the allocations short.
 */
#include "foundation/memory/MallocHeap.h"

#include <cstdlib>
#include <cstring>

namespace
{
// The header keeps the block's size and the alignment of what follows it.
constexpr std::size_t HeaderSize = 16;

unsigned char* HeaderOf(const void* block)
{
    return static_cast<unsigned char*>(const_cast<void*>(block)) - HeaderSize;
}
} // namespace

MallocHeap::MallocHeap(u32 capacity) : capacity(capacity) {}

u32 MallocHeap::Capacity() const
{
    return capacity;
}

u32 MallocHeap::BlockSize(const void* block) const
{
    if (!block)
        return 0;
    u32 size;
    std::memcpy(&size, HeaderOf(block), sizeof size);
    return size;
}

// -1 never fails. 0 fails every call from then on. FailAfter(2) lets two calls through, then fails
// each one after.
bool MallocHeap::ShouldFail()
{
    if (failAfter < 0)
        return false;
    if (failAfter == 0)
        return true;
    --failAfter;
    return false;
}

void* MallocHeap::RawAlloc(u32 size)
{
    if (ShouldFail())
        return nullptr;
    auto* raw = static_cast<unsigned char*>(std::malloc(HeaderSize + size));
    if (!raw)
        return nullptr;
    std::memcpy(raw, &size, sizeof size);
    return raw + HeaderSize;
}

void* MallocHeap::RawRealloc(void* block, u32 size)
{
    // A null block is a fresh allocation, as with realloc.
    if (!block)
        return RawAlloc(size);
    if (ShouldFail())
        return nullptr;
    auto* raw = static_cast<unsigned char*>(std::realloc(HeaderOf(block), HeaderSize + size));
    if (!raw)
        return nullptr;
    // The header travels with the moved block but still holds the old size.
    std::memcpy(raw, &size, sizeof size);
    return raw + HeaderSize;
}

void MallocHeap::RawFree(void* block)
{
    if (block)
        std::free(HeaderOf(block));
}
