#pragma once

// Besieging: attack the best target there is (with retargeting), or pause and look again.

#include "battle/scripts/CompositeScript.h"

class SiegeScript : public CompositeScript
{
public:
    explicit SiegeScript(BattleUnit* unit);

protected:
    void Plan() override;
};
