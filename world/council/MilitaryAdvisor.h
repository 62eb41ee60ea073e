#pragma once

// The advisor of recruiting. Each assessment plans a recruitment into the campaign army: soldiers
// of random unit types (never the elite type), as many as the location may give, while the upkeep
// stays below what a fifth of the treasury and the income would pay and the costs stay below half
// of what the treasury is worth; soldiers it cannot pay now still count in its needs, so that the
// Supply advisor trades toward them. A plan of fewer than five soldiers is dropped. It proposes
// the plan and votes 10 for small recruitments, 20 for more than ten soldiers.

#include "world/council/Advisor.h"
#include "world/council/ProposalPool.h"
#include "world/council/RecruitProposal.h"
#include "world/military/Army.h"

class MilitaryAdvisor : public Advisor
{
public:
    explicit MilitaryAdvisor(Council& council);
    ~MilitaryAdvisor() override;

    void Assess(const CouncilSummary& summary) override;
    void Propose() override;
    i8 VoteRecruit(RecruitProposal& proposal) override;

    const Army& GetPlan() const { return plan; }

private:
    Army plan;
    ProposalPool<RecruitProposal> recruits;
    // The assessment's working values, kept from turn to turn.
    Stock reserve{Stock::Unmade()};
    Stock upkeep{Stock::Unmade()};
    Stock available{Stock::Unmade()};
};
