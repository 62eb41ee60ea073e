#pragma once

// The object store's list of live persistent objects, in order of registration; not owning.
//
// Unlike the framework's pointer lists its count is 32-bit: a game can make more objects than a
// save image can hold (65535), and the store must see that to refuse the save rather than lose
// objects at registration. It grows by doubling, because a loaded image registers thousands of
// objects in a row.
//
// Objects are made with rising identifiers, and an image keeps that order, so the registry
// normally lists identifiers in ascending order; while it does, FindById searches by halving,
// which keeps the linking of a large image from being quadratic. Identifiers are unique among the
// live objects then, so the result is the same first match a linear search gives.

#include "foundation/Types.h"

class Persistent;

class PersistentRegistry
{
public:
    PersistentRegistry() = default;
    ~PersistentRegistry();

    PersistentRegistry(const PersistentRegistry&) = delete;
    PersistentRegistry& operator=(const PersistentRegistry&) = delete;

    // False when the list could not grow; the object is then not listed.
    [[nodiscard]] bool Append(Persistent* object);
    // Makes room for `total` objects in all; false when the heap could not supply it.
    [[nodiscard]] bool Reserve(u32 total);
    // Takes the object off the list; nothing when it is not there.
    void Remove(const Persistent* object);
    // The first object with the identifier, or null.
    Persistent* FindById(u32 id) const
    {
        u32 index = IndexOfId(id);
        return index < count ? items[index] : nullptr;
    }
    // The place of the first object with the identifier; Count() when none has it.
    u32 IndexOfId(u32 id) const;
    bool IsAscending() const { return ascending; }
    Persistent* At(u32 index) const { return index < count ? items[index] : nullptr; }
    u32 Count() const { return count; }
    // Frees the list; the objects stay.
    void Release();
    void Swap(PersistentRegistry& other);

private:
    Persistent** items = nullptr;
    u32 count = 0;
    u32 capacity = 0;
    // Every identifier is greater than the one before it.
    bool ascending = true;
};
