/*
 * Lets a revolt strike only lands whose owner's location lies elsewhere. Apply frees the land and
 * reports what stays there to the former owner.
 */
#include "world/incidents/RevoltIncident.h"

#include "world/map/Land.h"
#include "world/players/IntelList.h"
#include "world/players/Player.h"
#include "world/records/IncidentRecord.h"

u8 RevoltIncident::Likelihood(const Land& land) const
{
    Player* owner = Player::OwnerOf(&land);
    if (!owner || owner->GetLocation() == &land)
        return 0;
    // For example, a likelihood of 40 and a revolt chance of 50 give 20.
    return u8(u32(GetLikehood()) * owner->RevoltChance(&land) / 100);
}

void RevoltIncident::Apply(Land& land)
{
    Player* owner = Player::OwnerOf(&land);
    if (!owner)
        return;
    IncidentRecord* record = MakeRecord(land);
    land.RemoveOwner();
    // The guard is read after RemoveOwner, so the record and the intelligence hold the halved
    // guard that stays.
    record->GetArmy().Assign(land.GetGuard());
    owner->PostRecord(record);
    owner->GetIntelligence().Record(&land, land.GetGuard(), IntelList::CurrentTurnMark);
}
