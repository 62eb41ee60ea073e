#include "battle/actions/UnitAction.h"
#include "battle/core/Battle.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/AttackScript.h"
#include "battle/units/EliteUnit.h"
#include "tests/battle/support/Skirmish.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceObject.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"

#include <gtest/gtest.h>

#include <cstdlib>

// How battle units choose, hit and fall (BattleUnit's combat and the elite's orders).

// The chance of a blow by the types alone: the weapon's damage against the shield (or the weapon's
// own), times the Attack in percent, per point of the shield's Strength; no weapon deals nothing,
// no shield or one of Strength 0 divides by 1.
TEST(CombatTest, TheChanceOfABlowComesFromWeaponShieldAndAttack)
{
    FieldFixture fixture;
    struct Case
    {
        const char* attacker;
        const char* defender;
        u16 chance;
    };
    const Case cases[] = {
        {"Knight", "Knight", 0},   // Sword against Plate: 6 x 6% = 0.
        {"Brute", "Knight", 120},  // 6 x 100% per 5.
        {"Brute", "Courier", 600}, // 12 against Leather, per 2.
        {"Courier", "Brute", 40},  // 6 x 40% = 2, per 5.
        {"Brute", "Unshod", 1000}, // the Sword's own 10 against the Bare shield of Strength 0.
        {"Bowman", "Snail", 400},  // the Bow's 4, no shield.
        {"Statue", "Courier", 0},  // no weapon.
        {"Brute", "Statue", 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleUnit::AttackChance(fixture.Type(c.attacker), fixture.Type(c.defender)), c.chance)
            << c.attacker << " against " << c.defender;
}

// A volley is one blow per soldier of the attacker at the chance held to 1..100 percent; a target
// standing higher divides it by one more than the difference.
TEST(CombatTest, VolleysAreHeldToOneToAHundredAndLessenedByHeight)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Tower (2, 2, 3); Court (3, 2, 3, 3);", "", false);
    ASSERT_NE(land, nullptr);
    Skirmish skirmish(fixture, land);
    PieceObject* tower = land->GetFortress()->GetParts().At(0)->GetObjects().At(0);
    struct Case
    {
        const char* attacker;
        const char* defender;
        bool onTower;
        int chance;
    };
    const Case cases[] = {
        {"Knight", "Knight", false, 1},
        {"Courier", "Brute", false, 40},
        {"Brute", "Courier", false, 100},
        {"Courier", "Bowman", true, 50}, // 200, standing 3 levels higher: / 4.
    };
    for (const Case& c : cases)
    {
        BattleUnit* attacker = skirmish.Add(skirmish.invaders(), c.attacker, 30);
        ASSERT_TRUE(attacker->PlaceNear(tower->GetX() + 1, tower->GetY() + 4, 0));
        BattleUnit* target = skirmish.Add(skirmish.defenders(), c.defender, 200);
        if (c.onTower)
        {
            ASSERT_TRUE(target->Occupy(tower->GetX(), tower->GetY(), 4));
        }
        else
        {
            ASSERT_TRUE(target->PlaceNear(tower->GetX() + 1, tower->GetY() + 5, 4));
        }
        const UnitType* type = target->GetType();
        std::srand(5);
        (void)target->ResolveAttack(attacker);
        u16 casualties = target->GetCasualties();
        u8 wounds = target->GetWounds();
        // The same volley by hand.
        std::srand(5);
        u16 expectedCasualties = 0;
        u8 expectedWounds = 0;
        for (int blow = 0; blow < 30; blow++)
        {
            if (std::rand() % 100 >= c.chance)
                continue;
            if (std::rand() % 100 < type->GetDefense())
                continue;
            if (++expectedWounds >= type->GetStrength())
            {
                expectedWounds = 0;
                expectedCasualties++;
            }
        }
        EXPECT_EQ(casualties, expectedCasualties) << c.attacker << " against " << c.defender;
        EXPECT_EQ(wounds, expectedWounds) << c.attacker << " against " << c.defender;
        // Clear the cells for the next case.
        attacker->GetCell()->SetOccupant(nullptr);
        target->GetCell()->SetOccupant(nullptr);
    }
}

// Losses come off the unit and the side's army (never below 0); the last soldier's loss makes the
// unit fall: orders cleared, the fall shown, the cell freed (the unit stays there among the fallen),
// every unit told; an attacker of it forgets it.
TEST(CombatTest, LossesComeOffTheArmyAndTheLastOneFalls)
{
    FieldFixture fixture;
    FieldFixture* f = &fixture;
    BattleMap map(f->OpenLand("None"));
    Army army;
    army.FindByName("Courier")->SetCount(3);
    auto* side = new BattleSide(army, 10000, nullptr);
    Battle battle(new BattleSide, side);
    ASSERT_EQ(side->GetUnits().Count(), 1);
    BattleUnit* knight = side->GetUnits().At(0);
    ASSERT_TRUE(knight->Occupy(4, 4, 0));
    auto* enemy = new BattleUnit(battle.GetInvaderSide(), fixture.Type("Brute"), 2);
    battle.GetInvaderSide()->Enlist(enemy);
    ASSERT_TRUE(enemy->Occupy(5, 4, 0));
    enemy->Attack(knight, false);
    EXPECT_EQ(knight->GetAttackers(), 1);

    knight->Wander();
    // Strength 1, Defense 0: every blow a casualty.
    (void)knight->Strike(100, 2);
    knight->ApplyLosses();
    EXPECT_EQ(knight->GetSoldiers(), 1);
    EXPECT_EQ(army.FindByName("Courier")->GetCount(), 1);
    EXPECT_TRUE(battle.HaveResultsChanged());
    EXPECT_NE(knight->GetScript(), nullptr);

    army.FindByName("Courier")->SetCount(0);
    (void)knight->Strike(100, 5);
    EXPECT_EQ(knight->GetCasualties(), 1);
    knight->ApplyLosses();
    EXPECT_EQ(knight->GetSoldiers(), 0);
    EXPECT_EQ(army.FindByName("Courier")->GetCount(), 0);
    EXPECT_EQ(knight->GetScript(), nullptr);
    ASSERT_NE(knight->GetAction(), nullptr);
    EXPECT_EQ(knight->GetAction()->GetAnimationIndex(), 5u);
    EXPECT_FALSE(knight->GetAction()->Step());
    FieldObject* cell = map.GetCell(4, 4);
    EXPECT_EQ(cell->GetOccupant(), nullptr);
    EXPECT_TRUE(cell->GetFallenUnits().Contains(knight));
    EXPECT_EQ(enemy->GetScript(), nullptr);
    EXPECT_EQ(enemy->GetTarget(), nullptr);
    EXPECT_FALSE(knight->IsActive());
    EXPECT_TRUE(side->IsDefeated());
    // A fallen unit takes no new orders.
    knight->Wander();
    EXPECT_EQ(knight->GetScript(), nullptr);
}

// Targets: the nearest one in sight, unless it already draws the limit of attackers (own active
// units per active enemy, plus 4) and stands beyond reach; else the nearest hidden one under the
// limit; ties keep the earlier unit.
TEST(CombatTest, TargetsAreTheNearestInSightUnderTheLimit)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Tower (2, 2, 3);", "", false);
    ASSERT_NE(land, nullptr);
    Skirmish skirmish(fixture, land);
    PieceObject* tower = land->GetFortress()->GetParts().At(0)->GetObjects().At(0);
    i32 tx = tower->GetX();
    i32 ty = tower->GetY();
    // 12 against 3: the limit is 12 / 3 + 4 = 8. The first looks past the tower.
    BattleUnit* chooser = skirmish.Add(skirmish.invaders(), "Knight", 5, tx - 2, ty);
    for (int i = 1; i < 12; i++)
        ASSERT_TRUE(skirmish.Add(skirmish.invaders(), "Knight", 5)->PlaceNear(0, 0, 2));
    BattleUnit* seen = skirmish.Add(skirmish.defenders(), "Statue", 5, tx - 2, ty + 2);
    BattleUnit* seenToo = skirmish.Add(skirmish.defenders(), "Statue", 5, tx - 1, ty + 2);
    BattleUnit* hidden = skirmish.Add(skirmish.defenders(), "Statue", 5, tx + 1, ty);
    ASSERT_TRUE(chooser->CanSee(seen));
    ASSERT_TRUE(chooser->CanSee(seenToo));
    ASSERT_FALSE(chooser->CanSee(hidden));

    EXPECT_EQ(chooser->ChooseTarget(), seen);
    for (int i = 0; i < 8; i++)
        seen->AddAttacker();
    // Beyond the Knight's reach (Range 1, reach 14): the next one in sight.
    EXPECT_EQ(chooser->ChooseTarget(), seenToo);
    for (int i = 0; i < 8; i++)
        seenToo->AddAttacker();
    // Both in sight are full: the hidden one.
    EXPECT_EQ(chooser->ChooseTarget(), hidden);
    for (int i = 0; i < 8; i++)
        hidden->AddAttacker();
    EXPECT_EQ(chooser->ChooseTarget(), nullptr);
    seen->RemoveAttacker();
    EXPECT_EQ(chooser->ChooseTarget(), seen);
}

// A unit attacked turns on the attacker unless its own target is at least as near.
TEST(CombatTest, AnAttackedUnitTurnsOnANearerAttacker)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* unit = skirmish.Add(skirmish.defenders(), "Knight", 5, 5, 5);
    BattleUnit* near = skirmish.Add(skirmish.invaders(), "Knight", 5, 6, 5);
    BattleUnit* far = skirmish.Add(skirmish.invaders(), "Knight", 5, 9, 9);
    unit->OnAttacked(far);
    EXPECT_EQ(unit->GetTarget(), far);
    unit->OnAttacked(near);
    EXPECT_EQ(unit->GetTarget(), near);
    unit->OnAttacked(far);
    EXPECT_EQ(unit->GetTarget(), near);
}

// The elite's orders hold it for 20 ticks after they are carried out; its ordered target is
// selected, and the selection is cleared when the target or the elite falls.
TEST(CombatTest, TheEliteWaitsAfterItsOrdersAndLetsGoOfItsSelection)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    auto* elite = new EliteUnit(skirmish.invaders(), 3);
    skirmish.invaders()->Enlist(elite);
    ASSERT_TRUE(elite->Occupy(2, 2, 0));
    BattleUnit* target = skirmish.Add(skirmish.defenders(), "Statue", 5, 9, 9);
    BattleUnit* other = skirmish.Add(skirmish.defenders(), "Statue", 5, 9, 2);

    elite->OrderMove(3, 2);
    EXPECT_EQ(elite->GetCommandTimer(), 20);
    skirmish.Run(1);
    // Moving (speed 1): the order runs; nothing counts down.
    EXPECT_EQ(elite->GetCommandTimer(), 20);
    u32 ticks = 1;
    while (elite->GetScript() && ticks < 500)
    {
        skirmish.Run(1);
        ticks++;
    }
    ASSERT_EQ(elite->GetX(), 3);
    for (int i = 0; i < 20; i++)
    {
        EXPECT_EQ(elite->GetScript(), nullptr) << i;
        skirmish.Run(1);
    }
    EXPECT_EQ(elite->GetCommandTimer(), 0);
    skirmish.Run(1);
    EXPECT_NE(dynamic_cast<AttackScript*>(elite->GetScript()), nullptr);

    elite->OrderAttack(target);
    EXPECT_TRUE(target->IsSelected());
    elite->OrderAttack(other);
    EXPECT_FALSE(target->IsSelected());
    EXPECT_TRUE(other->IsSelected());
    (void)other->Strike(100, 5);
    other->ApplyLosses();
    EXPECT_FALSE(other->IsSelected());

    elite->OrderAttack(target);
    (void)elite->Strike(100, 3);
    elite->ApplyLosses();
    EXPECT_EQ(elite->GetSoldiers(), 0);
    EXPECT_FALSE(target->IsSelected());
}

// PlaceNear: the cell, else the rings around it (top and bottom rows, then left and right
// columns); with no cell left it clears the nearest obstacle; a unit that still finds none is
// inert and keeps no side alive.
TEST(CombatTest, UnitsArePlacedNearAndOnlyPlacedOnesCount)
{
    FieldFixture fixture;
    {
        Skirmish skirmish(fixture);
        skirmish.Add(skirmish.invaders(), "Knight", 5, 5, 5);
        BattleUnit* second = skirmish.Add(skirmish.invaders(), "Knight", 5);
        ASSERT_TRUE(second->PlaceNear(5, 5, 3));
        EXPECT_EQ(second->GetX(), 4);
        EXPECT_EQ(second->GetY(), 4);
        EXPECT_EQ(second->GetFacing(), 3u);
        BattleUnit* third = skirmish.Add(skirmish.invaders(), "Knight", 5);
        ASSERT_TRUE(third->PlaceNear(5, 5, 0));
        EXPECT_EQ(third->GetX(), 4);
        EXPECT_EQ(third->GetY(), 6);
        BattleUnit* edge = skirmish.Add(skirmish.invaders(), "Knight", 5);
        ASSERT_TRUE(edge->PlaceNear(-4, 20, 0));
        EXPECT_EQ(edge->GetX(), 0);
        EXPECT_EQ(edge->GetY(), 11);
    }

    // A thicket with every cell a bush but one: the second unit clears the nearest bush.
    u8 size = 0;
    {
        Land* thicket = fixture.OpenLand("Thicket");
        Skirmish full(fixture, thicket);
        Carve(full.map(), {"", "", "", "......"});
        size = full.map().GetSize();
        // Fill the open cells.
        for (i32 x = 0; x < 6; x++)
            full.Add(full.defenders(), "Statue", 1, x, 3);
        BattleUnit* late = full.Add(full.invaders(), "Knight", 5);
        ASSERT_TRUE(late->PlaceNear(2, 6, 0));
        EXPECT_EQ(late->GetX(), 2);
        EXPECT_EQ(late->GetY(), 6);
        EXPECT_FALSE(late->GetCell()->HoldsObstacle());
    }

    // Nothing left at all: every cell holds somebody.
    Skirmish packed(fixture);
    for (i32 x = 0; x < size; x++)
        for (i32 y = 0; y < size; y++)
            packed.Add(packed.defenders(), "Statue", 1, x, y);
    BattleUnit* lost = packed.Add(packed.invaders(), "Knight", 5);
    EXPECT_FALSE(lost->PlaceNear(3, 3, 0));
    EXPECT_FALSE(lost->IsPlaced());
    EXPECT_FALSE(lost->IsActive());
    EXPECT_EQ(packed.invaders()->CountActive(), 0);
    EXPECT_TRUE(packed.invaders()->IsDefeated());
    BattleUnit* anyone = packed.defenders()->GetUnits().At(0);
    EXPECT_EQ(anyone->ChooseTarget(), nullptr);
    // It never acts.
    lost->Update();
    EXPECT_EQ(lost->GetAction(), nullptr);
}

// Advance moves the step on and arrives in the next cell in the facing.
TEST(CombatTest, StepsArriveInTheNextCell)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* unit = skirmish.Add(skirmish.invaders(), "Knight", 5, 5, 5, 3);
    Point start = unit->GetPosition();
    unit->EnterCell(6, 6);
    EXPECT_FALSE(unit->Advance(60));
    EXPECT_EQ(unit->GetStepProgress(), 60);
    // 60% of a cell south-east: the cell of (24, 16) scaled by the world's 150%, x 60 / 100.
    EXPECT_EQ(unit->GetPosition().x, start.x + 21);
    EXPECT_EQ(unit->GetPosition().y, start.y + 14);
    EXPECT_TRUE(unit->Advance(60));
    EXPECT_EQ(unit->GetStepProgress(), 20);
    EXPECT_EQ(unit->GetX(), 6);
    EXPECT_EQ(unit->GetY(), 6);
    // Without a view a cell's point is its corner at rotation 0, plus half a cell.
    unit->SetFacing(2);
    EXPECT_EQ(unit->GetStepProgress(), 0);
    EXPECT_EQ(unit->GetPosition().x, start.x + 36);
    EXPECT_EQ(unit->GetPosition().y, start.y + 24);
}
