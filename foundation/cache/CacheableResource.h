#pragma once

// A resource whose data the ResourceCache may drop and read again: the pixels of a picture, the
// image of a sound.
//
// Users call Load before they touch the data, and Lock while the data must stay (a lock loads it
// too); the cache never unloads a locked resource. While the resource is loaded and unlocked each
// trim of the cache adds one to its age, and an over-budget trim unloads the oldest first.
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
    u32 Age() const { return age; }

    // Loads when not loaded; nothing otherwise.
    void Load();
    // Unloads when loaded and not locked; nothing otherwise.
    void Unload();
    // The first lock also loads.
    void Lock();
    // Returns the count before this call; the data stays loaded. Unlocking an unlocked resource
    // changes nothing and returns 0.
    u8 Unlock();
    // One trim's ageing: age + 1 while loaded and unlocked.
    void Tick();

private:
    friend class ResourceCache;

    ResourceCache* cache = nullptr;
    // What the cache's total holds for this resource: ByteSize when it was loaded.
    u32 countedBytes = 0;
    u8 loaded;
    u8 lockCount;
    u32 age = 0;
};
