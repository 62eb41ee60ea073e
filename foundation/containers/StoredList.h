#pragma once

// The typed lists with a stored form: a PointerList of T behind the Serializable interface. The
// stored form is the same for every element type:
//
//   u8 version (1 for ReferenceList, 0 for PointerArray; ignored when read)
//   u16 capacity, u16 count
//   count x u32 object reference (the element's identifier, 0 for a null element)
//
// so an element type that is to be stored derives from Persistent; the references of other element
// types are stored as 0 and read back as null slots. Reading resolves each reference to the live
// object with that identifier, null when there is none or when it is no T (stored identifiers are
// outside bytes), and keeps null slots in the list. Reading
// overwrites the previous items without releasing them: lists are read into newly made objects.
//
// StoredList itself never owns its elements; ObjectList adds ownership.

#include "foundation/Types.h"
#include "foundation/containers/ListIterator.h"
#include "foundation/containers/PointerList.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/streams/StoredFields.h"
#include "foundation/text/Serializable.h"

#include <type_traits>
#include <typeinfo>

class Persistent;

using FromPersistentFunction = void* (*)(Persistent* object);

// The untyped halves of the stored form. Reading takes the conversion of the element type; writing
// puts `size` bytes, which a typed list's `store` puts in place, into one run.
void ReadReferenceList(InStream& in, PointerList& list, FromPersistentFunction convert);
void WriteStoredList(OutStream& out, u32 size, u8* (*store)(const void* list, u8* at), const void* list);

template <class T, u8 Version> class StoredList : public Serializable
{
public:
    explicit StoredList(u16 capacity = 0) : list(capacity) {}

    // Null when the index is not below the count.
    T* At(u16 index) const { return static_cast<T*>(list.At(index)); }
    T* operator[](u16 index) const { return At(index); }
    // Null items are not added; null is also returned when the list cannot grow.
    T* Append(T* item) { return static_cast<T*>(list.Append(item)); }
    T* Insert(u16 index, T* item) { return static_cast<T*>(list.Insert(index, item)); }
    T* Remove(T* item) { return static_cast<T*>(list.Remove(item)); }
    T* RemoveAt(u16 index) { return static_cast<T*>(list.RemoveAt(index)); }
    T* Move(u16 from, u16 to) { return static_cast<T*>(list.Move(from, to)); }
    T* MoveItem(T* item, u16 to) { return static_cast<T*>(list.MoveItem(item, to)); }
    void RemoveDuplicates() { list.RemoveDuplicates(); }
    i32 IndexOf(const T* item) const { return list.IndexOf(item); }
    bool Contains(const T* item) const { return list.Contains(item); }

    u16 Count() const { return list.Count(); }
    u16 Capacity() const { return list.Capacity(); }
    bool IsEmpty() const { return list.IsEmpty(); }
    [[nodiscard]] bool Reserve(u16 n) { return list.Reserve(n); }
    bool Compact() { return list.Compact(); }
    void Clear() { list.Clear(); }
    bool Assign(const StoredList& other) { return list.Assign(other.list); }
    bool AppendAll(const StoredList& other) { return list.AppendAll(other.list); }

    ListIterator<T> begin() const { return ListIterator<T>(list.Items()); }
    ListIterator<T> end() const { return ListIterator<T>(list.Items() + list.Count()); }

    PointerList& Items() { return list; }
    const PointerList& Items() const { return list; }

    void Read(InStream& in) override { ReadReferenceList(in, list, &FromPersistent); }
    void Write(OutStream& out) const override { WriteStoredList(out, StoredSize(), &StoreList, this); }

    // The stored form's size, and the form put at `at` (StoredSize bytes) for writers that store
    // the list within a run of their own; returns the place after it.
    u32 StoredSize() const { return 5 + 4u * list.Count(); }
    u8* Store(u8* at) const
    {
        at = StoreU16(StoreU16(StoreU8(at, Version), list.Capacity()), list.Count());
        void** items = list.Items();
        for (u16 i = 0; i < list.Count(); ++i)
            at = StoreU32(at, items[i] ? ReferenceTo(ToPersistent(items[i])) : 0);
        return at;
    }

protected:
    PointerList list;

private:
    static u8* StoreList(const void* self, u8* at) { return static_cast<const StoredList*>(self)->Store(at); }
    static const Persistent* ToPersistent(const void* item)
    {
        if constexpr (std::is_base_of_v<Persistent, T>)
            return static_cast<const T*>(item);
        else
            return nullptr;
    }

    static void* FromPersistent(Persistent* object)
    {
        if constexpr (std::is_base_of_v<Persistent, T>)
            return AsT(object);
        else
            return nullptr;
    }

    // Most stored links name objects of exactly T, which needs no search of the class tree. The
    // object's type is a parameter so that the class is looked at only where T, and with it
    // Persistent, is complete.
    template <class Base> static T* AsT(Base* object)
    {
        if (object && typeid(*object) == typeid(T))
            return static_cast<T*>(object);
        return dynamic_cast<T*>(object);
    }
};
