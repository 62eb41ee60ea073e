/*
 * Every block this registry creates is a HeapDataBlock.
 */
#include "foundation/memory/HeapDataBlockRegistry.h"

#include "foundation/memory/HeapDataBlock.h"

DataBlock* HeapDataBlockRegistry::CreateBlock(u16 key, u32 size)
{
    return new HeapDataBlock(key, size);
}
