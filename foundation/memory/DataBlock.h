#pragma once

// A lockable, reference-counted block of bytes: document texts, pixel surfaces, sound images.
//
// Every block is made by the one DataBlockRegistry, which gives it a 16-bit key and lists it; the
// block leaves the list when it is destroyed. A block starts with one reference; the last Release
// deletes it. Locks are counts, not mutual exclusion: the implementation hears when the first lock
// begins and when the last one ends. The bytes stay at one address for the block's life, apart
// from SetSize, so users may read and write them through Data without locking.

#include "foundation/Types.h"
#include "foundation/text/Serializable.h"

class DataBlock : public Serializable
{
public:
    DataBlock(u16 key, u32 size);
    ~DataBlock() override;

    DataBlock(const DataBlock&) = delete;
    DataBlock& operator=(const DataBlock&) = delete;

    // Fills the whole block from the stream; a stream that ends first sets its ReadFailed.
    void Read(InStream& stream) override;
    // Writes the block's bytes.
    void Write(OutStream& stream) const override;

    // Sets the size; kinds that own memory reallocate it. False when they could not: the block
    // keeps its old size and bytes.
    [[nodiscard]] virtual bool SetSize(u32 size);
    // Copies min(count, Size() - offset) bytes into the block at `offset`; 0 when the offset is at
    // or beyond the size. The block never grows.
    virtual u32 Put(const void* source, u32 offset, u32 count);
    virtual void OnFirstLock();
    virtual void OnLastUnlock();

    u16 Key() const { return key; }
    u32 Size() const { return size; }
    u8* Data() const { return data; }

    // Returns the count before the increment.
    u8 AddRef();
    // Deletes the block when the count reaches 0.
    void Release();
    void* Lock();
    void Unlock();

    // Copies min(count, Size() - offset) bytes out of the block; 0 when the offset is at or beyond
    // the size.
    u32 Get(void* destination, u32 offset, u32 count) const;
    // Get and Put of the whole block.
    u32 CopyTo(void* destination) const;
    u32 CopyFrom(const void* source);

protected:
    u16 key;
    u32 size;
    u8 refCount = 1;
    u8 lockCount = 0;
    u8* data = nullptr;
};
