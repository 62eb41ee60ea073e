#pragma once

// An incident of the kind "Positive": a gain of people (percent of the population, at least one,
// up to the maximum), of troops (percent of each count; a gain that rounds to nothing doubles the
// guard) or of production levels (up to level 200).

#include "world/incidents/IncidentType.h"

class Product;

class PositiveIncident : public IncidentType
{
public:
    // "Production" names the product; "PopulationGain", "MilitaryGain", "ProductionGain".
    explicit PositiveIncident(const Node* node);

    u8 Likelihood(const Land& land) const override;
    void Apply(Land& land) override;

    Product* GetProduct() const { return product; }
    u8 GetPopulationGain() const { return populationGain; }
    u8 GetMilitaryGain() const { return militaryGain; }
    u8 GetProductionGain() const { return productionGain; }

private:
    bool CanGainPopulation(const Land& land) const;
    bool CanGainTroops(const Land& land) const;
    bool CanGainProduction(const Land& land) const;

    Product* product = nullptr;
    u8 populationGain = 0;
    u8 militaryGain = 0;
    u8 productionGain = 0;
};
