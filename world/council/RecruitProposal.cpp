/*
 * Recruits a planned army as a final proposal, after spreading the current campaign army as
 * guards.
 */
#include "world/council/RecruitProposal.h"

#include "world/council/Advisor.h"
#include "world/players/Player.h"

RecruitProposal::RecruitProposal(Advisor* advisor, const Army& army)
    : Proposal(advisor, nullptr, 1), army(army)
{
}

RecruitProposal::~RecruitProposal() = default;

void RecruitProposal::Renew(const Army& value)
{
    Proposal::Renew();
    // Proposal::Renew runs first, so the title is written again with the new army's count.
    army = value;
}

void RecruitProposal::Describe() const
{
    (void)title.Format("Recruit %d units", int(army.TotalCount()));
    (void)description.Assign(NoInformation);
}

i8 RecruitProposal::Vote(Advisor& voter)
{
    return voter.VoteRecruit(*this);
}

u32 RecruitProposal::Perform()
{
    SpreadArmy(player->GetCampaign());
    return player->Recruit(army, nullptr);
}
