#include "world/council/RecruitProposal.h"

#include "world/council/Advisor.h"
#include "world/players/Player.h"

RecruitProposal::RecruitProposal(Advisor* advisor, const Army& army)
    : Proposal(advisor, nullptr, 1), army(army)
{
    (void)title.Format("Recruit %d units", int(army.TotalCount()));
    (void)description.Assign(NoInformation);
}

RecruitProposal::~RecruitProposal() = default;

i8 RecruitProposal::Vote(Advisor& voter)
{
    return voter.VoteRecruit(*this);
}

u32 RecruitProposal::Perform()
{
    SpreadArmy(player->GetCampaign());
    return player->Recruit(army, nullptr);
}
