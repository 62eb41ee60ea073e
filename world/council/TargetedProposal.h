#pragma once

// A proposal aimed at a land or at another player, fixed when it is made. The kinds with a title
// fill it with TargetName: the land's name or the name of the target player's character.

#include "world/council/Proposal.h"

class Land;

class TargetedProposal : public Proposal
{
public:
    TargetedProposal(Advisor* advisor, u8 final, Land* land);
    TargetedProposal(Advisor* advisor, u8 final, Player* target);
    ~TargetedProposal() override;

    Land* GetTargetLand() const { return targetLand; }
    Player* GetTargetPlayer() const { return targetPlayer; }

protected:
    const char* TargetName() const;
    // Renew, aimed at another land or player.
    void Retarget(Land* land);
    void Retarget(Player* target);

private:
    Land* targetLand = nullptr;
    Player* targetPlayer = nullptr;
};
