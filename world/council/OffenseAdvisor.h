#pragma once

// The advisor of conquest. While the campaign army has troops, every land of the map that it can
// reach, that is not the player's own and that is free or belongs to a player it may attack is a
// candidate; it proposes to attack each (mandatory with two players left against a foe down to two
// lands) and votes by the odds: the army's strength against the known garrison's, 50 when the
// garrison is unknown, and for a free land of the player's own nation the chance that it does not
// resist. Up to five of its attacks take part in the final draw.

#include "world/council/Advisor.h"
#include "world/council/AttackProposal.h"
#include "world/council/ProposalPool.h"

class OffenseAdvisor : public Advisor
{
public:
    explicit OffenseAdvisor(Council& council);
    ~OffenseAdvisor() override;

    void Assess(const CouncilSummary& summary) override;
    void Propose() override;
    i8 VoteAttack(AttackProposal& proposal) override;

    const PointerArray<Land>& GetCandidates() const { return candidates; }

private:
    PointerArray<Land> candidates;
    ProposalPool<AttackProposal> attacks;
};
