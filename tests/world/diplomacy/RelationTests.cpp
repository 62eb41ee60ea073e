/*
 * Tests Relation, the persistent link between two players that holds a rating and the diplomacy
 * level whose band contains it. The tests cover the starting rating taken from the two nations and
 * how AddRating, SetRating and SetLevel keep rating and level in step. They also cover the
 * nearest-band fallback where bands leave gaps, and three ways of saving: through Save and
 * SaveReferences, from a hand-written stream with an unknown level id, and as a whole ObjectStore
 * image. FakePlayer gives a relation persistent objects to point to. The fixture's store is used
 * only by the image test, which registers Relation and FakePlayer before saving.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/MemoryStream.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/people/Nation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// Relations are persistent objects and need a store to register in.
struct RelationTest : ::testing::Test
{
    ObjectStore store;
};

// A stand-in for the players a relation joins.
struct FakePlayer : Persistent
{
    FakePlayer() : Persistent("FakePlayer") {}
    // Loading constructor: takes a stored id and a load tag, the same form the tests use to build
    // a Relation for loading.
    FakePlayer(u32 id, LoadTag tag) : Persistent(id, tag) {}
};

} // namespace

TEST_F(RelationTest, StartsAtTheRatingOfTheNations)
{
    TestWorld test;
    World& world = test.world();
    FakePlayer a, b;
    Nation* north = world.FindNation("North");
    Nation* south = world.FindNation("South");
    // Two players of one nation start at 75 (Alliance), and of different nations at 40 (Hostile);
    // both numbers come from the test world's data.
    Relation same(&a, &b, north, north);
    EXPECT_EQ(same.GetRating(), 75);
    EXPECT_EQ(same.GetLevel(), world.GetAllianceLevel());
    Relation different(&a, &b, north, south);
    EXPECT_EQ(different.GetRating(), 40);
    EXPECT_EQ(different.GetLevel(), world.FindDiplomacyLevel("Hostile"));
}

TEST_F(RelationTest, RatingChangesMoveTheLevel)
{
    TestWorld test;
    World& world = test.world();
    FakePlayer a, b;
    Nation* north = world.FindNation("North");
    struct Case
    {
        u8 start;
        i8 delta;
        u8 rating;
        const char* level;
    };
    // Traced: 50 - 25 gives 25, inside War's 0..29. 40 - 60 would be -20 and stops at 0. 40 + 90
    // would be 130 and stops at 100. 69 + 1 crosses into Alliance at 70. 100 + 127 stays at 100,
    // and a delta of 0 keeps Friendly.
    const Case cases[] = {
        {50, -25, 25, "War"},        {65, 10, 75, "Alliance"}, {40, -60, 0, "War"},
        {40, 90, 100, "Alliance"},   {69, 1, 70, "Alliance"},  {30, -1, 29, "War"},
        {100, 127, 100, "Alliance"}, {55, 0, 55, "Friendly"},
    };
    for (const Case& c : cases)
    {
        Relation relation(&a, &b, north, north);
        // The level is set before the rating because SetLevel moves the rating into the level's
        // band. Each start already lies in its own band, so the rating stays as set, which the
        // next assert confirms.
        relation.SetLevel(world.FindDiplomacyLevelFor(c.start));
        relation.SetRating(c.start);
        ASSERT_EQ(relation.GetRating(), c.start);
        relation.AddRating(c.delta);
        EXPECT_EQ(relation.GetRating(), c.rating) << int(c.start) << " " << int(c.delta);
        EXPECT_EQ(relation.GetLevel(), world.FindDiplomacyLevel(c.level))
            << int(c.start) << " " << int(c.delta);
    }
}

TEST_F(RelationTest, SetLevelMovesTheRatingIntoTheBand)
{
    TestWorld test;
    World& world = test.world();
    FakePlayer a, b;
    Relation relation(&a, &b, nullptr, nullptr);
    relation.SetRating(20);
    // Rating 20 lies below Alliance's 70..100, so SetLevel moves it to the band's middle, (70 +
    // 100) / 2 = 85. Then 85 lies above Friendly's 50..69 and becomes (50 + 69) / 2 = 59, rounded
    // down. A rating already inside the band, such as 60, is left alone.
    relation.SetLevel(world.GetAllianceLevel());
    EXPECT_EQ(relation.GetRating(), 85);
    relation.SetLevel(world.FindDiplomacyLevel("Friendly"));
    EXPECT_EQ(relation.GetRating(), 59);
    relation.SetRating(60);
    relation.SetLevel(world.FindDiplomacyLevel("Friendly"));
    EXPECT_EQ(relation.GetRating(), 60);
}

TEST_F(RelationTest, InvolvesEitherOrder)
{
    TestWorld test;
    FakePlayer a, b, c;
    Relation relation(&a, &b, nullptr, nullptr);
    // With two players, order does not matter. A null argument matches either player, so (nullptr,
    // nullptr) is true, while (&a, &a) is false because the relation's other player is b.
    EXPECT_TRUE(relation.Involves(&a, &b));
    EXPECT_TRUE(relation.Involves(&b, &a));
    EXPECT_TRUE(relation.Involves(&a));
    EXPECT_TRUE(relation.Involves(nullptr, &b));
    EXPECT_TRUE(relation.Involves(nullptr, nullptr));
    EXPECT_FALSE(relation.Involves(&c));
    EXPECT_FALSE(relation.Involves(&a, &c));
    EXPECT_FALSE(relation.Involves(&a, &a));
}

// Where the bands leave gaps a relation still gets a level: the one whose band is nearest.
TEST_F(RelationTest, NeverLosesItsLevelInAGap)
{
    // The settings give a default rating of 33, which lands in the gap between War (0..20) and
    // Peace (40..60), so the relation starts there.
    TestWorld test(
        {"Entities { Diplomacy { War { Rating (0, 20); } Peace { Rating (40, 60); } "
         "Alliance { Rating (61, 90); } } }\nSettings { DefaultRating (33); RelativeRating (250); }"});
    World& world = test.world();
    FakePlayer a, b;
    Relation gap(&a, &b, nullptr, nullptr);
    EXPECT_EQ(gap.GetRating(), 33);
    // Traced: 33 is 13 from War and 7 from Peace, so Peace. 95 lies above all bands, so Alliance.
    // 25 is 5 from War. 25 + 10 = 35 is 5 from Peace.
    EXPECT_EQ(gap.GetLevel(), world.FindDiplomacyLevel("Peace"));
    gap.SetRating(95);
    EXPECT_EQ(gap.GetLevel(), world.FindDiplomacyLevel("Alliance"));
    gap.SetRating(25);
    EXPECT_EQ(gap.GetLevel(), world.FindDiplomacyLevel("War"));
    gap.AddRating(10);
    EXPECT_EQ(gap.GetRating(), 35);
    EXPECT_EQ(gap.GetLevel(), world.FindDiplomacyLevel("Peace"));
}

TEST_F(RelationTest, StoresTheLevelIdAndTheRating)
{
    TestWorld test;
    World& world = test.world();
    FakePlayer a, b;
    Relation relation(&a, &b, nullptr, nullptr);
    relation.SetRating(12);
    MemoryStream data;
    MemoryStream references;
    // Save writes the level id and rating to one stream, and SaveReferences writes the two players
    // to another; loading both resolves the players back to the same objects.
    relation.Save(data);
    relation.SaveReferences(references);
    data.Rewind();
    references.Rewind();
    Relation loaded(relation.Id() + 1000, Persistent::LoadTag{});
    loaded.Load(data);
    loaded.LoadReferences(references);
    EXPECT_EQ(loaded.GetRating(), 12);
    // Only the rating was set, and the loaded level is War, the band that holds 12.
    EXPECT_EQ(loaded.GetLevel(), world.GetWarLevel());
    EXPECT_EQ(loaded.GetPlayerA(), &a);
    EXPECT_EQ(loaded.GetPlayerB(), &b);
}

// A save naming a level this world lacks falls back to the nearest band; a stored rating above
// 100 is kept to 100.
TEST_F(RelationTest, LoadFallsBackForAnUnknownLevel)
{
    TestWorld test;
    World& world = test.world();
    struct Case
    {
        const char* id;
        u8 rating;
        u8 expectedRating;
        const char* level;
    };
    // Rows: the unknown id Truce falls back to the band holding its rating. 200 is cut to 100. A
    // known id, War, is kept even though 90 lies outside its band, and the rating is not moved
    // into it.
    const Case cases[] = {{"Truce", 55, 55, "Friendly"},
                          {"", 10, 10, "War"},
                          {"Alliance", 200, 100, "Alliance"},
                          {"War", 90, 90, "War"}};
    for (const Case& c : cases)
    {
        MemoryStream data;
        // The stream is written by hand in the order Load reads it: the level id as text, then the
        // rating as one byte.
        data.WriteText(c.id);
        data.WriteU8(c.rating);
        data.Rewind();
        Relation loaded(9000, Persistent::LoadTag{});
        loaded.Load(data);
        EXPECT_EQ(loaded.GetRating(), c.expectedRating) << c.id;
        EXPECT_EQ(loaded.GetLevel(), world.FindDiplomacyLevel(c.level)) << c.id;
    }
}

TEST_F(RelationTest, SurvivesASaveImage)
{
    TestWorld test;
    World& world = test.world();
    // Both classes are registered so the store can save their objects and rebuild them by class
    // name when the image is loaded.
    ASSERT_TRUE(Relation::Register(store));
    ASSERT_TRUE(store.AddClass(new PersistentClassOf<FakePlayer>("FakePlayer")));
    auto a = std::make_unique<FakePlayer>();
    auto b = std::make_unique<FakePlayer>();
    auto relation =
        std::make_unique<Relation>(a.get(), b.get(), world.FindNation("North"), world.FindNation("South"));
    // North and South start at 40; adding 22 gives 62, which lies inside Friendly's 50..69.
    relation->AddRating(22);
    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    image.Rewind();
    ASSERT_TRUE(store.Load(image));

    std::vector<std::unique_ptr<Persistent>> loaded;
    for (u32 i = 0; i < store.ObjectCount(); i++)
        loaded.emplace_back(store.ObjectAt(i));
    // Three objects come back: the two players and the relation.
    ASSERT_EQ(loaded.size(), 3u);
    Relation* copy = nullptr;
    for (auto& object : loaded)
        if (std::strcmp(object->ClassName(), Relation::ClassNameText) == 0)
            copy = static_cast<Relation*>(object.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRating(), 62);
    EXPECT_EQ(copy->GetLevel(), world.FindDiplomacyLevel("Friendly"));
    ASSERT_NE(copy->GetPlayerA(), nullptr);
    EXPECT_EQ(copy->GetPlayerA()->Id(), a->Id());
    EXPECT_EQ(copy->GetPlayerB()->Id(), b->Id());
    // The copy points to the loaded players, which share the originals' ids but are different
    // objects.
    EXPECT_NE(copy->GetPlayerA(), a.get());
}
