#include "tools/soak/TurnWatch.h"

#include "tests/world/support/SessionWorld.h"
#include "tools/soak/CountingRunner.h"
#include "tools/soak/SoakScreens.h"
#include "world/economy/Stock.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/SingleSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

// Anna (a person, whose turn stays open) and one computer on the session world's grid, with the
// soak's screens and runner; the watch sees Anna's first turn from before its start.
struct WatchedGame
{
    WatchedGame()
    {
        std::srand(1);
        env.settings().SetInteger("PlayersNumber", 2);
        session = new SingleSession(env.GridMap(), env.world().FindCharacter("North.Anna"),
                                    env.world().FindDifficulty("Easy"));
        anna = session->GetPlayers().At(0);
    }
    ~WatchedGame() { delete session; }

    // A land that Anna does not own, so that no incident of her turn strikes it.
    Land* OtherLand()
    {
        for (Land* land : session->GetMap()->GetLands())
            if (Player::OwnerOf(land) != anna)
                return land;
        return nullptr;
    }

    SessionWorld env;
    SoakScreens screens;
    CountingRunner runner;
    SingleSession* session = nullptr;
    Player* anna = nullptr;
};
} // namespace

// A turn that sells at the market reports the trade and breaks nothing.
TEST(TurnWatchTest, ATradeIsAnEventAndBreaksNothing)
{
    WatchedGame g;
    TurnWatch watch(*g.session, g.screens);
    g.session->Start();
    ASSERT_EQ(g.session->GetCurrentPlayer(), g.anna);
    Stock sell;
    sell.Set(1, 5);
    ASSERT_EQ(g.anna->Trade(sell, Stock()), 1u);
    g.anna->EndTurn();
    Lines events;
    SoakTotals totals;
    watch.Events(*g.session, g.runner, events, totals);
    EXPECT_TRUE(watch.Broken().empty()) << watch.Broken().front();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Anna sells Wood=5"), 1)
        << ::testing::PrintToString(events);
    EXPECT_EQ(totals.events["trade"], 1u);
}

// What no action may do between the start of a turn and its end, each caught and named; and troops
// that rise during the start of turn on a land no incident struck.
TEST(TurnWatchTest, TroopsGoodsAndMoneyFromNowhereAreCaught)
{
    struct Case
    {
        const char* broken;
        std::function<void(WatchedGame&)> change;
    };
    const Case cases[] = {
        {"troops rose",
         [](WatchedGame& g) { g.OtherLand()->GetGuard().Set(0, g.OtherLand()->GetGuard().Get(0) + 7); }},
        {"Wood rose", [](WatchedGame& g) { g.anna->GetStock().Set(1, g.anna->GetStock().Get(1) + 3); }},
        {"money rose",
         [](WatchedGame& g) { g.anna->GetStock().SetMoney(g.anna->GetStock().GetMoney() + 50); }},
    };
    for (const Case& c : cases)
    {
        WatchedGame g;
        TurnWatch watch(*g.session, g.screens);
        g.session->Start();
        ASSERT_TRUE(watch.Broken().empty()) << watch.Broken().front();
        c.change(g);
        g.anna->EndTurn();
        ASSERT_EQ(watch.Broken().size(), 1u) << c.broken;
        EXPECT_EQ(watch.Broken().front().rfind(c.broken, 0), 0u) << watch.Broken().front();
    }
    WatchedGame g;
    TurnWatch watch(*g.session, g.screens);
    Land* land = g.OtherLand();
    land->GetGuard().Set(0, land->GetGuard().Get(0) + 2);
    g.session->Start();
    ASSERT_EQ(watch.Broken().size(), 1u);
    EXPECT_NE(watch.Broken().front().find(std::string(land->GetId().CStr()) + " without an incident"),
              std::string::npos)
        << watch.Broken().front();
}

// A battle the runner has to break off at its bound of ticks is a battle that never ends.
TEST(TurnWatchTest, ABattleBrokenOffIsCaught)
{
    WatchedGame g;
    TurnWatch watch(*g.session, g.screens);
    g.session->Start();
    Land* target = nullptr;
    for (Land* land : g.anna->GetLocation()->GetNeighbors())
        if (!target && !Player::OwnerOf(land) && !land->GetGuard().IsEmpty())
            target = land;
    ASSERT_NE(target, nullptr);
    g.runner.SetTickBound(1);
    EXPECT_EQ(g.anna->Attack(target), 1u);
    g.anna->EndTurn();
    Lines events;
    SoakTotals totals;
    watch.Events(*g.session, g.runner, events, totals);
    ASSERT_EQ(watch.Broken().size(), 1u);
    EXPECT_EQ(watch.Broken().front(),
              std::string("the battle for ") + target->GetId().CStr() + " did not end");
    EXPECT_TRUE(g.runner.brokenOff.empty());
}
