#pragma once

// Standing for a number of ticks, resting: a wait of n ticks takes n + 1 steps. The random wait
// lasts 5 to 14 ticks (about a second at the battle screen's pace); scripts wait 1 tick for a short
// pause.

#include "battle/actions/UnitAction.h"

class WaitAction : public UnitAction
{
public:
    // A random wait of 5 to 14 ticks (one draw of rand()).
    explicit WaitAction(BattleUnit* unit);
    WaitAction(BattleUnit* unit, u16 ticks);

    bool Step() override;

    u16 GetTicks() const { return ticks; }

private:
    u16 ticks;
};
