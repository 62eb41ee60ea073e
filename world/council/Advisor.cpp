/*
 * Gives every advisor its shared machinery: the caption from the string tables, default steps that
 * do nothing, votes and ratings of 0, filing proposals into the council's list and picking its own
 * back out of the council's lists, spreading an army over reachable lands, and counting live
 * players. A subclass overrides only what its judgement covers, and a vote of 0 leaves a rating
 * unchanged.
 */
#include "world/council/Advisor.h"

#include "foundation/datatree/TextTable.h"
#include "world/council/Council.h"
#include "world/council/Proposal.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

Advisor::Advisor(Council& council, const char* key, const char* captionKey)
    : council(council), player(council.GetPlayer()), key(key)
{
    TextTable* texts = TextTable::Current();
    (void)caption.Assign(texts ? texts->Lookup("World", captionKey, captionKey) : captionKey);
}

Advisor::~Advisor() = default;

void Advisor::BeginTurn() {}

void Advisor::Assess(const CouncilSummary&) {}

// Returning 0 tells Deliberate that nothing changed, so the summary is not refreshed before the
// next advisor acts.
u32 Advisor::Act()
{
    return 0;
}

void Advisor::Propose() {}

i8 Advisor::VoteAttack(AttackProposal&)
{
    return 0;
}

i8 Advisor::VoteRelationship(RelationshipProposal&)
{
    return 0;
}

i8 Advisor::VoteArmyTarget(ArmyTargetProposal&)
{
    return 0;
}

i8 Advisor::VoteRecruit(RecruitProposal&)
{
    return 0;
}

i8 Advisor::VoteRobbery(RobberyProposal&)
{
    return 0;
}

i8 Advisor::VoteScout(ScoutProposal&)
{
    return 0;
}

i8 Advisor::VoteTrade(TradeProposal&)
{
    return 0;
}

i8 Advisor::VoteArmy(ArmyProposal&)
{
    return 0;
}

i8 Advisor::RateLand(Land&)
{
    return 0;
}

i8 Advisor::RatePlayer(Player&)
{
    return 0;
}

void Advisor::AddProposal(Proposal* proposal, i16 rating, bool mandatory)
{
    if (!proposal)
        return;
    proposal->SetRating(rating);
    // Only a true flag is written, so a mandatory mark already on the proposal is never cleared
    // here.
    if (mandatory)
        proposal->SetMandatory(1);
    // A list that cannot grow leaves the proposal out of this convocation.
    (void)council.GetProposals().Append(proposal);
}

namespace
{

template <class List> PointerArray<Proposal> Own(const List& list, const Advisor* advisor)
{
    // Keeps the list's order, so the advisor's proposals come out highest rating first, as the
    // council sorted them.
    PointerArray<Proposal> mine;
    for (Proposal* proposal : list)
        if (proposal->GetAdvisor() == advisor)
            mine.Append(proposal);
    return mine;
}

} // namespace

PointerArray<Proposal> Advisor::GetProposals() const
{
    return Own(council.GetProposals(), this);
}

PointerArray<Proposal> Advisor::GetPriorProposals() const
{
    return Own(council.GetPrior(), this);
}

PointerArray<Proposal> Advisor::GetFinalProposals() const
{
    return Own(council.GetFinal(), this);
}

void Advisor::GarrisonLands(const Army& army)
{
    workShare = army;
    PointerArray<Land>& lands = workLands;
    lands.Clear();
    player->ReachableLands(lands);
    // Without a reachable land there is nothing to spread over.
    if (lands.IsEmpty())
        return;
    workShare.Divide(lands.Count());
    if (workShare.IsEmpty())
        return;
    // A land where MoveArmyTo fails gets nothing, and its share is not handed on to the other
    // lands.
    for (Land* land : lands)
        if (player->MoveArmyTo(land))
        {
            workGarrison = land->GetGuard();
            workGarrison.Add(workShare);
            (void)player->SetGarrison(workGarrison);
        }
}

u8 Advisor::CountLivePlayers()
{
    PlayerSession* session = PlayerSession::Current();
    u8 count = 0;
    if (session)
        for (u16 i = 0; i < session->PlayerCount(); i++)
            if (Player* p = session->PlayerAt(i); p && !p->IsVanished())
                count++;
    return count;
}

void Advisor::LivePlayersExcept(PointerArray<Player>& out) const
{
    // Appends without clearing, so a caller passing a filled list keeps its earlier entries.
    if (PlayerSession* session = PlayerSession::Current())
        for (u16 i = 0; i < session->PlayerCount(); i++)
            if (Player* p = session->PlayerAt(i); p && p != player && !p->IsVanished())
                out.Append(p);
}
