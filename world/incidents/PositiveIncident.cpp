/*
 * Decides whether a positive incident can strike a land and applies it as up to three independent
 * gains: population, troops and production level. Each gain has its own check, which Likelihood
 * uses to see whether any gain is possible and Apply uses to pick which gains to make. Apply
 * gathers every gain it makes on one incident record and posts it at the end.
 */
#include "world/incidents/PositiveIncident.h"

#include "world/economy/Product.h"
#include "world/economy/ProductStock.h"
#include "world/map/Land.h"
#include "world/records/IncidentRecord.h"
#include "world/rules/NodeValues.h"

namespace
{

// The ceiling for the production level; a land already at it gains no production.
constexpr u8 MaxProductionLevel = 200;

} // namespace

PositiveIncident::PositiveIncident(const Node* node) : IncidentType(node), product(IncidentProduct(node))
{
    populationGain = u8(ChildInteger(node, "PopulationGain", 0));
    militaryGain = u8(ChildInteger(node, "MilitaryGain", 0));
    productionGain = u8(ChildInteger(node, "ProductionGain", 0));
}

bool PositiveIncident::CanGainPopulation(const Land& land) const
{
    return populationGain > 0 && land.GetPopulation() < land.GetMaxPopulation();
}

bool PositiveIncident::CanGainTroops(const Land& land) const
{
    return militaryGain > 0 && !land.GetGuard().IsEmpty();
}

bool PositiveIncident::CanGainProduction(const Land& land) const
{
    if (productionGain == 0 || land.GetProductionLevel() >= MaxProductionLevel || !product)
        return false;
    // A product the production holds no entry for counts as zero, so it gains nothing, just like a
    // product already at its maximum quantity.
    StockEntry* entry = land.GetProduction().Find(product);
    u16 quantity = entry ? entry->GetQuantity() : 0;
    return quantity > 0 && quantity < product->GetMaxQuantity();
}

u8 PositiveIncident::Likelihood(const Land& land) const
{
    if (CanGainPopulation(land) || CanGainTroops(land) || CanGainProduction(land))
        return GetLikehood();
    return 0;
}

void PositiveIncident::Apply(Land& land)
{
    IncidentRecord* record = MakeRecord(land);
    if (CanGainPopulation(land))
    {
        u32 population = land.GetPopulation();
        // For example, population 500 with a gain of 3 gives 15; population 20 gives 0, which is
        // raised to 1.
        u32 gain = population * populationGain / 100;
        if (gain == 0)
            gain = 1;
        // CanGainPopulation guarantees population is below the maximum, so room is at least 1. For
        // example, 995 of 1000 caps a gain of 15 at 5.
        u32 room = u32(land.GetMaxPopulation()) - population;
        if (gain > room)
            gain = room;
        record->SetValue(ChangePopulation(land, i32(gain)));
    }
    if (CanGainTroops(land))
    {
        Army& guard = land.GetGuard();
        Army gained = ArmyGain(guard, militaryGain);
        // When the percentage rounds every count to nothing, the gain is retried at 100 percent.
        if (gained.IsEmpty())
            gained = ArmyGain(guard, 100);
        guard.Add(gained);
        record->GetArmy().Assign(gained);
    }
    if (CanGainProduction(land))
    {
        ProductStock before(land.GetProduction());
        // The sum is held in u32 so two u8 values cannot wrap; for example, 190 + 20 = 210 is cut
        // to 200.
        u32 level = u32(land.GetProductionLevel()) + productionGain;
        land.SetProductionLevel(u8(level > MaxProductionLevel ? MaxProductionLevel : level));
        ProductStock after(land.GetProduction());
        // The production after the level change minus the production before it leaves only the
        // added quantities, and those are what the record keeps.
        after.Subtract(before);
        record->GetProduction().Assign(after);
    }
    Post(land, record);
}
