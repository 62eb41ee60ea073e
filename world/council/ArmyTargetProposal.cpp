/*
 * Dispatches each vote to the voter's VoteArmyTarget and performs nothing. SetArmy is the only
 * step that raises the flag, and the flag stays 1 once set.
 */
#include "world/council/ArmyTargetProposal.h"

#include "world/council/Advisor.h"

ArmyTargetProposal::ArmyTargetProposal(Advisor* advisor, Land* land) : TargetedProposal(advisor, 0, land) {}

ArmyTargetProposal::~ArmyTargetProposal() = default;

void ArmyTargetProposal::SetArmy(const Army& value)
{
    flag = 1;
    army = value;
}

i8 ArmyTargetProposal::Vote(Advisor& voter)
{
    return voter.VoteArmyTarget(*this);
}

u32 ArmyTargetProposal::Perform()
{
    return 0;
}
