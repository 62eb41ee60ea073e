/*
 * Tracks a resource's load state, lock count and age for the cache that is current at
 * construction, and joins that cache only if Add accepts it. Load and Unload keep the cache's byte
 * total in step, and every state change first settles the age by folding in the cache's trims
 * since the last settle.
 */
#include "foundation/cache/CacheableResource.h"

#include "foundation/cache/ResourceCache.h"

CacheableResource::CacheableResource(u8 loaded, u8 lockCount) : loaded(loaded), lockCount(lockCount)
{
    ResourceCache* current = ResourceCache::Current();
    if (current && current->Add(this))
    {
        cache = current;
        ageSince = current->trims;
    }
}

CacheableResource::~CacheableResource()
{
    if (!cache)
        return;
    if (loaded)
        cache->RemoveBytes(countedBytes);
    cache->Remove(this);
}

u32 CacheableResource::ByteSize() const
{
    return 0;
}

u32 CacheableResource::Age() const
{
    return IsAgeing() ? age + (cache->trims - ageSince) : age;
}

void CacheableResource::SettleAge()
{
    age = Age();
    ageSince = cache ? cache->trims : 0;
}

void CacheableResource::Load()
{
    if (loaded)
        return;
    SettleAge();
    LoadResource();
    // Keeping the counted bytes means an unload or destruction subtracts exactly what was added.
    countedBytes = ByteSize();
    if (cache)
        cache->AddBytes(countedBytes);
    loaded = 1;
    age = 0;
}

void CacheableResource::Unload()
{
    if (!loaded || IsLocked())
        return;
    SettleAge();
    if (cache)
        cache->RemoveBytes(countedBytes);
    countedBytes = 0;
    UnloadResource();
    loaded = 0;
    age = 0;
}

void CacheableResource::Lock()
{
    SettleAge();
    // Only the first lock loads the resource, and Unlock never unloads it.
    if (lockCount++ == 0)
        Load();
}

u8 CacheableResource::Unlock()
{
    u8 previous = lockCount;
    SettleAge();
    if (lockCount > 0)
        --lockCount;
    return previous;
}
