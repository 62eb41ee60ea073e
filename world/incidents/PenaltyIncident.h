#pragma once

// An incident of the kind "Penalty": desertion when the owner could not pay its troops' upkeep of
// the incident's resource. The share of the upkeep left unpaid (at most 100 %), times the owner's
// PenaltyRatio, is the percentage of each count of the guard that deserts (at most all of it).
// Without upkeep of the resource (no troop that needs it is left) nobody deserts.

#include "world/incidents/IncidentType.h"

class Resource;

class PenaltyIncident : public IncidentType
{
public:
    // "Value" names the resource.
    explicit PenaltyIncident(const Node* node);

    u8 Likelihood(const Land& land) const override;
    void Apply(Land& land) override;

    Resource* GetResource() const { return resource; }
    // The percentage of the guard that deserts for a shortage against an upkeep; 0 without upkeep.
    static u8 PenaltyPercent(u16 shortage, u16 upkeep, u8 penaltyRatio);

private:
    Resource* resource = nullptr;
};
