/*
 * Keeps a data block's bytes in one framework-heap allocation, which the constructor makes,
 * SetSize resizes and the destructor frees; if an allocation fails in the constructor, the block
 * is left at size 0.
 */
#include "foundation/memory/HeapDataBlock.h"

#include "foundation/memory/Heap.h"

HeapDataBlock::HeapDataBlock(u16 key, u32 size) : DataBlock(key, size)
{
    if (size == 0)
        return;
    data = static_cast<u8*>(FrameworkAlloc(size));
    if (!data)
        this->size = 0;
}

HeapDataBlock::~HeapDataBlock()
{
    FrameworkFree(data);
}

bool HeapDataBlock::SetSize(u32 newSize)
{
    if (newSize == size && (data || size == 0))
        return true;
    if (newSize == 0)
    {
        FrameworkFree(data);
        data = nullptr;
        return DataBlock::SetSize(0);
    }
    // If the reallocation fails, the old bytes and size stay as they were.
    u8* moved = static_cast<u8*>(FrameworkRealloc(data, newSize));
    if (!moved)
        return false;
    data = moved;
    return DataBlock::SetSize(newSize);
}
