#include "app/cards/LandCard.h"

#include "app/MapScreenHook.h"
#include "app/panels/LandInfo.h"
#include "ui/forms/Form.h"
#include "world/records/LandRecord.h"

const BoundChild LandCard::BoundChildren[] = {
    {"LandInfo", false},
};

const ChildBindings LandCard::Bindings(BoundChildren, &ReportCard::Bindings);

LandCard::LandCard(Frame* parent, const Node* cardRecord, LandRecord& record)
    : LandCard(parent, cardRecord, record, Bindings)
{
}

LandCard::LandCard(Frame* parent, const Node* cardRecord, LandRecord& record, const ChildBindings& bindings)
    : ReportCard(parent, cardRecord, record, bindings), land(record.GetLand())
{
    SetEnabled(true);
    if (auto* info = Child<LandInfo>("LandInfo"))
        info->SetLand(land);
}

LandCard::~LandCard() = default;

void LandCard::Activate()
{
    if (Form* report = GetForm())
        report->Close();
    if (MapScreenHook* screen = MapScreenHook::Current())
        screen->ShowLand(land);
}
