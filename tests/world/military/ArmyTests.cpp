/*
 * Checks unit types, weapons and armies against the TestWorld data. Army slots go Knight, Elite,
 * Archer in that order, as the lookups at the end of the combine test show. The tests pin that
 * counts saturate at 65535 on sums, products and scaling, stop at 0 on subtraction, and truncate
 * on division. Spread is checked against the C rand sequence, so both the draws it makes and their
 * order are part of the contract. The storage test pins the saved layout and what Load leaves
 * behind when a record is mismatched or short.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/streams/MemoryStream.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"
#include "world/military/Shield.h"
#include "world/military/UnitType.h"
#include "world/military/Weapon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

TEST(UnitType, ReadsItsDefinition)
{
    TestWorld test;
    World& world = test.world();
    UnitType* knight = world.FindUnitType("Knight");
    UnitType* elite = world.FindUnitType("Elite");
    UnitType* archer = world.FindUnitType("Archer");
    EXPECT_EQ(knight->GetShield(), world.FindShield("Plate"));
    EXPECT_EQ(knight->GetWeapon(), world.FindWeapon("Sword"));
    EXPECT_EQ(archer->GetShield(), nullptr);
    EXPECT_EQ(elite->GetWeapon(), nullptr);
    EXPECT_EQ(knight->GetStrength(), 4);
    EXPECT_EQ(elite->GetStrength(), 1);
    EXPECT_EQ(archer->GetRange(), 6);
    EXPECT_EQ(knight->GetRange(), 1);
    EXPECT_EQ(knight->GetMaxNumber(), 100);
    EXPECT_EQ(knight->GetCost().Get(0), 50);
    EXPECT_EQ(knight->GetCost().Get(3), 2);
    EXPECT_EQ(knight->GetUpkeep().Get(2), 2);
    EXPECT_EQ(knight->GetScrap().Get(0), 10);
    // MaxUnits falls back to the battle field's.
    EXPECT_EQ(knight->GetMaxUnits(), 6);
    EXPECT_EQ(elite->GetMaxUnits(), 2);
    // Only "fpBack" deploys behind.
    EXPECT_EQ(elite->GetPosition(), 0u);
    EXPECT_EQ(archer->GetPosition(), 1u);
    EXPECT_EQ(knight->GetPosition(), 1u);
    // Elite's 255 is also what ComputeLatency returns once its result saturates.
    EXPECT_EQ(knight->GetLatency(), 20);
    EXPECT_EQ(elite->GetLatency(), 255);
    EXPECT_EQ(archer->GetLatency(), 25);
}

TEST(UnitType, LatencyIsSpeedTimesTheKeyAndSaturates)
{
    struct Case
    {
        u8 speed;
        i32 key;
        u8 latency;
    };
    // The table fits 100 divided by speed, truncated, then multiplied by the key and clamped to
    // 0..255. {200, 7} gives 100 / 200 = 0, times 7 = 0, where dividing last would give 3. {1, 3}
    // gives 300, clamped to 255. A speed of 0 gives 255 unless the key is 0.
    const Case cases[] = {
        {5, 1, 20},  {5, 3, 60},  {1, 3, 255}, {1, 2, 200}, {100, 1, 1},
        {200, 7, 0}, {0, 1, 255}, {0, 0, 0},   {4, 0, 0},   {3, -2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitType::ComputeLatency(c.speed, c.key), c.latency) << int(c.speed) << " " << c.key;
}

TEST(Weapon, DamageDependsOnTheShield)
{
    TestWorld test;
    World& world = test.world();
    Weapon* sword = world.FindWeapon("Sword");
    EXPECT_EQ(sword->GetDamage(), 10);
    EXPECT_EQ(sword->DamageAgainst(world.FindShield("Leather")), 12);
    EXPECT_EQ(sword->DamageAgainst(world.FindShield("Plate")), 6);
    // A null shield gets the base damage 10, not the damage 3 of the pair whose shield is null.
    EXPECT_EQ(sword->DamageAgainst(nullptr), 10);
    ASSERT_EQ(sword->DamagePairCount(), 3);
    EXPECT_EQ(sword->DamagePairAt(2)->shield, nullptr);
    EXPECT_EQ(sword->DamagePairAt(2)->damage, 3);
    EXPECT_EQ(world.FindWeapon("Bow")->DamageAgainst(world.FindShield("Plate")), 4);
    EXPECT_EQ(world.FindShield("Plate")->GetStrength(), 5);
}

TEST(Army, CombinesCountsByUnitType)
{
    TestWorld test;
    Army army = MakeArmy(4, 65000, 10);
    army.Subtract(MakeArmy(10, 0, 3));
    // 4 - 10 stops at 0, and 10 - 3 leaves 7.
    EXPECT_EQ(army.Get(0), 0);
    EXPECT_EQ(army.Get(2), 7);
    army.Add(MakeArmy(1, 1000));
    EXPECT_EQ(army.Get(1), 65535);
    // After the Add the counts are 1, 65535 and 7, and their total also saturates to 65535.
    EXPECT_EQ(army.TotalCount(), 65535);
    EXPECT_EQ(MakeArmy(3, 4, 5).TotalCount(), 12);

    Army halved = MakeArmy(9, 1, 4);
    halved.Divide(2);
    // 9 / 2 truncates to 4 and 1 / 2 to 0. Dividing by 0 leaves the counts as they were.
    EXPECT_EQ(halved.Get(0), 4);
    EXPECT_EQ(halved.Get(1), 0);
    halved.Divide(0);
    EXPECT_EQ(halved.Get(0), 4);
    EXPECT_EQ(MakeArmy(9).Divided(3).Get(0), 3);
    EXPECT_EQ(MakeArmy(9, 40000).Multiplied(2).Get(1), 65535);
    EXPECT_EQ(MakeArmy(9).Multiplied(-1).Get(0), 0);

    Army scaled = MakeArmy(200, 60000, 3);
    scaled.ScalePercent(150);
    // At 150 percent, 200 becomes 300, 60000 hits the cap at 65535, and 3 becomes 4, with 4.5
    // truncated.
    EXPECT_EQ(scaled.Get(0), 300);
    EXPECT_EQ(scaled.Get(1), 65535);
    EXPECT_EQ(scaled.Get(2), 4);

    Army read;
    // The Easy guard lists only Archers, 5 of them.
    read.ReadNode(test.library()
                      .FindNodeOrNull("Entities")
                      ->FindChild("Difficulty")
                      ->FindChild("Easy")
                      ->FindChild("Guard"));
    EXPECT_EQ(read.Get(2), 5);
    EXPECT_EQ(read.TotalCount(), 5);
    EXPECT_EQ(read.FindByName("Archer"), read.At(2));
    EXPECT_EQ(read.Find(test.world().GetEliteType()), read.At(1));
}

TEST(Army, SumsPricesAndPower)
{
    TestWorld test;
    Army army = MakeArmy(2, 1, 3);
    Stock cost = army.CostSum();
    // Slot 0 costs of 50, 100 and 20 for Knight, Elite and Archer are weighted by counts 2, 1 and
    // 3.
    EXPECT_EQ(cost.Get(0), 2 * 50 + 100 + 3 * 20);
    EXPECT_EQ(cost.Get(1), 3 * 5);
    EXPECT_EQ(cost.Get(3), 2 * 2);
    EXPECT_EQ(army.UpkeepSum().Get(2), 4);
    EXPECT_EQ(army.ScrapSum().Get(0), 20);
    EXPECT_EQ(army.StrengthSum(), 2 * 4 + 1 + 3);
    EXPECT_EQ(army.AttackSum(), 12);
    EXPECT_EQ(army.DefenseSum(), 10);
    EXPECT_EQ(MakeArmy(60000).StrengthSum(), 65535);
    EXPECT_EQ(MakeArmy(60000).CostSum().Get(0), 65535);
    // ToText lists only non-zero counts, one name=count per line, so an army of zeros gives empty
    // text.
    EXPECT_STREQ(MakeArmy(2, 0, 3).ToText().CStr(), "Knight=2\nArcher=3");
    EXPECT_TRUE(MakeArmy(0).ToText().IsEmpty());
}

// Spread draws once per entry whose range is not 0, exactly as the written formula does.
TEST(Army, SpreadConsumesRandomNumbersAsWritten)
{
    TestWorld test;
    std::srand(17);
    int first = std::rand();
    int second = std::rand();
    std::srand(17);
    Army army = MakeArmy(100, 50, 3);
    army.Spread(20);
    // 100 by 20 percent: range 20; 50 by 20 percent: range 10; 3: range 0, no draw.
    EXPECT_EQ(army.Get(0), 100 + first % 21 - 10);
    EXPECT_EQ(army.Get(1), 50 + second % 11 - 5);
    EXPECT_EQ(army.Get(2), 3);

    std::srand(5);
    int next = std::rand();
    std::srand(5);
    Army small = MakeArmy(50);
    small.Spread(1);
    // 50 at 1 percent has range 0, so nothing is drawn, and the next rand still returns the value
    // seen after seeding.
    EXPECT_EQ(small.Get(0), 50);
    EXPECT_EQ(std::rand(), next);

    Army untouched = MakeArmy(50);
    untouched.Spread(0);
    EXPECT_EQ(untouched.Get(0), 50);

    std::set<int> seen;
    for (unsigned seed = 1; seed < 400; seed++)
    {
        std::srand(seed);
        Army three = MakeArmy(3);
        three.Spread(100);
        seen.insert(three.Get(0));
    }
    // 3 at 100 percent has range 3, so rand() % 4 - 1 adds -1 to 2, and only 2 to 5 can appear
    // across the seeds.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));

    std::srand(3);
    Army huge = MakeArmy(65535);
    huge.Spread(255);
    // A rise past the cap must still end at 65535 or below.
    EXPECT_LE(huge.Get(0), 65535);
}

TEST(ArmyStorage, RoundTripsAndRefusesAnotherWorldsCount)
{
    TestWorld test;
    MemoryStream stream;
    MakeArmy(7, 0, 65535).Save(stream);
    // The layout is a u16 count of types followed by one u16 per type: 2 + 3 * 2 = 8 bytes.
    EXPECT_EQ(stream.Size(), 2u + 3 * 2);
    stream.Rewind();
    Army loaded;
    EXPECT_TRUE(loaded.Load(stream));
    EXPECT_EQ(loaded.Get(0), 7);
    EXPECT_EQ(loaded.Get(2), 65535);

    const u16 counts[] = {5, 2};
    for (u16 count : counts)
    {
        MemoryStream other;
        other.WriteU16(count);
        for (u16 i = 0; i < count; i++)
            other.WriteU16(9);
        other.WriteU16(0x1234);
        other.Rewind();
        Army army = MakeArmy(1, 2, 3);
        EXPECT_FALSE(army.Load(other));
        EXPECT_EQ(army.Get(0), 1);
        EXPECT_EQ(army.Get(2), 3);
        EXPECT_EQ(other.ReadU16(), 0x1234);
    }

    MemoryStream truncated;
    truncated.WriteU16(3);
    truncated.WriteU16(8);
    truncated.Rewind();
    // A count of 3 with only one value present fails and leaves the army as it was.
    Army army = MakeArmy(1, 2, 3);
    EXPECT_FALSE(army.Load(truncated));
    EXPECT_EQ(army.Get(0), 1);
}
