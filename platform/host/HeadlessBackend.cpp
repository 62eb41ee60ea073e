/*
 * Runs programs without a screen: a virtual clock that only SleepFor and Wait move, a time-ordered
 * list of scheduled inputs, and counters that make windows, heaps, allocations, opens and writes
 * fail on request. DeliverDue runs after every clock move and after Inject. It turns each due
 * entry either into a change of focus or into input posted to the foreground window.
 */
#include "platform/host/HeadlessBackend.h"

#include <algorithm>
#include <csignal>

HeadlessBackend::HeadlessBackend(DWORD startTicks) : clock(startTicks)
{
    WaveOut().KeepPlayed(true);
}

void HeadlessBackend::ShowMessage(const std::string& title, const std::string& text)
{
    messages.push_back(title + ": " + text);
    HostBackend::ShowMessage(title, text);
}

LPARAM HeadlessBackend::MakePoint(int x, int y)
{
    // Each coordinate is cut to 16 bits, so an x of -1 becomes 0xFFFF in the low word and reads
    // back as -1 as a signed 16-bit value.
    return static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(x & 0xFFFF));
}

void HeadlessBackend::SleepFor(DWORD milliseconds)
{
    clock += milliseconds;
    DeliverDue();
}

void HeadlessBackend::Wait(DWORD timeout)
{
    if (timeout > 0 && !scheduled.empty())
    {
        // Differences are read as signed 32-bit values so the order holds across the clock's wrap:
        // a clock of 0xFFFFFFF0 and an entry at 0x10 give in = 32.
        DWORD in = static_cast<std::int32_t>(scheduled.front().time - clock) > 0
                       ? scheduled.front().time - clock
                       : 0;
        if (in < timeout)
            timeout = in;
    }
    if (timeout != NoDeadline)
        clock += timeout;
    DeliverDue();
}

void HeadlessBackend::DeliverDue()
{
    while (!scheduled.empty() && static_cast<std::int32_t>(clock - scheduled.front().time) >= 0)
    {
        Scheduled next = scheduled.front();
        scheduled.erase(scheduled.begin());
        // A scheduled WM_ACTIVATE is not posted as input. Its low word decides whether focus is
        // gained or lost, and SetActive posts a message only when the focus changes.
        if (next.message == WM_ACTIVATE)
            SetActive((next.wParam & 0xFFFF) != WA_INACTIVE);
        else
            PostInput(next.message, next.wParam, next.lParam);
    }
}

void HeadlessBackend::Inject(UINT message, WPARAM wParam, LPARAM lParam)
{
    InjectAt(clock, message, wParam, lParam);
    DeliverDue();
}

void HeadlessBackend::InjectAt(DWORD time, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Kept in time order; inputs of the same time in the order given.
    auto at = std::find_if(scheduled.begin(), scheduled.end(),
                           [&](const Scheduled& other)
                           { return static_cast<std::int32_t>(other.time - time) > 0; });
    scheduled.insert(at, Scheduled{time, message, wParam, lParam});
}

void HeadlessBackend::SetScreen(int width, int height)
{
    screenWidth = width;
    screenHeight = height;
}

void HeadlessBackend::SetModulePath(std::string path)
{
    modulePath = std::move(path);
}

bool HeadlessBackend::ModulePath(std::string& out)
{
    out = modulePath;
    return !modulePath.empty();
}

HostBackend::Claim HeadlessBackend::ClaimInstance(const std::u16string& className)
{
    return classHeldElsewhere ? Claim::Elsewhere : HostBackend::ClaimInstance(className);
}

bool HeadlessBackend::RaiseOther(const std::u16string& className)
{
    ++raisesRequested;
    return classHeldElsewhere || HostBackend::RaiseOther(className);
}

bool HeadlessBackend::OpenWindow(HostWindow&)
{
    return !failWindow;
}

bool HeadlessBackend::MinimizeWindow(HostWindow&)
{
    ++minimizations;
    return true;
}

bool HeadlessBackend::RefusesAllocation()
{
    // A value of -1 means no limit and 0 refuses every call; a count of 2 lets two more calls
    // through and then refuses.
    if (allocationsLeft < 0)
        return false;
    if (allocationsLeft == 0)
        return true;
    --allocationsLeft;
    return false;
}

bool HeadlessBackend::RefusesOpen()
{
    if (opensLeft < 0)
        return false;
    if (opensLeft == 0)
        return true;
    --opensLeft;
    return false;
}

DWORD HeadlessBackend::WritableBytes(DWORD count)
{
    if (writableLeft < 0)
        return count;
    // With 10 bytes left, a write of 25 stores 10 and the next write stores none.
    DWORD allowed = static_cast<long long>(count) < writableLeft ? count : static_cast<DWORD>(writableLeft);
    writableLeft -= allowed;
    return allowed;
}

void HeadlessBackend::FileCall()
{
    ++fileCalls;
    // With killAt set to 3, the kill comes on the third call after KillAtFileCall, which reset the
    // counter; SIGKILL cannot be caught, so nothing runs after it.
    if (killAt != 0 && fileCalls >= killAt)
        std::raise(SIGKILL);
}
