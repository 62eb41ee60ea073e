/*
 * Implements the timer countdown: construction and destruction register and unregister with the
 * current Application, setters reload the countdown, and Advance spends each tick's credit on
 * firings.
 */
#include "ui/timers/Timer.h"

#include "ui/app/Application.h"

#include <algorithm>

namespace
{
// Keeps the firing loop in Advance from spinning, since each firing consumes at least 1 ms of
// credit.
u32 AtLeastOne(u32 milliseconds)
{
    return milliseconds > 0 ? milliseconds : 1;
}
} // namespace

Timer::Timer(u32 period, bool running)
    : period(AtLeastOne(period)), remaining(AtLeastOne(period)), running(running ? 1 : 0)
{
    if (Application* application = Application::Current())
        application->AddTimer(this);
}

Timer::~Timer()
{
    if (Application* application = Application::Current())
        application->RemoveTimer(this);
}

void Timer::SetPeriod(u32 milliseconds)
{
    period = AtLeastOne(milliseconds);
    remaining = period;
}

void Timer::Start(bool run)
{
    running = run ? 1 : 0;
    remaining = period;
}

void Timer::Release()
{
    running = 0;
    RefCounted::Release();
}

void Timer::Advance(u32 elapsed, u32 step)
{
    if (!running || paused)
        return;
    u32 credit = elapsed;
    if (maxCatchUp > 0)
        credit = std::min<u64>(elapsed, u64(maxCatchUp) * step);
    if (remaining <= credit)
    {
        do
        {
            // A callback that stopped or paused the timer leaves it as it is.
            if (!running || paused)
                return;
            // Example: remaining 3, period 10, credit 25: it fires three times (credit 22, 12, 2),
            // then remaining becomes 10 - 2 = 8.
            credit -= remaining;
            OnTimer();
            remaining = period;
        } while (period <= credit);
    }
    remaining -= credit;
}
