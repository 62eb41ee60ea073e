#include "foundation/persistence/ObjectStore.h"

#include "foundation/memory/Heap.h"
#include "foundation/persistence/ApplicationHook.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <cstdio>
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

// A class name from an image, fit for a message: its bytes outside printable ASCII become '?'.
void Printable(const char* name, char (&out)[40])
{
    u32 i = 0;
    for (; name && name[i] && i + 1 < sizeof out; ++i)
        out[i] = name[i] >= 32 && name[i] < 127 ? name[i] : '?';
    out[i] = 0;
}
} // namespace

// The links between the objects of an image, recorded while their references are read: for each
// object, by its place in the image, the places of the objects it links to. The objects read their
// links in image order, so the links come grouped by the object that holds them.
class ObjectStore::Links
{
public:
    explicit Links(const PersistentRegistry& loaded) : loaded(loaded) {}
    ~Links()
    {
        FrameworkFree(targets);
        FrameworkFree(starts);
    }

    Links(const Links&) = delete;
    Links& operator=(const Links&) = delete;

    // Room for where each object's links start; false when the heap refused it.
    bool Begin()
    {
        objectCount = loaded.Count();
        starts = static_cast<u32*>(FrameworkAlloc((objectCount + 1) * u32(sizeof(u32))));
        return starts != nullptr;
    }
    // The links recorded from now on are those of the object at `index`; then those of the next.
    void From(u32 index) { starts[index] = count; }
    void End() { starts[objectCount] = count; }
    // A link to the object; one to an object that is not of the image is not followed.
    void To(const Persistent* object)
    {
        u32 index = loaded.IndexOfId(object->Id());
        if (index >= objectCount || loaded.At(index) != object)
            return;
        if (count == capacity)
        {
            u32 grown = capacity < 64 ? 64 : capacity * 2;
            void* moved = grown > capacity ? FrameworkRealloc(targets, grown * u32(sizeof(u32))) : nullptr;
            if (!moved)
            {
                lost = true;
                return;
            }
            targets = static_cast<u32*>(moved);
            capacity = grown;
        }
        targets[count++] = index;
    }
    bool Lost() const { return lost; }

    // The place of the first object that no chain of links from an anchor reaches (`anchors`
    // holds one byte per object, set for the anchors); the object count when every one is
    // reached. False when the heap refused the room for the walk.
    bool FirstUnreached(const u8* anchors, u32& first) const
    {
        u8* reached = static_cast<u8*>(FrameworkAlloc(objectCount + 1));
        u32* pending = static_cast<u32*>(FrameworkAlloc((objectCount + 1) * u32(sizeof(u32))));
        bool walked = reached && pending;
        if (walked)
        {
            u32 waiting = 0;
            for (u32 i = 0; i < objectCount; ++i)
            {
                reached[i] = anchors[i];
                if (anchors[i])
                    pending[waiting++] = i;
            }
            // Each object enters `pending` once, when it is first reached.
            while (waiting > 0)
            {
                u32 from = pending[--waiting];
                for (u32 link = starts[from]; link < starts[from + 1]; ++link)
                    if (!reached[targets[link]])
                    {
                        reached[targets[link]] = 1;
                        pending[waiting++] = targets[link];
                    }
            }
            first = 0;
            while (first < objectCount && reached[first])
                ++first;
        }
        FrameworkFree(pending);
        FrameworkFree(reached);
        return walked;
    }

private:
    const PersistentRegistry& loaded;
    u32 objectCount = 0;
    u32* starts = nullptr;
    u32* targets = nullptr;
    u32 count = 0;
    u32 capacity = 0;
    // A link could not be recorded: the walk would miss what it reaches.
    bool lost = false;
};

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
    anchored = anchored || persistentClass->IsAnchor();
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

Persistent* ObjectStore::ReadReference(InStream& stream)
{
    u32 id = stream.ReadU32();
    if (id == 0 || stream.ReadFailed())
        return nullptr;
    Persistent* object = FindObject(id);
    if (!object)
    {
        char why[sizeof cause];
        std::snprintf(why, sizeof why, "a link names identifier %lu, which no object has",
                      static_cast<unsigned long>(id));
        RefuseImage(stream, why);
        return nullptr;
    }
    if (links)
        links->To(object);
    return object;
}

void ObjectStore::RefuseImage(InStream& stream, const char* why)
{
    stream.MarkReadFailed();
    NoteCause(why);
}

void ObjectStore::NoteCause(const char* why)
{
    if (cause[0] == 0 && why)
        std::snprintf(cause, sizeof cause, "%s", why);
}

bool ObjectStore::Refuse(u32 index, u32 count, const Persistent* object, const char* otherwise)
{
    char name[40];
    Printable(object ? object->ClassName() : nullptr, name);
    const char* why = cause[0] ? cause : otherwise;
    if (object)
        std::snprintf(problem, sizeof problem, "object %lu of %lu (%s, identifier %lu): %s",
                      static_cast<unsigned long>(index + 1), static_cast<unsigned long>(count), name,
                      static_cast<unsigned long>(object->Id()), why);
    else
        std::snprintf(problem, sizeof problem, "object %lu of %lu: %s", static_cast<unsigned long>(index + 1),
                      static_cast<unsigned long>(count), why);
    return false;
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
    cause[0] = 0;
    problem[0] = 0;

    PersistentRegistry loaded;
    const bool done = LoadImage(stream, loaded);
    delete links;
    links = nullptr;
    if (done)
        return true;
    if (problem[0] == 0)
        std::snprintf(problem, sizeof problem, "%s", cause[0] ? cause : "the image does not read");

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
    {
        NoteCause("the image ends before its count of objects");
        return false;
    }
    // With room made up front, the image's own objects cannot fail to register.
    if (!objects.Reserve(count) || !loaded.Reserve(count))
    {
        NoteCause("there is no memory for its objects");
        return false;
    }

    for (u16 i = 0; i < count; ++i)
    {
        char name[MaxClassNameLength + 1];
        if (!ReadClassName(stream, name))
            return Refuse(i, count, nullptr,
                          "its class name does not read (the image is cut short or damaged)");
        u32 id = stream.ReadU32();
        if (stream.ReadFailed())
            return Refuse(i, count, nullptr, "the image ends in its identifier");
        // Identifiers name one object each: a second object of an identifier would take the first
        // one's links, and the largest identifier would wrap the counter of new identifiers.
        if (id == 0 || id == LargestId || FindObject(id))
        {
            char why[sizeof cause];
            std::snprintf(why, sizeof why, "its identifier %lu is %s", static_cast<unsigned long>(id),
                          id == 0 || id == LargestId ? "one no object may have" : "another object's too");
            return Refuse(i, count, nullptr, why);
        }
        PersistentClass* persistentClass = FindClass(name);
        if (!persistentClass)
        {
            char printable[40];
            Printable(name, printable);
            char why[sizeof cause];
            std::snprintf(why, sizeof why, "its class \"%s\" is not one of the game's", printable);
            return Refuse(i, count, nullptr, why);
        }
        Persistent* object = persistentClass->Create(id, stream);
        if (!object || !loaded.Append(object))
            return Refuse(i, count, nullptr, "it could not be made");
        object->className = persistentClass->Name().Get();
        object->Load(stream);
        if (lostObject)
            return Refuse(i, count, object, "an object could not be registered");
        if (stream.ReadFailed())
            return Refuse(i, count, object, "its data do not read (the image is cut short or damaged)");
    }
    links = new Links(loaded);
    if (!links->Begin())
    {
        NoteCause("there is no memory to follow its links");
        return false;
    }
    for (u16 i = 0; i < count; ++i)
    {
        links->From(i);
        loaded.At(i)->LoadReferences(stream);
        if (lostObject)
            return Refuse(i, count, loaded.At(i), "an object could not be registered");
        if (stream.ReadFailed())
            return Refuse(i, count, loaded.At(i),
                          "its links do not read (the image is cut short or damaged)");
    }
    links->End();
    if (anchored && !CheckReach(loaded))
        return false;
    for (u16 i = 0; i < count; ++i)
        loaded.At(i)->AfterLoad();
    return true;
}

bool ObjectStore::CheckReach(const PersistentRegistry& loaded)
{
    const u32 count = loaded.Count();
    u8* anchors = static_cast<u8*>(FrameworkAlloc(count + 1));
    u32 first = count;
    bool walked = anchors && !links->Lost();
    for (u32 i = 0; walked && i < count; ++i)
    {
        PersistentClass* persistentClass = FindClass(loaded.At(i)->ClassName());
        anchors[i] = persistentClass && persistentClass->IsAnchor() ? 1 : 0;
    }
    walked = walked && links->FirstUnreached(anchors, first);
    FrameworkFree(anchors);
    if (!walked)
    {
        NoteCause("there is no memory to follow its links");
        return false;
    }
    if (first < count)
        return Refuse(first, count, loaded.At(first),
                      "no link from the game reaches it (nothing would own it)");
    return true;
}

void ObjectStore::RunApplication()
{
    if (ApplicationHook* hook = ApplicationHook::Current())
        hook->RunApplication();
}
