/*
 * Fills an incident card with its details caption and then at most one of three optional frames,
 * chosen in a fixed order: people, then troops, then production. The bound-child table lists the
 * optional parts it looks for and chains to the land card's table, so the land's parts bind too.
 */
#include "app/cards/IncidentCard.h"

#include "app/panels/ArmyInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "ui/controls/Label.h"
#include "world/records/IncidentRecord.h"

namespace
{
// Shows or hides an optional part; a part the record does not define is null and is skipped.
void ShowIf(Component* component, bool flag)
{
    if (component)
        component->SetVisible(flag);
}
} // namespace

const BoundChild IncidentCard::BoundChildren[] = {
    OptionalChild<&IncidentCard::detailsLabel>("DetailsLabel"),
    OptionalChild<&IncidentCard::populationFrame>("PopulationFrame"),
    OptionalChild<&IncidentCard::populationLabel>("PopulationLabel", "d"),
    OptionalChild<&IncidentCard::armyFrame>("ArmyFrame"),
    OptionalChild<&IncidentCard::armyInfo>("ArmyInfo"),
    OptionalChild<&IncidentCard::productionFrame>("ProductionFrame"),
    OptionalChild<&IncidentCard::production>("Production"),
};

const ChildBindings IncidentCard::Bindings(BoundChildren, &LandCard::Bindings);

IncidentCard::IncidentCard(Frame* parent, IncidentRecord& record)
    : LandCard(parent, FindCardRecord(RecordName), record), incident(record)
{
}

IncidentCard::~IncidentCard() = default;

void IncidentCard::BindChildren()
{
    LandCard::BindChildren();
    if (detailsLabel)
        detailsLabel->SetCaption(incident.GetDetails().CStr() ? incident.GetDetails().CStr() : "");
    // All three frames are hidden first, so at most one shows, whatever the record made visible.
    for (Component* frame : {populationFrame, armyFrame, productionFrame})
        ShowIf(frame, false);
    // The first change present wins. For example, an incident with value 5 that also has an army
    // shows only the population frame, captioned with 5. An incident with value 0 and no troops
    // falls through to production, and with none of the three no frame shows.
    if (incident.GetValue() != 0)
    {
        if (populationLabel)
            populationLabel->SetCaption(nullptr, i32(incident.GetValue()));
        ShowIf(populationFrame, true);
    }
    else if (!incident.GetArmy().IsEmpty())
    {
        if (armyInfo)
            armyInfo->SetArmy(&incident.GetArmy());
        ShowIf(armyFrame, true);
    }
    else if (!incident.GetProduction().IsEmpty())
    {
        if (production)
            production->SetStock(&incident.GetProduction());
        ShowIf(productionFrame, true);
    }
}
