#pragma once

// The message queue of the host stand-in: posted and input messages in arrival order, and the
// window timers. The backend puts the whole order together (HostBackend::NextMessage): first what
// was posted, then a paint while a window has something to update, then a timer.
//
// A timer that is due gives one WM_TIMER however many of its periods have passed (the periods are
// coalesced), and its next time is the first multiple of its period after now, so timers keep their
// phase. Times are u32 milliseconds compared across the wrap.

#include "platform/host/WinTypes.h"

#include <deque>
#include <vector>

class MessageQueue
{
public:
    void Post(const MSG& message);
    // The oldest posted message; removed when `remove` is set.
    bool TakePosted(MSG& out, bool remove);
    // One WM_TIMER of the first timer due at `now` (wParam its identifier); with `remove` the
    // timer's next time moves past now.
    bool TakeTimer(MSG& out, DWORD now, bool remove);

    // Starts or restarts the timer (window, id); its first time is now + period. A period of 0
    // counts as 1.
    void SetTimer(HWND window, UINT_PTR id, DWORD period, DWORD now);
    bool KillTimer(HWND window, UINT_PTR id);
    // Milliseconds until the next timer is due (0 when one is); false when none runs.
    bool NextTimerIn(DWORD now, DWORD& wait) const;
    // Moves every timer's next time later (a late timer).
    void DelayTimers(DWORD milliseconds);
    // Drops the messages and timers of a window that is going away.
    void ForgetWindow(HWND window);
    // Drops the posted messages of this kind that carry this wParam (the completions of a wave
    // device that is closed).
    void DropPosted(UINT message, WPARAM wParam);

    std::size_t PostedCount() const { return posted.size(); }
    std::size_t TimerCount() const { return timers.size(); }

private:
    struct Timer
    {
        HWND window;
        UINT_PTR id;
        DWORD period;
        DWORD due;
    };

    std::deque<MSG> posted;
    std::vector<Timer> timers;
};
