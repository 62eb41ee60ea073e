#pragma once

// A periodic callback advanced by the Application's 10 ms tick; there is no other clock.
//
// Each tick credits the elapsed milliseconds, at most maxCatchUp steps of 10 ms (5, so 50 ms, by
// default; 0 lifts the cap). The timer fires when its remaining time is used up, again for every
// whole period the credit still covers, and carries the rest over. Time lost beyond the cap in a
// long pause is dropped instead of being made up by a burst of firings.
//
// A stopped or paused timer is left exactly as it is by the tick: it neither fires nor counts
// down, and Start, Reset or SetPeriod reload its countdown. The period is at least 1 ms (0 is
// stored as 1): a period of 0 would fire for ever within one tick.
//
// Timers are reference counted. The tick holds a reference to every timer it advances, so a
// callback may stop, restart, re-period or release its own timer or another: a released timer
// lives until the tick is done with it. Owners drop their timer with Release, which also stops
// it. Every live timer is listed in the Application (while one exists).

#include "foundation/Types.h"
#include "ui/timers/RefCounted.h"

class Timer : public RefCounted
{
public:
    // References 1, the default cap, remaining = period.
    Timer(u32 period, bool running);

    u32 Period() const { return period; }
    // Period and remaining both; at least 1.
    void SetPeriod(u32 milliseconds);
    u32 Remaining() const { return remaining; }
    u8 MaxCatchUp() const { return maxCatchUp; }
    void SetMaxCatchUp(u8 steps) { maxCatchUp = steps; }

    bool IsRunning() const { return running != 0; }
    bool IsPaused() const { return paused != 0; }
    // Running as given, the countdown from a full period.
    void Start(bool run = true);
    void Stop() { running = 0; }
    void Reset() { remaining = period; }
    void Pause(bool flag = true) { paused = flag ? 1 : 0; }
    void Unpause() { paused = 0; }
    // Stops the timer and gives up the owner's reference.
    void Release();

    // Credits the elapsed time (see above); step is the tick's step, 10.
    void Advance(u32 elapsed, u32 step);

protected:
    // Leaves the Application's list.
    ~Timer() override;

    virtual void OnTimer() = 0;

private:
    u8 maxCatchUp = 5;
    u32 period;
    u32 remaining;
    u8 running;
    u8 paused = 0;
};
