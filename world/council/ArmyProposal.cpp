/*
 * Dispatches each vote to the voter's VoteArmy and performs nothing, returning 0 as a proposal
 * that changed nothing.
 */
#include "world/council/ArmyProposal.h"

#include "world/council/Advisor.h"

ArmyProposal::ArmyProposal(Advisor* advisor, const Army& army) : Proposal(advisor, nullptr, 0), army(army) {}

ArmyProposal::~ArmyProposal() = default;

i8 ArmyProposal::Vote(Advisor& voter)
{
    return voter.VoteArmy(*this);
}

u32 ArmyProposal::Perform()
{
    return 0;
}
