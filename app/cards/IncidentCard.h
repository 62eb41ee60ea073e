#pragma once

// An incident in one of the player's lands (record "IncidentCard"): the land, the incident's
// details ("DetailsLabel") and the first of its changes that applies: the people it took or gave
// ("PopulationLabel" in "PopulationFrame"), else its troops ("ArmyInfo" in "ArmyFrame"), else its
// production ("Production" in "ProductionFrame"); the other frames stay hidden.

#include "app/cards/LandCard.h"

class ArmyInfo;
class IncidentRecord;
class Label;
class SuppliesInfo;

class IncidentCard : public LandCard
{
public:
    static constexpr const char* RecordName = "IncidentCard";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    IncidentCard(Frame* parent, IncidentRecord& record);
    ~IncidentCard() override;

    void BindChildren() override;

private:
    IncidentRecord& incident;
    Label* detailsLabel = nullptr;
    Frame* populationFrame = nullptr;
    Label* populationLabel = nullptr;
    Frame* armyFrame = nullptr;
    ArmyInfo* armyInfo = nullptr;
    Frame* productionFrame = nullptr;
    SuppliesInfo* production = nullptr;
};
