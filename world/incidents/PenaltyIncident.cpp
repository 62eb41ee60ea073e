/*
 * Punishes an owner whose stock of one resource falls short of army upkeep by killing a share of a
 * land's guard. Likelihood needs an owner, a found resource, a guard and a shortage above 0. Apply
 * takes the share from shortage over upkeep, scaled by the owner's difficulty penalty ratio. It
 * posts a record only when troops were lost.
 */
#include "world/incidents/PenaltyIncident.h"

#include "world/diplomacy/DifficultyLevel.h"
#include "world/economy/Resource.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/records/IncidentRecord.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"

PenaltyIncident::PenaltyIncident(const Node* node) : IncidentType(node)
{
    World* world = World::Current();
    // The resource is named by the node's "Value". Without a current world or a known name none is
    // set, and the incident never applies.
    resource = world ? world->FindResource(ChildText(node, "Value")) : nullptr;
}

u8 PenaltyIncident::PenaltyPercent(u16 shortage, u16 upkeep, u8 penaltyRatio)
{
    if (upkeep == 0)
        return 0;
    // For example, a shortage of 30 against an upkeep of 120 is 25 percent unpaid. With a penalty
    // ratio of 80 that becomes 20 percent.
    u32 unpaid = u32(shortage) * 100 / upkeep;
    // A shortage larger than the upkeep counts as fully unpaid.
    if (unpaid > 100)
        unpaid = 100;
    u32 percent = unpaid * penaltyRatio / 100;
    return u8(percent > 100 ? 100 : percent);
}

u8 PenaltyIncident::Likelihood(const Land& land) const
{
    Player* owner = Player::OwnerOf(&land);
    if (!owner || !resource || land.GetGuard().IsEmpty())
        return 0;
    StockEntry* shortage = owner->GetShortage().Find(resource);
    if (!shortage || shortage->GetQuantity() == 0)
        return 0;
    return GetLikehood();
}

void PenaltyIncident::Apply(Land& land)
{
    Player* owner = Player::OwnerOf(&land);
    if (!owner || !resource)
        return;
    StockEntry* shortage = owner->GetShortage().Find(resource);
    Stock upkeepStock = owner->GetArmyUpkeep();
    StockEntry* upkeep = upkeepStock.Find(resource);
    DifficultyLevel* difficulty = owner->GetDifficulty();
    // A missing shortage, upkeep or difficulty reads as 0, and each of these gives a percent of 0.
    u8 percent = PenaltyPercent(shortage ? shortage->GetQuantity() : 0, upkeep ? upkeep->GetQuantity() : 0,
                                difficulty ? difficulty->GetPenaltyRatio() : 0);
    Army& guard = land.GetGuard();
    Army lost = ArmyLoss(guard, percent);
    // When nothing is lost, no record is made. Unlike NegativeIncident, the whole guard is not
    // taken.
    if (lost.IsEmpty())
        return;
    guard.Subtract(lost);
    IncidentRecord* record = MakeRecord(land);
    record->GetArmy().Assign(lost);
    Post(land, record);
}
