/*
 * A LandCard for a battle that adds an optional "CasualtyInfo" panel, pointed at the battle
 * record's casualties once the children are bound.
 */
#include "app/cards/BattleCard.h"

#include "app/panels/ArmyInfo.h"
#include "world/records/BattleRecord.h"

const BoundChild BattleCard::BoundChildren[] = {
    OptionalChild<&BattleCard::casualtyInfo>("CasualtyInfo"),
};

const ChildBindings BattleCard::Bindings(BoundChildren, &LandCard::Bindings);

BattleCard::BattleCard(Frame* parent, BattleRecord& record)
    : LandCard(parent, FindCardRecord(RecordName), record), battle(record)
{
}

BattleCard::~BattleCard() = default;

void BattleCard::BindChildren()
{
    LandCard::BindChildren();
    // A library record without "CasualtyInfo" leaves this null, and the card then shows only the
    // land.
    if (casualtyInfo)
        casualtyInfo->SetArmy(&battle.GetCasualties());
}
