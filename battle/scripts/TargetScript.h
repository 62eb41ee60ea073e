#pragma once

// A script aimed at one unit: when that unit falls, the script gives up (Abort).

#include "battle/scripts/CompositeScript.h"

class TargetScript : public CompositeScript
{
public:
    TargetScript(BattleUnit* unit, BattleUnit* target);

    void OnUnitFallen(BattleUnit* fallen) override;
    virtual void SetTarget(BattleUnit* unit);

    BattleUnit* GetTarget() const { return target; }

protected:
    BattleUnit* target;
};
