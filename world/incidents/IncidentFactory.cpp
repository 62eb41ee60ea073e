/*
 * Holds a fixed table of incident factories. Each pairs a kind name with a static function that
 * allocates the matching incident subclass from a node. Lookup goes by name through Find or by
 * position through Count and At, and Create hands the new object to the caller.
 */
#include "world/incidents/IncidentFactory.h"

#include "world/incidents/NegativeIncident.h"
#include "world/incidents/PenaltyIncident.h"
#include "world/incidents/PositiveIncident.h"
#include "world/incidents/RevoltIncident.h"

#include <cstring>

namespace
{

// Count and At expose the kinds in this order.
const IncidentFactory Factories[] = {
    IncidentFactory("Negative", &IncidentFactory::CreateNegative),
    IncidentFactory("Positive", &IncidentFactory::CreatePositive),
    IncidentFactory("Penalty", &IncidentFactory::CreatePenalty),
    IncidentFactory("Revolt", &IncidentFactory::CreateRevolt),
};

// Derived from the array's size, so an added entry is counted without further change.
constexpr u8 FactoryCount = sizeof(Factories) / sizeof(Factories[0]);

} // namespace

const IncidentFactory* IncidentFactory::Find(const char* kind)
{
    if (!kind)
        return nullptr;
    // Compares the exact name, case-sensitive, and the first match wins.
    for (const IncidentFactory& factory : Factories)
        if (std::strcmp(factory.kind, kind) == 0)
            return &factory;
    return nullptr;
}

u8 IncidentFactory::Count()
{
    return FactoryCount;
}

const IncidentFactory* IncidentFactory::At(u8 index)
{
    return index < FactoryCount ? &Factories[index] : nullptr;
}

IncidentType* IncidentFactory::CreateNegative(const Node* node)
{
    return new NegativeIncident(node);
}

IncidentType* IncidentFactory::CreatePositive(const Node* node)
{
    return new PositiveIncident(node);
}

IncidentType* IncidentFactory::CreatePenalty(const Node* node)
{
    return new PenaltyIncident(node);
}

IncidentType* IncidentFactory::CreateRevolt(const Node* node)
{
    return new RevoltIncident(node);
}
