/*
 * Exercises a player's council of advisors on a fixture game in which one player is the session's
 * current player. The tests cover four areas. The first is the fixed list of advisors and lookup
 * by key. The second is how an advisor's proposals are rated, drawn and trimmed. The third is how
 * other players are rated and ordered. The fourth is what a whole convocation leaves behind:
 * percent shares, a turn that ends once, and proposals renewed in place. Where the council draws
 * random numbers, each test seeds `std::srand` first so that the draws repeat from run to run.
 */
#include "foundation/memory/Heap.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/council/Advisor.h"
#include "world/council/Council.h"
#include "world/council/Proposal.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/players/CPUPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A proposal on which every advisor casts the same vote.
class FixedVoteProposal : public Proposal
{
public:
    // The rating is set before any vote is counted, so `RateProposal` adds the votes on top of
    // this starting value rather than on top of zero.
    FixedVoteProposal(Advisor* advisor, i16 rating, i8 vote, u8 final = 0)
        : Proposal(advisor, "fixed", final), vote(vote)
    {
        SetRating(rating);
    }
    // The advisor asking is ignored, so each of the council's advisors casts the stored vote and
    // the sum is simply the advisor count times the vote.
    i8 Vote(Advisor&) override { return vote; }

private:
    // Signed byte vote: the test below uses its extreme -128 to show the sum is kept in a wider
    // type than the vote.
    i8 vote;
};

// A one-player game whose only player, Anna, is made the session's current player before any
// council call; `council()` always reaches her council.
struct CouncilGame
{
    CouncilGame()
    {
        anna = game.AddPlayer("North.Anna");
        game.session().current = anna;
    }
    Council& council() { return anna->GetCouncil(); }

    PlayerFixture game;
    Player* anna;
};

} // namespace

TEST(CouncilTest, HoldsTheSevenAdvisorsInOrderUnderTheirKeys)
{
    CouncilGame g;
    // The keys in the order the council holds them. They are compared exactly as written: the
    // lookups below show that neither another spelling nor a lowercase first letter finds an
    // advisor.
    const char* keys[] = {"Defense", "Diplomacy", "Intellignece", "Military",
                          "Offense", "Security",  "Supply"};
    // The council must hold exactly seven advisors, so the loop over `At(0)`..`At(6)` stays in
    // range.
    ASSERT_EQ(g.council().GetAdvisors().Count(), 7);
    for (u16 i = 0; i < 7; i++)
    {
        EXPECT_TRUE(g.council().GetAdvisors().At(i)->GetKey().Equals(keys[i])) << keys[i];
        EXPECT_EQ(g.council().FindAdvisor(keys[i]), g.council().GetAdvisors().At(i));
    }
    EXPECT_EQ(g.council().FindAdvisor("Intelligence"), nullptr);
    EXPECT_EQ(g.council().FindAdvisor("defense"), nullptr);
    // Allowances differ by advisor: 5 for "Intellignece" and "Offense", 1 for "Supply".
    EXPECT_EQ(g.council().FindAdvisor("Intellignece")->GetAllowance(), 5);
    EXPECT_EQ(g.council().FindAdvisor("Offense")->GetAllowance(), 5);
    EXPECT_EQ(g.council().FindAdvisor("Supply")->GetAllowance(), 1);
    // Without a text in the string tables the caption is its key.
    EXPECT_TRUE(g.council().FindAdvisor("Supply")->GetCaption().Equals("SupplyAdvisor"));
}

TEST(CouncilTest, RatingAddsEveryAdvisorsSignedVote)
{
    CouncilGame g;
    Advisor* defense = g.council().GetDefense();
    struct Case
    {
        i16 initial;
        i8 vote;
        i16 expected;
    };
    // Each case is the initial rating plus seven votes. For example, 0 + 7×10 = 70, 5 + 7×(−3) =
    // −16, and 20 + 7×(−128) = −876, which lies outside a byte and needs the 16-bit rating. With a
    // zero vote the rating stays at its start.
    for (const Case& c : {Case{0, 10, 70}, Case{5, -3, -16}, Case{20, -128, -876}, Case{0, 0, 0}})
    {
        // A fresh proposal per case, so no rating carries over from an earlier case.
        FixedVoteProposal proposal(defense, c.initial, c.vote);
        g.council().RateProposal(proposal);
        EXPECT_EQ(proposal.GetRating(), c.expected) << int(c.vote);
    }
}

TEST(CouncilTest, DrawsFavourTheFirstProposalAndNeverTheLastRatedOne)
{
    CouncilGame g;
    Advisor* defense = g.council().GetDefense();
    // Both proposals get a zero vote, so their ratings stay 3 and 1. The first is the higher-rated
    // and also the first in the list.
    FixedVoteProposal first(defense, 3, 0);
    FixedVoteProposal last(defense, 1, 0);
    PointerArray<Proposal> list;
    list.Append(&first);
    list.Append(&last);
    // With seed 17, every one of 400 draws must pick the first proposal: a two-entry list never
    // yields its last entry.
    std::srand(17);
    for (int i = 0; i < 400; i++)
        EXPECT_EQ(g.council().PickProposal(list), &first);

    PointerArray<Proposal> one;
    one.Append(&last);
    // A one-entry list yields its only proposal, even though that one is last.
    EXPECT_EQ(g.council().PickProposal(one), &last);

    // An empty list draws no number: the sequence goes on as if nothing happened.
    PointerArray<Proposal> none;
    std::srand(5);
    // The first number of seed 5's sequence; after reseeding, the next `rand` returns it again
    // only if `PickProposal` consumed nothing.
    int expected = std::rand();
    std::srand(5);
    EXPECT_EQ(g.council().PickProposal(none), nullptr);
    EXPECT_EQ(std::rand(), expected);
}

TEST(CouncilTest, TrimmingKeepsTheFirstProposalsOfTheAdvisorOnly)
{
    CouncilGame g;
    Advisor* defense = g.council().GetDefense();
    Advisor* supply = g.council().FindAdvisor("Supply");
    // `owned` keeps every proposal alive for the whole test; `list` holds only their raw pointers,
    // which the trims remove entries from.
    std::vector<std::unique_ptr<FixedVoteProposal>> owned;
    PointerArray<Proposal> list;
    // Order defense, supply, defense, defense, supply; indices 0 to 4.
    for (Advisor* advisor : {defense, supply, defense, defense, supply})
    {
        owned.push_back(std::make_unique<FixedVoteProposal>(advisor, 1, 0));
        list.Append(owned.back().get());
    }
    // Defense has three entries (0, 2, 3) but an allowance of 2, so its third one (index 3) is
    // dropped. Supply's entries stay, leaving indices 0, 1, 2 and 4.
    g.council().TrimToAllowance(list, defense, 2);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.At(0), owned[0].get());
    EXPECT_EQ(list.At(1), owned[1].get());
    EXPECT_EQ(list.At(2), owned[2].get());
    EXPECT_EQ(list.At(3), owned[4].get());
    // An allowance of zero removes both supply entries, leaving the two defense ones.
    g.council().TrimToAllowance(list, supply, 0);
    EXPECT_EQ(list.Count(), 2);
}

TEST(CouncilTest, RatingPlayersDropsSelfAndVanishedAndKeepsTheOrderOfEqualRatings)
{
    PlayerFixture game;
    Player* anna = game.AddPlayer("North.Anna");
    Player* bert = game.AddPlayer("North.Bert");
    Player* carl = game.AddPlayer("South.Carl");
    Player* annaSouth = game.AddPlayer("South.Anna");
    game.session().current = anna;
    anna->AddLand(game.land("Ash"));
    // A vanished player and the rating player herself are both expected to be left out of the
    // rated list.
    annaSouth->Vanish();
    PointerArray<Player> players;
    for (Player* p : {anna, carl, bert, annaSouth})
        players.Append(p);
    Advisor* diplomacy = anna->GetCouncil().FindAdvisor("Diplomacy");
    // The list is filtered and then reordered by rating, highest first: Bert with 10 − 5 − 5 = 0
    // ahead of Carl with −5 − 5 = −10.
    anna->GetCouncil().RatePlayers(players, diplomacy);
    // Bert is of Anna's nation (+10); both have fewer lands (-5) and weaker forces than Ash's
    // garrison (-5).
    ASSERT_EQ(players.Count(), 2);
    EXPECT_EQ(players.At(0), bert);
    EXPECT_EQ(bert->GetCouncilRating(), 0);
    EXPECT_EQ(players.At(1), carl);
    EXPECT_EQ(carl->GetCouncilRating(), -10);

    // Equal ratings stay in the order given.
    PointerArray<Player> again;
    for (Player* p : {carl, bert})
        again.Append(p);
    // Under the defense advisor Carl and Bert must rate alike, and the ordering must be stable so
    // that Carl, given first, stays first.
    anna->GetCouncil().RatePlayers(again, anna->GetCouncil().GetDefense());
    EXPECT_EQ(again.At(0), carl);
    EXPECT_EQ(again.At(1), bert);
}

TEST(CouncilTest, ProposingGivesSharesInPercentOfTheirKindHighestFirst)
{
    PlayerFixture game;
    Player* anna = game.AddPlayer("North.Anna");
    Player* carl = game.AddPlayer("South.Carl");
    game.session().current = anna;
    anna->AddLand(game.land("Ash"));
    anna->AddLand(game.land("Birch"));
    carl->AddLand(game.land("Cedar"));
    anna->SetLocation(game.land("Ash"));
    // Anna's campaign army gets 10 units of the first unit type, and her market is updated before
    // the convocation reads it.
    anna->GetCampaign().Set(0, 10);
    anna->UpdateMarket();
    // War with Carl gives the council an enemy and an enemy land to propose against.
    game.SetLevel(anna, carl, "War");
    Council& council = anna->GetCouncil();
    std::srand(3);
    // The convocation fills the final and prior lists; each proposal's rating becomes its share of
    // 100 within its own list.
    council.Convoke();
    i32 finals = 0;
    i32 priors = 0;
    for (Proposal* p : council.GetFinal())
    {
        EXPECT_GT(p->GetRating(), 0);
        finals += p->GetRating();
    }
    for (Proposal* p : council.GetPrior())
    {
        EXPECT_GT(p->GetRating(), 0);
        priors += p->GetRating();
    }
    ASSERT_FALSE(council.GetFinal().IsEmpty());
    // The shares of one list add up to at most 100. Each share may lose less than one point to
    // rounding down, so with 3 final proposals the sum must lie from 98 to 100.
    EXPECT_LE(finals, 100);
    EXPECT_GT(finals, 100 - council.GetFinal().Count());
    // The prior list may be empty; its bound is checked only when it holds proposals.
    if (!council.GetPrior().IsEmpty())
    {
        EXPECT_GT(priors, 100 - council.GetPrior().Count());
    }
    // The combined proposal list is sorted by rating, highest first.
    for (u16 i = 1; i < council.GetProposals().Count(); i++)
        EXPECT_GE(council.GetProposals().At(u16(i - 1))->GetRating(),
                  council.GetProposals().At(i)->GetRating());
    // Every proposal belongs to exactly one of the final or prior lists.
    EXPECT_EQ(council.GetFinal().Count() + council.GetPrior().Count(), council.GetProposals().Count());
}

TEST(CouncilTest, AComputerTurnEndsOnceWhetherOrNotTheCouncilActed)
{
    // The unarmed run empties the computer's stock and every land's guard, so the council has
    // nothing to act with. The armed run leaves them as set up.
    for (bool armed : {false, true})
    {
        SCOPED_TRACE(armed);
        PlayerFixture game;
        auto* computer = static_cast<CPUPlayer*>(
            game.session().Add(new CPUPlayer(game.world().FindCharacter("North.Anna"))));
        Player* carl = game.AddPlayer("South.Carl");
        computer->AddLand(game.land("Ash"));
        computer->AddLand(game.land("Birch"));
        carl->AddLand(game.land("Cedar"));
        computer->SetLocation(game.land("Ash"));
        game.SetLevel(computer, carl, "War");
        if (!armed)
        {
            computer->GetStock().Clear();
            for (Land* land : game.vale()->GetLands())
                land->GetGuard().Clear();
        }
        game.session().current = computer;
        std::srand(11);
        // Starting the turn runs the computer's whole turn; in both runs the turn must be marked
        // done exactly once and the session must see one turn end.
        computer->StartTurn();
        EXPECT_EQ(computer->GetTurnDone(), 1);
        EXPECT_EQ(game.session().turnEnded, 1);
    }
}

// A council convokes its advisors several times a turn and every turn: a later convocation renews
// the proposals of the last one, in the same objects, and takes nothing from the heap.
TEST(CouncilTest, ALaterConvocationRenewsTheSameProposalsWithoutTakingFromTheHeap)
{
    PlayerFixture game;
    Player* anna = game.AddPlayer("North.Anna");
    Player* carl = game.AddPlayer("South.Carl");
    game.session().current = anna;
    anna->AddLand(game.land("Ash"));
    anna->AddLand(game.land("Birch"));
    carl->AddLand(game.land("Cedar"));
    anna->SetLocation(game.land("Ash"));
    anna->GetCampaign().Set(0, 10);
    anna->UpdateMarket();
    game.SetLevel(anna, carl, "War");
    Council& council = anna->GetCouncil();

    struct Seen
    {
        Proposal* proposal;
        i16 rating;
        std::string title;
        std::string description;
    };
    auto convoke = [&council]
    {
        // The same seed before each convocation lets every convocation make the same draws, so
        // ratings and texts can be compared one to one.
        std::srand(3);
        council.Convoke();
        std::vector<Seen> seen;
        for (Proposal* p : council.GetProposals())
            seen.push_back({p, p->GetRating(), p->GetTitle().CStr(), p->GetDescription().CStr()});
        return seen;
    };
    std::vector<Seen> first = convoke();
    // At least two proposals, so the comparison covers more than a single object.
    ASSERT_GE(first.size(), 2u);
    Heap& heap = *Heap::Current();
    // The allocation count is read just around a bare `Convoke`, so the recording lambda's own
    // vectors and strings are not counted.
    u32 before = heap.Allocations();
    std::srand(3);
    council.Convoke();
    EXPECT_EQ(heap.Allocations(), before);
    // A third convocation with the same seed must return the very same objects, in the same order,
    // with equal ratings and texts.
    std::vector<Seen> again = convoke();
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); i++)
    {
        EXPECT_EQ(again[i].proposal, first[i].proposal) << first[i].title;
        EXPECT_EQ(again[i].rating, first[i].rating) << first[i].title;
        EXPECT_EQ(again[i].title, first[i].title);
        EXPECT_EQ(again[i].description, first[i].description);
    }
}
