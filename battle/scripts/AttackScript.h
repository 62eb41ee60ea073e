#pragma once

// Attacking a unit: while it is in range and in sight the unit attacks it, otherwise it chases it.
// With retargeting the unit looks for a better target on the eleventh call and every eleventh call
// after it. The script counts against its target's attackers while it runs (so that units spread
// over the enemies) and makes the target the unit's own; it is finished when the target has no
// soldiers.

#include "battle/scripts/TargetScript.h"

class AttackScript : public TargetScript
{
public:
    AttackScript(BattleUnit* unit, BattleUnit* target, bool retarget);
    ~AttackScript() override;

    UnitAction* Next() override;
    // The old target loses an attacker, the new one gains one; a new chase of it becomes the child
    // and it becomes the unit's target.
    void SetTarget(BattleUnit* unit) override;

protected:
    // The target loses this attacker, and the unit its target when it is still this one.
    void OnFinish() override;

private:
    u8 retargetCounter = 0;
    u8 retarget;
};
