#pragma once

// Wandering: a random pause, then a walk to a random cell that can be walked on (another pause
// when the drawn cell cannot), and so on for ever. The fortress view's units wander, and so do the
// survivors while the battle screen shows the outcome.

#include "battle/scripts/CompositeScript.h"

class WanderScript : public CompositeScript
{
public:
    explicit WanderScript(BattleUnit* unit);

protected:
    // Pause and walk alternate, the pause first. The walk draws two numbers r1 and r2, in that
    // order, and picks cell (r2 % size, r1 % size).
    void Plan() override;

private:
    u8 moveNext = 0;
};
