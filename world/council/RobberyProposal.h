#pragma once

// A final proposal to rob the treasury of a foreign fortress land. The campaign army is first spread
// over the player's lands as guards. The result is the robbery's: 1 when it was attempted (which
// ends the turn, also when it fails), 0 when it was refused.

#include "world/council/TargetedProposal.h"

class Land;

class RobberyProposal : public TargetedProposal
{
public:
    RobberyProposal(Advisor* advisor, Land* land);
    ~RobberyProposal() override;

    i8 Vote(Advisor& voter) override;
    u32 Perform() override;

protected:
    void Describe() const override;
};
