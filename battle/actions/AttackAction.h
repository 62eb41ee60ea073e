#pragma once

// Attacking a unit: the target hears of it at once (OnAttacked), and every step the attacker faces
// it and strikes one volley, one blow per soldier, while the target stays in range and in sight.
// The weapon's sound is queued when the attack animation reaches its last frame. Done when the
// target is out of range or sight or has no soldiers; dropped when the target falls.

#include "battle/actions/UnitAction.h"

class AttackAction : public UnitAction
{
public:
    AttackAction(BattleUnit* unit, BattleUnit* target);

    bool Step() override;
    void OnUnitFallen(BattleUnit* fallen) override;

    BattleUnit* GetTarget() const { return target; }

private:
    BattleUnit* target;
};
