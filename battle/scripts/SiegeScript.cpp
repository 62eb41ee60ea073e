/*
 * Each time the last child is exhausted, a new one is planned: an attack on the chosen target with
 * retargeting, or a single pause.
 */
#include "battle/scripts/SiegeScript.h"

#include "battle/actions/WaitAction.h"
#include "battle/scripts/ActionScript.h"
#include "battle/scripts/AttackScript.h"
#include "battle/units/BattleUnit.h"

SiegeScript::SiegeScript(BattleUnit* unit) : CompositeScript(unit)
{
    description.Set("siege");
}

void SiegeScript::Plan()
{
    if (BattleUnit* target = unit->ChooseTarget())
        SetChild(new AttackScript(unit, target, true));
    else
        SetChild(new ActionScript(new WaitAction(unit)));
}
