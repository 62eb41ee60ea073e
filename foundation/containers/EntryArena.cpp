/*
 * Hands out aligned slices of one heap block by moving a used count forward; nothing is given back
 * until Clear or Reset frees the whole block.
 */
#include "foundation/containers/EntryArena.h"

#include <utility>

#include "foundation/memory/Heap.h"

EntryArena::~EntryArena()
{
    Clear();
}

bool EntryArena::Reset(u64 bytes)
{
    Clear();
    if (bytes == 0 || bytes > 0xFFFFFFFFu - Alignment)
        return false;
    block = static_cast<unsigned char*>(FrameworkAlloc(u32(bytes)));
    if (!block)
        return false;
    size = u32(bytes);
    return true;
}

void EntryArena::Clear()
{
    FrameworkFree(block);
    block = nullptr;
    size = 0;
    used = 0;
}

void EntryArena::Swap(EntryArena& other)
{
    std::swap(block, other.block);
    std::swap(size, other.size);
    std::swap(used, other.used);
}

void* EntryArena::Take(u64 bytes)
{
    u32 left = size - used;
    // Checked before rounding, so the rounding cannot overflow; with an alignment of 16, 20 bytes
    // take 32 and are refused when only 24 are left.
    if (!block || bytes == 0 || bytes > left)
        return nullptr;
    u64 rounded = (bytes + Alignment - 1) / Alignment * Alignment;
    if (rounded > left)
        return nullptr;
    void* room = block + used;
    used += u32(rounded);
    return room;
}
