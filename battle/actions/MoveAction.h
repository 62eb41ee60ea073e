#pragma once

// A step into a neighbouring cell. The unit faces the cell and claims it at once (EnterCell), before
// it has moved, so nobody else takes it; then it advances by its step speed every tick until it
// arrives. A move cannot be interrupted: new orders wait until the step is done.
//
// The step speed is the type's Speed in hundredths of a cell per tick, 100/141 of it for a diagonal
// step, held to 1..100: a slow unit still arrives, and no unit passes a whole cell in one tick.

#include "battle/actions/UnitAction.h"

class MoveAction : public UnitAction
{
public:
    // (x, y) must be a neighbour of the unit's cell.
    MoveAction(BattleUnit* unit, u8 x, u8 y);

    bool Step() override;

    // The step speed for a unit of that Speed, straight or diagonal.
    static u8 StepSpeed(u8 speed, bool diagonal);
    u8 GetStepSpeed() const { return stepSpeed; }

private:
    u8 stepSpeed;
};
