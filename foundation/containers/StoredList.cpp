#include "foundation/containers/StoredList.h"

#include "foundation/persistence/Persistent.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

namespace
{
constexpr u32 ReferenceSize = 4;
} // namespace

void WriteReferenceList(OutStream& out, u8 version, const PointerList& list, ToPersistentFunction convert)
{
    out.WriteRun(5 + ReferenceSize * list.Count(),
                 [&](u8* at)
                 {
                     at = StoreU16(StoreU16(StoreU8(at, version), list.Capacity()), list.Count());
                     for (u16 i = 0; i < list.Count(); ++i)
                         at = StoreU32(at, ReferenceTo(list.At(i) ? convert(list.At(i)) : nullptr));
                     return at;
                 });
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
        list.Items()[i] = object ? convert(object) : nullptr;
    }
}
