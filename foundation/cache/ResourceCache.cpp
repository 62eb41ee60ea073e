#include "foundation/cache/ResourceCache.h"

#include "foundation/cache/CacheableResource.h"

ResourceCache::ResourceCache() = default;

ResourceCache::~ResourceCache()
{
    for (CacheableResource* resource : resources)
    {
        resource->SettleAge();
        resource->cache = nullptr;
    }
}

void ResourceCache::LoadAll()
{
    for (CacheableResource* resource : resources)
        resource->Load();
}

void ResourceCache::UnloadAll()
{
    for (CacheableResource* resource : resources)
        resource->Unload();
}

void ResourceCache::Trim()
{
    ++trims;
    if (budget == 0 || total <= budget)
        return;
    SortByAge();
    for (CacheableResource* resource : resources)
    {
        if (!resource->IsLoaded())
            break;
        resource->Unload();
        if (total <= budget)
            break;
    }
}

bool ResourceCache::Add(CacheableResource* resource)
{
    return resources.Append(resource) != nullptr;
}

void ResourceCache::Remove(CacheableResource* resource)
{
    resources.Remove(resource);
}

void ResourceCache::AddBytes(u32 bytes)
{
    // The total cannot pass what 32 bits hold; the device's memory is far below that.
    total = bytes > 0xFFFFFFFFu - total ? 0xFFFFFFFFu : total + bytes;
    if (total > peak)
        peak = total;
}

void ResourceCache::RemoveBytes(u32 bytes)
{
    total = bytes > total ? 0 : total - bytes;
}

void ResourceCache::SortByAge()
{
    // Insertion sort: stable, needs no buffer, and the list is nearly in order after the first
    // over-budget trim, since ageing moves every unlocked resource alike.
    void** items = resources.Items().Items();
    u16 count = resources.Count();
    for (u16 i = 1; i < count; ++i)
    {
        void* item = items[i];
        u32 age = static_cast<CacheableResource*>(item)->Age();
        u16 j = i;
        while (j > 0 && static_cast<CacheableResource*>(items[j - 1])->Age() < age)
        {
            items[j] = items[j - 1];
            --j;
        }
        items[j] = item;
    }
}
