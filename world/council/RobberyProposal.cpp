/*
 * Robs a target land's treasury as a final proposal, after spreading the campaign army as guards.
 */
#include "world/council/RobberyProposal.h"

#include "world/council/Advisor.h"
#include "world/players/Player.h"

// Made final (1) because an attempted robbery ends the turn.
RobberyProposal::RobberyProposal(Advisor* advisor, Land* land) : TargetedProposal(advisor, 1, land) {}

RobberyProposal::~RobberyProposal() = default;

void RobberyProposal::Describe() const
{
    (void)title.Format("Robbery %s", TargetName());
    (void)description.Assign(NoInformation);
}

i8 RobberyProposal::Vote(Advisor& voter)
{
    return voter.VoteRobbery(*this);
}

u32 RobberyProposal::Perform()
{
    SpreadArmy(player->GetCampaign());
    return player->Robbery(GetTargetLand());
}
