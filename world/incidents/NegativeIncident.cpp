/*
 * Reads the three loss amounts and the affected product, and applies every loss the land can
 * suffer in one turn into a single record. Likelihood uses the same three tests as Apply, so the
 * incident is weighted only where at least one loss would take effect.
 */
#include "world/incidents/NegativeIncident.h"

#include "world/economy/Product.h"
#include "world/economy/ProductStock.h"
#include "world/map/Land.h"
#include "world/records/IncidentRecord.h"
#include "world/rules/NodeValues.h"

NegativeIncident::NegativeIncident(const Node* node) : IncidentType(node), product(IncidentProduct(node))
{
    populationLoss = u8(ChildInteger(node, "PopulationLoss", 0));
    militaryLoss = u8(ChildInteger(node, "MilitaryLoss", 0));
    productionLoss = u8(ChildInteger(node, "ProductionLoss", 0));
}

bool NegativeIncident::CanLosePopulation(const Land& land) const
{
    return populationLoss > 0 && land.GetPopulation() > 0;
}

bool NegativeIncident::CanLoseTroops(const Land& land) const
{
    return militaryLoss > 0 && !land.GetGuard().IsEmpty();
}

bool NegativeIncident::CanLoseProduction(const Land& land) const
{
    // The land's production of the product must be at least 2 for a production loss to count.
    if (productionLoss == 0 || land.GetProductionLevel() == 0 || !product)
        return false;
    StockEntry* entry = land.GetProduction().Find(product);
    return entry && entry->GetQuantity() >= 2;
}

u8 NegativeIncident::Likelihood(const Land& land) const
{
    if (CanLosePopulation(land) || CanLoseTroops(land) || CanLoseProduction(land))
        return GetLikehood();
    return 0;
}

void NegativeIncident::Apply(Land& land)
{
    IncidentRecord* record = MakeRecord(land);
    if (CanLosePopulation(land))
    {
        u32 population = land.GetPopulation();
        // For example, 150 people at 10 percent lose 15. With 5 people at 10 percent the loss
        // rounds to 0 and becomes 1.
        u32 loss = population * populationLoss / 100;
        if (loss == 0)
            loss = 1;
        // A percent over 100 would take more people than there are, so the loss is held to the
        // population.
        if (loss > population)
            loss = population;
        // The record keeps the change ChangePopulation actually made.
        record->SetValue(ChangePopulation(land, -i32(loss)));
    }
    if (CanLoseTroops(land))
    {
        Army& guard = land.GetGuard();
        Army lost = ArmyLoss(guard, militaryLoss);
        // When the percentage rounds every count to 0, the whole guard is taken instead.
        if (lost.IsEmpty())
            lost.Assign(guard);
        guard.Subtract(lost);
        record->GetArmy().Assign(lost);
    }
    if (CanLoseProduction(land))
    {
        // The production before the drop minus the production after is what was lost, and that
        // difference goes into the record.
        ProductStock before(land.GetProduction());
        u8 level = land.GetProductionLevel();
        // Lowers the level by productionLoss, but not below 0.
        land.SetProductionLevel(level > productionLoss ? u8(level - productionLoss) : 0);
        before.Subtract(land.GetProduction());
        record->GetProduction().Assign(before);
    }
    Post(land, record);
}
