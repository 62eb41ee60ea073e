#pragma once

// The advisor of what the player knows. While the treasury covers the cost of scouting, the
// border lands without a fortress that the player has never seen or saw in an earlier turn are
// its candidates; it proposes to scout each and votes for the lands seen longest ago (50 for a land
// never seen, 10 per turn since it was seen). Up to five of its proposals are performed a turn.

#include "world/council/Advisor.h"
#include "world/council/ProposalPool.h"
#include "world/council/ScoutProposal.h"

class IntelligenceAdvisor : public Advisor
{
public:
    explicit IntelligenceAdvisor(Council& council);
    ~IntelligenceAdvisor() override;

    void Assess(const CouncilSummary& summary) override;
    void Propose() override;
    i8 VoteScout(ScoutProposal& proposal) override;

    const PointerArray<Land>& GetCandidates() const { return candidates; }

private:
    PointerArray<Land> candidates;
    ProposalPool<ScoutProposal> scouts;
};
