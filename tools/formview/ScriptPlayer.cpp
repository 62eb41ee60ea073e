/*
 * Plays timed script steps into a HostBackend as window input, working as a service of its message
 * pump. Add turns each wait into a later due time on the backend clock and stores the other steps
 * in order. The pump asks DueIn for the next deadline and calls Run. Run posts each due step
 * unless input is still queued, or a due timer must tick before a png step. Post logs the step and
 * translates it into a window message, turning stylus points back for a landscape screen.
 */
#include "tools/formview/ScriptPlayer.h"

#include "media/canvas/ScreenCanvas.h"
#include "platform/host/HostBackend.h"

#include <cstdint>

namespace
{
// Indexed by ScriptStep::Kind, so the order must follow the enum.
const char* const StepNames[] = {"down", "move", "up", "wait", "key", "keyup", "char", "png"};

// True when `time` has come at `now` (the clock may wrap).
bool HasCome(DWORD time, DWORD now)
{
    // The signed difference survives a wrap: with time 0xFFFFFFF0 and now 0x10 the difference is
    // +0x20, so the time has come.
    return static_cast<std::int32_t>(now - time) >= 0;
}

// The window's point that the display maps onto the screen point: on a turned screen the window's
// (x, y) is the screen's (W - 1 - y, x), W the screen's width (the viewer's frame buffer is always
// laid out portrait).
LPARAM WindowPoint(i32 x, i32 y)
{
    // For example, on a landscape screen 320 wide, screen point (10, 20) becomes window point (20,
    // 309).
    if (const ScreenCanvas* screen = ScreenCanvas::Current();
        screen && screen->Orientation() != ScreenCanvas::Portrait)
    {
        const i32 screenX = x;
        x = y;
        y = screen->Width() - 1 - screenX;
    }
    // Puts y in the high 16 bits and x in the low 16, as in mouse messages; a negative value keeps
    // its low 16 bits.
    return static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(x & 0xFFFF));
}
} // namespace

ScriptPlayer::ScriptPlayer(HostBackend& backend) : backend(backend)
{
    backend.AddService(this);
}

ScriptPlayer::~ScriptPlayer()
{
    backend.RemoveService(this);
}

void ScriptPlayer::Add(const std::vector<ScriptStep>& more)
{
    const DWORD now = backend.Now();
    // The first Add fixes `origin`, the zero of Clock.
    if (!started)
    {
        origin = now;
        end = now;
        started = true;
    }
    // New steps start at `end` if it is still ahead, otherwise at now. With end 500 and now 300, a
    // following "wait 100" puts the next step at 600.
    DWORD time = HasCome(end, now) ? now : end;
    for (const ScriptStep& step : more)
    {
        // Waits are not stored; they only push the time of the steps after them.
        if (step.kind == ScriptStep::Wait)
            time += DWORD(step.x);
        else
            steps.push_back(Timed{time, step});
    }
    end = time;
}

bool ScriptPlayer::IsDone() const
{
    // The queue must also be empty, so the last posted input has been taken.
    return next >= steps.size() && backend.Queue().PostedCount() == 0 && HasCome(end, backend.Now());
}

u32 ScriptPlayer::Clock() const
{
    return started ? u32(backend.Now() - origin) : 0;
}

bool ScriptPlayer::Blocked(const ScriptStep& step, DWORD now) const
{
    if (backend.Queue().PostedCount() > 0)
        return true;
    DWORD timer = NoDeadline;
    return step.kind == ScriptStep::Png && backend.Queue().NextTimerIn(now, timer) && timer == 0;
}

DWORD ScriptPlayer::DueIn(DWORD now)
{
    if (next >= steps.size())
        return NoDeadline;
    const DWORD time = steps[next].time;
    // 0 for a step that is due or overdue.
    return HasCome(time, now) ? 0 : time - now;
}

void ScriptPlayer::Run(DWORD now)
{
    // Posts the due steps in order and stops at the first one that is not yet due or is blocked;
    // `next` moves only past posted steps.
    while (next < steps.size() && HasCome(steps[next].time, now) && !Blocked(steps[next].step, now))
        Post(steps[next++].step);
}

void ScriptPlayer::Post(const ScriptStep& step)
{
    if (onLog)
    {
        std::string line = std::to_string(Clock()) + " ms: " + StepNames[step.kind];
        if (step.kind == ScriptStep::Png)
            line.append(" ").append(step.file);
        else
            line.append(" ").append(std::to_string(step.x));
        // Down, Move and Up come first in the enum, so `<= Up` picks exactly the steps that carry
        // a y.
        if (step.kind <= ScriptStep::Up)
            line.append(" ").append(std::to_string(step.y));
        onLog(line);
    }
    switch (step.kind)
    {
    case ScriptStep::Down:
        backend.PostInput(WM_LBUTTONDOWN, 0, WindowPoint(step.x, step.y));
        break;
    case ScriptStep::Move:
        backend.PostInput(WM_MOUSEMOVE, 0, WindowPoint(step.x, step.y));
        break;
    case ScriptStep::Up:
        backend.PostInput(WM_LBUTTONUP, 0, WindowPoint(step.x, step.y));
        break;
    case ScriptStep::Key:
        backend.PostInput(WM_KEYDOWN, WPARAM(step.x), 0);
        break;
    case ScriptStep::KeyUp:
        backend.PostInput(WM_KEYUP, WPARAM(step.x), 0);
        break;
    case ScriptStep::Char:
        // Only the low byte of the character code is posted.
        backend.PostInput(WM_CHAR, WPARAM(step.x & 0xFF), 0);
        break;
    case ScriptStep::Png:
        if (onPng)
            onPng(step.file);
        break;
    // Never reached through Add, which drops waits.
    case ScriptStep::Wait:
        break;
    }
}
