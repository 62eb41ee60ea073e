/*
 * Keeps the blocks in a list sorted by key, along with their total size. Add and AddWithKey choose
 * a position and key, and MakeAt has the subclass create the block and then lists it. The blocks
 * call Forget and Resized back, so the total follows their lifetimes and sizes.
 */
#include "foundation/memory/DataBlockRegistry.h"

#include "foundation/memory/DataBlock.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"

DataBlockRegistry::DataBlockRegistry() = default;

DataBlockRegistry::~DataBlockRegistry() = default;

DataBlock* DataBlockRegistry::At(u16 index) const
{
    return static_cast<DataBlock*>(blocks.At(index));
}

DataBlock* DataBlockRegistry::MakeAt(u16 index, u16 key, u32 size)
{
    DataBlock* block = CreateBlock(key, size);
    if (!block)
        return nullptr;
    // A block that could not get its bytes reports size 0; handing it out would let its user write
    // into nothing.
    if (block->Size() != size || !blocks.Insert(index, block))
    {
        // Deleting an unlisted block leaves the total alone: its destructor calls Forget, which
        // finds nothing to remove.
        delete block;
        return nullptr;
    }
    Count(size);
    return block;
}

DataBlock* DataBlockRegistry::Add(u32 size)
{
    u16 count = blocks.Count();
    if (count == 0 || At(count - 1)->Key() == count - 1)
    {
        // Keys 0 .. count - 1 are all in use; a full list has no key left.
        if (count == 0xFFFF)
            return nullptr;
        return MakeAt(count, count, size);
    }
    // Keys are sorted and distinct, so the first index whose key is above it marks a gap: keys 0,
    // 1, 3 give key 2 at index 2.
    u16 index = 0;
    while (At(index)->Key() <= index)
        ++index;
    return MakeAt(index, index, size);
}

DataBlock* DataBlockRegistry::AddWithKey(u16 key, u32 size)
{
    u16 count = blocks.Count();
    u16 index = count;
    if (count > 0 && key <= At(count - 1)->Key())
    {
        // The new key is at most the last one, so some key is not below it; an equal key is a
        // duplicate.
        index = 0;
        while (At(index)->Key() < key)
            ++index;
        if (At(index)->Key() == key)
            return nullptr;
    }
    if (count == 0xFFFF)
        return nullptr;
    return MakeAt(index, key, size);
}

DataBlock* DataBlockRegistry::FindByKey(u16 key) const
{
    for (u16 i = 0; i < blocks.Count(); ++i)
        if (At(i)->Key() == key)
            return At(i);
    return nullptr;
}

void DataBlockRegistry::DeleteByKey(u16 key)
{
    delete FindByKey(key);
}

void DataBlockRegistry::Count(i64 added)
{
    totalSize = u32(i64(totalSize) + added);
    if (added > 0 && !BlocksOnHeap())
        MemoryFigure::Note(Heap::Current());
}

void DataBlockRegistry::Forget(DataBlock* block)
{
    if (blocks.Remove(block))
        Count(-i64(block->Size()));
}

void DataBlockRegistry::Resized(const DataBlock* block, u32 newSize)
{
    // Only listed blocks count, so a block that is made but not yet listed cannot skew the total.
    if (blocks.Contains(block))
        Count(i64(newSize) - i64(block->Size()));
}
