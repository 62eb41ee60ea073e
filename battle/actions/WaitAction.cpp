/*
 * Keeps the unit standing and resting every tick while a counter runs down to zero.
 */
#include "battle/actions/WaitAction.h"

#include "battle/units/BattleUnit.h"
#include "world/battlefield/DirectionAnimation.h"

#include <cstdlib>

// rand() % 10 gives 0 to 9, so the wait is 5 to 14 ticks.
WaitAction::WaitAction(BattleUnit* unit) : WaitAction(unit, static_cast<u16>(std::rand() % 10 + 5)) {}

WaitAction::WaitAction(BattleUnit* unit, u16 ticks)
    : UnitAction(unit, DirectionAnimation::Stand, false), ticks(ticks)
{
    description.Set("wait %02d", ticks);
}

bool WaitAction::Step()
{
    unit->Rest();
    // Zero is checked before the decrement, so the finishing step also rests, and a wait of 0 ends
    // on its first step.
    if (ticks == 0)
        return true;
    --ticks;
    return false;
}
