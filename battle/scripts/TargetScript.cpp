/*
 * Aborts when the aimed-at unit falls; SetTarget only swaps the unit checked.
 */
#include "battle/scripts/TargetScript.h"

TargetScript::TargetScript(BattleUnit* unit, BattleUnit* target) : CompositeScript(unit), target(target) {}

void TargetScript::OnUnitFallen(BattleUnit* fallen)
{
    if (fallen == target)
        Abort();
}

void TargetScript::SetTarget(BattleUnit* unit)
{
    target = unit;
}
