/*
 * Tests a player's turn cycle against a small world built by PlayerFixture from an incidents text.
 * The helpers at the top set up a ruler with empty garrisons, play one full turn, raze fortresses,
 * read a memory stream back as bytes and count incident records. Each test then drives StartTurn,
 * EndTurn or one of the steps between them, such as AutoTrade, SupplyFortresses, SetGarrison or
 * RepairRate. It checks the stock, army, record, relation, heap and screen effects those steps
 * must have. Most tests build a fresh fixture per case, so no state carries over between cases.
 */
#include "foundation/memory/Heap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/economy/Market.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceObject.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Map.h"
#include "world/records/IncidentRecord.h"
#include "world/records/StockRecord.h"
#include "world/rules/GameScreens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

// An empty incidents block, so no random incident changes the stocks, armies or record counts that
// most tests check exactly.
const char* const NoIncidents = "Incidents { }";

// Anna owns the lands named, stands on the first with an empty campaign army, and every garrison
// of the map is empty.
TestPlayer* Ruler(PlayerFixture& game, std::initializer_list<const char*> lands)
{
    // Every garrison on the map is cleared before the lands are handed over, so upkeep and forces
    // come only from what each test sets.
    TestPlayer* anna = game.AddPlayer("North.Anna");
    for (Land* land : game.vale()->GetLands())
        land->GetGuard().Clear();
    for (const char* id : lands)
        anna->AddLand(game.land(id));
    // The list must not be empty: its first land becomes the location, where the campaign army is
    // stationed between turns.
    anna->SetLocation(game.land(*lands.begin()));
    return anna;
}

// One whole turn of the current player: its start on the session's turn, its end, and the next
// turn counted.
void PlayTurn(PlayerFixture& game, Player* player)
{
    // The turn counter is raised only after EndTurn, so the next StartTurn of any player sees a
    // later session turn unless the caller lowers it again.
    game.session().current = player;
    player->StartTurn();
    player->EndTurn();
    game.session().turn++;
}

// Every level of every piece of the fortress knocked down.
void Raze(Fortress* fortress)
{
    // Every piece ends at height zero; the supply tests assert that this leaves each fortress a
    // required stock large enough for their cases.
    for (FortressPart* part : fortress->GetParts())
        for (PieceObject* object : part->GetObjects())
            object->SetHeight(0);
}

std::string WrittenBytes(const MemoryStream& stream)
{
    // Builds the string from Data and Size rather than as a C string, so zero bytes in a saved
    // image are compared too.
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

u16 CountIncidentRecords(const Player* player)
{
    u16 count = 0;
    // Counts by category, so records of any class that carry "Incident" are included.
    for (Record* record : player->GetRecords())
        if (record->HasCategory("Incident"))
            count++;
    return count;
}

} // namespace

TEST(PlayerTurnTest, TheFirstTurnHasNoIncomeAndTheSecondReportsItsStockFirst)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Ash", "Birch"});
    // On the first turn the ruler starts with 1000 money and three moves, and it gets no stock
    // report.
    game.session().current = anna;
    anna->StartTurn();
    EXPECT_EQ(anna->GetStock().GetMoney(), 1000);
    EXPECT_EQ(anna->GetRecords().Count(), 0);
    EXPECT_EQ(anna->GetTurnDone(), 0);
    EXPECT_EQ(anna->GetMoves(), 3);
    anna->EndTurn();
    EXPECT_EQ(anna->GetTurnDone(), 1);
    EXPECT_EQ(game.session().turnEnded, 1);
    EXPECT_EQ(anna->GetScore().GetTurn(), 1);

    // The income is summed before StartTurn so the expected stock uses the values the turn itself
    // started from.
    game.session().turn = 2;
    Stock income = anna->SumStocks();
    Stock before = anna->GetStock();
    anna->StartTurn();
    // ASSERT rather than EXPECT, so At(0) and the cast below never run on an empty record list.
    ASSERT_GE(anna->GetRecords().Count(), 1);
    // The class name is checked first because the next line casts without checking.
    ASSERT_STREQ(anna->GetRecords().At(0)->ClassName(), "StockRecord");
    auto* report = static_cast<StockRecord*>(anna->GetRecords().At(0));
    for (u16 i = 0; i < income.Count(); i++)
        EXPECT_EQ(report->GetIncome().Get(i), income.Get(i)) << i;
    EXPECT_TRUE(report->GetUpkeep().IsEmpty());
    EXPECT_TRUE(report->GetSold().IsEmpty());
    EXPECT_TRUE(report->GetBought().IsEmpty());
    // The expected order is to add the income, clamp to the maximum, then subtract the allocation.
    // For example, clamping after the allocation would leave a different stock whenever the income
    // overflows the maximum.
    before.Add(income);
    before.ClampToMaximum();
    before.Subtract(report->GetAlloc());
    for (u16 i = 0; i < before.Count(); i++)
        EXPECT_EQ(anna->GetStock().Get(i), before.Get(i)) << i;
}

TEST(PlayerTurnTest, UnpaidUpkeepBecomesTheShortage)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Birch"});
    // Trade is off so the missing food is not bought and stays a shortage.
    anna->GetOptions().SetBoolean("AutoTrade", false);
    // 100 knights eat 200 food; the treasury holds 50 and Birch grows none.
    game.land("Birch")->GetGuard().Set(0, 100);
    anna->GetStock().Set(2, 50);
    // EndTurn is called without a StartTurn, so this is the ruler's first ending and the next
    // start is on turn 2.
    anna->EndTurn();
    game.session().turn = 2;
    anna->StartTurn();
    auto* report = static_cast<StockRecord*>(anna->GetRecords().At(0));
    // Of the 200 food owed, the 50 in the treasury are paid as upkeep and the other 150 become the
    // shortage, leaving a food stock of zero.
    EXPECT_EQ(report->GetUpkeep().Get(2), 50);
    EXPECT_EQ(anna->GetShortage().Get(2), 150);
    EXPECT_EQ(anna->GetStock().Get(2), 0);
}

TEST(PlayerTurnTest, AutomaticTradeBuysMissingUpkeepWithinBudgetAndMarket)
{
    // Each case gives the trade options, the gold, the food price and supply, and how much food
    // must be bought.
    struct Case
    {
        const char* name;
        bool trade;
        bool buyUpkeep;
        u16 gold;
        u8 price;
        u16 onMarket;
        u16 bought;
    };
    // Ten knights eat 20 food; the treasury holds none.
    const Case cases[] = {
        {"trade off", false, true, 1000, 10, 100, 0},   {"all five off", true, false, 1000, 10, 100, 0},
        {"all missing", true, true, 1000, 10, 100, 20}, {"budget of three", true, true, 30, 10, 100, 3},
        {"market of two", true, true, 1000, 10, 2, 2},  {"not traded", true, true, 1000, 0, 100, 0},
    };
    for (const Case& c : cases)
    {
        PlayerFixture game(NoIncidents);
        TestPlayer* anna = Ruler(game, {"Birch"});
        game.land("Birch")->GetGuard().Set(0, 10);
        anna->GetOptions().SetBoolean("AutoTrade", c.trade);
        anna->GetOptions().SetBoolean("BuyUpkeep", c.buyUpkeep);
        anna->GetStock().SetMoney(c.gold);
        anna->GetStock().Set(2, 0);
        Market& market = anna->GetMarket();
        market.FindPrice(game.world().FindResource("Food"))->SetPrices(c.price, c.price);
        market.GetGoods().Set(2, c.onMarket);
        Stock sold;
        Stock bought;
        // The sold stock starts with 9 units and is expected empty afterwards, so AutoTrade fills
        // its own output rather than adding to it.
        sold.Set(1, 9);
        anna->AutoTrade(sold, bought);
        EXPECT_TRUE(sold.IsEmpty()) << c.name;
        EXPECT_EQ(bought.Get(2), c.bought) << c.name;
        EXPECT_EQ(anna->GetStock().Get(2), c.bought) << c.name;
        // The gold spent is bought times price, for example 1000 - 20 x 10 = 980, and the market
        // loses exactly what was bought.
        EXPECT_EQ(anna->GetStock().GetMoney(), c.gold - c.bought * c.price) << c.name;
        EXPECT_EQ(market.GetGoods().Get(2), c.onMarket - c.bought) << c.name;
    }
}

TEST(PlayerTurnTest, AutomaticTradeSellsSurplusOfTheChosenPurposes)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Birch"});
    // Only SellInputs is on, so wood is sold and food is kept. The sale pays the first price given
    // to SetPrices: 40 x 3 = 120.
    anna->GetOptions().SetBoolean("SellInputs", true);
    anna->GetOptions().SetBoolean("BuyUpkeep", false);
    anna->GetStock().SetMoney(0);
    anna->GetStock().Set(1, 40);
    anna->GetStock().Set(2, 40);
    Market& market = anna->GetMarket();
    market.FindPrice(game.world().FindResource("Wood"))->SetPrices(3, 4);
    market.FindPrice(game.world().FindResource("Food"))->SetPrices(3, 4);
    Stock sold;
    Stock bought;
    anna->AutoTrade(sold, bought);
    EXPECT_EQ(sold.Get(1), 40);
    EXPECT_EQ(sold.Get(2), 0);
    EXPECT_EQ(anna->GetStock().GetMoney(), 120);
    EXPECT_EQ(anna->GetStock().Get(1), 0);
}

// The treasury is shared in proportion to what each fortress of the class still needs, at least
// one unit each while the treasury holds any, and never more than the treasury holds.
TEST(PlayerTurnTest, SuppliesAreSharedInProportionToTheNeeds)
{
    struct Case
    {
        const char* name;
        u16 cedarNeed;
        u16 ashNeed;
        u16 gold;
        u16 cedarGets;
        u16 ashGets;
    };
    // In "proportional", 20 gold is split over needs of 10 and 30, giving 20 x 10 / 40 = 5 and 15.
    // In "at least one", 10 x 1 / 31 rounds to 0 and is raised to 1, and Ash takes the other 9. In
    // "never more than left", the single coin goes to Cedar and Ash gets nothing.
    const Case cases[] = {
        {"proportional", 10, 30, 20, 5, 15},
        {"at least one", 1, 30, 10, 1, 9},
        {"never more than left", 1, 1, 1, 1, 0},
        {"all needs met", 10, 30, 1000, 10, 30},
    };
    for (const Case& c : cases)
    {
        PlayerFixture game(NoIncidents);
        TestPlayer* anna = Ruler(game, {"Cedar", "Ash"});
        Fortress* cedar = game.land("Cedar")->GetFortress();
        Fortress* ash = game.land("Ash")->GetFortress();
        Raze(cedar);
        Raze(ash);
        u16 cedarRequired = cedar->GetRequiredStock().GetMoney();
        u16 ashRequired = ash->GetRequiredStock().GetMoney();
        // These guards make sure the razed fortress needs at least the case's amount before the
        // need is set up exactly.
        ASSERT_GE(cedarRequired, c.cedarNeed) << c.name;
        ASSERT_GE(ashRequired, c.ashNeed) << c.name;
        // Each fortress is filled to its required stock, then its money is lowered so the money
        // still needed is exactly the case's need.
        cedar->GetStock().Assign(cedar->GetRequiredStock());
        ash->GetStock().Assign(ash->GetRequiredStock());
        // The u16 cast keeps the difference in the money field's width; the ASSERT above keeps it
        // from going negative.
        cedar->GetStock().SetMoney(u16(cedarRequired - c.cedarNeed));
        ash->GetStock().SetMoney(u16(ashRequired - c.ashNeed));
        anna->GetStock().Clear();
        anna->GetStock().SetMoney(c.gold);

        // Priority class 0, which both fortresses keep by default here.
        anna->SupplyFortresses(0);
        EXPECT_EQ(cedar->GetStock().GetMoney(), cedarRequired - c.cedarNeed + c.cedarGets) << c.name;
        EXPECT_EQ(ash->GetStock().GetMoney(), ashRequired - c.ashNeed + c.ashGets) << c.name;
        EXPECT_EQ(anna->GetStock().GetMoney(), c.gold - c.cedarGets - c.ashGets) << c.name;
    }
}

TEST(PlayerTurnTest, SuppliesGoOnlyToFortressesOfThePriorityThatTakeThem)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Cedar", "Ash"});
    Fortress* cedar = game.land("Cedar")->GetFortress();
    Fortress* ash = game.land("Ash")->GetFortress();
    Raze(cedar);
    Raze(ash);
    ash->SetPriority(1);
    cedar->SetSupplied(0);
    anna->GetStock().SetMoney(5000);
    // Class 0 gives nothing: Ash is moved to class 1 and Cedar is marked as not supplied.
    anna->SupplyFortresses(0);
    EXPECT_TRUE(cedar->GetStock().IsEmpty());
    EXPECT_TRUE(ash->GetStock().IsEmpty());
    // Supplying class 1 with 5000 gold fills Ash up to its full required money.
    anna->SupplyFortresses(1);
    EXPECT_EQ(ash->GetStock().GetMoney(), ash->GetRequiredStock().GetMoney());
}

TEST(PlayerTurnTest, RepairGrowsWithConstructionAndPopulationWithinAByte)
{
    struct Case
    {
        u8 construction;
        u16 population;
        u32 average;
        u8 amount;
    };
    // At a population equal to the average, the amount is (construction + 5) x 5, so 25 or 45, and
    // double the population gives 50. The result is at least 1, at most 255, and 255 when the
    // average is 0.
    const Case cases[] = {
        {0, 10000, 10000, 25}, {4, 10000, 10000, 45}, {0, 20000, 10000, 50}, {0, 0, 10000, 1},
        {4, 65535, 100, 255},  {4, 600, 100, 255},    {2, 1000, 0, 255},     {0, 100, 10000, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Player::RepairAmount(c.construction, c.population, c.average), c.amount)
            << int(c.construction) << " " << c.population << " " << c.average;
}

// The rate a land's builders work at is the repair amount for the land's people against the current
// map's average: a land of exactly the average builds at (Construction + 5) x 5.
TEST(PlayerTurnTest, TheRepairRateWeighsTheLandAgainstTheMapsAverage)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Ash"});
    Map* map = Map::Current();
    ASSERT_TRUE(map && map->GetLandsCount() > 0);
    // Integer division, so the land is set to the rounded-down mean of the current map.
    u32 average = map->GetPopulation() / map->GetLandsCount();
    Land* ash = game.land("Ash");
    (void)ChangePopulation(*ash, i32(average) - ash->GetPopulation());
    ASSERT_EQ(ash->GetPopulation(), average);
    u8 construction = Skills::LevelOf(anna->GetSkills().GetConstruction());
    EXPECT_EQ(anna->RepairRate(ash), (construction + 5) * 5);
    (void)ChangePopulation(*ash, -i32(average));
    // A land with no people and a null land both get the minimum rate of 1.
    EXPECT_EQ(anna->RepairRate(ash), 1);
    EXPECT_EQ(anna->RepairRate(nullptr), 1);
}

// The campaign army stands in its location's garrison between turns and comes back whole; the
// recruits join their lands' garrisons at the end of the turn.
TEST(PlayerTurnTest, TheCampaignArmyLeavesAndRejoinsItsGarrison)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Ash", "Birch"});
    Land* ash = game.land("Ash");
    Land* birch = game.land("Birch");
    ash->GetGuard().Assign(MakeArmy(15, 2));
    anna->GetCampaign().Assign(MakeArmy(10));
    // At the end of the turn the 10 campaign soldiers join Ash's 15, giving 25.
    anna->EndTurn();
    EXPECT_EQ(ash->GetGuard().Get(0), 25);

    game.session().turn = 2;
    // The start of the turn takes the 10 back, leaving 15 of the first kind and the 2 others in
    // the garrison. The forces count them once, 25 in all.
    anna->StartTurn();
    EXPECT_EQ(anna->GetCampaign().Get(0), 10);
    EXPECT_EQ(ash->GetGuard().Get(0), 15);
    EXPECT_EQ(ash->GetGuard().Get(1), 2);
    EXPECT_EQ(anna->GetForces().Get(0), 25);

    // Seven recruits of the third kind wait in Birch and join its garrison at the next EndTurn.
    birch->GetRecruits().Assign(MakeArmy(0, 0, 7));
    anna->EndTurn();
    EXPECT_EQ(birch->GetGuard().Get(2), 7);
    EXPECT_EQ(ash->GetGuard().Get(0), 25);
    // Between turns the campaign army is counted only in the garrison.
    EXPECT_EQ(anna->GetForces().Get(0), 25);

    // Soldiers lost from the garrison in between are lost to the campaign army too.
    ash->GetGuard().Set(0, 4);
    game.session().turn = 3;
    anna->StartTurn();
    EXPECT_EQ(anna->GetCampaign().Get(0), 4);
    EXPECT_EQ(ash->GetGuard().Get(0), 0);
}

TEST(PlayerTurnTest, EndingATurnTwiceCreatesNoTroops)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Ash", "Birch"});
    // The campaign army stands in its location's garrison, as the session places it.
    anna->GetCampaign().Assign(MakeArmy(10));
    game.land("Ash")->GetGuard().Assign(MakeArmy(10));
    game.land("Birch")->GetRecruits().Assign(MakeArmy(0, 0, 7));
    game.session().current = anna;
    anna->StartTurn();
    // The second EndTurn must not station the army or add the recruits again, and it must not
    // count another ended turn.
    anna->EndTurn();
    anna->EndTurn();
    EXPECT_EQ(game.land("Ash")->GetGuard().Get(0), 10);
    EXPECT_EQ(game.land("Birch")->GetGuard().Get(2), 7);
    EXPECT_EQ(game.session().turnEnded, 1);
}

TEST(PlayerTurnTest, SetGarrisonNeverCreatesOrDestroysTroops)
{
    struct Case
    {
        const char* name;
        u16 garrison;
        u16 campaign;
        u16 target;
        u16 garrisonAfter;
        u16 campaignAfter;
        u8 result;
    };
    // The "short" case asks for 15 but only 9 soldiers exist, so all 9 go to the garrison and the
    // result is 0. In "campaign full", only 5 fit before 65535, so 5 stay in the garrison.
    const Case cases[] = {
        {"station", 5, 20, 15, 15, 10, 1},  {"withdraw", 15, 5, 3, 3, 17, 1},
        {"unchanged", 8, 8, 8, 8, 8, 1},    {"short", 5, 4, 15, 9, 0, 0},
        {"no campaign", 0, 0, 50, 0, 0, 0}, {"campaign full", 10, 65530, 0, 5, 65535, 0},
    };
    for (const Case& c : cases)
    {
        PlayerFixture game(NoIncidents);
        TestPlayer* anna = Ruler(game, {"Ash"});
        Land* ash = game.land("Ash");
        ash->GetGuard().Set(0, c.garrison);
        anna->GetCampaign().Set(0, c.campaign);
        EXPECT_EQ(anna->SetGarrison(MakeArmy(c.target)), c.result) << c.name;
        EXPECT_EQ(ash->GetGuard().Get(0), c.garrisonAfter) << c.name;
        EXPECT_EQ(anna->GetCampaign().Get(0), c.campaignAfter) << c.name;
        // The sum is taken in u32 so the 65535 case cannot wrap, and it shows that no soldier is
        // made or lost.
        EXPECT_EQ(u32(ash->GetGuard().Get(0)) + anna->GetCampaign().Get(0), u32(c.garrison) + c.campaign)
            << c.name;
    }
}

TEST(PlayerTurnTest, RelationsDriftByTheirLevelAtEachPlayersTurn)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Ash"});
    TestPlayer* carl = game.AddPlayer("South.Carl");
    carl->AddLand(game.land("Cedar"));
    carl->SetLocation(game.land("Cedar"));
    // At War, each turn of either player raises the rating by 1.
    game.SetLevel(anna, carl, "War");
    Relation* relation = Player::GetRelation(anna, carl);
    u8 rating = relation->GetRating();
    PlayTurn(game, anna);
    EXPECT_EQ(relation->GetRating(), rating + 1);
    PlayTurn(game, carl);
    EXPECT_EQ(relation->GetRating(), rating + 2);
}

// Likelihoods adding up to 150 strike every land every turn, one incident each; likelihoods of 0
// never strike.
TEST(PlayerTurnTest, EveryLandDrawsAtMostOneIncidentATurn)
{
    struct Case
    {
        const char* incidents;
        u16 perTurn;
    };
    const Case cases[] = {
        {"Incidents { A : Negative { Likehood (100); PopulationLoss (1); } B : Negative { Likehood (50); "
         "PopulationLoss (1); } }",
         3},
        {"Incidents { A : Negative { Likehood (0); PopulationLoss (1); } }", 0},
        {"Incidents { A : Negative { Likehood (90); } }", 0},
    };
    for (const Case& c : cases)
    {
        // Each case builds its own fixture, so the incident definitions of one case never reach
        // the next.
        PlayerFixture game(c.incidents);
        TestPlayer* anna = Ruler(game, {"Ash", "Birch", "Dune"});
        // A fixed seed makes the random draws repeat on every run.
        std::srand(11);
        game.session().turn = 2;
        for (int turn = 0; turn < 5; turn++)
        {
            game.session().current = anna;
            anna->StartTurn();
            // The session turn stays 2 for all five starts, and the count must equal the case's
            // count each time, so the records do not pile up across the turns. The third case
            // defines no effect and must leave no incident record.
            EXPECT_EQ(CountIncidentRecords(anna), c.perTurn) << c.incidents;
            anna->EndTurn();
        }
    }
}

// Revolts take lands out of the list the turn start walks: every land after them still has its
// turn.
TEST(PlayerTurnTest, RevoltsDoNotHideTheNextLands)
{
    // Likehood 255 times a revolt chance of 91 % or more always strikes.
    PlayerFixture game("Incidents { Uprising : Revolt { Caption (\"%s rises\"); Likehood (255); } }");
    TestPlayer* anna = Ruler(game, {"Ash", "Birch", "Cedar", "Dune"});
    // Every land but Ash revolts. Each freed land must still be known in Anna's intelligence, and
    // Dune's entry must hold its garrison of 4 seen on turn 2.
    game.session().turn = 2;
    game.session().current = anna;
    game.land("Dune")->GetGuard().Set(2, 9);
    anna->StartTurn();
    ASSERT_EQ(anna->GetLands().Count(), 1);
    EXPECT_EQ(anna->GetLands().At(0), game.land("Ash"));
    EXPECT_EQ(CountIncidentRecords(anna), 3);
    for (const char* id : {"Birch", "Cedar", "Dune"})
    {
        EXPECT_EQ(game.land(id)->GetOwner(), nullptr) << id;
        EXPECT_NE(anna->GetIntelligence().Find(game.land(id)), nullptr) << id;
    }
    EXPECT_EQ(game.land("Dune")->GetGuard().Get(2), 4);
    EXPECT_EQ(anna->GetIntelligence().Find(game.land("Dune"))->GetArmy().Get(2), 4);
    EXPECT_EQ(anna->GetIntelligence().Find(game.land("Dune"))->GetTurn(), 2);
}

// Turns started from the same state with the same seed give the same game, to the byte.
TEST(PlayerTurnTest, TheSameStateAndSeedGiveTheSameTurns)
{
    auto play = [](unsigned seed)
    {
        // Object ids restart at the same number on each run, so saved images can match byte for
        // byte.
        Persistent::SetNextId(1000);
        ObjectStore store;
        PlayerFixture game;
        TestPlayer* anna = game.AddPlayer("North.Anna");
        TestPlayer* carl = game.AddPlayer("South.Carl");
        anna->AddLand(game.land("Ash"));
        anna->AddLand(game.land("Birch"));
        anna->AddLand(game.land("Dune"));
        anna->SetLocation(game.land("Ash"));
        carl->AddLand(game.land("Cedar"));
        carl->SetLocation(game.land("Cedar"));
        anna->GetCampaign().Assign(MakeArmy(10, 0, 5));
        std::srand(seed);
        for (int round = 0; round < 6; round++)
        {
            PlayTurn(game, anna);
            // Lowered so that Carl plays the same session turn as Anna did in this round.
            game.session().turn--;
            PlayTurn(game, carl);
        }
        game.session().current = anna;
        anna->StartTurn();
        MemoryStream image;
        EXPECT_TRUE(store.Save(image));
        return WrittenBytes(image);
    };
    std::string first = play(7);
    EXPECT_EQ(first, play(7));
    // A different seed must change some byte of the saved game.
    EXPECT_NE(first, play(8));
}

// Once a player has played a turn, its later turns work in values it keeps: what they take from
// the heap is what the turn's stock report holds, whatever the turn trades, supplies and sums.
TEST(PlayerTurnTest, ALaterTurnTakesFromTheHeapOnlyWhatItsStockReportHolds)
{
    PlayerFixture game(NoIncidents);
    TestPlayer* anna = Ruler(game, {"Ash", "Birch"});
    game.land("Birch")->GetGuard().Set(0, 30);
    anna->GetCampaign().Set(1, 5);
    for (const char* option : {"SellUpkeep", "SellInputs", "SellArmor", "BuyUpkeep", "BuyInputs"})
        anna->GetOptions().SetBoolean(option, true);
    anna->GetStock().Set(1, 500);
    Heap& heap = *Heap::Current();
    u32 report = heap.Allocations();
    {
        Stock stock;
        StockRecord record(stock, stock, stock, stock, stock);
        report = heap.Allocations() - report - 1;
    }
    for (int turn = 0; turn < 4; turn++)
    {
        u32 before = heap.Allocations();
        PlayTurn(game, anna);
        // Only the third and fourth turns are measured, after the turns that set up the values the
        // player keeps.
        if (turn >= 2)
        {
            EXPECT_EQ(heap.Allocations() - before, report) << "turn " << turn + 1;
        }
    }
    // Makes sure the measured amount is not zero, so a turn that allocates nothing cannot pass by
    // matching an empty count.
    EXPECT_GT(report, 0u);
}

namespace
{

// Screens that count what the turn asks of them.
class CountingScreens : public GameScreens
{
public:
    // Installs itself on construction, so the turn's screen calls reach these counters while the
    // object lives.
    CountingScreens() { GameScreens::Install(this); }

    void DrawLand(Land*) override { drawn++; }
    // Keeps only the last captured land and the player it was captured for.
    void FlashCapture(Land* land, Player* player) override
    {
        flashed = land;
        flashedFor = player;
    }
    void BeginTurn() override { begun++; }
    void DisableMapScreen() override { disabled++; }

    int drawn = 0;
    int begun = 0;
    int disabled = 0;
    Land* flashed = nullptr;
    Player* flashedFor = nullptr;
};

} // namespace

TEST(PlayerTurnTest, TheTurnShowsItselfOnInstalledScreens)
{
    // Dune revolts and Ash is kept. The capture flash is expected on Dune with no player, and the
    // turn is expected to begin and disable the map screen once.
    PlayerFixture game("Incidents { Uprising : Revolt { Likehood (255); } }");
    TestPlayer* anna = Ruler(game, {"Ash", "Dune"});
    CountingScreens screens;
    game.session().turn = 2;
    PlayTurn(game, anna);
    EXPECT_EQ(screens.begun, 1);
    EXPECT_EQ(screens.disabled, 1);
    EXPECT_EQ(screens.flashed, game.land("Dune"));
    EXPECT_EQ(screens.flashedFor, nullptr);
    EXPECT_GE(screens.drawn, 1);
}
