/*
 * Strikes a field object once per tick with the attack animation. Each strike tires the unit and
 * lets the object decide whether the action is done.
 */
#include "battle/actions/BreakAction.h"

#include "battle/field/FieldObject.h"
#include "battle/units/BattleUnit.h"
#include "world/battlefield/DirectionAnimation.h"

BreakAction::BreakAction(BattleUnit* unit, FieldObject* object)
    : UnitAction(unit, DirectionAnimation::Attack, false), object(object)
{
    description.Set("break %02d:%02d", object->GetX(), object->GetY());
    unit->FaceCell(object->GetX(), object->GetY());
}

bool BreakAction::Step()
{
    unit->Exert();
    return object->OnStruck(unit);
}
