/*
 * Keeps name and block pairs as heap-made Entry records in a PointerList and finds a name by
 * scanning for the first equal one. Read appends entries from a stream, making their blocks with
 * the current registry, and on failure takes back only the entries it appended. Write emits the
 * count, then each entry's name, size and bytes.
 */
#include "foundation/memory/NamedBlockTable.h"

#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/String.h"

struct NamedBlockTable::Entry
{
    String name;
    DataBlock* block = nullptr;
};

NamedBlockTable::~NamedBlockTable()
{
    ReleaseFrom(0);
}

NamedBlockTable::Entry* NamedBlockTable::EntryAt(u16 index) const
{
    return static_cast<Entry*>(entries.At(index));
}

void NamedBlockTable::ReleaseFrom(u16 index)
{
    // Removes entries from the end, so none shift, and releases the table's reference to each
    // block.
    while (entries.Count() > index)
    {
        u16 last = entries.Count() - 1;
        Entry* entry = EntryAt(last);
        entries.RemoveAt(last);
        entry->block->Release();
        delete entry;
    }
}

DataBlock* NamedBlockTable::Add(const char* name, DataBlock* block)
{
    if (!block)
        return nullptr;
    auto* entry = new Entry;
    entry->name.Assign(name ? name : "");
    entry->block = block;
    if (!entries.Append(entry))
    {
        delete entry;
        return nullptr;
    }
    return block;
}

i32 NamedBlockTable::IndexOf(const char* name) const
{
    if (!name)
        return -1;
    for (u16 i = 0; i < entries.Count(); ++i)
        if (EntryAt(i)->name.Equals(name))
            return i;
    return -1;
}

DataBlock* NamedBlockTable::Find(const char* name) const
{
    i32 index = IndexOf(name);
    return index < 0 ? nullptr : EntryAt(static_cast<u16>(index))->block;
}

void NamedBlockTable::Remove(const char* name)
{
    i32 index = IndexOf(name);
    if (index < 0)
        return;
    Entry* entry = EntryAt(static_cast<u16>(index));
    entries.RemoveAt(static_cast<u16>(index));
    delete entry;
}

void NamedBlockTable::Read(InStream& stream)
{
    // Entries at and past start belong to this call, and a failure rolls the table back to here.
    u16 start = entries.Count();
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    // The flag is sticky; remember an earlier failure and watch for one of this table's own.
    bool failedBefore = stream.ReadFailed();
    stream.ClearReadFailed();
    u16 count = stream.ReadU16();
    // Without a registry no block can be made, so the read fails before taking any entry.
    bool ok = registry && !stream.ReadFailed();
    for (u16 i = 0; ok && i < count; ++i)
    {
        String name;
        stream.ReadString(name);
        u32 size = stream.ReadU32();
        // The size comes from outside: a block larger than what the stream still holds could
        // never be filled, and must not be allocated on the stream's word.
        if (stream.ReadFailed() || size > stream.Remaining())
        {
            ok = false;
            break;
        }
        DataBlock* block = registry->Add(size);
        if (!block)
        {
            ok = false;
            break;
        }
        block->Read(stream);
        // A block that was made but could not join the table is still this function's to release.
        if (stream.ReadFailed() || !Add(name.CStr(), block))
        {
            block->Release();
            ok = false;
        }
    }
    if (!ok)
    {
        // For example, a table of 3 that appended 2 of 5 stored entries before failing goes back
        // to 3.
        ReleaseFrom(start);
        stream.MarkReadFailed();
    }
    // ReadFailed was cleared on entry, so an earlier failure is put back here.
    if (failedBefore)
        stream.MarkReadFailed();
}

void NamedBlockTable::Write(OutStream& stream) const
{
    stream.WriteU16(entries.Count());
    for (u16 i = 0; i < entries.Count(); ++i)
    {
        const Entry* entry = EntryAt(i);
        stream.WriteObject(entry->name);
        // The size comes before the bytes so that Read can make a block of that size and then fill
        // it.
        stream.WriteU32(entry->block->Size());
        stream.WriteObject(*entry->block);
    }
}
