/*
 * Tests the proposal kinds on the `Neighbours` fixture: Anna, her neighbour Carl, their lands and
 * Anna's advisors. One test checks the titles, descriptions and final flags the kinds produce. The
 * others call `Perform` on attack, relationship, scout and recruit proposals and check the return
 * value, whether Anna's turn is marked done, and what is left on her lands, in her treasury or in
 * Carl's records. A nonzero return from `Perform` stands for an action taken; zero means refused.
 */
#include "tests/world/support/Neighbours.h"
#include "world/council/Advisor.h"
#include "world/council/AttackProposal.h"
#include "world/council/Council.h"
#include "world/council/RecruitProposal.h"
#include "world/council/RelationshipProposal.h"
#include "world/council/ScoutProposal.h"
#include "world/council/TradeProposal.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/records/Record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

TEST(ProposalTest, TitlesAndDescriptionsOfTheKinds)
{
    Neighbours n;
    Stock sell;
    sell.Set(1, 4);
    Stock buy;
    buy.Set(2, 7);
    Stock none;
    // An empty stock leaves its whole section out: only a sell section, only a buy section, or
    // sell followed by buy.
    EXPECT_STREQ(TradeProposal(n.advisor("Supply"), sell, none).GetDescription().CStr(), "Sell:\nWood=4");
    EXPECT_STREQ(TradeProposal(n.advisor("Supply"), none, buy).GetDescription().CStr(), "Buy:\nFood=7");
    EXPECT_STREQ(TradeProposal(n.advisor("Supply"), sell, buy).GetDescription().CStr(),
                 "Sell:\nWood=4\nBuy:\nFood=7");
    EXPECT_STREQ(TradeProposal(n.advisor("Supply"), sell, buy).GetTitle().CStr(), "Trade goods");
    AttackProposal attack(n.advisor("Offense"), n.game.land("Cedar"));
    EXPECT_STREQ(attack.GetTitle().CStr(), "Attack Cedar");
    EXPECT_STREQ(attack.GetDescription().CStr(), "No additional information");
    // An attack is a final proposal (1) and scouting is not (0), which decides which of the
    // council's lists each kind lands in.
    EXPECT_EQ(attack.IsFinal(), 1);
    EXPECT_EQ(ScoutProposal(n.advisor("Intellignece"), n.game.land("Cedar")).IsFinal(), 0);
    // The third argument chooses the direction: 0 recesses the relationship and 1 advances it.
    EXPECT_STREQ(RelationshipProposal(n.advisor("Diplomacy"), n.carl, 0).GetTitle().CStr(),
                 "Recess relationship with Carl");
    EXPECT_STREQ(RelationshipProposal(n.advisor("Diplomacy"), n.carl, 1).GetTitle().CStr(),
                 "Advance relationship with Carl");
    EXPECT_STREQ(RecruitProposal(n.advisor("Military"), n.anna->GetCampaign()).GetTitle().CStr(),
                 "Recruit 10 units");
}

TEST(ProposalTest, AnAttackLeavesGuardsBehindOnlyAgainstAKnownWeakDefence)
{
    // The campaign army is 10 knights. q = known strength x 100 / the army's: 0 leaves the whole
    // army behind (spread 5 and 5 over the two own lands, so nothing is left to attack with), 20
    // leaves 60 percent (3 and 3), 50 and more nothing; a defence 20 times the army saturates.
    struct Case
    {
        u16 knownKnights;
        u16 guardsLeft;
        bool attacks;
    };
    // For example, with 2 known knights q = 2×100/10 = 20, so 60 percent of the 10 knights (3 per
    // land) stay behind and 4 attack. With 0 known knights all 10 stay, and `Perform` returns zero
    // with the turn left open.
    for (const Case& c : {Case{0, 10, false}, Case{2, 6, true}, Case{5, 0, true}, Case{200, 0, true}})
    {
        SCOPED_TRACE(c.knownKnights);
        Neighbours n;
        n.game.SetLevel(n.anna, n.carl, "War");
        Land* cedar = n.game.land("Cedar");
        Army seen;
        seen.Set(0, c.knownKnights);
        (void)n.anna->GetIntelligence().Record(cedar, seen, 1);
        AttackProposal attack(n.advisor("Offense"), cedar);
        // No battle runner, but Cedar's real garrison is empty: it is taken without a fight.
        EXPECT_EQ(attack.Perform() != 0, c.attacks);
        EXPECT_EQ(n.anna->GetTurnDone(), c.attacks ? 1 : 0);
        EXPECT_EQ(n.GuardsOnOwnLands(), c.guardsLeft);
    }
    Neighbours n;
    // Without intelligence nothing is spread; an unreachable land is refused.
    EXPECT_EQ(AttackProposal(n.advisor("Offense"), n.game.land("Dune")).Perform(), 0u);
    EXPECT_EQ(n.GuardsOnOwnLands(), 0);
    n.anna->GetCampaign().Clear();
    // With the campaign army cleared there is nothing to attack with, and the turn stays open.
    EXPECT_EQ(AttackProposal(n.advisor("Offense"), n.game.land("Cedar")).Perform(), 0u);
    EXPECT_EQ(n.anna->GetTurnDone(), 0);
}

TEST(ProposalTest, RelationshipMovesByLevel)
{
    struct Case
    {
        const char* level;
        u8 advance;
        bool acts;
    };
    // Recessing from War and advancing from Alliance are refused, since no level lies beyond them;
    // every other move acts.
    const Case cases[] = {
        {"War", 0, false},     {"Alliance", 0, true},  {"Hostile", 0, true},
        {"Friendly", 0, true}, {"Alliance", 1, false}, {"War", 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.level) + (c.advance ? " advance" : " recess"));
        Neighbours n;
        n.game.SetLevel(n.anna, n.carl, c.level);
        RelationshipProposal proposal(n.advisor("Diplomacy"), n.carl, c.advance);
        u32 result = proposal.Perform();
        EXPECT_EQ(result != 0, c.acts);
        EXPECT_EQ(n.anna->GetTurnDone(), c.acts ? 1 : 0);
        // Each accepted move leaves exactly one record with Carl; a refused one leaves none.
        EXPECT_EQ(n.carl->GetRecords().Count(), c.acts ? 1 : 0);
        // The campaign army was spread over the two own lands first.
        EXPECT_EQ(n.GuardsOnOwnLands(), 10);
    }
}

TEST(ProposalTest, ScoutingIsPaidAndRefusedWhenTheTreasuryFallsShort)
{
    Neighbours n;
    DifficultyLevel* level = n.anna->GetDifficulty();
    ASSERT_NE(level, nullptr);
    Stock& stock = n.anna->GetStock();
    u16 before = stock.GetMoney();
    u16 cost = level->GetScoutCost().GetMoney();
    ScoutProposal scout(n.advisor("Intellignece"), n.game.land("Birch"));
    // Seeded so that any draw `Perform` makes repeats from run to run.
    std::srand(1);
    (void)scout.Perform();
    // Paying the scout cost takes money but does not end Anna's turn.
    EXPECT_EQ(stock.GetMoney(), u16(before - cost));
    EXPECT_EQ(n.anna->GetTurnDone(), 0);
    if (cost > 0)
    {
        // One short of the cost: `Perform` must refuse and take nothing.
        stock.SetMoney(u16(cost - 1));
        EXPECT_EQ(scout.Perform(), 0u);
        EXPECT_EQ(stock.GetMoney(), u16(cost - 1));
    }
}

TEST(ProposalTest, ARefusedRecruitmentReturnsZeroAndLeavesTheTurnOpen)
{
    Neighbours n;
    Army many;
    // 60000 units of the first unit type is far more than can be recruited, so the proposal must
    // be refused.
    many.Set(0, 60000);
    RecruitProposal proposal(n.advisor("Military"), many);
    EXPECT_EQ(proposal.Perform(), 0u);
    EXPECT_EQ(n.anna->GetTurnDone(), 0);
}
