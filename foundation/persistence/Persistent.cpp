#include "foundation/persistence/Persistent.h"

#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <cstdio>

namespace
{
// The identifier the next new object receives; never 0, nor the largest identifier, which no
// image may hold.
u32 nextId = 1;

u32 Usable(u32 id)
{
    return id == 0 || id == ObjectStore::LargestId ? 1 : id;
}
} // namespace

Persistent::Persistent(const char* className) : className(className), id(nextId)
{
    ObjectStore* store = ObjectStore::Current();
    // Once the counter wrapped (an image held identifiers near the largest), the identifiers from
    // 1 on may be live objects' again: a second object of an identifier would make every later
    // save one that no load takes. A new object passes over the identifiers in use.
    while (store && store->FindObject(id))
        id = Usable(id + 1);
    nextId = Usable(id + 1);
    if (store)
        store->Register(this);
}

Persistent::Persistent(u32 id, LoadTag) : className(nullptr), id(id)
{
    if (id >= nextId)
        nextId = Usable(id + 1);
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
    nextId = Usable(id);
}

Persistent* ReadObjectReference(InStream& stream)
{
    if (ObjectStore* store = ObjectStore::Current())
        return store->ReadReference(stream);
    stream.ReadU32();
    return nullptr;
}

void RefuseLinkTo(InStream& stream, const Persistent& object)
{
    stream.MarkReadFailed();
    ObjectStore* store = ObjectStore::Current();
    if (!store)
        return;
    char why[112];
    std::snprintf(why, sizeof why, "a link to identifier %lu names an object of another class",
                  static_cast<unsigned long>(object.Id()));
    store->RefuseImage(stream, why);
}

OutStream& WriteObjectReference(OutStream& stream, const Persistent* object)
{
    return stream.WriteU32(ReferenceTo(object));
}

InStream& ReadReferenceInto(InStream& stream, Persistent** slot)
{
    *slot = ReadObjectReference(stream);
    return stream;
}
