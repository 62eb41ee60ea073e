#include "foundation/cache/CacheableResource.h"

#include "foundation/cache/ResourceCache.h"

CacheableResource::CacheableResource(u8 loaded, u8 lockCount) : loaded(loaded), lockCount(lockCount)
{
    ResourceCache* current = ResourceCache::Current();
    if (current && current->Add(this))
        cache = current;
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

void CacheableResource::Load()
{
    if (loaded)
        return;
    LoadResource();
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
    if (cache)
        cache->RemoveBytes(countedBytes);
    countedBytes = 0;
    UnloadResource();
    loaded = 0;
    age = 0;
}

void CacheableResource::Lock()
{
    if (lockCount++ == 0)
        Load();
}

u8 CacheableResource::Unlock()
{
    u8 previous = lockCount;
    if (lockCount > 0)
        --lockCount;
    return previous;
}

void CacheableResource::Tick()
{
    if (loaded && !IsLocked())
        ++age;
}
