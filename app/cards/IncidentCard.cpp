#include "app/cards/IncidentCard.h"

#include "app/panels/ArmyInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/records/IncidentRecord.h"

namespace
{
void ShowIf(Component* component, bool flag)
{
    if (component)
        component->SetVisible(flag);
}
} // namespace

const BoundChild IncidentCard::BoundChildren[] = {
    {"DetailsLabel", false}, {"PopulationFrame", false}, {"PopulationLabel", false, "d"},
    {"ArmyFrame", false},    {"ArmyInfo", false},        {"ProductionFrame", false},
    {"Production", false},
};

const ChildBindings IncidentCard::Bindings(BoundChildren, &LandCard::Bindings);

IncidentCard::IncidentCard(Frame* parent, IncidentRecord& record)
    : LandCard(parent, FindCardRecord(RecordName), record, Bindings)
{
    if (auto* details = Child<Label>("DetailsLabel"))
        details->SetCaption(record.GetDetails().CStr() ? record.GetDetails().CStr() : "");
    Component* population = FindChild("PopulationFrame");
    Component* army = FindChild("ArmyFrame");
    Component* production = FindChild("ProductionFrame");
    for (Component* frame : {population, army, production})
        ShowIf(frame, false);
    if (record.GetValue() != 0)
    {
        if (auto* label = Child<Label>("PopulationLabel"))
            label->SetCaption(nullptr, i32(record.GetValue()));
        ShowIf(population, true);
    }
    else if (!record.GetArmy().IsEmpty())
    {
        if (auto* info = Child<ArmyInfo>("ArmyInfo"))
            info->SetArmy(&record.GetArmy());
        ShowIf(army, true);
    }
    else if (!record.GetProduction().IsEmpty())
    {
        if (auto* info = Child<SuppliesInfo>("Production"))
            info->SetStock(&record.GetProduction());
        ShowIf(production, true);
    }
}

IncidentCard::~IncidentCard() = default;
