#pragma once

// An incident of the kind "Negative": a loss of people (percent of the population, at least one),
// of troops (percent of each count; a loss that rounds to nothing takes the whole guard) or of
// production (levels of the land's production of the incident's product).

#include "world/incidents/IncidentType.h"

class Product;

class NegativeIncident : public IncidentType
{
public:
    // "Production" names the product; "PopulationLoss", "MilitaryLoss", "ProductionLoss".
    explicit NegativeIncident(const Node* node);

    u8 Likelihood(const Land& land) const override;
    void Apply(Land& land) override;

    Product* GetProduct() const { return product; }
    u8 GetPopulationLoss() const { return populationLoss; }
    u8 GetMilitaryLoss() const { return militaryLoss; }
    u8 GetProductionLoss() const { return productionLoss; }

private:
    bool CanLosePopulation(const Land& land) const;
    bool CanLoseTroops(const Land& land) const;
    bool CanLoseProduction(const Land& land) const;

    Product* product = nullptr;
    u8 populationLoss = 0;
    u8 militaryLoss = 0;
    u8 productionLoss = 0;
};
