#include "foundation/containers/StoredList.h"

#include "foundation/persistence/Persistent.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

namespace
{
constexpr u32 ReferenceSize = 4;
} // namespace

void WriteStoredList(OutStream& out, u32 size, u8* (*store)(const void* list, u8* at), const void* list)
{
    out.WriteRun(size, [store, list](u8* at) { return store(list, at); });
}

void ReadReferenceList(InStream& in, PointerList& list, FromPersistentFunction convert)
{
    bool failedBefore = in.ReadFailed();
    in.ReadU8();
    u16 capacity = in.ReadU16();
    u16 count = in.ReadU16();
    list.Clear();
    if (!failedBefore && in.ReadFailed())
        return;
    // A count above the capacity is outside the format; the storage is made large enough for every
    // stored reference rather than letting them run past it.
    if (count > capacity)
        capacity = count;
    if (!list.Reserve(capacity))
    {
        in.Skip(count * ReferenceSize);
        return;
    }
    list.SetCount(count);
    // A reference cut short by the end of the stream resolves to nothing, and so do the rest.
    for (u16 i = 0; i < count; ++i)
    {
        Persistent* object = ReadObjectReference(in);
        if (!failedBefore && in.ReadFailed())
            break;
        void* item = object ? convert(object) : nullptr;
        if (object && !item)
            RefuseLinkTo(in, *object);
        list.Items()[i] = item;
    }
}
