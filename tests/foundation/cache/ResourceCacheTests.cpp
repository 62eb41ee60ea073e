#include "foundation/cache/CacheableResource.h"
#include "foundation/cache/ResourceCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A resource of a fixed size that counts its loads and unloads.
class FakeResource : public CacheableResource
{
public:
    explicit FakeResource(u32 size) : size(size) {}

    u32 ByteSize() const override { return held ? size : 0; }
    void LoadResource() override
    {
        ++loads;
        held = true;
    }
    void UnloadResource() override
    {
        ++unloads;
        held = false;
    }

    u32 size;
    bool held = false;
    int loads = 0;
    int unloads = 0;
};

std::vector<std::unique_ptr<FakeResource>> MakeResources(std::initializer_list<u32> sizes)
{
    std::vector<std::unique_ptr<FakeResource>> list;
    for (u32 size : sizes)
        list.push_back(std::make_unique<FakeResource>(size));
    return list;
}

// Which of the resources are loaded, as a string of 0 and 1 in their order of creation.
std::string Loaded(const std::vector<std::unique_ptr<FakeResource>>& list)
{
    std::string text;
    for (const auto& resource : list)
        text += resource->IsLoaded() ? '1' : '0';
    return text;
}

void Trims(ResourceCache& cache, int count)
{
    for (int i = 0; i < count; ++i)
        cache.Trim();
}
} // namespace

TEST(ResourceCache, LoadAndUnloadKeepTheTotal)
{
    ResourceCache cache;
    EXPECT_EQ(ResourceCache::Current(), &cache);
    FakeResource a(100);
    FakeResource b(30);
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_FALSE(a.IsLoaded());

    a.Load();
    a.Load();
    EXPECT_EQ(a.loads, 1);
    b.Lock();
    EXPECT_TRUE(b.IsLoaded());
    EXPECT_EQ(cache.Total(), 130u);

    b.Unload();
    EXPECT_TRUE(b.IsLoaded()) << "a locked resource stays";
    EXPECT_EQ(b.Unlock(), 1);
    EXPECT_EQ(b.Unlock(), 0) << "unlocking an unlocked resource changes nothing";
    EXPECT_TRUE(b.IsLoaded()) << "unlocking does not unload";
    b.Unload();
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_EQ(b.unloads, 1);
    EXPECT_EQ(cache.Total(), 100u);

    cache.LoadAll();
    EXPECT_EQ(cache.Total(), 130u);
    a.Lock();
    cache.UnloadAll();
    EXPECT_TRUE(a.IsLoaded());
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_EQ(cache.Total(), 100u);
    a.Unlock();
    EXPECT_EQ(cache.Peak(), 130u) << "the peak is the largest total, kept after unloads";
}

TEST(ResourceCache, DestroyingALoadedResourceTakesItsBytesOutOfTheTotal)
{
    ResourceCache cache;
    FakeResource kept(10);
    kept.Load();
    {
        FakeResource gone(500);
        gone.Load();
        EXPECT_EQ(cache.Total(), 510u);
    }
    EXPECT_EQ(cache.Total(), 10u);
    EXPECT_EQ(cache.Count(), 1);
}

// A resource whose size changes while it is loaded (a locked picture given another scale keeps its
// pixels until it is loaded again) takes out of the total what it put in, never what it measures
// at the time: the total returns to where it was and never wraps below 0.
TEST(ResourceCache, UnloadingTakesOutTheBytesCountedAtTheLoad)
{
    ResourceCache cache;
    FakeResource other(50);
    other.Load();
    for (u32 later : {10u, 400u})
    {
        FakeResource changing(100);
        changing.Load();
        EXPECT_EQ(cache.Total(), 150u);
        changing.size = later;
        changing.Unload();
        EXPECT_EQ(cache.Total(), 50u) << later;
        changing.Load();
        EXPECT_EQ(cache.Total(), 50u + later) << "a new load counts the new size";
        changing.size = 1000;
    }
    EXPECT_EQ(cache.Total(), 50u) << "a destroyed resource takes out what it put in";
}

TEST(ResourceCache, ABudgetOfZeroUnloadsNothing)
{
    ResourceCache cache;
    auto list = MakeResources({0x200000, 0x200000, 0x200000});
    cache.LoadAll();
    Trims(cache, 50);
    EXPECT_EQ(Loaded(list), "111");
    EXPECT_EQ(list[0]->Age(), 50u);
}

TEST(ResourceCache, TrimUnloadsTheOldestFirstUntilWithinBudget)
{
    ResourceCache cache;
    cache.SetBudget(250);
    auto list = MakeResources({100, 100, 100, 100});
    list[2]->Load();
    cache.Trim();
    list[0]->Load();
    cache.Trim();
    list[3]->Load();
    EXPECT_EQ(cache.Total(), 300u);
    // Ages now 2, 1, 0 for resources 2, 0, 3; this trim makes them 3, 2, 1 and unloads resource 2
    // only, which brings the total to the budget.
    cache.Trim();
    EXPECT_EQ(Loaded(list), "1001");
    EXPECT_EQ(cache.Total(), 200u);

    // Resources loaded since the last trim are the youngest and go after the older ones.
    list[1]->Load();
    list[2]->Load();
    cache.Trim();
    EXPECT_EQ(Loaded(list), "0110");
    cache.SetBudget(50);
    cache.Trim();
    EXPECT_EQ(Loaded(list), "0000");
    EXPECT_EQ(cache.Total(), 0u);
}

TEST(ResourceCache, LockedResourcesKeepTheirAgeAndAreSkipped)
{
    ResourceCache cache;
    auto list = MakeResources({100, 100});
    list[0]->Load();
    list[1]->Load();
    Trims(cache, 3);
    list[0]->Lock();
    Trims(cache, 5);
    EXPECT_EQ(list[0]->Age(), 3u);
    EXPECT_EQ(list[1]->Age(), 8u);

    cache.SetBudget(50);
    cache.Trim();
    EXPECT_EQ(Loaded(list), "10") << "the locked resource stays although the total is still over";

    list[0]->Unlock();
    cache.Trim();
    EXPECT_EQ(Loaded(list), "00") << "unlocked, it ages again and goes";
}

TEST(ResourceCache, EqualAgesUnloadInListOrder)
{
    ResourceCache cache;
    cache.SetBudget(250);
    auto list = MakeResources({100, 100, 100, 100, 100});
    cache.LoadAll();
    cache.Trim();
    EXPECT_EQ(Loaded(list), "00011");
}

TEST(ResourceCache, AnOverBudgetTrimLeavesTheListSortedByAge)
{
    ResourceCache cache;
    auto list = MakeResources({100, 100, 100, 100, 100});
    list[1]->Load();
    list[3]->Load();
    Trims(cache, 2);
    list[4]->Lock(); // stays at age 0, but is loaded and cannot go
    list[0]->Load();
    cache.SetBudget(50);
    cache.Trim();
    // Ages at the walk: 1 and 3: 3, 0: 1, 2 and 4: 0. Equal ages keep their order, so the unloaded
    // 2 comes before the locked 4 and ends the walk after 1, 3 and 0 went.
    const FakeResource* expected[] = {list[1].get(), list[3].get(), list[0].get(), list[2].get(),
                                      list[4].get()};
    for (u16 i = 0; i < 5; ++i)
        EXPECT_EQ(cache.At(i), expected[i]) << i;
    EXPECT_EQ(Loaded(list), "00001");
    EXPECT_EQ(cache.Total(), 100u);
}

TEST(ResourceCache, WithinBudgetTheListKeepsItsOrder)
{
    ResourceCache cache;
    cache.SetBudget(1000);
    auto list = MakeResources({10, 20, 30});
    list[2]->Load();
    Trims(cache, 4);
    for (u16 i = 0; i < 3; ++i)
        EXPECT_EQ(cache.At(i), list[i].get());
}

TEST(ResourceCache, TheTotalIsAlwaysTheSumOfTheLoadedResources)
{
    ResourceCache cache;
    cache.SetBudget(1000);
    std::vector<std::unique_ptr<FakeResource>> list;
    std::srand(7);
    for (int step = 0; step < 2000; ++step)
    {
        int action = std::rand() % 10;
        if (action < 2 || list.empty())
            list.push_back(std::make_unique<FakeResource>(1 + std::rand() % 300));
        FakeResource& r = *list[std::rand() % list.size()];
        if (action < 5)
            r.Load();
        else if (action == 5)
            r.Lock();
        else if (action == 6)
            r.Unlock();
        else if (action == 7 && list.size() > 1)
            list.erase(list.begin() + std::rand() % list.size());
        else
            cache.Trim();

        u32 sum = 0;
        bool anyUnlocked = false;
        for (const auto& resource : list)
        {
            if (resource->IsLoaded())
                sum += resource->ByteSize();
            anyUnlocked |= resource->IsLoaded() && !resource->IsLocked();
        }
        ASSERT_EQ(cache.Total(), sum) << "step " << step;
        // Unloaded resources have age 0 and every loaded, unlocked one is older after the ageing
        // pass, so a trim that ends over budget has unloaded everything it could.
        if (action >= 8 && cache.Total() > cache.Budget())
        {
            ASSERT_FALSE(anyUnlocked) << "step " << step;
        }
    }
}

// A resource's age is the number of trims it went through loaded and unlocked since it was loaded,
// however its loads, unloads, locks and unlocks fall between the trims; a resource that outlives
// its cache keeps the age it had.
TEST(ResourceCache, AgesCountTheTrimsSpentLoadedAndUnlocked)
{
    auto cache = std::make_unique<ResourceCache>();
    auto list = MakeResources({10, 20, 30, 40, 50, 60});
    std::vector<u32> ages(list.size(), 0);
    std::srand(11);
    for (int step = 0; step < 3000; ++step)
    {
        const size_t at = size_t(std::rand()) % list.size();
        FakeResource& r = *list[at];
        switch (std::rand() % 6)
        {
        case 0:
            ages[at] = r.IsLoaded() ? ages[at] : 0;
            r.Load();
            break;
        case 1:
            ages[at] = r.IsLoaded() && r.IsLocked() ? ages[at] : 0;
            r.Unload();
            break;
        case 2:
            if (r.LockCount() < 3)
            {
                ages[at] = r.IsLoaded() ? ages[at] : 0;
                r.Lock();
            }
            break;
        case 3:
            (void)r.Unlock();
            break;
        default:
            for (size_t i = 0; i < list.size(); ++i)
                ages[i] += list[i]->IsLoaded() && !list[i]->IsLocked() ? 1 : 0;
            cache->Trim();
        }
        for (size_t i = 0; i < list.size(); ++i)
            ASSERT_EQ(list[i]->Age(), ages[i]) << "resource " << i << " at step " << step;
    }
    for (const auto& resource : list)
        while (resource->Unlock() > 1)
        {
        }
    cache->UnloadAll();
    cache->LoadAll();
    cache->Trim();
    cache.reset();
    ResourceCache next;
    next.Trim();
    for (const auto& resource : list)
        EXPECT_EQ(resource->Age(), 1u) << "outliving its cache, it ages no more";
}

TEST(ResourceCache, ResourcesWithoutACacheOrOutlivingItCountNowhere)
{
    FakeResource early(40);
    early.Load();
    auto cache = std::make_unique<ResourceCache>();
    EXPECT_EQ(cache->Count(), 0);
    early.Unload();
    early.Load();
    EXPECT_EQ(cache->Total(), 0u);

    auto late = std::make_unique<FakeResource>(60);
    late->Load();
    EXPECT_EQ(cache->Total(), 60u);
    cache.reset();
    EXPECT_EQ(ResourceCache::Current(), nullptr);
    late->Unload();
    late->Load();
    ResourceCache next;
    late.reset();
    EXPECT_EQ(next.Total(), 0u);
    EXPECT_EQ(next.Count(), 0);
}
