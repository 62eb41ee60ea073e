/*
 * A card tied to one land: it binds "LandInfo" to that land and, on a tap, leaves the report for
 * the map.
 */
#include "app/cards/LandCard.h"

#include "app/MapScreenHook.h"
#include "app/panels/LandInfo.h"
#include "ui/forms/Form.h"
#include "world/records/LandRecord.h"

const BoundChild LandCard::BoundChildren[] = {
    OptionalChild<&LandCard::landInfo>("LandInfo"),
};

const ChildBindings LandCard::Bindings(BoundChildren, &ReportCard::Bindings);

LandCard::LandCard(Frame* parent, const Node* cardRecord, LandRecord& record)
    : ReportCard(parent, cardRecord, record), land(record.GetLand())
{
    // Enabled, so the card takes taps and shows its picture unshaded.
    SetEnabled(true);
}

LandCard::~LandCard() = default;

void LandCard::BindChildren()
{
    ReportCard::BindChildren();
    if (landInfo)
        landInfo->SetLand(land);
}

void LandCard::Activate()
{
    // The report form is closed before the map screen is asked to show the land; each step is
    // skipped when its form or screen is absent.
    if (Form* report = GetForm())
        report->Close();
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->ShowLand(land);
}
