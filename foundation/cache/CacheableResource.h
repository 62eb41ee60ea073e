#pragma once

// A resource whose data the ResourceCache may drop and read again: the pixels of a picture, the
// image of a sound.
//
// Users call Load before they touch the data, and Lock while the data must stay (a lock loads it
// too); the cache never unloads a locked resource. While the resource is loaded and unlocked each
// trim of the cache adds one to its age, and an over-budget trim unloads the oldest first. The
// cache counts its trims rather than visiting every resource at each: a resource keeps the age it
// had when it last loaded, locked or unlocked, and the trim count of that moment, and its age is
// that plus the trims since while it is loaded and unlocked.
//
// A resource is listed by the cache that existed when it was made, and only by that one: a
// resource made while no cache exists is never listed and never trimmed. The cache's total counts
// the bytes each resource had when it was loaded, and loses them again when the resource is
// unloaded or destroyed, so the total never keeps bytes that nothing holds. A load that fails still
// counts as loaded (with its size, usually 0): the derived class then finds no data and degrades,
// and the next use does not read the file again until the resource is unloaded.

#include "foundation/Types.h"

class ResourceCache;

class CacheableResource
{
public:
    // Every resource of the program starts unloaded and unlocked; the arguments are kept for a
    // derived class that hands in data it already holds.
    explicit CacheableResource(u8 loaded = 0, u8 lockCount = 0);
    virtual ~CacheableResource();

    CacheableResource(const CacheableResource&) = delete;
    CacheableResource& operator=(const CacheableResource&) = delete;

    // The bytes the loaded resource occupies.
    virtual u32 ByteSize() const;
    // Reads the data. Called only while the resource is not loaded.
    virtual void LoadResource() = 0;
    // Frees the data. Called only while the resource is loaded and not locked.
    virtual void UnloadResource() = 0;

    bool IsLoaded() const { return loaded != 0; }
    bool IsLocked() const { return lockCount > 0; }
    u8 LockCount() const { return lockCount; }
    u32 Age() const;

    // Loads when not loaded; nothing otherwise.
    void Load();
    // Unloads when loaded and not locked; nothing otherwise.
    void Unload();
    // The first lock also loads.
    void Lock();
    // Returns the count before this call; the data stays loaded. Unlocking an unlocked resource
    // changes nothing and returns 0.
    u8 Unlock();

private:
    friend class ResourceCache;

    ResourceCache* cache = nullptr;
    // What the cache's total holds for this resource: ByteSize when it was loaded.
    u32 countedBytes = 0;
    // Takes the trims since the last change into the age kept, before the resource's state changes.
    void SettleAge();
    // Loaded, unlocked and listed: each trim of the cache makes it older.
    bool IsAgeing() const { return loaded && lockCount == 0 && cache; }

    u8 loaded;
    u8 lockCount;
    // The age when the state last changed, and the cache's trim count then.
    u32 age = 0;
    u32 ageSince = 0;
};
