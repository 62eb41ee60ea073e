#include "foundation/persistence/Persistent.h"

#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

namespace
{
// The identifier the next new object receives; never 0.
u32 nextId = 1;
} // namespace

Persistent::Persistent(const char* className) : className(className), id(nextId)
{
    if (++nextId == 0)
        nextId = 1;
    if (ObjectStore* store = ObjectStore::Current())
        store->Register(this);
}

Persistent::Persistent(u32 id, LoadTag) : className(nullptr), id(id)
{
    if (id >= nextId)
        nextId = id == 0xFFFFFFFFu ? 1 : id + 1;
    if (ObjectStore* store = ObjectStore::Current())
        store->Register(this);
}

Persistent::~Persistent()
{
    if (ObjectStore* store = ObjectStore::Current())
        store->Unregister(this);
}

void Persistent::Load(InStream&) {}

void Persistent::Save(OutStream&) const {}

void Persistent::LoadReferences(InStream&) {}

void Persistent::SaveReferences(OutStream&) const {}

void Persistent::AfterLoad() {}

u32 Persistent::NextId()
{
    return nextId;
}

void Persistent::SetNextId(u32 id)
{
    nextId = id == 0 ? 1 : id;
}

Persistent* ReadObjectReference(InStream& stream)
{
    if (ObjectStore* store = ObjectStore::Current())
        return store->ReadReference(stream);
    stream.ReadU32();
    return nullptr;
}

OutStream& WriteObjectReference(OutStream& stream, const Persistent* object)
{
    return stream.WriteU32(object ? object->Id() : 0);
}

InStream& ReadReferenceInto(InStream& stream, Persistent** slot)
{
    *slot = ReadObjectReference(stream);
    return stream;
}
