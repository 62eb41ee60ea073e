#include "battle/actions/AttackAction.h"
#include "battle/actions/BreakAction.h"
#include "battle/actions/MoveAction.h"
#include "battle/actions/WaitAction.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/AttackScript.h"
#include "battle/scripts/WanderScript.h"
#include "tests/battle/support/Skirmish.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Steps the action until it reports done; the steps taken, or 1000 when it never finishes.
u32 StepsOf(UnitAction& action)
{
    for (u32 steps = 1; steps < 1000; steps++)
        if (action.Step())
            return steps;
    return 1000;
}
} // namespace

// A wait of n ticks takes n + 1 steps; a random one 6 to 15; each step of waiting costs patience.
TEST(UnitActionTest, WaitsTakeOneStepMoreThanTheirTicks)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* knight = skirmish.Add(skirmish.invaders(), "Knight", 5, 2, 2);
    for (u16 ticks : {0, 1, 9})
    {
        WaitAction wait(knight, ticks);
        EXPECT_EQ(StepsOf(wait), ticks + 1u) << ticks;
    }
    for (unsigned seed = 1; seed < 40; seed++)
    {
        std::srand(seed);
        u32 expected = std::rand() % 10 + 5 + 1;
        std::srand(seed);
        WaitAction wait(knight);
        u32 steps = StepsOf(wait);
        EXPECT_EQ(steps, expected);
        EXPECT_GE(steps, 6u);
        EXPECT_LE(steps, 15u);
    }
    // The Knight's patience: (100 / Speed 5) x Latency 1.
    EXPECT_EQ(knight->GetPatience(), 0);
    knight->Exert();
    EXPECT_EQ(knight->GetPatience(), 1);
    EXPECT_FALSE(knight->Rest());
}

// A step takes 100 / step speed ticks, the diagonal one at speed x 100 / 141, at least 1 and at
// most 100 per tick. The unit claims the next cell at once and arrives there when the step is done.
TEST(UnitActionTest, MovesClaimTheCellAtOnceAndTakeTheirTime)
{
    struct Case
    {
        const char* type;
        bool diagonal;
        u8 stepSpeed;
        u32 steps;
    };
    const Case cases[] = {
        {"Runner", false, 10, 10}, {"Runner", true, 7, 15}, {"Courier", true, 4, 25},
        {"Snail", false, 1, 100},  {"Snail", true, 1, 100}, {"Comet", false, 100, 1},
    };
    for (const Case& c : cases)
    {
        FieldFixture fixture;
        Skirmish skirmish(fixture);
        BattleUnit* unit = skirmish.Add(skirmish.invaders(), c.type, 5, 4, 4);
        FieldObject* from = unit->GetCell();
        u8 toY = c.diagonal ? 3 : 4;
        MoveAction move(unit, 5, toY);
        EXPECT_EQ(move.GetStepSpeed(), c.stepSpeed) << c.type;
        EXPECT_TRUE(move.IsUninterruptible());
        EXPECT_EQ(from->GetOccupant(), nullptr) << c.type;
        EXPECT_EQ(unit->GetCell(), skirmish.map().GetCell(5, toY)) << c.type;
        EXPECT_EQ(unit->GetCell()->GetOccupant(), unit) << c.type;
        EXPECT_EQ(unit->GetX(), 4) << c.type;
        EXPECT_EQ(unit->GetFacing(), c.diagonal ? 1u : 2u) << c.type;
        EXPECT_EQ(StepsOf(move), c.steps) << c.type;
        EXPECT_EQ(unit->GetX(), 5) << c.type;
        EXPECT_EQ(unit->GetY(), toY) << c.type;
    }
}

// A move is not interrupted by new orders; a wait is.
TEST(UnitActionTest, NewOrdersDropOnlyInterruptibleActions)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* unit = skirmish.Add(skirmish.invaders(), "Knight", 5, 4, 4);
    unit->SetAction(new MoveAction(unit, 5, 4));
    UnitAction* move = unit->GetAction();
    unit->Wander();
    EXPECT_EQ(unit->GetAction(), move);
    unit->ClearOrders();
    EXPECT_EQ(unit->GetAction(), move);
    EXPECT_EQ(unit->GetScript(), nullptr);

    unit->SetAction(new WaitAction(unit, 5));
    unit->Wander();
    EXPECT_EQ(unit->GetAction(), nullptr);
    EXPECT_NE(unit->GetScript(), nullptr);
}

// The target hears of the attack at once and turns on the attacker; a volley lands on the first
// step, one blow per soldier; the attack ends when the target is out of range or has no soldiers,
// and is dropped when the target falls.
TEST(UnitActionTest, AttacksStrikeEveryStepWhileInRange)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    // The Brute's sword against the Courier's leather: 12 x 100% / 2, held to 100; Strength 1.
    BattleUnit* brute = skirmish.Add(skirmish.invaders(), "Brute", 3, 4, 4);
    BattleUnit* courier = skirmish.Add(skirmish.defenders(), "Courier", 10, 5, 5);
    AttackAction attack(brute, courier);
    EXPECT_EQ(brute->GetFacing(), 3u);
    EXPECT_EQ(courier->GetTarget(), brute);
    ASSERT_NE(dynamic_cast<AttackScript*>(courier->GetScript()), nullptr);
    EXPECT_EQ(attack.GetDescription(), String("attack 01"));
    EXPECT_FALSE(attack.Step());
    EXPECT_EQ(courier->GetCasualties(), 3);
    EXPECT_FALSE(attack.Step());
    EXPECT_EQ(courier->GetCasualties(), 6);
    courier->ApplyLosses();
    EXPECT_EQ(courier->GetSoldiers(), 4);
    // The volley stops when every soldier is a casualty: the unit never loses more than it has.
    EXPECT_FALSE(attack.Step());
    EXPECT_FALSE(attack.Step());
    EXPECT_EQ(courier->GetCasualties(), 4);
    courier->ApplyLosses();
    EXPECT_TRUE(attack.Step());

    // Out of range: done at once, nothing struck.
    BattleUnit* far = skirmish.Add(skirmish.defenders(), "Courier", 10, 9, 9);
    AttackAction distant(brute, far);
    EXPECT_TRUE(distant.Step());
    EXPECT_EQ(far->GetCasualties(), 0);

    // A fallen target: the attacker drops its attack in the same tick.
    BattleUnit* victim = skirmish.Add(skirmish.defenders(), "Courier", 1, 3, 4);
    brute->SetAction(new AttackAction(brute, victim));
    (void)victim->Strike(100, 1);
    victim->ApplyLosses();
    EXPECT_EQ(victim->GetSoldiers(), 0);
    EXPECT_EQ(brute->GetAction(), nullptr);
}

// A unit strikes a blocking obstacle until it collapses.
TEST(UnitActionTest, BreaksStrikeUntilTheObjectFalls)
{
    FieldFixture fixture;
    Land* thicket = fixture.OpenLand("Thicket");
    Skirmish skirmish(fixture, thicket);
    Carve(skirmish.map(), {"", "", "", "", "....", "", ""});
    BattleUnit* runner = skirmish.Add(skirmish.invaders(), "Runner", 20, 3, 4);
    FieldObject* bush = skirmish.map().GetCell(4, 4);
    ASSERT_TRUE(bush->HoldsObstacle());
    BreakAction strike(runner, bush);
    EXPECT_EQ(runner->GetFacing(), 2u);
    EXPECT_EQ(strike.GetDescription(), String("break 04:04"));
    u32 steps = StepsOf(strike);
    EXPECT_LT(steps, 1000u);
    EXPECT_TRUE(bush->IsDestroyed());
    EXPECT_TRUE(bush->IsWalkable(runner));
}
