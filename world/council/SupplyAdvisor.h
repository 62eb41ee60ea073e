#pragma once

// The advisor of the treasury. It needs what the upkeep costs beyond the income; it proposes one
// trade a turn: selling every good the treasury holds beyond the council's needs, and buying
// toward the goods that fall short with the money left after the money the council needs.

#include "world/council/Advisor.h"
#include "world/council/ProposalPool.h"
#include "world/council/TradeProposal.h"

class SupplyAdvisor : public Advisor
{
public:
    explicit SupplyAdvisor(Council& council);
    ~SupplyAdvisor() override;

    void Assess(const CouncilSummary& summary) override;
    void Propose() override;
    i8 VoteTrade(TradeProposal& proposal) override;

private:
    ProposalPool<TradeProposal> trades;
    // The proposal's working values, kept from turn to turn.
    Stock wanted{Stock::Unmade()};
    Stock sell{Stock::Unmade()};
    Stock buy{Stock::Unmade()};
    Stock missing{Stock::Unmade()};
};
