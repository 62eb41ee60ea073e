#pragma once

// The one list of every CacheableResource and the sum of the bytes of the loaded ones.
//
// The application makes the cache at start (its constructor makes it the current one) and calls
// Trim at every tick, before the timers run: each loaded, unlocked resource grows one older (the
// cache counts the trim, and each resource reckons its age from the count), and while the total is
// above the budget the oldest are unloaded first. A budget of 0 is no limit.
//
// Trim sorts the list by age, largest first, only when the total is over the budget, and the list
// keeps that order. The sort is stable, so resources of equal age keep their order and every run
// unloads the same ones. The walk over the sorted list stops at the first resource that is not
// loaded (all older loaded ones come before it), passes over locked ones, and stops as soon as the
// total is within the budget.
//
// The cache does not own the resources. Destroying it leaves them alive and unlisted; they then
// count towards no total.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"

class CacheableResource;

class ResourceCache : public CurrentInstance<ResourceCache>
{
public:
    ResourceCache();
    ~ResourceCache();

    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    void SetBudget(u32 bytes) { budget = bytes; }
    u32 Budget() const { return budget; }
    u32 Total() const { return total; }
    // The largest total so far (the total may pass the budget between two trims).
    u32 Peak() const { return peak; }

    void LoadAll();
    // Locked resources stay loaded.
    void UnloadAll();
    void Trim();

    u16 Count() const { return resources.Count(); }
    CacheableResource* At(u16 index) const { return resources.At(index); }

private:
    friend class CacheableResource;

    // False when the list cannot grow; the resource then stays unlisted.
    bool Add(CacheableResource* resource);
    void Remove(CacheableResource* resource);
    void AddBytes(u32 bytes);
    void RemoveBytes(u32 bytes);
    // Orders the list by age, largest first, keeping the order of equal ages.
    void SortByAge();

    PointerArray<CacheableResource> resources;
    u32 total = 0;
    u32 peak = 0;
    u32 budget = 0;
    // The trims so far, from which the resources reckon their ages (they differ by less than 2^32).
    u32 trims = 0;
};
