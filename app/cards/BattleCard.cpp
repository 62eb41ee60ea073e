#include "app/cards/BattleCard.h"

#include "app/panels/ArmyInfo.h"
#include "world/records/BattleRecord.h"

const BoundChild BattleCard::BoundChildren[] = {
    {"CasualtyInfo", false},
};

const ChildBindings BattleCard::Bindings(BoundChildren, &LandCard::Bindings);

BattleCard::BattleCard(Frame* parent, BattleRecord& record)
    : LandCard(parent, FindCardRecord(RecordName), record, Bindings)
{
    if (auto* casualties = Child<ArmyInfo>("CasualtyInfo"))
        casualties->SetArmy(&record.GetCasualties());
}

BattleCard::~BattleCard() = default;
