#include "app/cards/RobberyCard.h"

#include "ui/controls/Label.h"
#include "world/records/RobberyRecord.h"

namespace
{
constexpr BoundChild RobberyCardChildren[] = {
    {"StolenLabel", false, "d"},
};
} // namespace

const ChildBindings RobberyCard::Bindings(RobberyCardChildren, &LandCard::Bindings);

RobberyCard::RobberyCard(Frame* parent, RobberyRecord& record)
    : LandCard(parent, FindCardRecord(RecordName), record, Bindings)
{
    if (auto* stolen = Child<Label>("StolenLabel"))
        stolen->SetCaption(nullptr, i32(record.GetAmount()));
}

RobberyCard::~RobberyCard() = default;
