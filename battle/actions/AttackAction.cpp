/*
 * Carries out one unit's attack on another. The constructor faces the target and tells it of the
 * attack. Each Step re-faces the target, ends when it is out of range or sight, queues the sound
 * on the last animation frame, and lets the target's ResolveAttack decide whether the attack is
 * done.
 */
#include "battle/actions/AttackAction.h"

#include "battle/core/Battle.h"
#include "battle/units/BattleUnit.h"
#include "world/battlefield/DirectionAnimation.h"
#include "world/military/UnitType.h"

AttackAction::AttackAction(BattleUnit* unit, BattleUnit* target)
    : UnitAction(unit, DirectionAnimation::Attack, false), target(target)
{
    description.Set("attack %02d", Battle::IndexOf(target));
    unit->FaceCell(target->GetX(), target->GetY());
    target->OnAttacked(unit);
}

bool AttackAction::Step()
{
    unit->Exert();
    unit->FaceCell(target->GetX(), target->GetY());
    // Checked before the sound and the blow, so an attack ends without striking once the target is
    // lost.
    if (!unit->IsInRange(target) || !unit->CanSee(target))
        return true;
    if (unit->IsOnLastFrame())
        if (Battle* battle = Battle::Current())
            battle->QueueSound(unit->GetType() ? unit->GetType()->GetAttackSound() : nullptr);
    return target->ResolveAttack(unit);
}

void AttackAction::OnUnitFallen(BattleUnit* fallen)
{
    // The fall of any other unit leaves the attack running.
    if (fallen == target)
        unit->DropAction();
}
