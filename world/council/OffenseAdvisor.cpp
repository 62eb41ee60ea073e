/*
 * Lists the lands the campaign army can reach and may attack, proposes an attack on each, and
 * votes by the odds of winning.
 */
#include "world/council/OffenseAdvisor.h"

#include "world/council/AttackProposal.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/LandIntel.h"
#include "world/players/Player.h"

OffenseAdvisor::OffenseAdvisor(Council& council) : Advisor(council, "Offense", "OffenseAdvisor")
{
    allowance = 5;
}

OffenseAdvisor::~OffenseAdvisor() = default;

void OffenseAdvisor::Assess(const CouncilSummary&)
{
    candidates.Clear();
    // With an empty campaign army there are no candidates, and the advice asks for forces.
    if (player->GetCampaign().IsEmpty())
    {
        (void)advice.Assign("Recruit or transfer forces");
        return;
    }
    if (Map* map = Map::Current())
        for (Land* land : map->GetLands())
        {
            if (!land || !player->CanReach(land) || land->GetOwner() == player)
                continue;
            Player* owner = Player::OwnerOf(land);
            DiplomacyLevel* level = owner ? Player::GetRelationLevel(player, owner) : nullptr;
            // An owned land whose relation level is missing is not a candidate.
            if (!owner || (level && level->AllowsAttack()))
                candidates.Append(land);
        }
    (void)advice.Format("Attack one of %d lands", int(candidates.Count()));
}

void OffenseAdvisor::Propose()
{
    attacks.Release();
    bool lastFoe = CountLivePlayers() == 2;
    for (Land* land : candidates)
    {
        Player* owner = Player::OwnerOf(land);
        AddProposal(attacks.Take(this, land), 0, lastFoe && owner && owner->GetLands().Count() <= 2);
    }
}

i8 OffenseAdvisor::VoteAttack(AttackProposal& proposal)
{
    Land* land = proposal.GetTargetLand();
    i32 odds = 50;
    if (LandIntel* known = player->GetIntelligence().Find(land))
    {
        u32 k = known->GetArmy().StrengthSum();
        u32 own = player->GetCampaign().StrengthSum();
        // Odds are the campaign army's share of both strengths: 300 against 100 gives 75, and a
        // known garrison of strength 0 gives 100.
        odds = k == 0 ? 100 : i32(own * 100 / (own + k));
    }
    bool free = Player::OwnerOf(land) == nullptr;
    Character* character = player->GetCharacter();
    if (free && character && land && land->GetNation() == character->GetNation())
        odds = 100 - player->FreeResistanceChance();
    // The vote is the odds less 40, so odds of 50 give 10 and odds under 40 vote against; a free
    // land with a positive vote gains 10, capped at 100, so odds of 75 give 45.
    i32 vote = odds - 40;
    if (free && vote > 0)
        vote = vote + 10 > 100 ? 100 : vote + 10;
    return i8(vote);
}
