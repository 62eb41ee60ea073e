/*
 * Replans a MoveScript toward the target whenever the target's cell changes, and waits instead of
 * finishing when the move runs out.
 */
#include "battle/scripts/ChaseScript.h"

#include "battle/actions/WaitAction.h"
#include "battle/core/Battle.h"
#include "battle/scripts/MoveScript.h"
#include "battle/units/BattleUnit.h"

ChaseScript::ChaseScript(BattleUnit* unit, BattleUnit* target) : TargetScript(unit, target)
{
    description.Set("chase %02d", Battle::IndexOf(target));
}

UnitAction* ChaseScript::Next()
{
    if (!child || target->GetX() != lastX || target->GetY() != lastY)
    {
        lastX = target->GetX();
        lastY = target->GetY();
        SetChild(new MoveScript(unit, lastX, lastY));
    }
    if (UnitAction* action = child->Next())
        return action;
    // Dropping the child forces a fresh plan on the next call, even if the target stays put.
    DropChild();
    return new WaitAction(unit);
}
