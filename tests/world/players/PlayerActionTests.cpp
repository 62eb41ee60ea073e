/*
 * Exercises the player actions of a two-rival session: moving, robbing, scouting, recruiting,
 * disbanding, trading, diplomatic posts and the forecasts the dialogs use. Rivals extends the
 * Neighbours fixture with Anna and Carl at war, and each case builds a fresh one so no action
 * carries into the next. Outcomes are read from stocks, lands, records, the session's turn-ended
 * count and, for refusals, a Snapshot string of the whole game taken before and after. Where an
 * action draws a random number, the test seeds rand with SeedForDraw for the wanted side of the
 * action's chance, or reseeds a fixed value to show that no draw was taken.
 */
#include "foundation/datatree/Document.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/Neighbours.h"
#include "tests/world/support/PlayerFixture.h"
#include "tests/world/support/RecordingScreens.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/economy/Market.h"
#include "world/economy/Resource.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Map.h"
#include "world/players/HumanPlayer.h"
#include "world/records/DiplomacyRecord.h"
#include "world/records/GiftRecord.h"
#include "world/records/RobberyRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace
{

// The neighbours at war, a level that allows robbery. Vale: Ash - Birch - Cedar (a fortress); Dune
// lies apart.
struct Rivals : Neighbours
{
    // humanAnna goes on to Neighbours; the robbery test passes true when it records screen
    // messages.
    explicit Rivals(bool humanAnna = false) : Neighbours(humanAnna) { game.SetLevel(anna, carl, "War"); }
};

// Everything an action may change: every player's and land's stored form, and the relations.
void SetPeople(Land* land, u16 people)
{
    (void)ChangePopulation(*land, i32(people) - land->GetPopulation());
}

// Wraps body as the contents of a World node of class Strings and gives the parsed document to the
// caller, who owns it.
std::unique_ptr<Document> WorldTexts(const char* body)
{
    return std::unique_ptr<Document>(ParseDocument(std::string("World : Strings {") + body + "}"));
}

} // namespace

// Which actions end the turn: each that does calls EndTurn exactly once, last.
TEST(PlayerActionTest, EachActionEndsTheTurnOnceOrNotAtAll)
{
    // One action, the call that performs it and returns its result, and whether it must end Anna's
    // turn.
    struct Case
    {
        const char* name;
        std::function<u32(Rivals&)> act;
        bool endsTurn;
    };
    // Recruits into a land leave the turn open, while recruits for the campaign army end it; both
    // robbery outcomes end it, so they are listed apart.
    const Case cases[] = {
        {"move", [](Rivals& r) { return r.anna->MoveArmyTo(r.game.land("Birch")); }, false},
        {"robbery that succeeds",
         [](Rivals& r)
         {
             // Cedar is Carl's fortress, a land that may be robbed at war.
             std::srand(SeedForDraw(true, r.anna->RobberyChance(r.game.land("Cedar"))));
             return r.anna->Robbery(r.game.land("Cedar"));
         },
         true},
        {"robbery that fails",
         [](Rivals& r)
         {
             std::srand(SeedForDraw(false, r.anna->RobberyChance(r.game.land("Cedar"))));
             return r.anna->Robbery(r.game.land("Cedar"));
         },
         true},
        {"scout",
         [](Rivals& r)
         {
             // Dune, a land without fortress, may be scouted; a fortress may not.
             std::srand(SeedForDraw(true, r.anna->ScoutChance(r.game.land("Dune"))));
             return r.anna->Scout(r.game.land("Dune"));
         },
         false},
        {"recruit into a land",
         [](Rivals& r) { return r.anna->Recruit(MakeArmy(0, 0, 3), r.game.land("Birch")); }, false},
        {"recruit into the campaign army",
         [](Rivals& r) { return r.anna->Recruit(MakeArmy(0, 0, 3), nullptr); }, true},
        {"disband", [](Rivals& r) { return r.anna->Disband(); }, false},
        {"trade", [](Rivals& r) { return r.anna->Trade(MakeStock(0, 5), MakeStock(0)); }, false},
        {"alliance",
         [](Rivals& r)
         {
             // The level goes to Alliance first; proposing from war is refused.
             r.game.SetLevel(r.anna, r.carl, "Alliance");
             return r.anna->ProposeAlliance(r.carl);
         },
         true},
        {"breakup", [](Rivals& r) { return r.anna->Breakup(r.carl); }, true},
        {"peace", [](Rivals& r) { return r.anna->ProposePeace(r.carl); }, true},
        {"war", [](Rivals& r) { return r.anna->DeclareWar(r.carl); }, true},
        {"gift", [](Rivals& r) { return r.anna->Gift(r.carl, 1000); }, true},
        {"demand", [](Rivals& r) { return r.anna->Demand(r.carl, 5000); }, true},
    };
    for (const Case& c : cases)
    {
        Rivals rivals;
        Land* ash = rivals.game.land("Ash");
        // Ash gets 1000 people so recruiting for the campaign army has people to draw on.
        SetPeople(ash, 1000);
        EXPECT_EQ(c.act(rivals), 1u) << c.name;
        // turnEnded counts EndTurn calls, so 1 shows the turn was ended exactly once.
        EXPECT_EQ(rivals.game.session().turnEnded, c.endsTurn ? 1 : 0) << c.name;
        EXPECT_EQ(rivals.anna->GetTurnDone(), c.endsTurn ? 1 : 0) << c.name;
    }
}

// A refused action returns 0, draws no random number, leaves the turn open and changes nothing.
TEST(PlayerActionTest, ARefusalChangesNothing)
{
    struct Case
    {
        const char* name;
        // Puts the game into a state where act must be refused, before the snapshot is taken.
        std::function<void(Rivals&)> prepare;
        std::function<u32(Rivals&)> act;
    };
    // Cases that need no set-up beyond the Rivals defaults.
    auto none = [](Rivals&) {};
    const Case cases[] = {
        {"move out of reach", none, [](Rivals& r) { return r.anna->MoveArmyTo(r.game.land("Dune")); }},
        {"move nowhere", none, [](Rivals& r) { return r.anna->MoveArmyTo(nullptr); }},
        {"rob a free land", [](Rivals& r) { r.carl->RemoveLand(r.game.land("Cedar")); },
         [](Rivals& r) { return r.anna->Robbery(r.game.land("Cedar")); }},
        {"rob a land without a fortress", [](Rivals& r) { r.carl->AddLand(r.game.land("Dune")); },
         [](Rivals& r) { return r.anna->Robbery(r.game.land("Dune")); }},
        {"rob a friend", [](Rivals& r) { r.game.SetLevel(r.anna, r.carl, "Friendly"); },
         [](Rivals& r) { return r.anna->Robbery(r.game.land("Cedar")); }},
        {"rob oneself", none, [](Rivals& r) { return r.anna->Robbery(r.game.land("Ash")); }},
        {"scout a fortress", none, [](Rivals& r) { return r.anna->Scout(r.game.land("Cedar")); }},
        {"recruit beyond the treasury", none,
         [](Rivals& r) { return r.anna->Recruit(MakeArmy(21), r.game.land("Birch")); }},
        {"recruit beyond the people", [](Rivals& r) { SetPeople(r.game.land("Birch"), 2); },
         [](Rivals& r) { return r.anna->Recruit(MakeArmy(0, 0, 3), r.game.land("Birch")); }},
        {"sell beyond the treasury", none,
         [](Rivals& r) { return r.anna->Trade(MakeStock(0, 51), MakeStock(0)); }},
        {"buy beyond the market", none,
         [](Rivals& r)
         {
             // One more than the market holds of goods slot 2.
             u16 goods = r.anna->GetMarket().GetGoods().Get(2);
             return r.anna->Trade(MakeStock(0), MakeStock(0, 0, u16(goods + 1)));
         }},
        {"buy beyond the money after the sales",
         [](Rivals& r)
         {
             Market& market = r.anna->GetMarket();
             market.GetGoods().Set(3, 500);
             // Iron at sell 1, buy 10 and wood at sell 2 leave the money after sales as the only
             // limit: the market's 500 iron exceed the 111 asked.
             market.FindPrice(r.game.world().FindResource("Iron"))->SetPrices(1, 10);
             market.FindPrice(r.game.world().FindResource("Wood"))->SetPrices(2, 5);
         },
         // 1000 crowns and 50 wood sold for 100 buy 110 iron, not 111.
         [](Rivals& r) { return r.anna->Trade(MakeStock(0, 50), MakeStock(0, 0, 0, 111)); }},
        {"alliance below its band", none, [](Rivals& r) { return r.anna->ProposeAlliance(r.carl); }},
        {"gift beyond the money", none, [](Rivals& r) { return r.anna->Gift(r.carl, 1001); }},
    };
    for (const Case& c : cases)
    {
        Rivals rivals;
        c.prepare(rivals);
        // The whole game as text, so any change a refused action left behind shows as a
        // difference.
        std::string before = rivals.game.Snapshot();
        // Taking one draw after seeding 7 and reseeding lets the check after act see whether act
        // drew.
        std::srand(7);
        int draw = std::rand();
        std::srand(7);
        EXPECT_EQ(c.act(rivals), 0u) << c.name;
        EXPECT_EQ(std::rand(), draw) << c.name;
        EXPECT_EQ(rivals.game.session().turnEnded, 0) << c.name;
        EXPECT_EQ(rivals.game.Snapshot(), before) << c.name;
    }
}

// Diplomatic acts go to other players of the session only.
TEST(PlayerActionTest, PostsToOneselfOrANonPlayerAreRefused)
{
    Rivals rivals;
    Player* anna = rivals.anna;
    // A player built outside the session: posts to it must be refused like posts to oneself or to
    // null.
    TestPlayer stranger(rivals.game.world().FindCharacter("East.Dora"),
                        rivals.game.world().FindDifficulty("Easy"));
    rivals.game.SetLevel(anna, rivals.carl, "Alliance");
    std::string before = rivals.game.Snapshot();
    // Each of the six posts is refused for each of the three addressees.
    for (Player* other : {anna, static_cast<Player*>(nullptr), static_cast<Player*>(&stranger)})
    {
        EXPECT_EQ(anna->ProposeAlliance(other), 0u);
        EXPECT_EQ(anna->Breakup(other), 0u);
        EXPECT_EQ(anna->ProposePeace(other), 0u);
        EXPECT_EQ(anna->DeclareWar(other), 0u);
        EXPECT_EQ(anna->Gift(other, 10), 0u);
        EXPECT_EQ(anna->Demand(other, 10), 0u);
    }
    // Nothing reached the stranger's records.
    EXPECT_EQ(stranger.GetRecords().Count(), 0);
    EXPECT_EQ(rivals.game.session().turnEnded, 0);
    EXPECT_EQ(rivals.game.Snapshot(), before);
}

TEST(PlayerActionTest, APostReachesTheOtherPlayerFromTheSender)
{
    Rivals rivals;
    // A gift of all the money is allowed and leaves none.
    ASSERT_EQ(rivals.anna->Gift(rivals.carl, 1000), 1u);
    // All 1000 crowns leave Anna, and one record reaches Carl with Anna as sender and Carl as
    // holder.
    EXPECT_EQ(rivals.anna->GetStock().GetMoney(), 0);
    ASSERT_EQ(rivals.carl->GetRecords().Count(), 1);
    // The cast is checked through ClassName on the next line.
    auto* gift = static_cast<GiftRecord*>(rivals.carl->GetRecords().At(0));
    EXPECT_STREQ(gift->ClassName(), "GiftRecord");
    EXPECT_EQ(gift->GetSender(), rivals.anna);
    EXPECT_EQ(gift->GetAmount(), 1000);
    EXPECT_EQ(gift->GetHolder(), rivals.carl);
}

TEST(PlayerActionTest, MovingSpendsTheDistance)
{
    Rivals rivals;
    Player* anna = rivals.anna;
    Land* ash = rivals.game.land("Ash");
    Land* birch = rivals.game.land("Birch");
    // With 0 moves the land Anna stands on, at distance 0, can still be reached at no cost, but
    // Birch at distance 1 cannot.
    anna->SetMoves(0);
    EXPECT_EQ(anna->MoveArmyTo(ash), 1u);
    EXPECT_EQ(anna->GetMoves(), 0);
    EXPECT_EQ(anna->MoveArmyTo(birch), 0u);
    anna->SetMoves(3);
    EXPECT_EQ(birch->GetDistance(), 1);
    // Three moves less Birch's distance of 1 leave 2; from Birch, Ash is one step away again.
    EXPECT_EQ(anna->MoveArmyTo(birch), 1u);
    EXPECT_EQ(anna->GetLocation(), birch);
    EXPECT_EQ(anna->GetMoves(), 2);
    EXPECT_EQ(ash->GetDistance(), 1);
    // With -1 moves any reachable land may be entered, and the count stays -1 after the move.
    anna->SetMoves(-1);
    EXPECT_EQ(anna->MoveArmyTo(ash), 1u);
    EXPECT_EQ(anna->GetMoves(), -1);
    // None of these moves ended the turn.
    EXPECT_EQ(rivals.game.session().turnEnded, 0);
}

// The loot is the victim's money over its fortresses, times the robber's "RobberyGain" (default
// 50); a person hears of the outcome.
TEST(PlayerActionTest, ARobberyTakesTheMoneyOfOneFortress)
{
    struct Case
    {
        u16 money;
        bool success;
        u16 loot;
        const char* line;
    };
    // Money 100 over Carl's 2 fortresses is 50, times 50 % is 25; money 1 gives 1 / 2 = 0, so the
    // raid finds nothing; a caught raid takes nothing.
    const Case cases[] = {
        {100, true, 25, "message Raided: Took 25 crowns"},
        {1, true, 0, "message Raid: Empty."},
        {100, false, 0, "message Raid: Caught."},
    };
    for (const Case& c : cases)
    {
        Rivals rivals(true);
        RecordingScreens screens;
        std::unique_ptr<Document> strings =
            WorldTexts(R"(RobberyTitle ("Raided"); RobberySuccess ("Took %d crowns");)");
        TextTable table;
        table.AddSection(strings->FindChild("World"));
        Land* cedar = rivals.game.land("Cedar");
        // Ash passes to Carl, so his fortresses number two, Ash and Cedar.
        rivals.carl->AddLand(rivals.game.land("Ash"));
        // Anna stands in Birch, next to Cedar.
        rivals.anna->SetLocation(rivals.game.land("Birch"));
        ASSERT_EQ(rivals.carl->CountFortresses(), 2);
        rivals.carl->GetStock().SetMoney(c.money);
        std::srand(SeedForDraw(c.success, rivals.anna->RobberyChance(cedar)));
        EXPECT_EQ(rivals.anna->Robbery(cedar), 1u);
        EXPECT_EQ(rivals.anna->GetStock().GetMoney(), 1000 + c.loot) << c.money;
        EXPECT_EQ(rivals.carl->GetStock().GetMoney(), c.money - c.loot) << c.money;
        // Carl gets a robbery record only when something was taken.
        ASSERT_EQ(rivals.carl->GetRecords().Count(), c.loot ? 1 : 0) << c.money;
        if (c.loot)
        {
            auto* record = static_cast<RobberyRecord*>(rivals.carl->GetRecords().At(0));
            EXPECT_EQ(record->GetAmount(), c.loot);
            EXPECT_EQ(record->GetLand(), cedar);
        }
        // A stock refresh on screen comes only with loot; each outcome ends with its message and
        // then the turn being over.
        std::vector<std::string> expected;
        if (c.loot)
            expected.push_back("refresh stock");
        expected.push_back(c.line);
        expected.push_back("turn over");
        // Only message, refresh and turn events are compared; other screen events are ignored.
        EXPECT_EQ(screens.Only({"message", "refresh", "turn"}), expected) << c.money;
    }
}

// Scouts see the garrison of a land without fortress, the less exactly the worse the scout.
TEST(PlayerActionTest, ScoutsRecordTheGarrisonSpreadBySpying)
{
    Rivals rivals;
    Player* anna = rivals.anna;
    Land* dune = rivals.game.land("Dune");
    dune->GetGuard().Set(2, 100);
    // Anna's Spy skill as a level; at level 2, for example, the spread is (5 - 2) x 5 = 15 and a
    // real 100 is seen as 93 to 108.
    u8 spy = Skills::LevelOf(anna->GetSkills().GetSpy());
    u16 spread = u16((5 - spy) * 5);

    std::srand(SeedForDraw(false, anna->ScoutChance(dune)));
    // A failed scout returns 0 and leaves no entry.
    EXPECT_EQ(anna->Scout(dune), 0u);
    EXPECT_EQ(anna->GetIntelligence().Find(dune), nullptr);

    std::srand(SeedForDraw(true, anna->ScoutChance(dune)));
    EXPECT_EQ(anna->Scout(dune), 1u);
    LandIntel* seen = anna->GetIntelligence().Find(dune);
    ASSERT_NE(seen, nullptr);
    EXPECT_GE(seen->GetArmy().Get(2), 100 - spread / 2);
    EXPECT_LE(seen->GetArmy().Get(2), 100 + spread / 2 + 1);
    EXPECT_EQ(dune->GetGuard().Get(2), 100);
    // Scouting leaves the turn open.
    EXPECT_EQ(rivals.game.session().turnEnded, 0);
}

TEST(PlayerActionTest, RecruitsComeFromTheLandsPeopleForTheirCost)
{
    Rivals rivals;
    Player* anna = rivals.anna;
    Land* birch = rivals.game.land("Birch");
    Land* ash = rivals.game.land("Ash");
    SetPeople(birch, 1000);
    SetPeople(ash, 1000);
    // 30 archers cost 600 crowns, 150 wood (of 50: refused), then 10 archers for 200 and 50.
    EXPECT_EQ(anna->Recruit(MakeArmy(0, 0, 30), birch), 0u);
    // Ten archers at 20 crowns and 5 wood each take 200 crowns and all 50 wood, and leave Birch
    // with 990 people.
    EXPECT_EQ(anna->Recruit(MakeArmy(0, 0, 10), birch), 1u);
    EXPECT_EQ(birch->GetPopulation(), 990);
    EXPECT_EQ(birch->GetRecruited(), 10);
    EXPECT_EQ(birch->GetRecruits().Get(2), 10);
    EXPECT_EQ(anna->GetStock().GetMoney(), 800);
    EXPECT_EQ(anna->GetStock().Get(1), 0);
    EXPECT_EQ(rivals.game.session().turnEnded, 0);

    // 4 knights for 200 crowns and 8 iron.
    anna->GetStock().Set(3, 8);
    // Knights for the campaign army come from Ash, where Anna stands; the campaign's 10 knights
    // become 14, and recruiting for it ends the turn.
    EXPECT_EQ(anna->Recruit(MakeArmy(4), nullptr), 1u);
    EXPECT_EQ(ash->GetPopulation(), 996);
    EXPECT_EQ(ash->GetRecruited(), 4);
    EXPECT_EQ(anna->GetCampaign().Get(0), 14);
    EXPECT_EQ(anna->GetStock().GetMoney(), 600);
    EXPECT_EQ(rivals.game.session().turnEnded, 1);
}

TEST(PlayerActionTest, DisbandingSendsTheArmyHomeForItsScrap)
{
    Rivals rivals;
    Player* anna = rivals.anna;
    Land* ash = rivals.game.land("Ash");
    SetPeople(ash, 500);
    // The campaign's 10 knights return to Ash as people, 500 becoming 510, and bring 10 scrap
    // crowns each.
    EXPECT_EQ(anna->Disband(), 1u);
    EXPECT_EQ(ash->GetPopulation(), 510);
    EXPECT_TRUE(anna->GetCampaign().IsEmpty());
    // A knight's scrap is 10 crowns.
    EXPECT_EQ(anna->GetStock().GetMoney(), 1100);
    EXPECT_EQ(rivals.game.session().turnEnded, 0);
}

// The market's prices apply; goods with a sell price of 0 go for nothing.
TEST(PlayerActionTest, TradingSellsThenBuysAtTheMarketsPrices)
{
    Rivals rivals;
    Player* anna = rivals.anna;
    Market& market = anna->GetMarket();
    World& world = rivals.game.world();
    // Wood sells for 0, iron sells for 3 and buys for 10; the market starts with no wood and 200
    // iron, and Anna with no money and 40 iron beside her 50 wood.
    market.FindPrice(world.FindResource("Wood"))->SetPrices(0, 5);
    market.FindPrice(world.FindResource("Iron"))->SetPrices(3, 10);
    market.GetGoods().Set(1, 0);
    market.GetGoods().Set(3, 200);
    anna->GetStock().SetMoney(0);
    anna->GetStock().Set(3, 40);
    // 20 wood for nothing and 40 iron for 120; then 12 iron for 120.
    ASSERT_EQ(anna->Trade(MakeStock(0, 20, 0, 40), MakeStock(0, 0, 0, 12)), 1u);
    // The 120 from the iron sold pay exactly for the 12 bought: Anna keeps 30 wood and 12 iron,
    // and the market ends with 20 wood and 200 + 40 - 12 = 228 iron.
    EXPECT_EQ(anna->GetStock().GetMoney(), 0);
    EXPECT_EQ(anna->GetStock().Get(1), 30);
    EXPECT_EQ(anna->GetStock().Get(3), 12);
    EXPECT_EQ(market.GetGoods().Get(1), 20);
    EXPECT_EQ(market.GetGoods().Get(3), 228);
}

// Actions belong to the current player's open turn; anything else is a fault of the caller.
TEST(PlayerActionDeathTest, ActionsOutsideTheOwnTurnStop)
{
    Rivals rivals;
    // Carl is not the current player, so his move stops the process with the contract message.
    EXPECT_DEATH(rivals.carl->MoveArmyTo(rivals.game.land("Cedar")),
                 "PlayerActions\\.cpp:[0-9]+: broken contract");
    // After EndTurn, Anna's own actions stop the same way, Attack included.
    rivals.anna->EndTurn();
    EXPECT_DEATH(rivals.anna->Disband(), "PlayerActions\\.cpp:[0-9]+: broken contract");
    EXPECT_DEATH(rivals.anna->Attack(rivals.game.land("Cedar")),
                 "PlayerActions\\.cpp:[0-9]+: broken contract");
}

// The dialogs' forecasts answer as the actions then do, and leave the game as it was: whether a
// robbery is tried, what a trade would leave, and the guard level a land would have.
TEST(PlayerActionTest, ForecastsAnswerAsTheActionsDo)
{
    struct Robbery
    {
        const char* name;
        std::function<void(Rivals&)> prepare;
        const char* land;
    };
    // Each set-up either allows robbing or gives one reason to refuse it.
    const Robbery robberies[] = {
        {"an enemy's fortress", [](Rivals&) {}, "Cedar"},
        {"a free land", [](Rivals& r) { r.carl->RemoveLand(r.game.land("Cedar")); }, "Cedar"},
        {"a land without a fortress", [](Rivals& r) { r.carl->AddLand(r.game.land("Dune")); }, "Dune"},
        {"a friend", [](Rivals& r) { r.game.SetLevel(r.anna, r.carl, "Friendly"); }, "Cedar"},
        {"oneself", [](Rivals&) {}, "Ash"},
    };
    for (const Robbery& c : robberies)
    {
        Rivals rivals;
        c.prepare(rivals);
        std::string before = rivals.game.Snapshot();
        // MayRob must leave the game unchanged; an allowed robbery returns 1 whether it succeeds
        // or fails, so no seed is set.
        bool may = rivals.anna->MayRob(rivals.game.land(c.land));
        EXPECT_EQ(rivals.game.Snapshot(), before) << c.name;
        EXPECT_EQ(rivals.anna->Robbery(rivals.game.land(c.land)), may ? 1u : 0u) << c.name;
    }

    struct Trade
    {
        const char* name;
        Stock sell;
        Stock buy;
    };
    // With iron at sell 3, buy 10, 500 iron in the market and 40 held by Anna: 51 wood exceed her
    // 50, 501 iron exceed the market, and 101 iron cost 1010 of her 1000 crowns.
    const Trade trades[] = {
        {"sales and purchases", MakeStock(0, 20, 0, 40), MakeStock(0, 0, 0, 12)},
        {"beyond the treasury", MakeStock(0, 51), MakeStock(0)},
        {"beyond the market", MakeStock(0), MakeStock(0, 0, 0, 501)},
        {"beyond the money", MakeStock(0), MakeStock(0, 0, 0, 101)},
    };
    for (const Trade& c : trades)
    {
        Rivals rivals;
        Player* anna = rivals.anna;
        Market& market = anna->GetMarket();
        market.FindPrice(rivals.game.world().FindResource("Iron"))->SetPrices(3, 10);
        market.GetGoods().Set(3, 500);
        anna->GetStock().Set(3, 40);
        std::string before = rivals.game.Snapshot();
        Stock treasury;
        Stock goods;
        // ProjectTrade fills treasury and goods with what the trade would leave, and its answer
        // must match whether Trade accepts.
        bool accepted = anna->ProjectTrade(c.sell, c.buy, treasury, goods);
        EXPECT_EQ(rivals.game.Snapshot(), before) << c.name;
        ASSERT_EQ(anna->Trade(c.sell, c.buy), accepted ? 1u : 0u) << c.name;
        if (!accepted)
            continue;
        // Slot by slot, the foretold stock and goods equal what the real trade left.
        for (u16 i = 0; i < treasury.Count(); i++)
        {
            EXPECT_EQ(treasury.Get(i), anna->GetStock().Get(i)) << c.name << " " << i;
            EXPECT_EQ(goods.Get(i), market.GetGoods().Get(i)) << c.name << " " << i;
        }
    }

    // Birch's guard level with guards moved in and recruits taken from its people, foretold, then
    // made real.
    const u32 guards[] = {0, 30, 150, 400};
    const u16 people[] = {0, 500, 10000, 17700};
    for (u32 g : guards)
        for (u16 p : people)
        {
            Rivals rivals;
            Land* birch = rivals.game.land("Birch");
            // Birch becomes Anna's, so its guard level and revolt chance are reckoned for her.
            rivals.anna->AddLand(birch);
            std::string before = rivals.game.Snapshot();
            // The three-argument forms take guards and people as given instead of reading them
            // from the land.
            u8 level = rivals.anna->GuardLevel(birch, g, p);
            u8 chance = rivals.anna->RevoltChance(birch, g, p);
            EXPECT_EQ(rivals.game.Snapshot(), before);
            // Clearing the recruits too leaves the g guards as Birch's only garrison, matching the
            // inputs of the forecast.
            birch->GetGuard().Clear();
            birch->GetRecruits().Clear();
            birch->GetGuard().Set(0, u16(g));
            SetPeople(birch, p);
            EXPECT_EQ(rivals.anna->GuardLevel(birch), level) << g << " " << p;
            EXPECT_EQ(rivals.anna->RevoltChance(birch), chance) << g << " " << p;
        }
}
