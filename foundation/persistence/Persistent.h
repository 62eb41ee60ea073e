#pragma once

// The base of every object that goes into a save image.
//
// Each persistent object carries a class name and a 32-bit identifier, unique among the live
// objects and never 0. It enters the current ObjectStore's registry when constructed and leaves it
// when destroyed; the registry does not own it. An object made while no store exists is simply not
// registered (and so not saved).
//
// Links between persistent objects are stored as identifiers (0 for none) and resolved through the
// store once every object of an image exists. So a class writes its plain data in Save and its
// links in SaveReferences, and reads them back in Load and LoadReferences; on loading the store
// calls Load of every object, then LoadReferences of every object, then AfterLoad of every object.
//
// A stored identifier comes from outside bytes: it may name no object, or an object of another
// class than the reader expects. Read typed links with ReadReferenceAs or the typed
// ReadReferenceInto. Either kind of damage reads as null and refuses the image: the stream is
// marked failed and the store notes why (ObjectStore::LoadProblem). A class that comes to own objects through
// its links (a session's players) is made before them, so it comes first in the registry and in the image;
// the store relies on that order when it deletes the objects of an image it refused. Such a class must also
// not take an object it already owns a second time: a damaged image may repeat a link.

#include "foundation/Types.h"

#include <typeinfo>

class InStream;
class OutStream;

class Persistent
{
public:
    // Selects the constructor of an object made from an image.
    struct LoadTag
    {
    };

    // A new object: takes the next identifier that no registered object has (after the counter
    // wrapped, the low identifiers may be in use). `className` is a static text of the program.
    explicit Persistent(const char* className);
    // An object of an image with its stored identifier; the store sets the class name right after.
    // The identifier counter moves above the identifier, so objects made later get fresh ones.
    Persistent(u32 id, LoadTag);
    virtual ~Persistent();

    Persistent(const Persistent&) = delete;
    Persistent& operator=(const Persistent&) = delete;

    // Reads the object's own data, as Save wrote it.
    virtual void Load(InStream& stream);
    // Writes the object's own data: nothing that needs another object.
    virtual void Save(OutStream& stream) const;
    // Reads the object's links to other persistent objects; every object of the image exists.
    virtual void LoadReferences(InStream& stream);
    // Writes those links.
    virtual void SaveReferences(OutStream& stream) const;
    // Called once every object of an image has been loaded and linked.
    virtual void AfterLoad();

    const char* ClassName() const { return className; }
    u32 Id() const { return id; }

    // The identifier the next new object receives.
    static u32 NextId();
    // Sets the identifier counter (0 and ObjectStore::LargestId count as 1); for tests and tools
    // that need known identifiers.
    static void SetNextId(u32 id);

private:
    friend class ObjectStore;

    const char* className;
    u32 id;
};

// Reads a u32 identifier and gives the registered object that has it; null for 0, for an
// identifier nothing has (which also marks the stream failed), and when no store exists.
Persistent* ReadObjectReference(InStream& stream);
// A link read from the stream names `object`, which is not of the class the link needs: the image
// is damaged. Marks the stream failed and tells the store why.
void RefuseLinkTo(InStream& stream, const Persistent& object);
// Writes the object's identifier, or 0 for null.
OutStream& WriteObjectReference(OutStream& stream, const Persistent* object);
// The stored form of a link: the object's identifier, or 0 for null.
inline u32 ReferenceTo(const Persistent* object)
{
    return object ? object->Id() : 0;
}
// Stores the result of ReadObjectReference in `slot`.
InStream& ReadReferenceInto(InStream& stream, Persistent** slot);

// The object as a T (or a class derived from it); null for null and for an object of another
// class. An image links mostly to objects of exactly the class the link names, which needs no
// search of the class tree.
template <class T> T* PersistentAs(Persistent* object)
{
    if (object && typeid(*object) == typeid(T))
        return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}

// ReadObjectReference for a link to objects of class T (or classes derived from it); an object
// of another class reads as null and refuses the image (RefuseLinkTo).
template <class T> T* ReadReferenceAs(InStream& stream)
{
    Persistent* object = ReadObjectReference(stream);
    T* typed = PersistentAs<T>(object);
    if (object && !typed)
        RefuseLinkTo(stream, *object);
    return typed;
}

template <class T> InStream& ReadReferenceInto(InStream& stream, T** slot)
{
    *slot = ReadReferenceAs<T>(stream);
    return stream;
}
