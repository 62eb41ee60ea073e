#pragma once

// Runs the current session without screens, for tests and benchmarks.
//
// The driver plays the map screen's timer: on every tick of a simulated clock (100 ms) it calls
// Session::NextTurn when the turn-ended flag is set. It also plays the person at the device, whose
// turns end as soon as they have started. Installed as the game screens, it watches every turn
// start (the screens' BeginTurn) and end (DisableMapScreen) and counts starts not followed by
// exactly one end. Only one driver runs at a time, and no other screens with it.

#include "foundation/Types.h"
#include "world/rules/GameScreens.h"

#include <functional>

class Session;

class HeadlessDriver : public GameScreens
{
public:
    HeadlessDriver();

    // Ticks until the session's turn counter passes `lastTurn` (the turns up to it all played) or
    // the game ends; `afterTurn` runs after every turn that ended while the session goes on.
    // Returns false when the clock ran out of ticks first (a turn that never ends).
    bool Run(u16 lastTurn, const std::function<void(Session&)>& afterTurn = nullptr);
    // One tick of the timer and of the person at the device.
    void Tick();

    void BeginTurn() override;
    void EnableMapScreen() override;
    void DisableMapScreen() override;
    void Update() override;

    u32 TurnStarts() const { return starts; }
    u32 TurnEnds() const { return ends; }
    // The hand-overs, each of which enables the map screen again.
    u32 MapScreenEnables() const { return enables; }
    // The hand-overs after which the screen was repainted before anything else was shown.
    u32 RepaintedHandOvers() const { return repainted; }
    // Starts while a turn was open, and ends without an open turn.
    u32 Violations() const { return violations; }
    u32 ClockMilliseconds() const { return clock; }
    // Whether the last Run ended because the session deleted itself.
    bool GameEnded() const { return ended; }

    static constexpr u32 TickMilliseconds = 100;

private:
    u32 starts = 0;
    u32 enables = 0;
    u32 repainted = 0;
    bool enabledSinceRepaint = false;
    u32 ends = 0;
    u32 violations = 0;
    u32 clock = 0;
    bool open = false;
    bool ended = false;
};
