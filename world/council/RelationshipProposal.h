#pragma once

// A final proposal to move the relationship with another player one step: advancing asks for
// peace at war, else for an alliance when the player has no ally and the rating allows it;
// recessing breaks an alliance, else declares war. The whole campaign army is first spread over
// the player's lands as guards. The result is the diplomatic act's: nonzero when it was posted and
// the turn ended, 0 when there was nothing to do (the turn is still open).

#include "world/council/TargetedProposal.h"

class RelationshipProposal : public TargetedProposal
{
public:
    RelationshipProposal(Advisor* advisor, Player* target, u8 advance);
    ~RelationshipProposal() override;

    // The same proposal about another player or in the other direction.
    void Renew(Player* target, u8 advance);

    i8 Vote(Advisor& voter) override;
    u32 Perform() override;

    u8 IsAdvance() const { return advance; }

protected:
    void Describe() const override;

private:
    u8 advance;
};
