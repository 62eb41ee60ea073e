/*
 * Builds the robbery card on LandCard and adds the optional "StolenLabel", which shows the amount
 * the robbery record holds.
 */
#include "app/cards/RobberyCard.h"

#include "ui/controls/Label.h"
#include "world/records/RobberyRecord.h"

const BoundChild RobberyCard::BoundChildren[] = {
    OptionalChild<&RobberyCard::stolenLabel>("StolenLabel", "d"),
};

const ChildBindings RobberyCard::Bindings(BoundChildren, &LandCard::Bindings);

RobberyCard::RobberyCard(Frame* parent, RobberyRecord& record)
    : LandCard(parent, FindCardRecord(RecordName), record), robbery(record)
{
}

RobberyCard::~RobberyCard() = default;

void RobberyCard::BindChildren()
{
    // The land parts are wired first; the label then gets the amount as the one number its
    // template takes.
    LandCard::BindChildren();
    if (stolenLabel)
        stolenLabel->SetCaption(nullptr, i32(robbery.GetAmount()));
}
