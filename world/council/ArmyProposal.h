#pragma once

// A prior proposal about an army that no advisor makes today; it has no title and does nothing.

#include "world/council/Proposal.h"
#include "world/military/Army.h"

class ArmyProposal : public Proposal
{
public:
    ArmyProposal(Advisor* advisor, const Army& army);
    ~ArmyProposal() override;

    i8 Vote(Advisor& voter) override;
    u32 Perform() override;

    const Army& GetArmy() const { return army; }

private:
    Army army;
};
