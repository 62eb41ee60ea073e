#include "foundation/datatree/Document.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/PlayerFixture.h"
#include "tests/world/support/RecordingScreens.h"
#include "tests/world/support/ScriptedBattleRunner.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Map.h"
#include "world/players/CPUPlayer.h"
#include "world/players/HumanPlayer.h"
#include "world/players/StalemateWatch.h"
#include "world/records/BattleRecord.h"
#include "world/records/CaptureRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace
{

enum class Side
{
    Computer,
    Human,
};

// Anna attacks from Ash with 10 knights; Carl holds Birch (next to Ash) and Cedar (behind Birch),
// and stands on Cedar; the two are at war. Every garrison is empty. Anna's turn is open. Dora of
// the East plays too when asked, with no land.
struct Front
{
    explicit Front(Side annaSide = Side::Computer, Side carlSide = Side::Computer, bool withDora = false)
    {
        anna = Add("North.Anna", annaSide);
        carl = Add("South.Carl", carlSide);
        if (withDora)
            dora = Add("East.Dora", Side::Computer);
        for (Land* land : game.vale()->GetLands())
            land->GetGuard().Clear();
        carl->AddLand(birch());
        carl->AddLand(game.land("Cedar"));
        game.session().current = carl;
        carl->SetLocation(game.land("Cedar"));
        anna->AddLand(ash());
        game.session().current = anna;
        anna->SetLocation(ash());
        anna->GetCampaign().Set(0, 10);
        game.SetLevel(anna, carl, "War");
    }

    Player* Add(const char* character, Side side)
    {
        if (side == Side::Human)
            return game.session().Add(
                new HumanPlayer(game.world().FindCharacter(character), game.world().FindDifficulty("Easy")));
        return game.AddPlayer(character);
    }

    Land* ash() { return game.land("Ash"); }
    Land* birch() { return game.land("Birch"); }
    Land* cedar() { return game.land("Cedar"); }
    u16 turnEnds() { return game.session().turnEnded; }

    PlayerFixture game;
    Player* anna = nullptr;
    Player* carl = nullptr;
    Player* dora = nullptr;
};

} // namespace

// A refused attack returns 0, shows nothing, draws nothing, leaves the turn open and changes
// nothing.
TEST(AttackTest, ARefusalChangesNothing)
{
    struct Case
    {
        const char* name;
        std::function<Land*(Front&)> prepare;
        bool runner;
    };
    const Case cases[] = {
        {"no target", [](Front&) { return nullptr; }, true},
        {"no campaign army",
         [](Front& f)
         {
             f.anna->GetCampaign().Clear();
             return f.birch();
         },
         true},
        {"an own land", [](Front& f) { return f.ash(); }, true},
        {"out of reach", [](Front& f) { return f.game.land("Dune"); }, true},
        {"beyond the moves left",
         [](Front& f)
         {
             f.anna->SetMoves(1);
             return f.cedar();
         },
         true},
        {"a level without attacks",
         [](Front& f)
         {
             f.game.SetLevel(f.anna, f.carl, "Friendly");
             return f.birch();
         },
         true},
        {"a garrison and no battle runner",
         [](Front& f)
         {
             f.birch()->GetGuard().Set(2, 3);
             return f.birch();
         },
         false},
    };
    for (const Case& c : cases)
    {
        Front front;
        Land* target = c.prepare(front);
        std::unique_ptr<ScriptedBattleRunner> runner(c.runner ? new ScriptedBattleRunner : nullptr);
        RecordingScreens screens;
        std::string before = front.game.Snapshot();
        std::srand(5);
        int draw = std::rand();
        std::srand(5);
        EXPECT_EQ(front.anna->Attack(target), 0u) << c.name;
        EXPECT_EQ(std::rand(), draw) << c.name;
        EXPECT_EQ(front.turnEnds(), 0) << c.name;
        EXPECT_TRUE(screens.lines.empty()) << c.name;
        EXPECT_EQ(front.game.Snapshot(), before) << c.name;
        if (runner)
        {
            EXPECT_TRUE(runner->calls.empty()) << c.name;
        }
    }
}

// A land without garrison is taken at once: the owner gets a capture record and learns who took
// it, the attacker stands on it, and the turn ends. The owner is not asked.
TEST(AttackTest, ALandWithoutGarrisonIsTakenWithoutBattle)
{
    Front front(Side::Human, Side::Human);
    ScriptedBattleRunner runner;
    RecordingScreens screens;
    Player* anna = front.anna;
    Player* carl = front.carl;
    anna->SetMoves(3);
    ASSERT_EQ(anna->Attack(front.birch()), 1u);
    EXPECT_TRUE(runner.calls.empty());
    EXPECT_EQ(front.birch()->GetOwner(), anna);
    EXPECT_EQ(anna->GetLocation(), front.birch());
    EXPECT_EQ(anna->GetMoves(), 3);
    EXPECT_EQ(anna->GetScore().GetRawScore(), 0);
    ASSERT_EQ(carl->GetRecords().Count(), 1);
    EXPECT_STREQ(carl->GetRecords().At(0)->ClassName(), "CaptureRecord");
    LandIntel* learned = carl->GetIntelligence().Find(front.birch());
    ASSERT_NE(learned, nullptr);
    EXPECT_EQ(learned->GetArmy().Get(0), 10);
    EXPECT_EQ(front.turnEnds(), 1);
    EXPECT_TRUE(screens.Only({"defend", "turn dialog"}).empty());
    EXPECT_EQ(screens.Only({"message"}), std::vector<std::string>{"message Garrison: No garrison."});
}

// An owner who gives the land up loses half its garrison; the other half retreats to its own
// neighbour, and the attacker scores the lost half. A person's land without screens is given up.
TEST(AttackTest, AnOwnerWhoYieldsLosesHalfTheGarrison)
{
    Front front(Side::Computer, Side::Human);
    ScriptedBattleRunner runner;
    front.birch()->GetGuard().Set(2, 9);
    ASSERT_EQ(front.anna->Attack(front.birch()), 1u);
    EXPECT_TRUE(runner.calls.empty());
    EXPECT_EQ(front.birch()->GetOwner(), front.anna);
    // The campaign army joined Birch's garrison when the turn ended.
    EXPECT_EQ(front.birch()->GetGuard().Get(2), 0);
    EXPECT_EQ(front.birch()->GetGuard().Get(0), 10);
    EXPECT_EQ(front.cedar()->GetGuard().Get(2), 4);
    EXPECT_EQ(front.anna->GetScore().GetRawScore(), 5);
    ASSERT_EQ(front.carl->GetRecords().Count(), 1);
    EXPECT_STREQ(front.carl->GetRecords().At(0)->ClassName(), "CaptureRecord");
    EXPECT_EQ(front.turnEnds(), 1);
}

// Every battle outcome through the scripted runner: the loser's survivors are halved, the score
// falls by the attacker's losses and rises by the defender's, the owner gets a battle record from
// its own side, and the attacker takes the land or falls back to the retreat land (Ash, the
// location, next to Birch; Birch, the own land on the way, for Cedar).
TEST(AttackTest, ABattleDecidesTheLand)
{
    struct Case
    {
        const char* name;
        ScriptedBattleRunner::Script script;
        bool cedar;
        bool won;
        u16 campaign;
        u16 garrison;
        i32 score;
    };
    ScriptedBattleRunner::Script lost;
    lost.won = 0;
    lost.attackerSurvives = 60;
    lost.defenderSurvives = 50;
    ScriptedBattleRunner::Script stalemate = lost;
    stalemate.stalemate = true;
    stalemate.ticks = 30;
    ScriptedBattleRunner::Script won;
    won.attackerSurvives = 80;
    won.defenderSurvives = 30;
    const Case cases[] = {
        // 10 knights and 8 archers: 8 knights and 2 archers survive, the archers are halved to 1.
        {"won", won, false, true, 8, 1, -2 + 7},
        // 6 knights survive and are halved to 3; 4 archers hold the land.
        {"lost", lost, false, false, 3, 4, -7 + 4},
        {"stalemate", stalemate, false, false, 3, 4, -7 + 4},
        {"lost far away", lost, true, false, 3, 4, -7 + 4},
    };
    for (const Case& c : cases)
    {
        Front front;
        ScriptedBattleRunner runner;
        runner.scripts.push_back(c.script);
        Player* anna = front.anna;
        Player* carl = front.carl;
        Land* target = c.cedar ? front.cedar() : front.birch();
        Land* retreat = c.cedar ? front.birch() : front.ash();
        if (c.cedar)
        {
            carl->RemoveLand(front.birch());
            anna->AddLand(front.birch());
            carl->SetLocation(front.game.land("Cedar"));
            front.game.session().current = anna;
            anna->SetLocation(front.ash());
        }
        target->GetGuard().Set(2, 8);
        ASSERT_EQ(anna->Attack(target), 1u) << c.name;

        ASSERT_EQ(runner.calls.size(), 1u) << c.name;
        EXPECT_EQ(runner.calls[0].attacker, anna);
        EXPECT_EQ(runner.calls[0].target, target);
        EXPECT_EQ(runner.calls[0].presentation, BattleRunner::Presentation::Automatic);
        EXPECT_EQ(runner.calls[0].attackerArmy.Get(0), 10);
        EXPECT_EQ(runner.calls[0].defenderArmy.Get(2), 8);
        EXPECT_EQ(runner.ended, 1u) << c.name;
        EXPECT_EQ(runner.unmatchedEnds, 0u) << c.name;

        EXPECT_EQ(anna->GetCampaign().TotalCount(), c.campaign) << c.name;
        // A land taken from its owner: the defenders left retreat to the owner's Cedar.
        EXPECT_EQ(target->GetGuard().Get(2), c.won ? 0 : c.garrison) << c.name;
        if (c.won)
        {
            EXPECT_EQ(front.cedar()->GetGuard().Get(2), c.garrison) << c.name;
        }
        EXPECT_EQ(anna->GetScore().GetRawScore(), c.score) << c.name;
        EXPECT_EQ(target->GetOwner(), c.won ? anna : carl) << c.name;
        EXPECT_EQ(anna->GetLocation(), c.won ? target : retreat) << c.name;
        ASSERT_EQ(carl->GetRecords().Count(), 1) << c.name;
        auto* record = dynamic_cast<BattleRecord*>(carl->GetRecords().At(0));
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->GetWon(), c.won ? 0 : 1) << c.name;
        EXPECT_EQ(record->GetCasualties().Get(2), 8 - c.garrison) << c.name;
        if (c.won)
        {
            // A knight of ten became an elite.
            EXPECT_EQ(anna->GetCampaign().Get(1), 1) << c.name;
        }
        else
        {
            LandIntel* learned = anna->GetIntelligence().Find(target);
            ASSERT_NE(learned, nullptr) << c.name;
            EXPECT_EQ(learned->GetArmy().Get(2), c.garrison) << c.name;
        }
        EXPECT_EQ(front.turnEnds(), 1) << c.name;
    }
}

// The stalemate rule: a stretch of battle ticks without a casualty or a fallen piece, not broken
// by one, lets the invader withdraw.
TEST(AttackTest, TheInvaderWithdrawsFromAStalemate)
{
    struct Case
    {
        u32 busy;
        u32 quietBefore;
    };
    const Case cases[] = {{0, 0}, {5, 0}, {0, StalemateWatch::QuietTicks - 1}, {40, 700}};
    for (const Case& c : cases)
    {
        StalemateWatch watch;
        u32 tick = 0;
        // Quiet ticks, then one with a casualty, then busy ones, then quiet until the end.
        for (u32 i = 0; i < c.quietBefore; i++, tick++)
            ASSERT_FALSE(watch.Tick(false));
        for (u32 i = 0; i < c.busy; i++, tick++)
            ASSERT_FALSE(watch.Tick(true));
        u32 quiet = 0;
        while (!watch.Tick(false))
            quiet++;
        EXPECT_EQ(quiet + 1,
                  c.busy ? StalemateWatch::QuietTicks : StalemateWatch::QuietTicks - c.quietBefore);
        EXPECT_TRUE(watch.Tick(false));
        EXPECT_FALSE(watch.Tick(true));
    }

    Front front;
    ScriptedBattleRunner runner;
    ScriptedBattleRunner::Script stalemate;
    stalemate.stalemate = true;
    stalemate.ticks = 30;
    stalemate.won = 1;
    runner.scripts.push_back(stalemate);
    front.birch()->GetGuard().Set(2, 8);
    ASSERT_EQ(front.anna->Attack(front.birch()), 1u);
    EXPECT_EQ(runner.outcomes[0].ticks, 30 + StalemateWatch::QuietTicks);
    EXPECT_EQ(front.birch()->GetOwner(), front.carl);
    EXPECT_EQ(front.anna->GetLocation(), front.ash());
    EXPECT_EQ(front.turnEnds(), 1);
}

// The application quits during the battle: the armies stay as the battle left them, the attacker
// on the target, and nothing further happens; the turn stays open.
TEST(AttackTest, QuittingDuringTheBattleLeavesTheTurnOpen)
{
    Front front(Side::Human);
    ScriptedBattleRunner runner;
    RecordingScreens screens;
    ScriptedBattleRunner::Script quitting;
    quitting.quitting = 1;
    quitting.attackerSurvives = 50;
    runner.scripts.push_back(quitting);
    front.birch()->GetGuard().Set(2, 8);
    ASSERT_EQ(front.anna->Attack(front.birch()), 1u);
    EXPECT_EQ(runner.ended, 1u);
    EXPECT_EQ(front.birch()->GetOwner(), front.carl);
    EXPECT_EQ(front.anna->GetLocation(), front.birch());
    EXPECT_EQ(front.anna->GetCampaign().Get(0), 5);
    EXPECT_EQ(front.carl->GetRecords().Count(), 0);
    EXPECT_EQ(front.turnEnds(), 0);
    EXPECT_TRUE(screens.Only({"victory", "defeat", "map screen"}).empty());
}

// A defender whose location falls while none of its neighbours is its own leaves the game; a
// person who does is told so.
TEST(AttackTest, TakingTheLastFootholdMakesTheDefenderVanish)
{
    for (bool battle : {true, false})
    {
        Front front(Side::Computer, Side::Human);
        ScriptedBattleRunner runner;
        RecordingScreens screens;
        screens.defendAnswer = 1;
        front.carl->RemoveLand(front.cedar());
        front.game.session().current = front.carl;
        front.carl->SetLocation(front.birch());
        front.game.session().current = front.anna;
        front.anna->SetLocation(front.ash());
        if (battle)
            front.birch()->GetGuard().Set(2, 8);
        ASSERT_EQ(front.anna->Attack(front.birch()), 1u);
        EXPECT_EQ(front.carl->IsVanished(), 1) << battle;
        EXPECT_EQ(front.carl->GetLands().Count(), 0) << battle;
        std::vector<std::string> told = {"status StatusProceed", "turn dialog South.Carl: VanishInfo"};
        EXPECT_EQ(screens.Only({"status StatusProceed", "turn dialog"}), told) << battle;
        EXPECT_EQ(front.turnEnds(), 1) << battle;
    }
}

// The ratings an attack changes, each by the alteration of its relation's level at that moment:
// the owner's, the owner's ally's, and those of live third players at war with the owner.
TEST(AttackTest, AnAttackChangesTheRatingsOfOwnerAllyAndEnemies)
{
    struct Case
    {
        const char* name;
        const char* doraWithCarl;
        const char* annaWithDora;
        bool doraVanished;
        i32 doraChange;
    };
    const Case cases[] = {
        {"the owner's ally", "Alliance", "Hostile", false, -2},
        {"an enemy of the owner", "War", "Friendly", false, 2},
        {"a vanished enemy", "War", "Friendly", true, 0},
        {"a bystander", "Hostile", "Friendly", false, 0},
    };
    for (const Case& c : cases)
    {
        Front front(Side::Computer, Side::Computer, true);
        ScriptedBattleRunner runner;
        front.game.SetLevel(front.dora, front.carl, c.doraWithCarl);
        front.game.SetLevel(front.anna, front.dora, c.annaWithDora);
        if (c.doraVanished)
            front.dora->Vanish();
        Relation* withCarl = Player::GetRelation(front.anna, front.carl);
        Relation* withDora = Player::GetRelation(front.anna, front.dora);
        u8 carlRating = withCarl->GetRating();
        u8 doraRating = withDora->GetRating();
        ASSERT_EQ(front.anna->Attack(front.birch()), 1u) << c.name;
        EXPECT_EQ(withCarl->GetRating(), carlRating - 10) << c.name;
        EXPECT_EQ(withDora->GetRating(), doraRating + c.doraChange) << c.name;
    }
}

// A free land of the attacker's own nation may join: one draw against the resistance chance; a
// land that resists is fought for, or taken when it has no garrison. A person hears of it.
TEST(AttackTest, AFreeLandOfTheOwnNationMayJoin)
{
    struct Case
    {
        const char* name;
        bool joins;
        u16 garrison;
        bool battle;
        u16 kept;
        const char* message;
    };
    const Case cases[] = {
        {"joins", true, 20, false, 0, "message Free land: The land joins."},
        {"joins without a garrison", true, 0, false, 0, "message Garrison: No garrison."},
        {"resists", false, 20, true, 0, nullptr},
        {"resists without a garrison", false, 0, false, 0, "message Garrison: No garrison."},
    };
    for (const Case& c : cases)
    {
        Front front(Side::Human);
        ScriptedBattleRunner runner;
        RecordingScreens screens;
        Player* anna = front.anna;
        // Ash, a land of the North, is free; Anna of the North attacks it from Birch.
        anna->RemoveLand(front.ash());
        front.carl->RemoveLand(front.birch());
        anna->AddLand(front.birch());
        anna->SetLocation(front.birch());
        front.ash()->GetGuard().Set(2, c.garrison);
        u8 joined = anna->FreeJoinChance();
        std::srand(SeedForDraw(!c.joins, anna->FreeResistanceChance()));
        ASSERT_EQ(anna->Attack(front.ash()), 1u) << c.name;
        EXPECT_EQ(runner.calls.size(), c.battle ? 1u : 0u) << c.name;
        EXPECT_EQ(front.ash()->GetOwner(), anna) << c.name;
        if (c.joins)
        {
            EXPECT_EQ(front.ash()->GetGuard().Get(2), c.garrison * joined / 100) << c.name;
        }
        std::vector<std::string> messages;
        if (c.message)
            messages.push_back(c.message);
        EXPECT_EQ(screens.Only({"message"}), messages) << c.name;
        EXPECT_EQ(front.turnEnds(), 1) << c.name;
        EXPECT_EQ(front.carl->GetRecords().Count(), 0) << c.name;
    }
}

// Who sees the battle: nobody when no person takes part; a person in the battle dialog when the
// person's side asked for quick battles, else on the battle screen. A person sees the outcome from
// its side; with two, from the attacker's.
TEST(AttackTest, ThePresentationFollowsThePeopleTakingPart)
{
    using Presentation = BattleRunner::Presentation;
    struct Case
    {
        const char* name;
        Side anna;
        Side carl;
        bool annaQuick;
        bool carlQuick;
        bool free;
        Presentation presentation;
        const char* result;
    };
    const Case cases[] = {
        {"computers", Side::Computer, Side::Computer, true, true, false, Presentation::Automatic, nullptr},
        {"a computer and a free land", Side::Computer, Side::Computer, true, true, true,
         Presentation::Automatic, nullptr},
        {"a person attacks quickly", Side::Human, Side::Computer, true, false, false, Presentation::Dialog,
         "victory"},
        {"a person attacks", Side::Human, Side::Computer, false, true, false, Presentation::Screen,
         "victory"},
        {"a person attacks a free land", Side::Human, Side::Computer, false, true, true, Presentation::Screen,
         "victory"},
        {"a person defends quickly", Side::Computer, Side::Human, false, true, false, Presentation::Dialog,
         "defeat"},
        {"a person defends", Side::Computer, Side::Human, true, false, false, Presentation::Screen, "defeat"},
        {"two people", Side::Human, Side::Human, false, true, false, Presentation::Screen, "victory"},
    };
    for (const Case& c : cases)
    {
        Front front(c.anna, c.carl);
        ScriptedBattleRunner runner;
        RecordingScreens screens;
        front.anna->GetOptions().SetBoolean("QuickBattle", c.annaQuick);
        front.carl->GetOptions().SetBoolean("QuickBattle", c.carlQuick);
        if (c.free)
            front.carl->RemoveLand(front.birch());
        front.birch()->GetGuard().Set(2, 8);
        ASSERT_EQ(front.anna->Attack(front.birch()), 1u) << c.name;
        ASSERT_EQ(runner.calls.size(), 1u) << c.name;
        EXPECT_EQ(runner.calls[0].presentation, c.presentation) << c.name;
        std::vector<std::string> results;
        if (c.result)
            results.push_back(std::string(c.result) + " dialog Birch 0 8");
        EXPECT_EQ(screens.Only({"victory", "defeat"}), results) << c.name;
    }
}

// Two people at one device: the defender takes the device for the defend dialog, and hands it
// back to the attacker after it; the battle's outcome follows. A computer attacking the only
// person asks only the defend dialog.
TEST(AttackTest, TheDefendSequenceHandsTheDeviceOver)
{
    for (bool hotseat : {true, false})
    {
        Front front(hotseat ? Side::Human : Side::Computer, Side::Human);
        ScriptedBattleRunner runner;
        RecordingScreens screens;
        std::unique_ptr<Document> strings(ParseDocument(R"(World : Strings {
            StatusAttack ("Marching on %s"); StatusBattle ("Battle for %s");
            DefendInfo ("Take the device"); AttackInfo ("Give it back"); })"));
        TextTable table;
        table.AddSection(strings->FindChild("World"));
        front.birch()->GetGuard().Set(2, 8);
        ASSERT_EQ(front.anna->Attack(front.birch()), 1u);
        std::vector<std::string> expected;
        if (hotseat)
            expected = {"status Marching on Birchwood",
                        "flash Birch North.Anna",
                        "status Battle for Birch",
                        "hide actions",
                        "scroll Birch",
                        "turn dialog South.Carl: Take the device",
                        "defend dialog Birch",
                        "turn dialog North.Anna: Give it back",
                        "victory dialog Birch 0 8",
                        "map screen",
                        "select none",
                        "turn over"};
        else
            expected = {"status Marching on Birchwood",
                        "flash Birch North.Anna",
                        "status Battle for Birch",
                        "defend dialog Birch",
                        "defeat dialog Birch 0 8",
                        "map screen",
                        "select none",
                        "turn over"};
        EXPECT_EQ(screens.lines, expected) << hotseat;
    }
}

// Losses count whole into the score, however many soldiers fell.
TEST(AttackTest, GreatLossesKeepTheirSignInTheScore)
{
    {
        Front front;
        ScriptedBattleRunner runner;
        front.birch()->GetGuard().Set(2, 40000);
        ASSERT_EQ(front.anna->Attack(front.birch()), 1u);
        EXPECT_EQ(front.anna->GetScore().GetRawScore(), 40000);
    }

    Front second;
    ScriptedBattleRunner secondRunner;
    ScriptedBattleRunner::Script lost;
    lost.won = 0;
    lost.attackerSurvives = 0;
    lost.defenderSurvives = 100;
    secondRunner.scripts.push_back(lost);
    second.anna->GetCampaign().Set(0, 40000);
    second.birch()->GetGuard().Set(2, 1);
    ASSERT_EQ(second.anna->Attack(second.birch()), 1u);
    EXPECT_EQ(second.anna->GetScore().GetRawScore(), -40000);
}

TEST(AttackTest, AComputerAlwaysFights)
{
    PlayerFixture game;
    CPUPlayer computer(game.world().FindCharacter("South.Carl"));
    EXPECT_EQ(computer.Defend(game.land("Birch")), 1);
    EXPECT_EQ(computer.Defend(nullptr), 1);
}
