#pragma once

// An incident of the kind "Revolt": the land leaves its owner and becomes free, keeping half its
// guard; the former owner learns what stays there. It never strikes the land where the owner's
// campaign army stands.

#include "world/incidents/IncidentType.h"

class RevoltIncident : public IncidentType
{
public:
    explicit RevoltIncident(const Node* node) : IncidentType(node) {}

    // Likehood times the owner's revolt chance for the land, in percent.
    u8 Likelihood(const Land& land) const override;
    void Apply(Land& land) override;
};
