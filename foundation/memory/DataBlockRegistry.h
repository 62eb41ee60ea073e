#pragma once

// The maker and list of every data block.
//
// The platform creates one registry at start (its constructor makes it the current one) and
// deletes it at the end; the registry does not delete the blocks it lists, and a block destroyed
// after the registry simply finds none. Blocks are listed in key order; Add gives the smallest key
// not in use, so a key freed by a deleted block is the next one given. What kind of block a
// registry makes is its own (CreateBlock): heap blocks for tools and tests, the platform's own on
// the device.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"

class DataBlock;

class DataBlockRegistry : public CurrentInstance<DataBlockRegistry>
{
public:
    DataBlockRegistry();
    virtual ~DataBlockRegistry();

    DataBlockRegistry(const DataBlockRegistry&) = delete;
    DataBlockRegistry& operator=(const DataBlockRegistry&) = delete;

    // Makes a new, unlisted block of this registry's kind.
    virtual DataBlock* CreateBlock(u16 key, u32 size) = 0;
    // Whether the blocks' bytes come from the framework heap, which then counts them already
    // (MemoryFigure); the device's blocks take theirs from the C runtime.
    virtual bool BlocksOnHeap() const { return false; }

    // A new block of `size` bytes under the smallest free key; null when no key is free or the
    // block's bytes could not be had.
    [[nodiscard]] DataBlock* Add(u32 size);
    // A new block under `key`; null when a block has that key or the block could not be made.
    [[nodiscard]] DataBlock* AddWithKey(u16 key, u32 size);
    DataBlock* FindByKey(u16 key) const;
    // Deletes the block with that key, whatever its reference count; nothing when there is none.
    void DeleteByKey(u16 key);
    // The sum of the sizes of all listed blocks.
    u32 TotalSize() const { return totalSize; }
    u16 Count() const { return blocks.Count(); }
    DataBlock* At(u16 index) const;

    // Called by a block's destructor: takes it off the list.
    void Forget(DataBlock* block);
    // Called by a block whose size changes, before it takes the new one.
    void Resized(const DataBlock* block, u32 newSize);

private:
    // Makes the block and lists it at `index`; null (and no block) when either fails.
    DataBlock* MakeAt(u16 index, u16 key, u32 size);
    // Moves the total by `added` bytes and, when they grew, tells the current heap's peak.
    void Count(i64 added);

    PointerList blocks;
    u32 totalSize = 0;
};
