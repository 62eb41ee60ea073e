/*
 * Runs a player's computer turn through its advisors. Deliberate lets each advisor act, refreshing
 * the shared summary after any advisor that changed something, then loops: Convoke has the
 * advisors assess and propose, RateProposal adds their weighted votes, Propose turns the ratings
 * into shares and splits them into the prior and final views, and PickProposal draws one proposal
 * by its share. The advisors own the proposals; the three lists only point at them.
 */
#include "world/council/Council.h"

#include "foundation/Verify.h"
#include "world/console/CouncilConsole.h"
#include "world/council/CouncilSummary.h"
#include "world/council/DefenseAdvisor.h"
#include "world/council/DiplomacyAdvisor.h"
#include "world/council/IntelligenceAdvisor.h"
#include "world/council/MilitaryAdvisor.h"
#include "world/council/OffenseAdvisor.h"
#include "world/council/Proposal.h"
#include "world/council/SecurityAdvisor.h"
#include "world/council/SupplyAdvisor.h"
#include "world/economy/Stock.h"
#include "world/map/Land.h"
#include "world/players/Player.h"

#include <cstdlib>

namespace
{

// Sorts by rating, highest first, keeping the order of equal ratings (an insertion sort: the
// lists are short).
template <class List, class Rating> void SortByRating(List& list, Rating rating)
{
    for (u16 i = 1; i < list.Count(); i++)
    {
        u16 j = i;
        // Ties stop the walk, so an equal rating never passes an earlier one: ratings [5, 7, 7]
        // become [7, 7, 5], with the two 7s in their first order.
        while (j > 0 && rating(list.At(u16(j - 1))) < rating(list.At(i)))
            j--;
        if (j != i)
            (void)list.Move(i, j);
    }
}

} // namespace

Council::Council(Player* player) : player(player), summary(new CouncilSummary(player))
{
    defense = advisors.Adopt(new DefenseAdvisor(*this));
    diplomacy = advisors.Adopt(new DiplomacyAdvisor(*this));
    advisors.Adopt(new IntelligenceAdvisor(*this));
    advisors.Adopt(new MilitaryAdvisor(*this));
    advisors.Adopt(new OffenseAdvisor(*this));
    advisors.Adopt(new SecurityAdvisor(*this));
    advisors.Adopt(new SupplyAdvisor(*this));
}

// The lists only point at proposals the advisors keep, so they are emptied before the advisors are
// deleted.
Council::~Council()
{
    prior.Clear();
    final.Clear();
    proposals.Clear();
    advisors.DeleteAll();
    delete summary;
}

CouncilConsole* Council::GetConsole() const
{
    return player ? &player->GetCouncilConsole() : nullptr;
}

Advisor* Council::FindAdvisor(const char* key) const
{
    if (!key)
        return nullptr;
    for (Advisor* advisor : advisors)
        if (advisor->GetKey().Equals(key))
            return advisor;
    return nullptr;
}

Stock Council::GetNeeds() const
{
    Stock sum;
    GetNeeds(sum);
    return sum;
}

void Council::GetNeeds(Stock& sum) const
{
    sum.ClearToWorld();
    for (Advisor* advisor : advisors)
        sum.Add(advisor->GetNeeds());
}

void Council::Assess()
{
    summary->Refresh();
    for (Advisor* advisor : advisors)
        advisor->Assess(*summary);
}

void Council::Propose()
{
    prior.Clear();
    final.Clear();
    proposals.Clear();
    for (Advisor* advisor : advisors)
        advisor->Propose();

    for (u16 i = 0; i < proposals.Count();)
    {
        Proposal* proposal = proposals.At(i);
        RateProposal(*proposal);
        // Keeping only positive ratings makes each kind's sum below positive whenever that kind
        // has a proposal, so the division never meets 0.
        if (proposal->GetRating() <= 0)
            (void)proposals.RemoveAt(i);
        else
            i++;
    }

    i32 finalSum = 0;
    i32 priorSum = 0;
    for (Proposal* proposal : proposals)
        (proposal->IsFinal() ? finalSum : priorSum) += proposal->GetRating();
    for (u16 i = 0; i < proposals.Count();)
    {
        Proposal* proposal = proposals.At(i);
        i32 sum = proposal->IsFinal() ? finalSum : priorSum;
        // Example: prior ratings 30 and 10 sum to 40 and become 75 and 25; a rating of 1 among a
        // prior sum of 150 becomes 0 and is dropped.
        proposal->SetRating(i16(i32(proposal->GetRating()) * 100 / sum));
        if (proposal->GetRating() == 0)
            (void)proposals.RemoveAt(i);
        else
            i++;
    }

    SortByRating(proposals, [](const Proposal* p) { return p->GetRating(); });
    for (Proposal* proposal : proposals)
        (proposal->IsFinal() ? final : prior).Append(proposal);
}

void Council::Convoke()
{
    Assess();
    Propose();
}

void Council::RateProposal(Proposal& proposal)
{
    i32 rating = proposal.GetRating();
    for (Advisor* advisor : advisors)
    {
        // Example: a vote of -3 from an advisor of weight 50 gives -150 / 100 = -1, not -2; at the
        // base weight of 100 the vote is added whole.
        i32 vote = proposal.Vote(*advisor);
        // C++ division truncates toward zero, as the votes' arithmetic asks.
        rating = i16(rating + vote * advisor->GetWeight() / 100);
    }
    proposal.SetRating(i16(rating));
}

void Council::RateLands(PointerArray<Land>& lands, Advisor* advisor)
{
    for (Land* land : lands)
    {
        if (advisor)
        {
            land->SetRating(advisor->RateLand(*land));
            continue;
        }
        i16 sum = 0;
        for (Advisor* each : advisors)
            sum = i16(sum + each->RateLand(*land));
        land->SetRating(sum);
    }
    SortByRating(lands, [](const Land* land) { return land->GetRating(); });
}

void Council::RatePlayers(PointerArray<Player>& players, Advisor* advisor)
{
    for (u16 i = 0; i < players.Count();)
    {
        Player* other = players.At(i);
        if (other == player || other->IsVanished())
            (void)players.RemoveAt(i);
        else
            i++;
    }
    for (Player* other : players)
    {
        if (advisor)
        {
            other->SetCouncilRating(advisor->RatePlayer(*other));
            continue;
        }
        i16 sum = 0;
        for (Advisor* each : advisors)
            sum = i16(sum + each->RatePlayer(*other));
        other->SetCouncilRating(sum);
    }
    SortByRating(players, [](const Player* p) { return p->GetCouncilRating(); });
}

void Council::TrimToAllowance(PointerArray<Proposal>& list, Advisor* advisor, u16 n)
{
    u16 kept = 0;
    for (u16 i = 0; i < list.Count();)
    {
        if (list.At(i)->GetAdvisor() != advisor)
        {
            i++;
            continue;
        }
        // Example: with n = 1 and the advisor's proposals at positions 0 and 2, position 0 stays
        // and position 2 is removed; n = 0 removes all of them.
        if (kept < n)
        {
            kept++;
            i++;
        }
        else
            (void)list.RemoveAt(i);
    }
}

Proposal* Council::PickProposal(PointerArray<Proposal>& list)
{
    if (list.IsEmpty())
        return nullptr;
    i32 sum = 0;
    for (Proposal* proposal : list)
        sum += proposal->GetRating();
    // Every rating is a positive share, so the sum is at least 1.
    Verify(sum > 0);
    // Example: ratings 60 and 40 give r in 0..99. Any r from 0 to 60 picks the first proposal (60
    // - 60 = 0 at r = 60), and any r from 61 to 99 picks the second.
    i32 r = std::rand() % sum;
    for (Proposal* proposal : list)
    {
        r -= proposal->GetRating();
        if (r <= 0)
            return proposal;
    }
    return list.At(u16(list.Count() - 1));
}

u32 Council::Deliberate()
{
    for (Advisor* advisor : advisors)
        advisor->BeginTurn();
    // Starting at 1 makes the summary fresh before the first advisor acts; after that it is
    // refreshed only after an advisor whose Act returned nonzero.
    u32 acted = 1;
    for (Advisor* advisor : advisors)
    {
        if (acted)
            summary->Refresh();
        acted = advisor->Act();
    }

    u16 count = advisors.Count();
    // One allowance counter per advisor, in advisor order, counted down as that advisor's prior
    // proposals are performed this turn.
    u8 remaining[16] = {};
    Verify(count <= 16);
    for (u16 i = 0; i < count; i++)
        remaining[i] = advisors.At(i)->GetAllowance();

    for (;;)
    {
        // Each pass convokes anew, so the proposals reflect what the last performed proposal
        // changed.
        Convoke();
        for (u16 i = 0; i < count; i++)
            TrimToAllowance(prior, advisors.At(i), remaining[i]);
        Proposal* chosen = PickProposal(prior);
        if (!chosen)
            break;
        i32 index = advisors.IndexOf(chosen->GetAdvisor());
        if (index >= 0 && remaining[index] > 0)
            remaining[index]--;
        (void)chosen->Perform();
    }

    bool anyMandatory = false;
    for (Proposal* proposal : final)
        anyMandatory = anyMandatory || proposal->IsMandatory();
    // When any final proposal is mandatory, only the mandatory ones stay in the draw.
    if (anyMandatory)
        for (u16 i = 0; i < final.Count();)
        {
            if (final.At(i)->IsMandatory())
                i++;
            else
                (void) final.RemoveAt(i);
        }
    // Final proposals are trimmed to each advisor's full allowance, not to what the prior loop
    // left of it.
    for (Advisor* advisor : advisors)
        TrimToAllowance(final, advisor, advisor->GetAllowance());
    Proposal* chosen = PickProposal(final);
    return chosen ? chosen->Perform() : 0;
}
