#pragma once

// The stored form shared by stocks, product stocks and armies: u16 number of entries, then one u16
// per entry, matched by position to the loaded world. Reading goes only into the list's existing
// entries: a count that differs from the list's is a save made under other rules and is refused,
// and a stream that runs short is refused; in both cases every entry keeps its value.

#include "foundation/Types.h"
#include "foundation/memory/Heap.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

class String;

template <class List> [[nodiscard]] bool LoadCountedEntries(InStream& stream, List& list)
{
    if (stream.ReadFailed())
        return false;
    u16 count = stream.ReadU16();
    if (stream.ReadFailed())
        return false;
    if (count != list.Count())
    {
        for (u16 i = 0; i < count && !stream.ReadFailed(); i++)
            stream.ReadU16();
        return false;
    }
    if (count == 0)
        return true;
    // The values to restore when the stream runs short; a world's lists are short enough to keep
    // them on the stack, which spares a restored game an allocation per stock and army.
    constexpr u16 OnStack = 64;
    u16 kept[OnStack];
    u16* previous = count <= OnStack ? kept : static_cast<u16*>(FrameworkAlloc(u32(count) * 2));
    if (!previous)
        return false;
    // Each value is what the entry's own Load reads (its u16), set without a call through the
    // entry: a restored game reads some thousand of them.
    for (u16 i = 0; i < count; i++)
    {
        previous[i] = list.Get(i);
        list.Set(i, stream.ReadU16());
    }
    bool ok = !stream.ReadFailed();
    if (!ok)
        for (u16 i = 0; i < count; i++)
            list.Set(i, previous[i]);
    if (previous != kept)
        FrameworkFree(previous);
    return ok;
}

// Appends "id=value" to a debugging text, after a line feed unless the text is still empty.
void AppendEntryLine(String& text, const char* id, u16 value);

// Writes that form in one run: the number of entries, then `valueOf(entry)` of each; `entries` is
// the list's EntryBlock.
template <class Entries, class ValueOf>
void SaveCountedEntries(OutStream& stream, const Entries& entries, ValueOf valueOf)
{
    stream.WriteRun(2 + 2u * entries.Count(),
                    [&](u8* at)
                    {
                        at = StoreU16(at, entries.Count());
                        for (const auto* entry : entries)
                            at = StoreU16(at, valueOf(entry));
                        return at;
                    });
}
