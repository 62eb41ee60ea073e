#pragma once

// Data blocks stored under names. The table holds one reference to each block: Add takes over the
// caller's reference, the destructor releases them all.
//
// Stored form: u16 N, then N times the name as a stored String, the block's size as u32 and its
// bytes. Reading makes the blocks with the current DataBlockRegistry.

#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"
#include "foundation/text/Serializable.h"

class DataBlock;

class NamedBlockTable : public Serializable
{
public:
    NamedBlockTable() = default;
    ~NamedBlockTable() override;

    NamedBlockTable(const NamedBlockTable&) = delete;
    NamedBlockTable& operator=(const NamedBlockTable&) = delete;

    // Appends an entry and returns the block; null (and the block untouched, still the caller's)
    // for a null block or when the table could not grow.
    DataBlock* Add(const char* name, DataBlock* block);
    // The block of the first entry whose name equals `name` exactly, or null.
    DataBlock* Find(const char* name) const;
    // Deletes the first entry of that name without releasing its block: the table's reference
    // passes to the caller.
    void Remove(const char* name);
    u16 Count() const { return entries.Count(); }

    // Appends the stored entries. A stored form that is cut short, claims more bytes than the
    // stream holds, or needs a block that cannot be made sets the stream's ReadFailed and adds none
    // of its entries; so does reading with no DataBlockRegistry.
    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;

private:
    struct Entry;

    Entry* EntryAt(u16 index) const;
    i32 IndexOf(const char* name) const;
    // Deletes the entries from `index` to the end, releasing their blocks.
    void ReleaseFrom(u16 index);

    PointerList entries;
};
