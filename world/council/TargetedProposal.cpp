/*
 * Holds the single target of a proposal, either a land or a player, and names it for titles. Each
 * constructor sets one target and leaves the other null. Retarget sets one and clears the other,
 * so at most one of them is ever set.
 */
#include "world/council/TargetedProposal.h"

#include "world/map/Land.h"
#include "world/people/Character.h"
#include "world/players/Player.h"

TargetedProposal::TargetedProposal(Advisor* advisor, u8 final, Land* land)
    : Proposal(advisor, nullptr, final), targetLand(land)
{
}

TargetedProposal::TargetedProposal(Advisor* advisor, u8 final, Player* target)
    : Proposal(advisor, nullptr, final), targetPlayer(target)
{
}

TargetedProposal::~TargetedProposal() = default;

void TargetedProposal::Retarget(Land* land)
{
    Renew();
    targetLand = land;
    targetPlayer = nullptr;
}

void TargetedProposal::Retarget(Player* target)
{
    Renew();
    targetLand = nullptr;
    targetPlayer = target;
}

const char* TargetedProposal::TargetName() const
{
    // A land target wins; otherwise the player's character names the target.
    if (targetLand)
        return targetLand->GetName().CStr();
    Character* character = targetPlayer ? targetPlayer->GetCharacter() : nullptr;
    // No player, or a player without a character, gives the empty text.
    if (!character)
        return "";
    // A character without a name of its own goes by its identifier.
    const char* name = character->GetName();
    return name && name[0] ? name : character->GetId();
}
