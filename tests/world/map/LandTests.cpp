#include "foundation/streams/MemoryStream.h"
#include "tests/foundation/support/StreamBytes.h"
#include "tests/support/HeapCheck.h"
#include "tests/world/support/MapFixture.h"
#include "world/battlefield/Scenery.h"
#include "world/economy/Product.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/UnitType.h"
#include "world/people/Nation.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

namespace
{
// The texts a land's stored form starts with, as the land holds them now, written one by one.
Bytes LeadingTexts(const Land& land)
{
    MemoryStream stream;
    stream.WriteText(land.GetId().CStr());
    stream.WriteText(land.GetName().CStr());
    stream.WriteText(land.GetFullName().CStr());
    stream.WriteText(land.GetNation() ? land.GetNation()->GetId() : nullptr);
    stream.WriteText(land.GetScenery() ? land.GetScenery()->GetName() : nullptr);
    stream.WriteText(land.GetProduct() ? land.GetProduct()->GetId() : nullptr);
    return Contents(stream);
}

Bytes Saved(const Land& land)
{
    MemoryStream stream;
    land.Save(stream);
    return Contents(stream);
}

bool StartsWith(const Bytes& bytes, const Bytes& prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}
} // namespace

// A land keeps the stored form of its texts from one save to the next; it follows a change of
// product, and a land loaded again from another land's bytes saves the texts it has now.
TEST(LandStoredForm, StartsWithTheTextsTheLandHasNow)
{
    MapFixture fixture;
    Map* map = fixture.NewGame();
    ASSERT_NE(map, nullptr);
    Land* ash = map->FindLand("Ash");
    Land* birch = map->FindLand("Birch");
    ASSERT_TRUE(ash && birch);
    ASSERT_NE(ash->GetProduct(), birch->GetProduct());

    Bytes first = Saved(*ash);
    EXPECT_TRUE(StartsWith(first, LeadingTexts(*ash)));
    EXPECT_EQ(Saved(*ash), first);

    ash->SetProduction(birch->GetProduct());
    EXPECT_TRUE(StartsWith(Saved(*ash), LeadingTexts(*ash)));

    Bytes birchBytes = Saved(*birch);
    MemoryStream stream;
    stream.Write(birchBytes.data(), static_cast<u32>(birchBytes.size()));
    stream.Rewind();
    ash->Load(stream);
    EXPECT_EQ(ash->GetId(), birch->GetId().CStr());
    EXPECT_TRUE(StartsWith(Saved(*ash), LeadingTexts(*birch)));
}

// The production, the garrison and the recruits share one heap block, made with the land, and a
// land loaded into it holds what was saved. A heap that refuses leaves the lists without entries,
// whose loads are refused while the stream stays in step.
TEST(LandLists, ShareOneHeapBlockAndLoadAsSaved)
{
    MapFixture fixture;
    Map* map = fixture.NewGame();
    ASSERT_NE(map, nullptr);
    Land* ash = map->FindLand("Ash");
    ASSERT_NE(ash, nullptr);
    ash->GetRecruits().Set(0, 3);
    Bytes saved = Saved(*ash);
    MemoryStream stream;
    stream.Write(saved.data(), static_cast<u32>(saved.size()));

    MallocHeap& heap = HeapCheck::TestHeap();
    u32 before = heap.Allocations();
    {
        Land restored(90, Persistent::LoadTag{});
        EXPECT_EQ(heap.Allocations() - before, 1u);
        EXPECT_EQ(restored.GetProduction().Count(), fixture.world().GetProducts().Count());
        EXPECT_EQ(restored.GetGuard().Count(), fixture.world().GetUnitTypes().Count());
        EXPECT_EQ(restored.GetRecruits().Count(), fixture.world().GetUnitTypes().Count());
        stream.Rewind();
        restored.Load(stream);
        EXPECT_FALSE(stream.ReadFailed());
        EXPECT_EQ(Saved(restored), saved);
        EXPECT_EQ(restored.GetRecruits().Get(0), 3);
    }

    heap.FailAfter(0);
    Land refused(91, Persistent::LoadTag{});
    heap.FailAfter(-1);
    EXPECT_EQ(refused.GetProduction().Count(), 0);
    EXPECT_EQ(refused.GetGuard().Count(), 0);
    stream.Rewind();
    refused.Load(stream);
    EXPECT_FALSE(stream.ReadFailed());
    EXPECT_EQ(refused.GetRating(), ash->GetRating());
}
