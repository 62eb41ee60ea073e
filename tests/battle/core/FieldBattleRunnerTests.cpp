#include "battle/core/Battle.h"
#include "battle/core/BattleHost.h"
#include "battle/core/FieldBattleRunner.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/records/BattleRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// Anna (from Ash, with its Keep) and Carl (on Birch, open ground) are at war; every garrison is
// empty. The attacker is the current player.
struct Front
{
    Front()
    {
        anna = game.AddPlayer("North.Anna");
        carl = game.AddPlayer("South.Carl");
        for (Land* land : game.vale()->GetLands())
            land->GetGuard().Clear();
        game.session().current = carl;
        carl->AddLand(birch());
        carl->SetLocation(birch());
        game.session().current = anna;
        anna->AddLand(ash());
        anna->SetLocation(ash());
        game.SetLevel(anna, carl, "War");
    }
    Land* ash() { return game.land("Ash"); }
    Land* birch() { return game.land("Birch"); }

    PlayerFixture game;
    Player* anna = nullptr;
    Player* carl = nullptr;
};

// A battle host that records how the battle was shown and runs it itself, as the screens would,
// up to a number of ticks; then it reports the end or that the application quits.
class RunnerHost : public BattleHost
{
public:
    RunnerHost() { BattleHost::Install(this); }
    Shown RunBattle(Battle& battle, BattleRunner::Presentation presentation) override
    {
        presentations.push_back(presentation);
        speeds.push_back(battle.GetSpeed());
        started = battle.IsStarted() && !battle.IsPaused();
        // A person watching presses start.
        battle.Start();
        for (u32 i = 0; i < ticks && !battle.HasEnded(); i++)
            battle.Tick();
        return battle.HasEnded() ? Shown::Ended : Shown::Quitting;
    }
    std::vector<BattleRunner::Presentation> presentations;
    std::vector<u8> speeds;
    bool started = false;
    u32 ticks = 1000000;
};
} // namespace

// Attacks on open ground through the real runner: the battle is fought to its end on the players'
// own armies, which hold the survivors; the attack gives the land to the winner; the battle and its
// map are gone afterwards.
TEST(FieldBattleRunnerTest, AttacksAreFoughtOut)
{
    struct Case
    {
        const char* name;
        u16 knights;
        u16 archers;
        bool won;
    };
    const Case cases[] = {
        {"the invader wins", 30, 3, true},
        {"the garrison holds", 2, 40, false},
    };
    for (const Case& c : cases)
    {
        std::srand(7);
        Front front;
        FieldBattleRunner runner;
        BattleRunner::Install(&runner);
        front.anna->GetCampaign().Set(0, c.knights);
        front.birch()->GetGuard().Set(2, c.archers);
        ASSERT_EQ(front.anna->Attack(front.birch()), 1u) << c.name;
        EXPECT_EQ(BattleMap::Current(), nullptr) << c.name;
        EXPECT_EQ(Battle::Current(), nullptr) << c.name;
        EXPECT_EQ(front.birch()->GetOwner(), c.won ? front.anna : front.carl) << c.name;
        EXPECT_EQ(front.anna->GetLocation(), c.won ? front.birch() : front.ash()) << c.name;
        ASSERT_EQ(front.carl->GetRecords().Count(), 1) << c.name;
        auto* record = dynamic_cast<BattleRecord*>(front.carl->GetRecords().At(0));
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->GetWon(), c.won ? 0 : 1) << c.name;
        if (c.won)
        {
            EXPECT_EQ(record->GetCasualties().Get(2), c.archers) << c.name;
            EXPECT_GT(front.anna->GetCampaign().TotalCount(), 0) << c.name;
        }
        else
        {
            EXPECT_EQ(front.anna->GetCampaign().TotalCount(), 0) << c.name;
            EXPECT_GT(front.birch()->GetGuard().Get(2), 0) << c.name;
        }
    }
}

// A garrison in a whole fortress mans it; the attack is fought there too.
TEST(FieldBattleRunnerTest, AFortressIsStormed)
{
    std::srand(3);
    Front front;
    FieldBattleRunner runner;
    BattleRunner::Install(&runner);
    ASSERT_NE(front.ash()->GetFortress(), nullptr);
    front.ash()->GetGuard().Set(0, 4);
    front.game.session().current = front.carl;
    front.carl->GetCampaign().Set(0, 40);
    BattleRunner::Outcome outcome =
        runner.Fight(*front.carl, *front.ash(), BattleRunner::Presentation::Automatic);
    ASSERT_NE(runner.GetBattle(), nullptr);
    EXPECT_TRUE(runner.GetBattle()->GetDefenderSide()->HoldsFortress());
    EXPECT_TRUE(runner.GetBattle()->HasEnded());
    EXPECT_EQ(runner.GetBattle()->GetSpeed(), Battle::AutomaticSpeed);
    EXPECT_EQ(outcome.ticks, runner.GetBattle()->GetTickCount());
    EXPECT_GT(outcome.ticks, 0u);
    EXPECT_EQ(outcome.brokenOff, 0);
    EXPECT_EQ(outcome.won != 0, front.ash()->GetGuard().TotalCount() == 0);
    runner.EndBattle();
    EXPECT_EQ(BattleMap::Current(), nullptr);
    EXPECT_EQ(Battle::Current(), nullptr);
    // A second end changes nothing.
    runner.EndBattle();
}

// Without a screen the runner stops at its bound: the battle is broken off and the attack lost.
TEST(FieldBattleRunnerTest, AHeadlessBattleIsBrokenOffAtTheBound)
{
    std::srand(5);
    Front front;
    FieldBattleRunner runner;
    BattleRunner::Install(&runner);
    runner.SetTickBound(3);
    front.anna->GetCampaign().Set(0, 10);
    front.birch()->GetGuard().Set(2, 10);
    BattleRunner::Outcome outcome =
        runner.Fight(*front.anna, *front.birch(), BattleRunner::Presentation::Automatic);
    EXPECT_EQ(outcome.brokenOff, 1);
    EXPECT_EQ(outcome.won, 0);
    EXPECT_EQ(outcome.ticks, 3u);
    EXPECT_TRUE(runner.GetBattle()->HasEnded());
    EXPECT_TRUE(runner.GetBattle()->GetInvaderSide()->HasGivenUp());
    runner.EndBattle();

    ASSERT_EQ(front.anna->Attack(front.birch()), 1u);
    EXPECT_EQ(front.birch()->GetOwner(), front.carl);
    EXPECT_EQ(front.anna->GetLocation(), front.ash());
}

// With screens the host shows the battle at the presentation's speed: an automatic one already
// started, one a person watches waiting for the person to start it; a host that reports quitting
// leaves the outcome at that.
TEST(FieldBattleRunnerTest, TheScreensShowTheBattle)
{
    struct Case
    {
        BattleRunner::Presentation presentation;
        u8 speed;
        u32 ticks;
    };
    const Case cases[] = {
        {BattleRunner::Presentation::Automatic, Battle::AutomaticSpeed, 1000000},
        {BattleRunner::Presentation::Dialog, Battle::DialogSpeed, 1000000},
        {BattleRunner::Presentation::Screen, Battle::ScreenSpeed, 2},
    };
    for (const Case& c : cases)
    {
        std::srand(11);
        Front front;
        FieldBattleRunner runner;
        BattleRunner::Install(&runner);
        RunnerHost host;
        host.ticks = c.ticks;
        front.anna->GetCampaign().Set(0, 20);
        front.birch()->GetGuard().Set(2, 4);
        BattleRunner::Outcome outcome = runner.Fight(*front.anna, *front.birch(), c.presentation);
        ASSERT_EQ(host.presentations.size(), 1u);
        EXPECT_EQ(host.presentations[0], c.presentation);
        EXPECT_EQ(host.speeds[0], c.speed);
        EXPECT_EQ(host.started, c.presentation == BattleRunner::Presentation::Automatic);
        bool quit = c.ticks == 2;
        EXPECT_EQ(outcome.quitting, quit ? 1 : 0);
        EXPECT_EQ(outcome.won, quit ? 0 : 1);
        EXPECT_EQ(outcome.brokenOff, 0);
        runner.EndBattle();
    }
}
