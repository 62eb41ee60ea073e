#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/WanderScript.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "battle/units/EliteUnit.h"
#include "battle/units/UnitGroup.h"
#include "media/filters/BlendFilter.h"
#include "tests/battle/support/FieldFixture.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceObject.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The soldiers of the side's units of the type, in order.
std::vector<int> Shares(const BattleSide& side, const char* type)
{
    std::vector<int> shares;
    for (BattleUnit* unit : side.GetUnits())
        if (std::string(unit->GetType()->GetId()) == type)
            shares.push_back(unit->GetSoldiers());
    return shares;
}

Army ArmyOf(std::initializer_list<std::pair<const char*, u16>> troops)
{
    Army army;
    for (const auto& [id, count] : troops)
        army.FindByName(id)->SetCount(count);
    return army;
}
} // namespace

// The split: n = MaxUnits (6 here) x c / total, at most the type's MaxUnits, at least 1, at most
// c; each unit takes (carry + c) / n and carries the remainder on, so the shares add up to c and
// differ by at most one; the Elite is always one unit.
TEST(BattleSideTest, ArmiesSplitIntoUnitsOnOneScale)
{
    FieldFixture fixture;
    struct Case
    {
        const char* name;
        Army army;
        u16 total;
        const char* type;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {"10 of 20", ArmyOf({{"Knight", 10}, {"Runner", 10}}), 0, "Knight", {3, 3, 4}},
        {"a branch of 1", ArmyOf({{"Knight", 1}}), 60000, "Knight", {1}},
        {"the type's MaxUnits", ArmyOf({{"Brute", 11}}), 0, "Brute", {5, 6}},
        {"never more units than soldiers", ArmyOf({{"Knight", 4}}), 0, "Knight", {1, 1, 1, 1}},
        {"the elite", ArmyOf({{"Elite", 7}, {"Knight", 1}}), 0, "Elite", {7}},
        // 6 x 20000 passes 16 bits: reckoned in 32, it is 6 units.
        {"a great army", ArmyOf({{"Knight", 20000}}), 0, "Knight", {3333, 3333, 3334, 3333, 3333, 3334}},
    };
    for (const Case& c : cases)
    {
        Army army = c.army;
        BattleSide side(army, c.total, nullptr);
        EXPECT_EQ(Shares(side, c.type), c.shares) << c.name;
        EXPECT_EQ(side.GetArmy(), &army);
    }
    Army withElite = ArmyOf({{"Elite", 7}, {"Knight", 1}});
    BattleSide side(withElite, 0, nullptr);
    ASSERT_NE(side.GetElite(), nullptr);
    EXPECT_EQ(side.GetElite()->GetSoldiers(), 7);
    // One group per branch in the world's order (the Knight first), front by Position.
    ASSERT_EQ(side.GetGroups().Count(), 2);
    EXPECT_EQ(side.GetGroups().At(0)->IsFront(), 1u);
    EXPECT_EQ(side.GetGroups().At(1)->IsFront(), 0u);
}

// Deploying in a rectangle: the front groups in the half toward the enemy, the rear ones behind;
// groups spread along the front, each around its slot's centre, in its formation.
TEST(BattleSideTest, DeploysFrontAndRearHalvesByMode)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("None"));
    struct Case
    {
        u8 mode;
        // Where the Knights (front, no formation) and the Bowmen (rear, Wedge) stand around.
        u8 frontX, frontY, rearX, rearY;
        u32 facing;
    };
    // The rectangle (0, 0, 12, 12): halves of 6.
    const Case cases[] = {
        {0, 6, 3, 6, 9, 0},
        {1, 6, 9, 6, 3, 4},
        {2, 3, 6, 9, 6, 6},
        {3, 9, 6, 3, 6, 2},
    };
    for (const Case& c : cases)
    {
        Army army = ArmyOf({{"Knight", 1}, {"Bowman", 5}});
        BattleSide side(army, 60000, nullptr);
        Battle battle(new BattleSide, nullptr);
        side.Deploy(0, 0, 12, 12, c.mode);
        const BattleUnit* knight = side.GetUnits().At(0);
        const BattleUnit* bowman = side.GetUnits().At(1);
        EXPECT_EQ(knight->GetX(), c.frontX) << int(c.mode);
        EXPECT_EQ(knight->GetY(), c.frontY) << int(c.mode);
        EXPECT_EQ(knight->GetFacing(), c.facing) << int(c.mode);
        // The Wedge's first slot is (0, -1) facing north, turned by the mode.
        i32 dx = 0, dy = -1;
        if (c.mode == 1)
            dy = 1;
        else if (c.mode == 2)
            dx = -1, dy = 0;
        else if (c.mode == 3)
            dx = 1, dy = 0;
        EXPECT_EQ(bowman->GetX(), c.rearX + dx) << int(c.mode);
        EXPECT_EQ(bowman->GetY(), c.rearY + dy) << int(c.mode);
        EXPECT_EQ(side.HoldsFortress(), 0);
        // Free the cells for the next case.
        for (BattleUnit* unit : side.GetUnits())
            unit->GetCell()->SetOccupant(nullptr);
    }
}

// With 4 groups on a front 10 wide the slots are 2 wide, centred at x + 1, 3, 5 and 7.
TEST(BattleSideTest, GroupsShareTheFrontInEqualSlots)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("None"));
    Army army = ArmyOf({{"Knight", 1}, {"Sapper", 1}, {"Runner", 1}, {"Statue", 1}});
    BattleSide side(army, 60000, nullptr);
    ReferenceList<UnitGroup> groups;
    for (UnitGroup* group : side.GetGroups())
        ASSERT_TRUE(groups.Append(group));
    side.PlaceGroups(groups, 1, 0, 10, 4, 0);
    std::vector<int> xs;
    for (BattleUnit* unit : side.GetUnits())
    {
        xs.push_back(unit->GetX());
        EXPECT_EQ(unit->GetY(), 2);
    }
    EXPECT_EQ(xs, (std::vector<int>{2, 4, 6, 8}));
    for (BattleUnit* unit : side.GetUnits())
        unit->GetCell()->SetOccupant(nullptr);
    side.PlaceGroups(groups, 0, 2, 4, 8, 2);
    std::vector<int> ys;
    for (BattleUnit* unit : side.GetUnits())
        ys.push_back(unit->GetY());
    EXPECT_EQ(ys, (std::vector<int>{3, 5, 7, 9}));
}

// Manning a fortress: each unit on the first part that takes it (a tower only the types emplaced
// there), facing south; the units no part takes stand together around (size / 2, 3). A part with
// no pieces takes nobody.
TEST(BattleSideTest, DefendersManTheFortress)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Tower (2, 2, 3); Court (3, 2, 2, 1);", "", false);
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    Army army = ArmyOf({{"Knight", 4}, {"Bowman", 1}});
    // Four Knights of one soldier each, one Bowman.
    auto* side = new BattleSide(army, 0, nullptr);
    Battle battle(new BattleSide, side);
    Fortress* fortress = land->GetFortress();
    side->DeployInFortress(fortress);
    EXPECT_EQ(side->HoldsFortress(), 1);
    ASSERT_EQ(side->GetUnits().Count(), 5);
    const BattleUnit* knight = side->GetUnits().At(0);
    const BattleUnit* bowman = side->GetUnits().At(4);
    PieceObject* tower = fortress->GetParts().At(0)->GetObjects().At(0);
    EXPECT_EQ(bowman->GetX(), tower->GetX());
    EXPECT_EQ(bowman->GetY(), tower->GetY());
    EXPECT_EQ(bowman->GetFacing(), 4u);
    ASSERT_TRUE(knight->GetCell());
    EXPECT_TRUE(knight->GetCell()->GetFortressFlag());
    EXPECT_EQ(knight->GetFacing(), 4u);
    // The court has two cells; nothing else takes a Knight: the other two stand together north
    // of the fortress, facing south.
    ASSERT_EQ(side->GetGroups().Count(), 3);
    UnitGroup* outside = side->GetGroups().At(2);
    ASSERT_EQ(outside->GetUnits().Count(), 2);
    for (BattleUnit* unit : outside->GetUnits())
    {
        EXPECT_FALSE(unit->GetCell()->GetFortressFlag());
        EXPECT_LE(std::abs(unit->GetX() - map.GetSize() / 2), 1);
        EXPECT_LE(std::abs(unit->GetY() - 3), 1);
        EXPECT_EQ(unit->GetFacing(), 4u);
    }
}

// The fortress view scatters the garrison over random cells; draws are bounded: on a full grid a
// unit that draws no free cell is placed near the last draw, or stays unplaced.
TEST(BattleSideTest, ScatteringIsBounded)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("None"));
    Army army = ArmyOf({{"Knight", 3}});
    auto* side = new BattleSide(army, 60000, nullptr);
    Battle battle(new BattleSide, side);
    std::srand(12);
    int r1 = std::rand();
    int r2 = std::rand();
    int r3 = std::rand();
    std::srand(12);
    side->ScatterUnits();
    const BattleUnit* knight = side->GetUnits().At(0);
    EXPECT_EQ(knight->GetX(), r3 % 12);
    EXPECT_EQ(knight->GetY(), r2 % 12);
    EXPECT_EQ(knight->GetFacing(), u32(r1 % 8));

    // Every cell taken: the draws end and the unit stays unplaced.
    BattleSide* others = battle.GetInvaderSide();
    for (i32 x = 0; x < 12; x++)
        for (i32 y = 0; y < 12; y++)
            if (!map.GetCell(x, y)->GetOccupant())
            {
                auto* statue = new BattleUnit(others, fixture.Type("Statue"), 1);
                others->Enlist(statue);
                ASSERT_TRUE(statue->Occupy(x, y, 0));
            }
    Army more = ArmyOf({{"Runner", 1}});
    BattleSide late(more, 60000, nullptr);
    late.ScatterUnits();
    EXPECT_FALSE(late.GetUnits().At(0)->IsPlaced());
    EXPECT_TRUE(late.IsDefeated());
}

// Defeat, activity, wandering and the centre.
TEST(BattleSideTest, SidesCountTheirActiveUnits)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("None"));
    Army army = ArmyOf({{"Knight", 2}, {"Runner", 1}});
    auto* side = new BattleSide(army, 60000, nullptr);
    Battle battle(new BattleSide, side);
    EXPECT_EQ(side->CountActive(), 0);
    EXPECT_TRUE(side->IsDefeated());
    ASSERT_TRUE(side->GetUnits().At(0)->Occupy(2, 2, 0));
    ASSERT_TRUE(side->GetUnits().At(1)->Occupy(4, 6, 0));
    EXPECT_EQ(side->CountActive(), 2);
    EXPECT_FALSE(side->IsDefeated());
    // The centre: the mean of the positions (cells of 36 x 24 at 150%, plus half a cell).
    EXPECT_EQ(side->GetCentre().x, (2 * 36 + 4 * 36) / 2 + 18);
    EXPECT_EQ(side->GetCentre().y, (2 * 24 + 6 * 24) / 2 + 12);
    side->Refresh();
    EXPECT_NE(dynamic_cast<WanderScript*>(side->GetUnits().At(0)->GetScript()), nullptr);
    side->GiveUp();
    EXPECT_TRUE(side->IsDefeated());
    EXPECT_EQ(BattleSide().GetCentre().x, 0);
}

// A side with an owner tints its units with a blend filter of the owner's colour at alpha 60; a
// side without one has none.
TEST(BattleSideTest, TheOwnersColourTintsTheSide)
{
    FieldFixture fixture;
    TestPlayer owner(nullptr, nullptr);
    owner.SetColor(Color(200, 40, 40));
    Army army = ArmyOf({{"Knight", 3}});
    BattleSide owned(army, 0, &owner);
    ASSERT_NE(owned.GetColourFilter(), nullptr);
    EXPECT_EQ(owned.GetColourFilter()->Alpha(), 60);
    EXPECT_TRUE(owned.GetColourFilter()->GetColor().Equals(Color(200, 40, 40)));
    BattleSide free(army, 0, nullptr);
    EXPECT_EQ(free.GetColourFilter(), nullptr);
}
