#pragma once

// Guarding a post in the fortress: the defenders that man it shoot at what they can reach from
// where they stand and leave their post only for an enemy inside the fortress.
//
// Each plan: a guard target still in range and in sight is attacked again; otherwise the best
// target is chosen, attacked from the post when in range and in sight (it becomes the guard
// target), chased and attacked when it stands on a fortress cell, and otherwise the guard pauses.
// An invader stepping into the fortress draws a guard without a guard target at once.

#include "battle/scripts/CompositeScript.h"

class GuardScript : public CompositeScript
{
public:
    explicit GuardScript(BattleUnit* unit);

    void OnUnitFallen(BattleUnit* fallen) override;
    void OnDefenderNotice(BattleUnit* intruder) override;

    BattleUnit* GetGuardTarget() const { return guardTarget; }

protected:
    void Plan() override;

private:
    BattleUnit* guardTarget = nullptr;
};
