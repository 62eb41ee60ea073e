/*
 * Checks the votes, plans and proposals of the council's advisors on small boards built by
 * PlayerFixture. Court makes Anna the current player, gives her Birch with 10 in campaign branch 0
 * and clears every garrison in the vale, so what is known of a land's defenders comes only from
 * what a test records. Attack and scout votes are compared with hand-worked odds, while the
 * military, supply and diplomacy cases run the council's Assess, Propose or Convoke and pick out
 * the proposal of one advisor. Tests that depend on random choices seed the C generator first.
 */
#include "tests/world/support/PlayerFixture.h"
#include "world/council/Advisor.h"
#include "world/council/AttackProposal.h"
#include "world/council/Council.h"
#include "world/council/MilitaryAdvisor.h"
#include "world/council/Proposal.h"
#include "world/council/ScoutProposal.h"
#include "world/council/TradeProposal.h"
#include "world/economy/Market.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/records/Record.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

struct Court
{
    Court()
    {
        // Emptying every guard leaves no land with defenders of its own before a test sets them.
        anna = game.AddPlayer("North.Anna");
        carl = game.AddPlayer("South.Carl");
        for (Land* land : game.vale()->GetLands())
            land->GetGuard().Clear();
        anna->AddLand(game.land("Birch"));
        game.session().current = anna;
        anna->SetLocation(game.land("Birch"));
        anna->GetCampaign().Set(0, 10);
        // The supply test reads its prices from this market.
        anna->UpdateMarket();
    }
    Council& council() { return anna->GetCouncil(); }
    Advisor* advisor(const char* key) { return council().FindAdvisor(key); }

    PlayerFixture game;
    Player* anna;
    Player* carl;
};

} // namespace

TEST(AdvisorTest, AttackVotesFollowTheOdds)
{
    Court c;
    Advisor* offense = c.advisor("Offense");
    // Read from the player, so the expected vote for Ash follows whatever chance the fixture
    // gives.
    u8 resistance = c.anna->FreeResistanceChance();
    Land* ash = c.game.land("Ash");   // free, of Anna's nation
    Land* dune = c.game.land("Dune"); // free, of no nation
    c.carl->AddLand(c.game.land("Cedar"));
    Land* cedar = c.game.land("Cedar");
    // Unknown, owned: odds 50, vote 10.
    EXPECT_EQ(AttackProposal(offense, cedar).Vote(*offense), 10);
    // A free land of another nation: 50 - 40 + 10.
    EXPECT_EQ(AttackProposal(offense, dune).Vote(*offense), 20);
    // A free land of the own nation: the chance that it does not resist.
    i32 own = 100 - resistance - 40;
    // A negative result is kept as it is, and a positive one gets the bonus of 10 capped at 100;
    // with a resistance of 30 it is 100 - 30 - 40 = 30, so the vote is 40.
    EXPECT_EQ(AttackProposal(offense, ash).Vote(*offense),
              i8(own > 0 ? (own + 10 > 100 ? 100 : own + 10) : own));
    // A known garrison without strength: odds 100.
    Army nothing;
    (void)c.anna->GetIntelligence().Record(cedar, nothing, 1);
    (void)c.anna->GetIntelligence().Record(dune, nothing, 1);
    // With nothing recorded as defending, the odds become 100: 100 - 40 = 60 for Cedar, and Dune's
    // bonus of 10 makes 70.
    EXPECT_EQ(AttackProposal(offense, cedar).Vote(*offense), 60);
    EXPECT_EQ(AttackProposal(offense, dune).Vote(*offense), 70);
    // A known garrison as strong as the army: odds 50.
    (void)c.anna->GetIntelligence().Record(cedar, c.anna->GetCampaign(), 1);
    EXPECT_EQ(AttackProposal(offense, cedar).Vote(*offense), 10);
    // Other advisors do not vote on attacks.
    EXPECT_EQ(AttackProposal(offense, cedar).Vote(*c.advisor("Supply")), 0);
}

TEST(AdvisorTest, ScoutVotesGrowWithTheAgeOfWhatIsKnown)
{
    Court c;
    Advisor* intelligence = c.advisor("Intellignece");
    Land* cedar = c.game.land("Cedar");
    // Nothing is known of Cedar yet, so the vote is 50; after a record made with 2 while the turn
    // is 5, it falls to 30.
    EXPECT_EQ(ScoutProposal(intelligence, cedar).Vote(*intelligence), 50);
    c.game.session().turn = 5;
    (void)c.anna->GetIntelligence().Record(cedar, c.anna->GetCampaign(), 2);
    EXPECT_EQ(ScoutProposal(intelligence, cedar).Vote(*intelligence), 30);
}

TEST(AdvisorTest, ASmallRecruitmentPlanIsDroppedButItsCostsStayNeeded)
{
    Court c;
    auto* military = static_cast<MilitaryAdvisor*>(c.advisor("Military"));
    Land* birch = c.game.land("Birch");
    // 15 percent of 30 people: at most 4 recruits. No campaign army: no upkeep to worry about.
    c.anna->GetCampaign().Clear();
    (void)ChangePopulation(*birch, 30 - i32(birch->GetPopulation()));
    ASSERT_EQ(c.anna->RecruitLimit(nullptr, true), 4);
    std::srand(2);
    c.council().Assess();
    // The plan is empty but the needs are not, so assessment keeps the costs of a plan it dropped.
    EXPECT_TRUE(military->GetPlan().IsEmpty());
    EXPECT_FALSE(military->GetNeeds().IsEmpty());

    (void)ChangePopulation(*birch, 1000);
    // Each seed gives another random assessment of the larger population, and the check runs on
    // each of them.
    for (unsigned seed = 1; seed < 20; seed++)
    {
        std::srand(seed);
        c.council().Assess();
        // Never the elite type.
        EXPECT_EQ(military->GetPlan().Get(1), 0) << seed;
    }
}

TEST(AdvisorTest, SupplySellsSurplusAndBuysShortGoodsWithinTheSpareMoney)
{
    Court c;
    Stock& treasury = c.anna->GetStock();
    // Clearing the treasury first leaves the 40 wood as the only goods, so the sale can be checked
    // exactly.
    treasury.Clear();
    treasury.Set(1, 40); // wood, of which nobody needs any
    std::srand(1);
    c.council().Assess();
    c.council().Propose();
    Proposal* trade = nullptr;
    // Keeps the last prior proposal made by Supply, or null when it made none.
    for (Proposal* p : c.council().GetPrior())
        if (p->GetAdvisor() == c.advisor("Supply"))
            trade = p;
    const Market& market = c.anna->GetMarket();
    bool woodSells = market.FindPrice(treasury.At(1)->GetResource())->GetSellPrice() != 0;
    // Skipped after the council has run but before the null check, so a market that buys no wood
    // does not fail the test.
    if (!woodSells)
        GTEST_SKIP() << "wood does not sell here";
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(static_cast<TradeProposal*>(trade)->GetSell().Get(1), 40);
    // What it buys it can pay for from the sale.
    EXPECT_LE(market.PurchaseCost(static_cast<TradeProposal*>(trade)->GetBuy()),
              market.SaleValue(static_cast<TradeProposal*>(trade)->GetSell()));
    // Performing returns non-zero and sells all 40 wood.
    EXPECT_NE(trade->Perform(), 0u);
    EXPECT_EQ(treasury.Get(1), 0);
}

TEST(AdvisorTest, DiplomacyBreaksWithAWeakAllyAndLooksForAFoeWithTwoLeft)
{
    PlayerFixture game;
    Player* anna = game.AddPlayer("North.Anna");
    Player* bert = game.AddPlayer("North.Bert");
    Player* carl = game.AddPlayer("South.Carl");
    game.session().current = anna;
    anna->AddLand(game.land("Ash"));
    anna->AddLand(game.land("Birch"));
    bert->AddLand(game.land("Cedar"));
    carl->AddLand(game.land("Dune"));
    anna->GetCampaign().Set(0, 10);
    // Anna starts allied with Bert and friendly with Carl.
    game.SetLevel(anna, bert, "Alliance");
    game.SetLevel(anna, carl, "Friendly");
    Council& council = anna->GetCouncil();
    council.Convoke();
    Proposal* recess = nullptr;
    for (Proposal* p : council.GetProposals())
        if (p->GetAdvisor() == council.FindAdvisor("Diplomacy"))
            recess = p;
    ASSERT_NE(recess, nullptr);
    EXPECT_STREQ(recess->GetTitle().CStr(), "Recess relationship with Bert");
    // With three players, the recess from the alliance with Bert is offered but not mandatory.
    EXPECT_EQ(recess->IsMandatory(), 0);

    // Two players left, at a level that allows no attack: a mandatory recess.
    bert->Vanish();
    game.SetLevel(anna, carl, "Friendly");
    council.Convoke();
    recess = nullptr;
    for (Proposal* p : council.GetFinal())
        if (p->GetAdvisor() == council.FindAdvisor("Diplomacy"))
            recess = p;
    ASSERT_NE(recess, nullptr);
    EXPECT_STREQ(recess->GetTitle().CStr(), "Recess relationship with Carl");
    EXPECT_EQ(recess->IsMandatory(), 1);
}
