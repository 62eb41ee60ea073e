#pragma once

// The persistent-object database behind the save files.
//
// The store keeps two registries: the persistent classes by name (it owns their factories) and
// every live Persistent object in order of construction (it owns none of them; objects enter and
// leave it themselves). Save writes all registered objects as one image; Load makes them again
// from an image and links them. There is one store, reachable through Current from its
// construction to its destruction. Its constructor creates the framework Application through the
// ApplicationHook, its destructor deletes it.
//
// Image, little-endian: u16 N, the number of objects; N records of {class name as a stored
// String, u32 identifier, what the object's Save wrote}; then N blocks of what each object's
// SaveReferences wrote, in the same order. There is no per-object length: each class reads its
// data exactly as it wrote it.
//
// A failed Load changes nothing the caller can see: the objects the image made so far are deleted,
// the objects registered before the Load are registered again, and Load returns false. The objects
// are deleted in registration order, one at a time, each taken from the front of the registry: an
// owner comes before what it owns (it made it, or was saved before it; owners refuse an image that
// says otherwise, see RegisteredBefore), and its destructor deletes and unregisters what it owns
// before the loop reaches it. The identifier counter stays above the identifiers seen, which is
// harmless. A successful Load replaces the registry by the image's
// objects; the objects registered before stay alive but are no longer registered (their owner
// deletes them, and their destructors find nothing to remove).
//
// A Load takes nothing on trust that the image's structure can show wrong: a link that names an
// identifier no object has, or an object of another class than the link names, refuses the image
// (it was damaged, and reading it as "no object" would quietly drop a player or a land); and when
// the store has anchor classes (PersistentClass::Role), so does an object that no chain of links
// from an anchor reaches, which nothing would own. LoadProblem says, in words, why the last Load
// refused its image.
//
// An object that could not be registered (the registry could not grow) would be missing from every
// image; from then until the next Load, Save refuses rather than write an image without it.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"
#include "foundation/persistence/PersistentRegistry.h"

class InStream;
class OutStream;
class Persistent;
class PersistentClass;

class ObjectStore : public CurrentInstance<ObjectStore>
{
public:
    ObjectStore();
    virtual ~ObjectStore();

    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // Called by the framework Application when it is asked to quit, after its quit flag is set;
    // nothing in the base. The game's application saves the running game here.
    virtual void OnQuit();

    // The store owns the factory from now on; false (and the factory deleted) when the list could
    // not grow.
    [[nodiscard]] bool AddClass(PersistentClass* persistentClass);
    // The first factory, in registration order, whose name equals `name` (case-sensitive); null
    // for a null or unknown name. A load asks once per object, so the names are hashed.
    PersistentClass* FindClass(const char* name) const;
    // The registered classes in registration order.
    u16 ClassCount() const { return classes.Count(); }
    PersistentClass* ClassAt(u16 index) const { return static_cast<PersistentClass*>(classes.At(index)); }
    // The first registered object with the identifier, or null.
    Persistent* FindObject(u32 id) const;
    // Reads a u32 identifier: null for 0, else FindObject of it. An identifier that no object has
    // is damage: it reads as null, and the stream is marked failed with the reason noted.
    Persistent* ReadReference(InStream& stream);
    // Refuses the image being read: marks the stream failed and notes why, unless a reason is
    // noted already (the first one found is the cause; what follows from it is not). For loading
    // objects that find their data impossible.
    void RefuseImage(InStream& stream, const char* why);
    // Why the last Load refused its image ("object 12 of 40 (Land, identifier 7): a link names
    // identifier 9, which no object has"); empty after a Load that succeeded.
    const char* LoadProblem() const { return problem; }

    // The identifier no image may hold: the counter of new identifiers would wrap after it.
    static constexpr u32 LargestId = 0xFFFFFFFF;
    // The longest class name an image may hold; Load refuses longer ones.
    static constexpr u16 MaxClassNameLength = 255;

    // Writes every registered object as one image. False, with nothing written, when there are more
    // objects than an image can count (65535), an object has no class name or one longer than
    // MaxClassNameLength, or when the store
    // lost an object because its registry could not grow. False as well when the stream did not
    // take everything, or had already failed (WriteFailed): the image is then cut short and must
    // not be used.
    [[nodiscard]] bool Save(OutStream& stream);
    // Makes the objects of an image, links them and calls AfterLoad. False when the image names a
    // class that is not registered, holds the identifier 0 or LargestId, holds one identifier
    // twice (or one that an object made during the load already has), ends early, or this store
    // is not the current one; see the top of this file for what a failed Load leaves. It clears the stream's
    // ReadFailed first and judges the image by what it reads itself.
    [[nodiscard]] bool Load(InStream& stream);

    // Runs the framework Application's main loop until it returns; returns at once without one.
    void RunApplication();

    u32 ObjectCount() const { return objects.Count(); }
    // True when `earlier` was registered before `later`; false when either is not registered.
    // During a Load this is their order in the image. An owner that links an object of an image
    // checks it: a failed Load deletes the objects front to back, so an owned object that came
    // before its owner would be deleted twice.
    bool RegisteredBefore(const Persistent* earlier, const Persistent* later) const;
    // RegisteredBefore(owner, owned) of the current store; false without one.
    static bool MayOwn(const Persistent* owner, const Persistent* owned)
    {
        return Current() && Current()->RegisteredBefore(owner, owned);
    }
    Persistent* ObjectAt(u32 index) const { return objects.At(index); }

private:
    friend class Persistent;
    // The links between the objects of an image being loaded (ObjectStore.cpp).
    class Links;

    void Register(Persistent* object);
    void Unregister(const Persistent* object);
    // The steps of Load that can fail; the objects made are in `objects` and in `loaded`.
    bool LoadImage(InStream& stream, PersistentRegistry& loaded);
    // With anchor classes registered: false, with the problem noted, when an object of the image
    // is not reached from an anchor by the links `links` recorded.
    bool CheckReach(const PersistentRegistry& loaded);
    // Notes the problem of the load, naming the object at `index` of `count` and the cause noted
    // before (or `otherwise` when none was); false.
    bool Refuse(u32 index, u32 count, const Persistent* object, const char* otherwise);
    void NoteCause(const char* why);
    // Makes classSlots fit the classes registered; without the room for it FindClass walks the list.
    void IndexClasses();
    // Enters the class at `index` into classSlots, unless an earlier class has its name.
    void EnterClass(u16 index);

    PointerList classes;
    // The classes by the hash of their name, open addressed: each slot holds a class's index in
    // `classes` plus one, 0 for a free slot. Only the first class of a name is entered, so a lookup
    // finds what a walk in registration order finds. Null (and no slots) when the heap refused it.
    u16* classSlots = nullptr;
    u32 classSlotCount = 0;
    PersistentRegistry objects;
    // Set when an object could not be registered: saving it would silently drop it.
    bool lostObject = false;
    // Some class is an anchor: the images are checked for objects nothing reaches.
    bool anchored = false;
    // While a Load reads the objects' links: whose links are read (its place in the image), and
    // the links read so far. Null otherwise.
    Links* links = nullptr;
    // The reason of the failure being read, before the load names the object; then the whole.
    char cause[120] = {};
    char problem[256] = {};
};
