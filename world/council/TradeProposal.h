#pragma once

// A prior proposal to sell and then buy goods at the player's market. Its description lists what is
// sold and bought. The result is the trade's (0 when the market or the treasury refuse it). Never
// ends the turn.

#include "world/council/Proposal.h"
#include "world/economy/Stock.h"

class TradeProposal : public Proposal
{
public:
    TradeProposal(Advisor* advisor, const Stock& sell, const Stock& buy);
    ~TradeProposal() override;

    // The same proposal for other goods.
    void Renew(const Stock& sellValue, const Stock& buyValue);

    i8 Vote(Advisor& voter) override;
    u32 Perform() override;

    const Stock& GetSell() const { return sell; }
    const Stock& GetBuy() const { return buy; }

protected:
    void Describe() const override;

private:
    Stock sell;
    Stock buy;
};
