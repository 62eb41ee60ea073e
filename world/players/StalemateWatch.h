#pragma once

// The rule that ends a battle whose sides cannot reach each other (a moat no unit can cross, a
// garrison behind walls that no attacker can break): the battle itself has no end but a defeated
// side. The battle runner feeds the watch once per battle tick with whether anything happened in
// it, a casualty or a fortress piece losing a level; once QuietTicks ticks in a row passed
// without either, the invader withdraws and the attack fails.

#include "foundation/Types.h"

class StalemateWatch
{
public:
    // Two minutes at the battle screen's pace of 10 ticks per second; 6 seconds of an automatic
    // battle at 200 ticks per second.
    static constexpr u32 QuietTicks = 1200;

    // One battle tick. True when the invader must withdraw (from then on at every tick).
    bool Tick(bool progress);
    // The ticks since the last casualty or fallen piece.
    u32 GetQuiet() const { return quiet; }
    void Reset() { quiet = 0; }

private:
    u32 quiet = 0;
};
