/*
 * Combines attacking with a chase child. Next attacks when the target is in range and in sight;
 * otherwise it defers to the ChaseScript that SetTarget installs. SetTarget and OnFinish keep the
 * target's attacker count and the unit's own target in step.
 */
#include "battle/scripts/AttackScript.h"

#include "battle/actions/AttackAction.h"
#include "battle/core/Battle.h"
#include "battle/scripts/ChaseScript.h"
#include "battle/units/BattleUnit.h"

AttackScript::AttackScript(BattleUnit* unit, BattleUnit* target, bool retarget)
    : TargetScript(unit, nullptr), retarget(retarget ? 1 : 0)
{
    // The qualified call skips virtual dispatch during construction; target starts null, so no
    // attacker is removed.
    AttackScript::SetTarget(target);
}

AttackScript::~AttackScript()
{
    Finish();
}

void AttackScript::SetTarget(BattleUnit* newTarget)
{
    if (target)
        target->RemoveAttacker();
    target = newTarget;
    target->AddAttacker();
    SetChild(new ChaseScript(unit, target));
    unit->SetTarget(target);
    description.Set("attack %02d", Battle::IndexOf(target));
}

void AttackScript::OnFinish()
{
    CompositeScript::OnFinish();
    if (!target)
        return;
    target->RemoveAttacker();
    if (unit->GetTarget() == target)
        unit->SetTarget(nullptr);
}

UnitAction* AttackScript::Next()
{
    if (target->GetSoldiers() == 0)
        return nullptr;
    if (retarget)
    {
        // The counter runs from 0 to 10: the call that finds 10 chooses a target and resets it, so
        // a choice happens every eleventh call.
        bool choose = retargetCounter >= 10;
        retargetCounter = choose ? 0 : static_cast<u8>(retargetCounter + 1);
        if (choose)
        {
            BattleUnit* better = unit->ChooseTarget();
            if (better && better != target)
                SetTarget(better);
        }
    }
    if (unit->IsInRange(target) && unit->CanSee(target))
        return new AttackAction(unit, target);
    return child ? child->Next() : nullptr;
}
