#pragma once

// A final proposal to recruit an army into the campaign army. The campaign army is first spread
// over the player's lands as guards. The result is the recruiting's: 1 when it was paid and the
// turn ended, 0 when the treasury or the location's people fall short (the turn is still open).

#include "world/council/Proposal.h"
#include "world/military/Army.h"

class RecruitProposal : public Proposal
{
public:
    RecruitProposal(Advisor* advisor, const Army& army);
    ~RecruitProposal() override;

    // The same proposal for another army.
    void Renew(const Army& value);

    i8 Vote(Advisor& voter) override;
    u32 Perform() override;

    const Army& GetArmy() const { return army; }

protected:
    void Describe() const override;

private:
    Army army;
};
