#pragma once

// A final proposal to attack a land with the campaign army. Before the attack, when the player's
// intelligence knows the land's garrison and it is weaker than half the campaign army, part of the
// army is left behind as guards so that the army that attacks keeps about twice the known defence.
// The result is the attack's: 0 when it was refused before anything changed (also for an empty
// campaign army), else the attack has ended the turn.

#include "world/council/TargetedProposal.h"
#include "world/military/Army.h"

class Land;

class AttackProposal : public TargetedProposal
{
public:
    AttackProposal(Advisor* advisor, Land* land);
    ~AttackProposal() override;

    // The same proposal aimed at another land.
    void Renew(Land* land);

    i8 Vote(Advisor& voter) override;
    u32 Perform() override;

protected:
    void Describe() const override;

private:
    // The part of the army left behind, kept for the next attack.
    Army left{Army::Unmade()};
};
