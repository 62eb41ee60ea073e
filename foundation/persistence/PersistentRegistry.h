#pragma once

// The object store's list of live persistent objects, in order of registration; not owning.
//
// Unlike the framework's pointer lists its count is 32-bit: a game can make more objects than a
// save image can hold (65535), and the store must see that to refuse the save rather than lose
// objects at registration. It grows by doubling, because a loaded image registers thousands of
// objects in a row.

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
    Persistent* FindById(u32 id) const;
    Persistent* At(u32 index) const { return index < count ? items[index] : nullptr; }
    u32 Count() const { return count; }
    // Frees the list; the objects stay.
    void Release();
    void Swap(PersistentRegistry& other);

private:
    Persistent** items = nullptr;
    u32 count = 0;
    u32 capacity = 0;
};
