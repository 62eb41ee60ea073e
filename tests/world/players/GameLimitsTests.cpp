// The game's limits, one row each, played through the code that meets them in a game: quantities
// and the sums made of them (an army's cost, its scrap and upkeep, what a sale brings) that stop at
// 65535 instead of wrapping, a desertion that takes at most all the troops, a demand that pays what
// the receiver has, trades and recruits refused beyond the treasury, the market or the land's
// people, and alliance offers refused while either side has an ally (docs/ARCHITECTURE.md, "The
// game's limits").

#include "foundation/datatree/Document.h"
#include "tests/world/support/Neighbours.h"
#include "tests/world/support/PlayerFixture.h"
#include "tests/world/support/TestWorld.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/economy/Market.h"
#include "world/economy/Resource.h"
#include "world/incidents/IncidentType.h"
#include "world/records/DemandRecord.h"
#include "world/records/IncidentRecord.h"
#include "world/records/ProposeAllianceRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

// Anna at her turn beside Carl (Neighbours), and Dora, who plays at a difficulty whose shortages
// weigh double (PenaltyRatio 200) and owns Dune.
struct Limits : Neighbours
{
    Limits()
        : harshRules(ParseDocument("Harsh { PenaltyRatio (200); }")),
          harsh(std::make_unique<DifficultyLevel>(harshRules->FirstChild()))
    {
        dora = game.session().Add(new TestPlayer(game.world().FindCharacter("South.Anna"), harsh.get()));
        dora->AddLand(game.land("Dune"));
    }
    ~Limits()
    {
        // The players go before the difficulty they point to.
        game.session().Clear();
    }

    std::unique_ptr<Document> harshRules;
    std::unique_ptr<DifficultyLevel> harsh;
    Player* dora = nullptr;
};

void SetLandPeople(Land& land, u16 people)
{
    (void)ChangePopulation(land, i32(people) - land.GetPopulation());
}

// Wood sells at 2 and costs 5 at Anna's market, which holds 500 of it.
void StockWood(Limits& limits)
{
    Market& market = limits.anna->GetMarket();
    market.GetGoods().Set(1, 500);
    market.FindPrice(limits.game.world().FindResource("Wood"))->SetPrices(2, 5);
}

// Carl's offer of alliance to Anna, posted while the three are friends (Dora, of Carl's nation,
// starts as his ally), before one of them swears to Dora: Carl (the sender), Anna (the receiver)
// or, with none named, neither.
void OfferAllianceThenAlly(Limits& limits, Player* allied)
{
    limits.game.SetLevel(limits.anna, limits.carl, "Friendly");
    limits.game.SetLevel(limits.anna, limits.dora, "Friendly");
    limits.game.SetLevel(limits.carl, limits.dora, "Friendly");
    limits.anna->PostRecord(new ProposeAllianceRecord(limits.carl));
    if (allied)
        limits.game.SetLevel(allied, limits.dora, "Alliance");
}

// Anna sends her field army home and is paid its scrap: her money after.
u32 DisbandForMoney(Limits& limits)
{
    (void)limits.anna->Disband();
    return limits.anna->GetStock().GetMoney();
}

// Anna accepts the offer she received.
u32 AcceptOffer(Limits& limits)
{
    const ObjectList<Record>& records = limits.anna->GetRecords();
    auto* offer = records.Count() == 1 ? dynamic_cast<ProposeAllianceRecord*>(records.At(0)) : nullptr;
    return offer ? offer->Accept(*limits.anna) : 0xFFFF;
}

} // namespace

// Each row prepares the limit, acts and reads the figure the limit holds; a refusal reads the
// action's 0 and must leave the whole game as it was. Anna starts with 1000 gold, 50 wood and 10
// knights in her field army on Ash.
TEST(GameLimitsTest, EachLimitHoldsWhereTheGameMeetsIt)
{
    struct Case
    {
        const char* name;
        std::function<void(Limits&)> prepare;
        std::function<u32(Limits&)> act;
        u32 figure;
        bool refused;
    };
    auto none = [](Limits&) {};
    const Case cases[] = {
        // 65000 gold and 1000 knights' scrap of 10 each: 16 bits would wrap to 9464.
        {"money stops at 65535",
         [](Limits& l)
         {
             l.anna->GetStock().SetMoney(65000);
             l.anna->GetCampaign().Set(0, 1000);
         },
         DisbandForMoney, 65535, false},
        // 10000 knights' scrap of 10 each brings 100000 gold: 34464 when wrapped.
        {"an army's scrap stops at 65535",
         [](Limits& l)
         {
             l.anna->GetStock().SetMoney(0);
             l.anna->GetCampaign().Set(0, 10000);
         },
         DisbandForMoney, 65535, false},
        // 65500 wood and 100 bought: 64 when wrapped.
        {"goods stop at 65535",
         [](Limits& l)
         {
             l.anna->GetStock().Set(1, 65500);
             StockWood(l);
         },
         [](Limits& l)
         {
             (void)l.anna->Trade(MakeStock(0), MakeStock(0, 100));
             return l.anna->GetStock().Get(1);
         },
         65535, false},
        // A field army of 65500 knights and 100 recruits: 64 when wrapped.
        {"troops stop at 65535",
         [](Limits& l)
         {
             l.anna->GetCampaign().Set(0, 65500);
             l.anna->GetStock().Assign(MakeStock(10000, 0, 0, 500));
             SetLandPeople(*l.game.land("Ash"), 1000);
         },
         [](Limits& l)
         {
             (void)l.anna->Recruit(MakeArmy(100), nullptr);
             return l.anna->GetCampaign().Get(0);
         },
         65535, false},
        // 2000 knights at 50 gold cost 100000: wrapped, 34464, which her 40000 gold would cover.
        {"an army's cost stops at 65535",
         [](Limits& l)
         {
             l.anna->GetStock().Assign(MakeStock(40000, 0, 0, 5000));
             SetLandPeople(*l.game.land("Birch"), 3000);
         },
         [](Limits& l) { return l.anna->Recruit(MakeArmy(2000), l.game.land("Birch")); }, 0, true},
        // 40000 wood sold at 2 bring 80000 gold: 14464 when wrapped.
        {"what a sale brings stops at 65535",
         [](Limits& l)
         {
             l.anna->GetStock().Assign(MakeStock(0, 40000));
             StockWood(l);
         },
         [](Limits& l)
         {
             (void)l.anna->Trade(MakeStock(0, 40000), MakeStock(0));
             return l.anna->GetStock().GetMoney();
         },
         65535, false},
        // 40000 knights eating 2 food each: 14464 when wrapped.
        {"upkeep stops at 65535", [](Limits& l) { l.game.land("Ash")->GetGuard().Set(0, 40000); },
         [](Limits& l) { return l.anna->GetArmyUpkeep().Get(2); }, 65535, false},
        // Dune's 5 knights unpaid in full at PenaltyRatio 200: the record would tell of 10 deserters.
        {"a desertion takes at most all the troops",
         [](Limits& l)
         {
             l.game.land("Dune")->GetGuard().Set(0, 5);
             l.dora->GetShortage().Set(2, 10);
         },
         [](Limits& l)
         {
             l.game.world().FindIncident("Desertion")->Apply(*l.game.land("Dune"));
             const ObjectList<Record>& records = l.dora->GetRecords();
             if (records.Count() != 1 || !l.game.land("Dune")->GetGuard().IsEmpty())
                 return u32(0);
             return u32(static_cast<IncidentRecord*>(records.At(0))->GetArmy().Get(0));
         },
         5, false},
        // Carl demands 100 of Anna's 60 gold and gains the 60 she has.
        {"an accepted demand pays what the receiver has",
         [](Limits& l)
         {
             l.anna->GetStock().SetMoney(60);
             l.carl->GetStock().SetMoney(0);
         },
         [](Limits& l)
         {
             auto* demand = new DemandRecord(l.carl, 100);
             l.anna->PostRecord(demand);
             if (demand->Accept(*l.anna) != 1 || l.anna->GetStock().GetMoney() != 0)
                 return u32(0);
             return u32(l.carl->GetStock().GetMoney());
         },
         60, false},
        {"a sale beyond the treasury is refused", none,
         [](Limits& l) { return l.anna->Trade(MakeStock(0, 51), MakeStock(0)); }, 0, true},
        {"a purchase beyond the market is refused", none,
         [](Limits& l)
         {
             const u16 goods = l.anna->GetMarket().GetGoods().Get(1);
             return l.anna->Trade(MakeStock(0), MakeStock(0, u16(goods + 1)));
         },
         0, true},
        // 1000 gold buy 200 wood at 5.
        {"a purchase beyond the money is refused", StockWood,
         [](Limits& l) { return l.anna->Trade(MakeStock(0), MakeStock(0, 201)); }, 0, true},
        // 1000 gold pay for 20 knights of 50.
        {"recruits beyond the treasury are refused", none,
         [](Limits& l) { return l.anna->Recruit(MakeArmy(21), l.game.land("Birch")); }, 0, true},
        {"recruits beyond the land's people are refused",
         [](Limits& l) { SetLandPeople(*l.game.land("Birch"), 2); },
         [](Limits& l) { return l.anna->Recruit(MakeArmy(0, 0, 3), l.game.land("Birch")); }, 0, true},
        // The offer that the two rows below refuse, sworn while neither has an ally.
        {"an alliance offer is sworn while neither side has an ally",
         [](Limits& l) { OfferAllianceThenAlly(l, nullptr); }, AcceptOffer, 1, false},
        {"an alliance offer whose sender has found another ally is refused",
         [](Limits& l) { OfferAllianceThenAlly(l, l.carl); }, AcceptOffer, 0, true},
        {"an alliance offer to a receiver with an ally is refused",
         [](Limits& l) { OfferAllianceThenAlly(l, l.anna); }, AcceptOffer, 0, true},
    };
    for (const Case& c : cases)
    {
        Limits limits;
        c.prepare(limits);
        const std::string before = limits.game.Snapshot();
        EXPECT_EQ(c.act(limits), c.figure) << c.name;
        if (c.refused)
        {
            EXPECT_EQ(limits.game.Snapshot(), before) << c.name;
        }
    }
}
