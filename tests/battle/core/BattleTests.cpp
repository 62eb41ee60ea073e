#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/WanderScript.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "tests/battle/support/Skirmish.h"
#include "tests/foundation/support/FakeSystem.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/CPUPlayer.h"
#include "world/players/HumanPlayer.h"
#include "world/players/StalemateWatch.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <cstdlib>

// With both sides empty the battle ends on the first tick; a paused battle notices it too.
TEST(BattleTest, EmptySidesEndTheBattleAtOnce)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("None"));
    Battle battle(new BattleSide, new BattleSide);
    EXPECT_EQ(Battle::Current(), &battle);
    EXPECT_TRUE(battle.IsPaused());
    EXPECT_FALSE(battle.IsStarted());
    EXPECT_EQ(battle.GetSpeed(), Battle::ScreenSpeed);
    battle.Tick();
    EXPECT_TRUE(battle.HasEnded());
    EXPECT_EQ(battle.GetTickCount(), 0u);
    battle.Start();
    battle.Tick();
    EXPECT_TRUE(battle.HasEnded());
    EXPECT_EQ(battle.GetTickCount(), 1u);
}

// A battle of the invader's campaign army against the garrison: on open ground the invaders in the
// western third facing east, the defenders in the eastern third facing west; the screens follow
// the human's side.
TEST(BattleTest, SidesDeployOnOpenGroundAndTheHumanSideIsFollowed)
{
    FieldFixture fixture;
    World& world = fixture.world();
    for (bool human : {false, true})
    {
        Land* land = fixture.OpenLand("None");
        land->GetGuard().FindByName("Knight")->SetCount(4);
        BattleMap map(land);
        u8 s = map.GetSize();
        CPUPlayer computer(world.FindCharacter("North.Anna"));
        HumanPlayer person(world.FindCharacter("North.Anna"), world.FindDifficulty("Easy"));
        Player* invader = human ? static_cast<Player*>(&person) : &computer;
        invader->GetCampaign().Clear();
        invader->GetCampaign().FindByName("Runner")->SetCount(3);
        Battle battle(invader);
        EXPECT_EQ(battle.GetPlayerSide(), human ? battle.GetInvaderSide() : battle.GetDefenderSide());
        ASSERT_EQ(battle.GetInvaderSide()->GetUnits().Count(), 3);
        for (BattleUnit* unit : battle.GetInvaderSide()->GetUnits())
        {
            EXPECT_LT(unit->GetX(), s / 3);
            EXPECT_EQ(unit->GetFacing(), 2u);
        }
        // Both cut to the scale of the larger army (4): the Knights make 6 x 4 / 4 = 4 units.
        ASSERT_EQ(battle.GetDefenderSide()->GetUnits().Count(), 4);
        for (BattleUnit* unit : battle.GetDefenderSide()->GetUnits())
        {
            EXPECT_GE(unit->GetX(), 2 * s / 3);
            EXPECT_EQ(unit->GetFacing(), 6u);
        }
        EXPECT_EQ(battle.GetUnits().Count(), 7);
    }
}

// At a whole fortress the invaders stand in the southern strip facing north and the garrison mans
// the fortress.
TEST(BattleTest, AGarrisonMansAWholeFortress)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Court (2, 2, 3, 3); Wall (1, 1, 5);", "", false);
    ASSERT_NE(land, nullptr);
    land->GetGuard().Clear();
    land->GetGuard().FindByName("Knight")->SetCount(3);
    BattleMap map(land);
    u8 s = map.GetSize();
    CPUPlayer computer(fixture.world().FindCharacter("North.Anna"));
    computer.GetCampaign().Clear();
    computer.GetCampaign().FindByName("Runner")->SetCount(5);
    Battle battle(&computer);
    for (BattleUnit* unit : battle.GetInvaderSide()->GetUnits())
    {
        EXPECT_GE(unit->GetY(), s - 6);
        EXPECT_EQ(unit->GetFacing(), 0u);
    }
    EXPECT_EQ(battle.GetDefenderSide()->HoldsFortress(), 1);
    for (BattleUnit* unit : battle.GetDefenderSide()->GetUnits())
        EXPECT_TRUE(unit->GetCell()->GetFortressFlag());
}

// The fortress view: the garrison scattered and wandering, no invader, ended and running from the
// start; its ticks go on without anybody fighting.
TEST(BattleTest, TheFortressViewWandersAndNeverFights)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Court (2, 2, 3, 3);", "", false);
    ASSERT_NE(land, nullptr);
    land->GetGuard().Clear();
    land->GetGuard().FindByName("Knight")->SetCount(3);
    BattleMap map(land);
    Battle view;
    EXPECT_TRUE(view.HasEnded());
    EXPECT_TRUE(view.IsStarted());
    EXPECT_FALSE(view.IsPaused());
    EXPECT_EQ(view.GetInvaderSide(), nullptr);
    EXPECT_EQ(view.GetPlayerSide(), view.GetDefenderSide());
    ASSERT_GT(view.GetDefenderSide()->GetUnits().Count(), 0);
    for (BattleUnit* unit : view.GetDefenderSide()->GetUnits())
    {
        EXPECT_TRUE(unit->IsPlaced());
        EXPECT_NE(dynamic_cast<WanderScript*>(unit->GetScript()), nullptr);
    }
    for (int i = 0; i < 300; i++)
        view.Tick();
    EXPECT_EQ(land->GetGuard().TotalCount(), 3);
    EXPECT_TRUE(view.HasEnded());
}

// Casualties the invaders inflict take effect at the end of the same tick; those the defenders
// inflict at the end of the invaders' update in the next tick, so the fallen invader acts once more.
TEST(BattleTest, CasualtiesTakeEffectWhenTheirSideHasActed)
{
    for (bool invaderKills : {true, false})
    {
        FieldFixture fixture;
        Skirmish skirmish(fixture);
        // The Brute kills a Courier of one soldier with its first blow.
        BattleSide* killerSide = invaderKills ? skirmish.invaders() : skirmish.defenders();
        BattleSide* victimSide = invaderKills ? skirmish.defenders() : skirmish.invaders();
        BattleUnit* brute = skirmish.Add(killerSide, "Brute", 3, 4, 4);
        BattleUnit* courier = skirmish.Add(victimSide, "Courier", 1, 5, 4);
        skirmish.Run(1);
        if (invaderKills)
        {
            EXPECT_EQ(courier->GetSoldiers(), 0);
            EXPECT_TRUE(skirmish.battle().HasEnded());
        }
        else
        {
            EXPECT_EQ(courier->GetSoldiers(), 1);
            EXPECT_EQ(courier->GetCasualties(), 1);
            EXPECT_FALSE(skirmish.battle().HasEnded());
            // The courier strikes once more in the next tick, then falls.
            u16 woundsBefore = brute->GetCasualties() + brute->GetWounds();
            skirmish.Run(1);
            EXPECT_EQ(courier->GetSoldiers(), 0);
            EXPECT_TRUE(skirmish.battle().HasEnded());
            EXPECT_GT(brute->GetCasualties() + brute->GetWounds() + (3 - brute->GetSoldiers()), woundsBefore);
        }
    }
}

// A sound starts at most once in three ticks.
TEST(BattleTest, ASoundStartsAtMostOnceInThreeTicks)
{
    FieldFixture fixture;
    Skirmish skirmish(fixture);
    Battle& battle = skirmish.battle();
    battle.Start();
    int storage[2] = {};
    auto* clash = reinterpret_cast<Sound*>(&storage[0]);
    auto* fall = reinterpret_cast<Sound*>(&storage[1]);
    battle.QueueSound(nullptr);
    EXPECT_EQ(battle.GetQueuedSounds().Count(), 0);
    std::vector<int> queued;
    for (int tick = 0; tick < 7; tick++)
    {
        battle.QueueSound(clash);
        battle.QueueSound(clash);
        queued.push_back(battle.GetQueuedSounds().Count());
        battle.Tick();
    }
    EXPECT_EQ(queued, (std::vector<int>{1, 0, 0, 1, 0, 0, 1}));
    battle.QueueSound(fall);
    EXPECT_EQ(battle.GetQueuedSounds().Count(), 1);
}

// fps is the speed until a full second of the system's clock has passed, then the ticks counted
// in it; a new speed starts the count over.
TEST(BattleTest, FramesPerSecondAreCountedOverWholeSeconds)
{
    FieldFixture fixture;
    FakeSystem system;
    system.ticks = 5000;
    Skirmish skirmish(fixture);
    skirmish.Add(skirmish.invaders(), "Statue", 1, 1, 1);
    skirmish.Add(skirmish.defenders(), "Statue", 1, 10, 10);
    Battle& battle = skirmish.battle();
    battle.SetSpeed(Battle::AutomaticSpeed);
    battle.Start();
    EXPECT_EQ(battle.GetFps(), 200);
    for (int i = 1; i <= 60; i++)
    {
        system.ticks += 20;
        battle.Tick();
        if (i < 50)
        {
            ASSERT_EQ(battle.GetFps(), 200) << i;
        }
        else if (i == 50)
        {
            EXPECT_EQ(battle.GetFps(), 50);
            EXPECT_EQ(battle.GetFrames(), 0);
        }
    }
    EXPECT_EQ(battle.GetFrames(), 10);
    battle.SetSpeed(0);
    EXPECT_EQ(battle.GetSpeed(), 1);
    EXPECT_EQ(battle.GetFrames(), 0);
    EXPECT_EQ(battle.GetFps(), 1);
}

// With a stalemate watch, a battle in which nothing happens for QuietTicks ticks ends with the
// invader's withdrawal; without one it goes on.
TEST(BattleTest, AWatchedStalemateEndsWithTheInvadersWithdrawal)
{
    for (bool watched : {false, true})
    {
        FieldFixture fixture;
        Skirmish skirmish(fixture);
        skirmish.Add(skirmish.invaders(), "Statue", 1, 1, 1);
        skirmish.Add(skirmish.defenders(), "Statue", 1, 10, 10);
        StalemateWatch watch;
        if (watched)
            skirmish.battle().SetStalemateWatch(&watch);
        skirmish.Run(StalemateWatch::QuietTicks - 1);
        EXPECT_FALSE(skirmish.battle().HasEnded());
        skirmish.Run(1);
        EXPECT_EQ(skirmish.battle().HasEnded(), watched);
        EXPECT_EQ(skirmish.battle().HasInvaderWithdrawn(), watched);
        EXPECT_EQ(skirmish.invaders()->HasGivenUp() != 0, watched);
    }
}
