/*
 * Keeps posted messages in a first-in first-out deque and timers in a vector scanned in insertion
 * order. Retrieval either peeks or removes, and the cleanup helpers drop entries by window or by
 * message kind and wParam.
 */
#include "platform/host/MessageQueue.h"

namespace
{
bool IsDue(DWORD due, DWORD now)
{
    // Comparing through the signed difference works across the wrap: with due 0xFFFFFFF0 and now
    // 0x10 the difference is 0x20, which is positive, so the timer is due.
    return static_cast<std::int32_t>(now - due) >= 0;
}
} // namespace

void MessageQueue::Post(const MSG& message)
{
    posted.push_back(message);
}

bool MessageQueue::TakePosted(MSG& out, bool remove)
{
    if (posted.empty())
        return false;
    out = posted.front();
    if (remove)
        posted.pop_front();
    return true;
}

bool MessageQueue::TakeTimer(MSG& out, DWORD now, bool remove)
{
    for (Timer& timer : timers)
    {
        if (!IsDue(timer.due, now))
            continue;
        out = MSG{timer.window, WM_TIMER, timer.id, 0};
        if (remove)
        {
            // With period 100, due 1000 and now 1250, late is 250 and due moves by (2 + 1) * 100
            // to 1300, the first multiple after now. The three missed periods yield this one
            // WM_TIMER.
            DWORD late = now - timer.due;
            timer.due += (late / timer.period + 1) * timer.period;
        }
        return true;
    }
    return false;
}

void MessageQueue::SetTimer(HWND window, UINT_PTR id, DWORD period, DWORD now)
{
    if (period == 0)
        period = 1;
    for (Timer& timer : timers)
    {
        if (timer.window == window && timer.id == id)
        {
            timer.period = period;
            timer.due = now + period;
            return;
        }
    }
    timers.push_back(Timer{window, id, period, now + period});
}

bool MessageQueue::KillTimer(HWND window, UINT_PTR id)
{
    for (auto it = timers.begin(); it != timers.end(); ++it)
    {
        if (it->window == window && it->id == id)
        {
            timers.erase(it);
            return true;
        }
    }
    return false;
}

bool MessageQueue::NextTimerIn(DWORD now, DWORD& wait) const
{
    bool any = false;
    for (const Timer& timer : timers)
    {
        // A due timer waits 0; otherwise the wait is the unsigned distance to its due time, and
        // the smallest over all timers is reported.
        DWORD in = IsDue(timer.due, now) ? 0 : timer.due - now;
        if (!any || in < wait)
            wait = in;
        any = true;
    }
    return any;
}

void MessageQueue::DelayTimers(DWORD milliseconds)
{
    for (Timer& timer : timers)
        timer.due += milliseconds;
}

void MessageQueue::ForgetWindow(HWND window)
{
    // Rebuilds both containers, keeping only the other windows' entries in their original order.
    std::deque<MSG> kept;
    for (const MSG& message : posted)
        if (message.hwnd != window)
            kept.push_back(message);
    posted.swap(kept);
    std::vector<Timer> keptTimers;
    for (const Timer& timer : timers)
        if (timer.window != window)
            keptTimers.push_back(timer);
    timers.swap(keptTimers);
}

void MessageQueue::DropPosted(UINT message, WPARAM wParam)
{
    std::deque<MSG> kept;
    for (const MSG& waiting : posted)
        if (waiting.message != message || waiting.wParam != wParam)
            kept.push_back(waiting);
    posted.swap(kept);
}
