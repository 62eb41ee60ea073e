#include "foundation/persistence/ObjectStore.h"

#include "foundation/memory/Heap.h"
#include "foundation/persistence/ApplicationHook.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <cstring>

namespace
{
// Reads a class name in the stored form of a String into `name`; false, with ReadFailed set, when
// the stream is cut short or the name is empty or too long to be one of ours.
bool ReadClassName(InStream& stream, char (&name)[ObjectStore::MaxClassNameLength + 1])
{
    u16 stored = stream.ReadU16();
    if (stream.ReadFailed())
        return false;
    if (stored == 0 || stored > sizeof name)
    {
        stream.MarkReadFailed();
        return false;
    }
    if (!stream.ReadExact(name, stored))
        return false;
    name[stored - 1] = 0;
    return true;
}

// The lengths of the last few class names measured. The objects of a class share its name text and
// mostly come in rows or in a few alternating classes (a land, its fortress, the next land), so a
// save measures each name about once instead of once per object.
class ClassNameLengths
{
public:
    u32 Of(const char* name)
    {
        for (const Slot& slot : slots)
            if (slot.name == name)
                return slot.length;
        Slot& slot = slots[next];
        next = (next + 1) % Slots;
        slot.name = name;
        slot.length = static_cast<u32>(std::strlen(name));
        return slot.length;
    }

private:
    static constexpr u32 Slots = 4;
    struct Slot
    {
        const char* name = nullptr;
        u32 length = 0;
    };
    Slot slots[Slots];
    u32 next = 0;
};
} // namespace

ObjectStore::ObjectStore()
{
    if (ApplicationHook* hook = ApplicationHook::Current())
        hook->CreateApplication();
}

ObjectStore::~ObjectStore()
{
    if (ApplicationHook* hook = ApplicationHook::Current())
        hook->DeleteApplication();
    objects.Release();
    for (u16 i = 0; i < classes.Count(); ++i)
        delete static_cast<PersistentClass*>(classes.At(i));
    classes.Release();
    FrameworkFree(classSlots);
}

void ObjectStore::OnQuit() {}

bool ObjectStore::AddClass(PersistentClass* persistentClass)
{
    if (!persistentClass)
        return false;
    if (!classes.Append(persistentClass))
    {
        delete persistentClass;
        return false;
    }
    IndexClasses();
    return true;
}

void ObjectStore::IndexClasses()
{
    // At most half the slots taken keeps the probe runs short.
    u32 wanted = 16;
    while (wanted < 2u * classes.Count())
        wanted *= 2;
    if (wanted != classSlotCount)
    {
        FrameworkFree(classSlots);
        classSlots = static_cast<u16*>(FrameworkAlloc(wanted * u32(sizeof(u16))));
        classSlotCount = classSlots ? wanted : 0;
        if (!classSlots)
            return;
        std::memset(classSlots, 0, wanted * sizeof(u16));
        for (u16 i = 0; i + 1 < classes.Count(); ++i)
            EnterClass(i);
    }
    if (classSlots)
        EnterClass(u16(classes.Count() - 1));
}

void ObjectStore::EnterClass(u16 index)
{
    const char* name = static_cast<PersistentClass*>(classes.At(index))->Name().Get();
    // A class without a name matches no text; FindClass never looks for it.
    if (!name)
        return;
    u32 mask = classSlotCount - 1;
    for (u32 slot = ClassName::Hash(name) & mask;; slot = (slot + 1) & mask)
    {
        if (classSlots[slot] == 0)
        {
            classSlots[slot] = u16(index + 1);
            return;
        }
        // A later class of a taken name stays out: the first one answers.
        if (static_cast<PersistentClass*>(classes.At(u16(classSlots[slot] - 1)))->Name().Equals(name))
            return;
    }
}

PersistentClass* ObjectStore::FindClass(const char* name) const
{
    if (!name)
        return nullptr;
    if (!classSlots)
    {
        for (u16 i = 0; i < classes.Count(); ++i)
        {
            auto* persistentClass = static_cast<PersistentClass*>(classes.At(i));
            if (persistentClass->Name().Equals(name))
                return persistentClass;
        }
        return nullptr;
    }
    u32 mask = classSlotCount - 1;
    for (u32 slot = ClassName::Hash(name) & mask; classSlots[slot] != 0; slot = (slot + 1) & mask)
    {
        auto* persistentClass = static_cast<PersistentClass*>(classes.At(u16(classSlots[slot] - 1)));
        if (persistentClass->Name().Equals(name))
            return persistentClass;
    }
    return nullptr;
}

Persistent* ObjectStore::FindObject(u32 id) const
{
    return objects.FindById(id);
}

Persistent* ObjectStore::ReadReference(InStream& stream) const
{
    u32 id = stream.ReadU32();
    return id == 0 ? nullptr : FindObject(id);
}

void ObjectStore::Register(Persistent* object)
{
    if (!objects.Append(object))
        lostObject = true;
}

void ObjectStore::Unregister(const Persistent* object)
{
    objects.Remove(object);
}

bool ObjectStore::Save(OutStream& stream)
{
    u32 count = objects.Count();
    if (lostObject || count > 0xFFFF)
        return false;
    ClassNameLengths lengths;
    for (u32 i = 0; i < count; ++i)
    {
        const char* name = objects.At(i)->ClassName();
        if (!name || lengths.Of(name) > MaxClassNameLength)
            return false;
    }

    stream.WriteU16(static_cast<u16>(count));
    // An object's Save that made or destroyed persistent objects would shift the registry under
    // the loop; the image would no longer match its count.
    for (u32 i = 0; i < count && objects.Count() == count; ++i)
    {
        const Persistent* object = objects.At(i);
        // The class name as a stored String and the identifier in one run.
        const char* name = object->ClassName();
        u32 length = lengths.Of(name);
        stream.WriteRun(length + 7,
                        [&](u8* at)
                        {
                            at = StoreU8(StoreBytes(StoreU16(at, u16(length + 1)), name, length), 0);
                            return StoreU32(at, object->Id());
                        });
        object->Save(stream);
    }
    for (u32 i = 0; i < count && objects.Count() == count; ++i)
        objects.At(i)->SaveReferences(stream);
    return objects.Count() == count && !stream.WriteFailed();
}

bool ObjectStore::RegisteredBefore(const Persistent* earlier, const Persistent* later) const
{
    if (!earlier || !later || earlier == later)
        return false;
    // Ascending identifiers are the registration order; only a shuffled image needs the walk.
    if (objects.IsAscending())
        return earlier->Id() < later->Id() && objects.FindById(earlier->Id()) == earlier &&
               objects.FindById(later->Id()) == later;
    bool seenEarlier = false;
    for (u32 i = 0; i < objects.Count(); ++i)
    {
        if (objects.At(i) == earlier)
            seenEarlier = true;
        else if (objects.At(i) == later)
            return seenEarlier;
    }
    return false;
}

bool ObjectStore::Load(InStream& stream)
{
    if (!IsCurrent())
        return false;
    PersistentRegistry previous;
    previous.Swap(objects);
    bool previousLost = lostObject;
    lostObject = false;
    stream.ClearReadFailed();

    PersistentRegistry loaded;
    if (LoadImage(stream, loaded))
        return true;

    while (objects.Count() > 0)
        delete objects.At(0);
    objects.Swap(previous);
    lostObject = previousLost;
    return false;
}

bool ObjectStore::LoadImage(InStream& stream, PersistentRegistry& loaded)
{
    u16 count = stream.ReadU16();
    if (stream.ReadFailed())
        return false;
    // With room made up front, the image's own objects cannot fail to register.
    if (!objects.Reserve(count) || !loaded.Reserve(count))
        return false;

    for (u16 i = 0; i < count; ++i)
    {
        char name[MaxClassNameLength + 1];
        if (!ReadClassName(stream, name))
            return false;
        u32 id = stream.ReadU32();
        // Identifiers name one object each: a second object of an identifier would take the first
        // one's links, and the largest identifier would wrap the counter of new identifiers.
        if (stream.ReadFailed() || id == 0 || id == LargestId || FindObject(id))
            return false;
        PersistentClass* persistentClass = FindClass(name);
        if (!persistentClass)
            return false;
        Persistent* object = persistentClass->Create(id, stream);
        if (!object)
            return false;
        if (!loaded.Append(object))
            return false;
        object->className = persistentClass->Name().Get();
        object->Load(stream);
        if (stream.ReadFailed() || lostObject)
            return false;
    }
    for (u16 i = 0; i < count; ++i)
    {
        loaded.At(i)->LoadReferences(stream);
        if (stream.ReadFailed() || lostObject)
            return false;
    }
    for (u16 i = 0; i < count; ++i)
        loaded.At(i)->AfterLoad();
    return true;
}

void ObjectStore::RunApplication()
{
    if (ApplicationHook* hook = ApplicationHook::Current())
        hook->RunApplication();
}
