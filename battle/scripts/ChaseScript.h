#pragma once

// Following a unit: a move to the cell where the target stands, planned anew whenever the target
// has left that cell; a pause when the move has nothing to do. A chase never finishes by itself.

#include "battle/scripts/TargetScript.h"

class ChaseScript : public TargetScript
{
public:
    ChaseScript(BattleUnit* unit, BattleUnit* target);

    UnitAction* Next() override;

private:
    u8 lastX = 0;
    u8 lastY = 0;
};
