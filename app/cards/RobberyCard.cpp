#include "app/cards/RobberyCard.h"

#include "ui/controls/Label.h"
#include "world/records/RobberyRecord.h"

const BoundChild RobberyCard::BoundChildren[] = {
    {"StolenLabel", false, "d"},
};

const ChildBindings RobberyCard::Bindings(BoundChildren, &LandCard::Bindings);

RobberyCard::RobberyCard(Frame* parent, RobberyRecord& record)
    : LandCard(parent, FindCardRecord(RecordName), record, Bindings)
{
    if (auto* stolen = Child<Label>("StolenLabel"))
        stolen->SetCaption(nullptr, i32(record.GetAmount()));
}

RobberyCard::~RobberyCard() = default;
