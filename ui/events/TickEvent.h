#pragma once

// The window timer: the milliseconds since the previous tick, and the step the timers count in
// (always 10).

#include "foundation/Types.h"
#include "ui/events/SystemEvent.h"

class TickEvent : public SystemEvent
{
public:
    TickEvent(u32 elapsed, u32 step) : elapsed(elapsed), step(step) {}

    // The application's tick; true once handled.
    bool Execute() override;

    u32 Elapsed() const { return elapsed; }
    u32 Step() const { return step; }

private:
    u32 elapsed;
    u32 step;
};
