#include "app/cards/BattleCard.h"

#include "app/panels/ArmyInfo.h"
#include "world/records/BattleRecord.h"

namespace
{
constexpr BoundChild BattleCardChildren[] = {
    {"CasualtyInfo", false},
};
} // namespace

const ChildBindings BattleCard::Bindings(BattleCardChildren, &LandCard::Bindings);

BattleCard::BattleCard(Frame* parent, BattleRecord& record)
    : LandCard(parent, FindCardRecord(RecordName), record, Bindings)
{
    if (auto* casualties = Child<ArmyInfo>("CasualtyInfo"))
        casualties->SetArmy(&record.GetCasualties());
}

BattleCard::~BattleCard() = default;
