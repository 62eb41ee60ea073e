#include "battle/actions/AttackAction.h"
#include "battle/actions/BreakAction.h"
#include "battle/actions/MoveAction.h"
#include "battle/actions/WaitAction.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/ActionScript.h"
#include "battle/scripts/AttackScript.h"
#include "battle/scripts/ChaseScript.h"
#include "battle/scripts/GuardScript.h"
#include "battle/scripts/MoveScript.h"
#include "battle/scripts/WanderScript.h"
#include "tests/battle/support/Skirmish.h"
#include "tests/media/support/PixelCanvas.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceObject.h"
#include "world/map/Land.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
template <class Action> bool Is(UnitAction* action)
{
    std::unique_ptr<UnitAction> owned(action);
    return dynamic_cast<Action*>(action) != nullptr;
}

// Ticks until the unit stands on the cell with nothing left to do on the way; false after `limit`.
bool Arrives(Skirmish& skirmish, BattleUnit* unit, u8 x, u8 y, u32 limit = 2000)
{
    skirmish.battle().Start();
    for (u32 tick = 0; tick < limit; tick++)
    {
        if (unit->GetX() == x && unit->GetY() == y && unit->GetStepProgress() == 0 && !unit->GetScript())
            return true;
        skirmish.battle().Tick();
    }
    return false;
}
} // namespace

// A move to the own cell is finished at once; targets off the grid are held to its last row and
// column.
TEST(UnitScriptTest, MovesEndAtTheirCellAndKeepToTheGrid)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* knight = skirmish.Add(skirmish.invaders(), "Knight", 5, 3, 3);
    MoveScript here(knight, 3, 3);
    EXPECT_EQ(here.Next(), nullptr);
    MoveScript far(knight, 50, -3);
    EXPECT_EQ(far.GetTargetX(), 11);
    EXPECT_EQ(far.GetTargetY(), 0);
    EXPECT_EQ(far.GetDescription(), String("move to 11:00"));
    EXPECT_TRUE(Is<MoveAction>(far.Next()));
}

// An obstacle on the way is broken, then walked through; an enemy on the next cell is attacked.
TEST(UnitScriptTest, MovesBreakThroughObstaclesAndAttackEnemiesInTheWay)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture, fixture.OpenLand("Thicket"));
    Carve(skirmish.map(), {"", "", "", "", "...#..", ""});
    // Row 4 open but for the bush at (3, 4): the only way east.
    BattleUnit* runner = skirmish.Add(skirmish.invaders(), "Runner", 20, 0, 4);
    runner->MoveTo(5, 4);
    FieldObject* bush = skirmish.map().GetCell(3, 4);
    ASSERT_TRUE(bush->HoldsObstacle());
    ASSERT_TRUE(Arrives(skirmish, runner, 5, 4));
    EXPECT_TRUE(bush->IsDestroyed());

    BattleUnit* enemy = skirmish.Add(skirmish.defenders(), "Statue", 5, 3, 4);
    MoveScript back(runner, 0, 4);
    UnitAction* first = back.Next();
    EXPECT_TRUE(Is<MoveAction>(first)) << "the step onto (4, 4)";
    std::unique_ptr<UnitAction> attack(back.Next());
    auto* strike = dynamic_cast<AttackAction*>(attack.get());
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->GetTarget(), enemy);
    EXPECT_EQ(back.GetNextCell(), enemy->GetCell());
}

// In the fortress view nothing is broken: a move that meets an obstacle ends.
TEST(UnitScriptTest, TheFortressViewBreaksNothing)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Thicket"));
    Carve(map, {"", "", "", "", "...#..", ""});
    Battle view;
    BattleUnit* runner = new BattleUnit(view.GetDefenderSide(), fixture.Type("Runner"), 5);
    view.GetDefenderSide()->Enlist(runner);
    ASSERT_TRUE(runner->Occupy(2, 4, 2));
    MoveScript walk(runner, 5, 4);
    // The search goes through the bush (breaking is cheaper than nothing); the view stops there.
    EXPECT_EQ(walk.Next(), nullptr);
}

// A move blocked by a friend waits a tick at a time; once the unit's patience is gone it plans a
// way around friends.
TEST(UnitScriptTest, FriendsInTheWayAreWaitedForThenWalkedAround)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* knight = skirmish.Add(skirmish.invaders(), "Knight", 5, 2, 5);
    skirmish.Add(skirmish.invaders(), "Statue", 5, 3, 5);
    MoveScript walk(knight, 6, 5);
    std::unique_ptr<UnitAction> wait(walk.Next());
    auto* pause = dynamic_cast<WaitAction*>(wait.get());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->GetTicks(), 1);
    EXPECT_FALSE(walk.IsAvoidingFriends());
    while (knight->Rest())
    {
    }
    std::unique_ptr<UnitAction> last(walk.Next());
    EXPECT_NE(dynamic_cast<WaitAction*>(last.get()), nullptr);
    EXPECT_TRUE(walk.IsAvoidingFriends());
    EXPECT_EQ(walk.GetNextCell(), nullptr);
    std::unique_ptr<UnitAction> around(walk.Next());
    auto* step = dynamic_cast<MoveAction*>(around.get());
    ASSERT_NE(step, nullptr);
    EXPECT_NE(knight->GetCell(), skirmish.map().GetCell(3, 5));
    EXPECT_FALSE(walk.IsAvoidingFriends());
}

// A destroyed object off the path makes the move plan again (a new opening); one on the path or a
// moat for a digger does not.
TEST(UnitScriptTest, DestroyedObjectsOffThePathMakeTheMovePlanAgain)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* knight = skirmish.Add(skirmish.invaders(), "Knight", 5, 1, 1);
    MoveScript walk(knight, 8, 1);
    std::unique_ptr<UnitAction> step(walk.Next());
    ASSERT_GT(walk.GetPath().Count(), 0);
    FieldObject* onPath = walk.GetPath().At(0);
    walk.OnFieldChanged(onPath);
    EXPECT_GT(walk.GetPath().Count(), 0);
    walk.OnFieldChanged(skirmish.map().GetCell(5, 9));
    EXPECT_EQ(walk.GetPath().Count(), 0);
    EXPECT_EQ(walk.GetNextCell(), nullptr);
}

// Wandering alternates a random wait and a walk to (r2 % size, r1 % size), starting with the wait.
TEST(UnitScriptTest, WanderingAlternatesWaitsAndWalks)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* knight = skirmish.Add(skirmish.invaders(), "Knight", 5, 6, 6);
    for (unsigned seed : {2u, 17u, 99u})
    {
        std::srand(seed);
        (void)std::rand();
        int r1 = std::rand();
        int r2 = std::rand();
        std::srand(seed);
        WanderScript wander(knight);
        EXPECT_EQ(wander.GetDescription(), String("wander"));
        EXPECT_TRUE(Is<WaitAction>(wander.Next()));
        ASSERT_NE(dynamic_cast<ActionScript*>(wander.GetChild()), nullptr);
        UnitAction* next = wander.Next();
        std::unique_ptr<UnitAction> owned(next);
        auto* walk = dynamic_cast<MoveScript*>(wander.GetChild());
        if (r2 % 12 == 6 && r1 % 12 == 6)
        {
            // The own cell: the walk ends at once and a wait follows.
            EXPECT_NE(dynamic_cast<WaitAction*>(next), nullptr);
            continue;
        }
        ASSERT_NE(walk, nullptr) << seed;
        EXPECT_EQ(walk->GetTargetX(), r2 % 12) << seed;
        EXPECT_EQ(walk->GetTargetY(), r1 % 12) << seed;
        EXPECT_NE(dynamic_cast<MoveAction*>(next), nullptr);
    }
}

// An attack counts itself on its target while it lives, attacks in range and chases otherwise,
// chooses anew on every eleventh call, and finishes when the target has no soldiers.
TEST(UnitScriptTest, AttacksCountChaseRetargetAndFinish)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    // A statue cannot move: out of range its chase yields waits.
    BattleUnit* knight = skirmish.Add(skirmish.invaders(), "Statue", 5, 1, 1);
    BattleUnit* far = skirmish.Add(skirmish.defenders(), "Statue", 5, 9, 9);
    BattleUnit* near = skirmish.Add(skirmish.defenders(), "Statue", 5, 4, 1);
    {
        AttackScript attack(knight, far, true);
        EXPECT_EQ(far->GetAttackers(), 1);
        EXPECT_EQ(knight->GetTarget(), far);
        EXPECT_EQ(attack.GetDescription(), String("attack 01"));
        EXPECT_NE(dynamic_cast<ChaseScript*>(attack.GetChild()), nullptr);
        // Ten calls chase the far one; the eleventh chooses the nearer one.
        for (int call = 1; call <= 10; call++)
        {
            EXPECT_TRUE(Is<WaitAction>(attack.Next())) << call;
            EXPECT_EQ(attack.GetTarget(), far) << call;
        }
        std::unique_ptr<UnitAction> eleventh(attack.Next());
        EXPECT_EQ(attack.GetTarget(), near);
        EXPECT_EQ(far->GetAttackers(), 0);
        EXPECT_EQ(near->GetAttackers(), 1);
        EXPECT_EQ(attack.GetDescription(), String("attack 02"));
    }
    EXPECT_EQ(near->GetAttackers(), 0);
    EXPECT_EQ(knight->GetTarget(), nullptr);

    BattleUnit* adjacent = skirmish.Add(skirmish.defenders(), "Statue", 1, 2, 2);
    BattleUnit* sword = skirmish.Add(skirmish.invaders(), "Knight", 5, 3, 3);
    AttackScript strike(sword, adjacent, false);
    EXPECT_TRUE(Is<AttackAction>(strike.Next()));
    (void)adjacent->Strike(100, 1);
    adjacent->ApplyLosses();
    EXPECT_EQ(strike.Next(), nullptr);
}

// A guard with nobody in range waits 6 to 15 steps; in range it attacks from its post; an enemy
// in the fortress draws it out; an invader entering the fortress is announced to a guard without
// a target, a defender walking in is not.
TEST(UnitScriptTest, GuardsHoldTheirPostsAndAnswerIntruders)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Court (2, 2, 3, 3); Tower (6, 2, 3);", "", false);
    ASSERT_NE(land, nullptr);
    Skirmish skirmish(fixture, land);
    Fortress* fortress = land->GetFortress();
    PieceObject* court = fortress->GetParts().At(0)->GetObjects().At(0);
    BattleUnit* guard = skirmish.Add(skirmish.defenders(), "Bowman", 5, court->GetX(), court->GetY());
    guard->Guard();
    auto* post = dynamic_cast<GuardScript*>(guard->GetScript());
    ASSERT_NE(post, nullptr);
    std::unique_ptr<UnitAction> idle(post->Next());
    auto* wait = dynamic_cast<WaitAction*>(idle.get());
    ASSERT_NE(wait, nullptr);
    EXPECT_GE(wait->GetTicks(), 5);
    EXPECT_LE(wait->GetTicks(), 14);

    // A defender walks onto a fortress cell: no alarm.
    u8 size = skirmish.map().GetSize();
    BattleUnit* comrade = skirmish.Add(skirmish.defenders(), "Knight", 5, 0, size - 1);
    PieceObject* other = fortress->GetParts().At(0)->GetObjects().At(1);
    comrade->EnterCell(other->GetX(), other->GetY());
    EXPECT_NE(dynamic_cast<ActionScript*>(post->GetChild()), nullptr);

    // An invader steps in from outside: the guard turns on it.
    BattleUnit* intruder = skirmish.Add(skirmish.invaders(), "Knight", 5, size - 1, size - 1);
    PieceObject* third = fortress->GetParts().At(0)->GetObjects().At(2);
    intruder->EnterCell(third->GetX(), third->GetY());
    auto* answer = dynamic_cast<AttackScript*>(post->GetChild());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->GetTarget(), intruder);

    // In range and in sight: an attack from the post.
    FieldObject* inside = intruder->GetCell();
    inside->SetOccupant(nullptr);
    ASSERT_TRUE(intruder->Occupy(inside->GetX(), inside->GetY(), 0));
    GuardScript fresh(guard);
    std::unique_ptr<UnitAction> shot(fresh.Next());
    auto* attack = dynamic_cast<AttackAction*>(shot.get());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->GetTarget(), intruder);
    EXPECT_EQ(fresh.GetGuardTarget(), intruder);
    fresh.OnUnitFallen(intruder);
    EXPECT_EQ(fresh.GetGuardTarget(), nullptr);
}

// A target script whose target falls aborts: the unit's own script is cleared, a child is dropped
// by its parent; both are deleted only at the unit's next update, so code still running on them
// is safe.
TEST(UnitScriptTest, AbortedScriptsLiveUntilTheNextUpdate)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* knight = skirmish.Add(skirmish.invaders(), "Knight", 5, 1, 1);
    BattleUnit* victim = skirmish.Add(skirmish.defenders(), "Statue", 1, 6, 6);
    knight->Chase(victim);
    UnitScript* chase = knight->GetScript();
    ASSERT_NE(chase, nullptr);
    (void)victim->Strike(100, 1);
    victim->ApplyLosses();
    EXPECT_EQ(knight->GetScript(), nullptr);
    // Still readable: retired, not deleted.
    EXPECT_EQ(chase->GetUnit(), knight);
    skirmish.Run(1);
}

// A walkable cell whose piece would not take the unit as a post is still walked over: a defender
// steps into its own gate, which it could not be stationed in.
TEST(UnitScriptTest, DefendersWalkThroughTheirGates)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Gate (2, 2, 1, 3, stNorth);", "", false);
    ASSERT_NE(land, nullptr);
    Skirmish skirmish(fixture, land);
    PieceObject* gate = land->GetFortress()->GetParts().At(0)->GetObjects().At(0);
    FieldObject* gateCell = skirmish.map().GetCell(gate->GetX(), gate->GetY());
    BattleUnit* knight = skirmish.Add(skirmish.defenders(), "Knight", 5);
    for (u32 direction = 0; direction < 8 && !knight->IsPlaced(); direction++)
    {
        const i32 dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
        const i32 dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
        (void)knight->Occupy(gate->GetX() + dx[direction], gate->GetY() + dy[direction], 0);
    }
    ASSERT_TRUE(knight->IsPlaced());
    ASSERT_TRUE(gateCell->IsWalkable(knight));
    ASSERT_FALSE(gateCell->IsFree(knight));
    MoveScript walk(knight, gate->GetX(), gate->GetY());
    std::unique_ptr<UnitAction> step(walk.Next());
    EXPECT_NE(dynamic_cast<MoveAction*>(step.get()), nullptr);
    EXPECT_EQ(gateCell->GetOccupant(), knight);
}

// The debug overlay: a move darkens the ground rectangles of the cells still ahead of it, a
// composite lets its child draw, and the other scripts draw nothing.
TEST(UnitScriptTest, MovesShadeThePathStillAhead)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    BattleUnit* knight = skirmish.Add(skirmish.invaders(), "Knight", 5, 2, 2);
    BattleUnit* chaser = skirmish.Add(skirmish.invaders(), "Knight", 5, 2, 4);
    BattleUnit* enemy = skirmish.Add(skirmish.defenders(), "Knight", 5, 6, 4);
    BattleMap& map = skirmish.map();
    // The cells as the view lays them out at rotation 0 without margins; the rows of the paths
    // lifted by a level, to show that only the ground rectangles are shaded.
    for (u8 x = 0; x < map.GetSize(); ++x)
        for (u8 y = 0; y < map.GetSize(); ++y)
        {
            const i16 lift = y == 2 || y == 4 ? 8 : 0;
            map.GetCell(x, y)->SetScreenRect(Rect(i16(24 * x), i16(16 * y - lift), 24, i16(16 + lift)));
        }
    const FieldDrawing drawing{24, 16, 8, 0, 0};
    const u16 grey = Color(128, 128, 128).ToRGB565();
    // Which cells' ground rectangles the drawing darkened, as "x,y" in row order.
    auto shaded = [&](UnitScript& script)
    {
        PixelCanvas canvas(288, 192, grey);
        canvas.MakeCurrent();
        script.DrawDebug(drawing);
        EXPECT_EQ(canvas.Opacity(), 255);
        std::string out;
        for (i16 y = 0; y < 12; ++y)
            for (i16 x = 0; x < 12; ++x)
            {
                const u16 corner = canvas.At(i16(24 * x), i16(16 * y));
                const u16 other = canvas.At(i16(24 * x + 23), i16(16 * y + 15));
                EXPECT_EQ(corner, other) << x << "," << y;
                if (corner != grey)
                    out += (out.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y);
            }
        return out;
    };

    MoveScript walk(knight, 5, 2);
    std::unique_ptr<UnitAction> step(walk.Next());
    ASSERT_NE(dynamic_cast<MoveAction*>(step.get()), nullptr);
    EXPECT_EQ(shaded(walk), "4,2 5,2");

    ChaseScript chase(chaser, enemy);
    std::unique_ptr<UnitAction> chasing(chase.Next());
    ASSERT_NE(dynamic_cast<MoveAction*>(chasing.get()), nullptr);
    EXPECT_EQ(shaded(chase), "4,4 5,4 6,4");

    ActionScript waiting(new WaitAction(knight, 1));
    EXPECT_EQ(shaded(waiting), "");
}
