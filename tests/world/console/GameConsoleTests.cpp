/*
 * Drives the game's console services through ConsoleTypist, typing command lines and comparing the
 * lines each one answers. ConsoleGame makes Anna the current player; the tests check that reading
 * her own data leaves her cheat flag at 0, while reading another player's data or changing a value
 * through the console sets it to 1. Further cases cover the map service's garrison commands and
 * the session service's turn, player list, debug and save commands.
 */
#include "foundation/console/ServiceManager.h"
#include "tests/world/support/PlayerFixture.h"
#include "tests/world/support/SessionWorld.h"
#include "tools/common/ConsoleTypist.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/rules/World.h"
#include "world/session/SessionHost.h"
#include "world/session/SingleSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

using Typist = ConsoleTypist;

// Anna (current) and Carl; Anna owns Ash and stands on it with 10 knights, Carl owns Cedar.
struct ConsoleGame
{
    ConsoleGame()
    {
        anna = game.AddPlayer("North.Anna");
        carl = game.AddPlayer("South.Carl");
        anna->AddLand(game.land("Ash"));
        carl->AddLand(game.land("Cedar"));
        anna->SetLocation(game.land("Ash"));
        anna->GetCampaign().Set(0, 10);
        game.session().current = anna;
    }

    // Declared before the fixture, so the services exist before the players are added and outlive
    // them: members are built in declaration order and destroyed in reverse.
    ServiceManager manager;
    PlayerFixture game;
    Player* anna;
    Player* carl;
};

} // namespace

TEST(GameConsoleTest, PeekingAtAnotherPlayerAndEveryChangeMarkTheCurrentPlayer)
{
    ConsoleGame g;
    Typist own("Anna");
    Typist other("Carl");
    EXPECT_EQ(own.Type("location"), Lines{"Ash"});
    EXPECT_EQ(g.anna->GetCheatFlag(), 0);
    EXPECT_EQ(other.Type("location"), Lines{"null"});
    EXPECT_EQ(g.anna->GetCheatFlag(), 1);

    g.anna->SetCheatFlag(0);
    EXPECT_EQ(own.Type("campaign"), Lines{"Knight=10"});
    EXPECT_EQ(g.anna->GetCheatFlag(), 0);
    // A bare supply name and one with an extra argument both answer nothing and leave the flag at
    // 0.
    EXPECT_TRUE(own.Type("stock Gold").empty());
    EXPECT_TRUE(own.Type("stock Gold 1 2").empty());
    EXPECT_EQ(g.anna->GetCheatFlag(), 0);
    EXPECT_EQ(own.Type("stock Nothing 5"), Lines{"supply not found"});
    EXPECT_EQ(g.anna->GetCheatFlag(), 0);
    // 70000 does not fit, so the money is held at 65535; the change sets the flag even though it
    // answers nothing.
    EXPECT_TRUE(own.Type("stock Gold 70000").empty());
    EXPECT_EQ(g.anna->GetStock().GetMoney(), 65535);
    EXPECT_EQ(g.anna->GetCheatFlag(), 1);
    (void)own.Type("stock Gold -5");
    EXPECT_EQ(g.anna->GetStock().GetMoney(), 0);
    (void)own.Type("stock Gold many");
    EXPECT_EQ(g.anna->GetStock().GetMoney(), 0);

    EXPECT_EQ(own.Type("campaign Knight"), Lines{"usage: campaign [<branch> <number>]"});
    EXPECT_EQ(own.Type("campaign Dragon 3"), Lines{"branch not found"});
    EXPECT_TRUE(own.Type("campaign Archer 3").empty());
    EXPECT_EQ(own.Type("campaign"), Lines{"Knight=10\nArcher=3"});
    EXPECT_EQ(own.Type("reachable"), Lines{"usage: reachable <land>"});
    EXPECT_EQ(own.Type("reachable Nowhere"), Lines{"land not found"});
    EXPECT_EQ(own.Type("reachable Dune"), Lines{"negative"});
    EXPECT_EQ(own.Type("score"), Lines{"0"});
    // Command names are matched with their case, so the capitalised form is not recognized.
    EXPECT_EQ(own.Type("Location"), Lines{"command not recognized"});
}

TEST(GameConsoleTest, MapGarrisonsAreSeenAndChanged)
{
    ConsoleGame g;
    Typist map("map");
    ASSERT_TRUE(map.IsConnected());
    Lines lands = map.Type("list");
    ASSERT_EQ(lands.size(), 4u);
    EXPECT_EQ(lands[1], "Birch=Birch");
    EXPECT_EQ(map.Type("guard Ash"), Lines{g.game.land("Ash")->GetGuard().ToText().CStr()});
    // Ash is Anna's own land, so reading its guard leaves the flag at 0, while reading Cedar,
    // which Carl owns, sets it.
    EXPECT_EQ(g.anna->GetCheatFlag(), 0);
    (void)map.Type("guard Cedar");
    EXPECT_EQ(g.anna->GetCheatFlag(), 1);
    g.anna->SetCheatFlag(0);
    EXPECT_EQ(map.Type("guard"), Lines{"usage: guard <land> [<branch> <number>]"});
    EXPECT_EQ(map.Type("guard Nowhere Knight"), Lines{"land not found"});
    EXPECT_EQ(map.Type("guard Ash Knight"), Lines{"usage: guard <land> [<branch> <number>]"});
    EXPECT_EQ(map.Type("guard Ash Dragon 4"), Lines{"branch not found"});
    EXPECT_EQ(g.anna->GetCheatFlag(), 0);
    // Setting Birch's guard puts 4 into branch 0, the knights, and marks Anna even though Birch is
    // not hers.
    EXPECT_TRUE(map.Type("guard Birch Knight 4").empty());
    EXPECT_EQ(g.game.land("Birch")->GetGuard().Get(0), 4);
    EXPECT_EQ(g.anna->GetCheatFlag(), 1);
}

namespace
{

// Installs itself as the session host for as long as it lives and reports every save as done, so
// the save command can be seen succeeding.
class SavingHost : public SessionHost
{
public:
    SavingHost() { SessionHost::Install(this); }
    bool SaveSession() override { return true; }
};

} // namespace

TEST(GameConsoleTest, SessionCommandsAndAnHonestSave)
{
    ServiceManager manager;
    SessionWorld env;
    // Fixes the C random seed before the session is built, so any rand() use during setup repeats
    // on every run.
    std::srand(3);
    env.settings().SetInteger("PlayersNumber", 3);
    auto* session = new SingleSession(env.GridMap(), env.world().FindCharacter("North.Anna"),
                                      env.world().FindDifficulty("Easy"));
    Typist typist("session");
    Typist watcher("session");
    ASSERT_TRUE(typist.IsConnected());
    EXPECT_EQ(typist.Type("turn"), Lines{"1"});
    Lines players = typist.Type("list");
    ASSERT_EQ(players.size(), size_t(session->PlayerCount()));
    EXPECT_EQ(players[0], "Anna=");
    for (const char* line : {"debug", "debug off", "debug please"})
    {
        EXPECT_TRUE(typist.Type(line).empty());
        // Only "debug off" clears the flag; a bare "debug" and one followed by any other word both
        // set it to 1.
        EXPECT_EQ(session->GetDebugFlag(), std::string(line) == "debug off" ? 0 : 1) << line;
    }
    EXPECT_EQ(typist.Type("save"), Lines{"session not saved"});
    {
        // Scoped to this block, so the host is gone again before the later commands run.
        SavingHost host;
        watcher.lines.clear();
        EXPECT_EQ(typist.Type("save"), Lines{"session saved"});
        // Told to every console connected to the session.
        EXPECT_EQ(watcher.lines, Lines{"session saved"});
    }
    EXPECT_EQ(typist.Type("frob"), Lines{"command not recognized"});
    delete session;
    // Deleting the session ends the typist's connection to it.
    EXPECT_FALSE(typist.IsConnected());
}
