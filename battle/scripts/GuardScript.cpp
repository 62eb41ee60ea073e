/*
 * Plans one step at a time for a guarding unit. It keeps attacking a remembered target while that
 * target is in range and sight. Otherwise it attacks a newly chosen target within reach, chases a
 * chosen target standing on fortress ground, or waits.
 */
#include "battle/scripts/GuardScript.h"

#include "battle/actions/AttackAction.h"
#include "battle/actions/WaitAction.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/ActionScript.h"
#include "battle/scripts/AttackScript.h"
#include "battle/units/BattleUnit.h"

GuardScript::GuardScript(BattleUnit* unit) : CompositeScript(unit)
{
    description.Set("guard");
}

void GuardScript::Plan()
{
    if (guardTarget && unit->IsInRange(guardTarget) && unit->CanSee(guardTarget))
    {
        SetChild(new ActionScript(new AttackAction(unit, guardTarget)));
        return;
    }
    guardTarget = nullptr;
    BattleUnit* target = unit->ChooseTarget();
    if (target && unit->IsInRange(target) && unit->CanSee(target))
    {
        guardTarget = target;
        SetChild(new ActionScript(new AttackAction(unit, target)));
        return;
    }
    // Only targets on fortress cells are chased; a target elsewhere gets a wait instead.
    if (target && target->GetCell() && target->GetCell()->GetFortressFlag())
    {
        SetChild(new AttackScript(unit, target, true));
        return;
    }
    SetChild(new ActionScript(new WaitAction(unit)));
}

void GuardScript::OnUnitFallen(BattleUnit* fallen)
{
    if (fallen == guardTarget)
        guardTarget = nullptr;
}

void GuardScript::OnDefenderNotice(BattleUnit* intruder)
{
    // An intruder replaces the current child only when no target is being guarded.
    if (!guardTarget)
        SetChild(new AttackScript(unit, intruder, true));
}
