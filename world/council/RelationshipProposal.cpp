/*
 * Moves the relation with a target player one step as a final proposal: peace or alliance when
 * advancing, breakup or war when recessing.
 */
#include "world/council/RelationshipProposal.h"

#include "world/council/Advisor.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

RelationshipProposal::RelationshipProposal(Advisor* advisor, Player* target, u8 advance)
    : TargetedProposal(advisor, 1, target), advance(advance)
{
}

RelationshipProposal::~RelationshipProposal() = default;

void RelationshipProposal::Renew(Player* target, u8 advanceValue)
{
    Retarget(target);
    advance = advanceValue;
}

void RelationshipProposal::Describe() const
{
    if (advance)
        (void)title.Format("Advance relationship with %s", TargetName());
    else
        (void)title.Format("Recess relationship with %s", TargetName());
    (void)description.Assign(NoInformation);
}

i8 RelationshipProposal::Vote(Advisor& voter)
{
    return voter.VoteRelationship(*this);
}

u32 RelationshipProposal::Perform()
{
    Player* target = GetTargetPlayer();
    Relation* relation = Player::GetRelation(player, target);
    World* world = World::Current();
    DiplomacyLevel* level = relation ? relation->GetLevel() : nullptr;
    DiplomacyLevel* war = world ? world->GetWarLevel() : nullptr;
    DiplomacyLevel* alliance = world ? world->GetAllianceLevel() : nullptr;
    // The campaign army is spread before the relation is checked, so it is spread even when
    // nothing else is done.
    SpreadArmy(player->GetCampaign());
    if (!relation)
        return 0;
    // Advancing returns 0 for an ally, asks for peace at war, and otherwise asks for an alliance
    // only while the player has no ally and the rating reaches the alliance minimum.
    if (advance)
    {
        if (level == alliance)
            return 0;
        if (level == war)
            return player->ProposePeace(target);
        if (!Player::FindAlly(player) && alliance && relation->GetRating() >= alliance->GetMinimum())
            return player->ProposeAlliance(target);
        return 0;
    }
    // Recessing at war has no further step; an alliance is broken, and any other level goes to
    // war.
    if (level == war)
        return 0;
    if (level == alliance)
        return player->Breakup(target);
    return player->DeclareWar(target);
}
