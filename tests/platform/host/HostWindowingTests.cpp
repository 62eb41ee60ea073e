/*
 * Drives the headless host's emulated Win32 message loop through one recording window and checks
 * the order, timing and content of what GetMessageW and PeekMessageW return. Each fixture
 * registers class "Probe" and creates a visible 240 by 320 window. That window's procedure appends
 * every dispatched message to the shared handled list, which the fixture empties first so tests
 * cannot see each other's messages. Next takes one message, dispatches it and stamps it with
 * GetTickCount, so an expected "message@clock" string fixes both the order and the tick the clock
 * had reached. Other cases inject input, timers, services and focus changes through host, then
 * inspect update rectangles, queue counts and errors.
 */
#include "platform/host/HostService.h"
#include "platform/host/WinWindows.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Filled by RecordingProc and emptied by each fixture, so a test can compare it with the exact
// sequence of messages that reached the window procedure.
std::vector<UINT> handled;

// Records the message, then defers to DefWindowProcW so default handling still happens; that
// includes validating the window on WM_PAINT, which is what stops a dispatched paint from
// repeating.
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    handled.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

class WindowTest : public HeadlessHost
{
protected:
    // start is handed to HeadlessHost. The expected tick counts show the clock begins there, at 0
    // by default.
    explicit WindowTest(DWORD start = 0) : HeadlessHost(start)
    {
        handled.clear();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.lpszClassName = u"Probe";
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, u"Probe", u"Probe", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr,
                                 nullptr);
    }

    // The message GetMessageW gives, and the clock when it gave it.
    std::string Next()
    {
        MSG message;
        GetMessageW(&message, nullptr, 0, 0);
        DispatchMessageW(&message);
        // The clock is read after dispatch, so "275@10" means the timer message was returned once
        // the clock had reached 10.
        return std::to_string(message.message) + "@" + std::to_string(GetTickCount());
    }

    HWND window;
};

class WrappingWindowTest : public WindowTest
{
protected:
    // 0xFFFFFFF0 is 16 ticks short of the 32-bit wrap. A 10-tick timer first fires at 0xFFFFFFFA,
    // then at 0xFFFFFFFA + 10, which wraps to 4, then at 14.
    WrappingWindowTest() : WindowTest(0xFFFFFFF0u) {}
};

class PostingService : public HostService
{
public:
    explicit PostingService(DWORD at) : at(at) {}
    // Returns the ticks left until at, 0 once at is reached, and NoDeadline after Run has set
    // done, so the service is not asked to run again.
    DWORD DueIn(DWORD now) override
    {
        if (done)
            return NoDeadline;
        // The difference is read as signed so that a deadline just behind now counts as passed,
        // even across the clock's wrap. With at 15: now 10 gives 5, and now 20 gives -5, hence 0.
        return static_cast<std::int32_t>(at - now) > 0 ? at - now : 0;
    }
    void Run(DWORD) override
    {
        done = true;
        // Posts 0x400 (WM_USER) to the host's main window; the test expects it at exactly the
        // service's due time.
        PostMessageW(HostBackend::Current()->MainWindow(), 0x400, 0, 0);
    }

private:
    DWORD at;
    bool done = false;
};
} // namespace

TEST_F(WindowTest, PostedAndInputInArrivalOrderThenPaintThenOneTimer)
{
    ASSERT_NE(window, nullptr);
    SetTimer(window, 1, 10, nullptr);
    PostMessageW(window, 0x401, 0, 0);
    host.Inject(WM_KEYDOWN, 0x41, 1);
    PostMessageW(window, 0x402, 0, 0);
    // The posted 0x401, the injected key-down and the posted 0x402 come back in the order they
    // were queued, all at clock 0 because nothing had to wait.
    EXPECT_EQ(Next(), "1025@0");
    EXPECT_EQ(Next(), "256@0");
    EXPECT_EQ(Next(), "1026@0");
    // A new window has everything to paint; DefWindowProcW validates it, so one paint comes.
    EXPECT_EQ(Next(), "15@0");
    // Nothing waits: GetMessageW sleeps until the timer is due.
    EXPECT_EQ(Next(), "275@10");
    // The timer repeats at its period, 10 ticks after the last one.
    EXPECT_EQ(Next(), "275@20");
    // Shows that every message Next returned also reached RecordingProc through DispatchMessageW,
    // in the same order.
    EXPECT_EQ(handled, (std::vector<UINT>{0x401, WM_KEYDOWN, 0x402, WM_PAINT, WM_TIMER, WM_TIMER}));
}

TEST_F(WindowTest, APaintRepeatsUntilValidatedAndInputOvertakesIt)
{
    MSG message;
    // PeekMessageW does not dispatch, so DefWindowProcW never validates the window, and WM_PAINT
    // is returned again on the next peek.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_PAINT);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_PAINT);
    host.Inject(WM_CHAR, 'x');
    // The injected WM_CHAR is returned ahead of the still-pending paint.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_CHAR);
    RECT half{0, 0, 240, 160};
    // Validating the top half leaves only rows 160 to 320 to paint, which is what GetUpdateRect
    // then reports.
    ValidateRect(window, &half);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.top, 160);
    EXPECT_EQ(update.bottom, 320);
    ValidateRect(window, &update);
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
    // With the update region empty and nothing queued, PeekMessageW returns false instead of
    // waiting.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowTest, UpdateRegionIsTheUnionClippedToTheWindow)
{
    // Starts from an empty update region so that only the two rectangles below count.
    ValidateRect(window, nullptr);
    RECT first{10, 10, 20, 20};
    RECT second{200, 300, 400, 400};
    InvalidateRect(window, &first, FALSE);
    // Reaches past the window's 240 by 320 bounds and is clipped to {200,300,240,320}.
    InvalidateRect(window, &second, FALSE);
    RECT update;
    // The bounding box of {10,10,20,20} and the clipped {200,300,240,320} is {10,10,240,320}.
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.top, 10);
    EXPECT_EQ(update.right, 240);
    EXPECT_EQ(update.bottom, 320);
    // A rectangle that leaves an L-shaped rest keeps the bounding box.
    RECT corner{0, 0, 100, 100};
    ValidateRect(window, &corner);
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    // Lies wholly left of and above the window, so clipping leaves nothing and the update region
    // stays empty.
    RECT outside{-5, -5, 0, 0};
    ValidateRect(window, nullptr);
    InvalidateRect(window, &outside, FALSE);
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
}

TEST_F(WindowTest, ADueTimerGivesOneMessageHoweverLateAndKeepsItsPhase)
{
    ValidateRect(window, nullptr);
    SetTimer(window, 1, 10, nullptr);
    // The clock passes three due times, 10, 20 and 30, yet the peeks below find only one WM_TIMER.
    Sleep(35);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_TIMER);
    EXPECT_EQ(message.wParam, 1u);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    // The next due time keeps the timer's phase: 40, not 35 plus 10.
    EXPECT_EQ(Next(), "275@40");
    // With the host made to deliver it 25 ticks late, the timer due at 50 arrives at 75 as a
    // single message.
    host.LateTimer(25);
    EXPECT_EQ(Next(), "275@75");
    EXPECT_TRUE(KillTimer(window, 1));
    // The second KillTimer on the same id fails because the timer is already gone.
    EXPECT_FALSE(KillTimer(window, 1));
}

TEST_F(WrappingWindowTest, TimersRunAcrossTheClocksWrap)
{
    ValidateRect(window, nullptr);
    SetTimer(window, 1, 10, nullptr);
    EXPECT_EQ(Next(), "275@" + std::to_string(0xFFFFFFFAu));
    EXPECT_EQ(Next(), "275@4");
    EXPECT_EQ(Next(), "275@14");
}

TEST_F(WindowTest, ServicesRunWhenDueAndWhatTheyPostComesAtOnce)
{
    ValidateRect(window, nullptr);
    SetTimer(window, 1, 10, nullptr);
    // Due at 15, between the timer's firings at 10 and 20.
    PostingService service(15);
    host.AddService(&service);
    EXPECT_EQ(Next(), "275@10");
    // The service's posted 0x400 is returned at 15, before the clock moves on to the timer's 20.
    EXPECT_EQ(Next(), "1024@15");
    EXPECT_EQ(Next(), "275@20");
    // Removed before the local service object is destroyed at the end of the test.
    host.RemoveService(&service);
}

TEST_F(WindowTest, ScheduledInputComesAtItsTimeAndWithNothingLeftTheAnswerIsQuit)
{
    ValidateRect(window, nullptr);
    // Scheduled out of order on purpose: the input due at 200 must be returned before the input
    // due at 500.
    host.InjectAt(500, WM_LBUTTONDOWN, 0, HeadlessBackend::MakePoint(10, 300));
    host.InjectAt(200, WM_LBUTTONUP, 0, HeadlessBackend::MakePoint(-1, 2));
    MSG message;
    EXPECT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_LBUTTONUP);
    // GetMessageW advanced the clock to exactly the scheduled time of the input it returned.
    EXPECT_EQ(GetTickCount(), 200u);
    EXPECT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    // MakePoint packs y into the high 16 bits and x into the low 16 bits: (10, 300) gives (300 <<
    // 16) | 10.
    EXPECT_EQ(message.lParam, (300 << 16) | 10);
    // With no message, timer, paint or scheduled input left, GetMessageW returns false with
    // WM_QUIT addressed to the window.
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.hwnd, window);
}

TEST_F(WindowTest, FocusChangesPostActivationOnce)
{
    EXPECT_EQ(GetForegroundWindow(), window);
    host.SetFocus(false);
    // A second loss of focus adds nothing. Only one WA_INACTIVE is queued before the WA_ACTIVE
    // that regaining focus posts.
    host.SetFocus(false);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    host.SetFocus(true);
    EXPECT_EQ(GetForegroundWindow(), window);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_ACTIVATE);
    EXPECT_EQ(message.wParam, WA_INACTIVE);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.wParam, WA_ACTIVE);
}

TEST_F(WindowTest, FindWindowFindsOursOrAClassHeldElsewhere)
{
    // Class names match without regard to case: "PROBE" finds the class registered as "Probe".
    EXPECT_EQ(FindWindowW(u"PROBE", nullptr), window);
    EXPECT_EQ(FindWindowW(u"Other", nullptr), nullptr);
    // After this call, "Other" resolves to a non-null handle, in any case, standing for a window
    // this process does not own.
    host.HoldClassElsewhere(true);
    HWND other = FindWindowW(u"Other", nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(FindWindowW(u"other", nullptr), other);
    // The handle with its low bit set is still accepted, and the host counts exactly one raise
    // request.
    EXPECT_TRUE(SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(other) | 1)));
    EXPECT_EQ(host.RaisesRequested(), 1);
    // It stands for another program's window: nothing can be posted to it.
    EXPECT_FALSE(PostMessageW(other, WM_CLOSE, 0, 0));
    EXPECT_NE(GetLastError(), 0u);
}

TEST_F(WindowTest, DestroyingAWindowDropsItsMessagesAndTimers)
{
    SetTimer(window, 1, 10, nullptr);
    PostMessageW(window, WM_CLOSE, 0, 0);
    // Destroying the window drops its posted WM_CLOSE and its timer and clears the foreground
    // window. A second DestroyWindow on the now stale handle fails.
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_EQ(host.Queue().PostedCount(), 0u);
    EXPECT_EQ(host.Queue().TimerCount(), 0u);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    MSG message;
    // With the only window gone, GetMessageW returns false, and the WM_QUIT it gives has no
    // window.
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.hwnd, nullptr);
}

TEST_F(WindowTest, RefusedWindowsAndClasses)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    // Lower-case "probe" collides with the fixture's "Probe", because class names are unique
    // without regard to case.
    windowClass.lpszClassName = u"probe";
    EXPECT_EQ(RegisterClassW(&windowClass), 0);
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    EXPECT_EQ(CreateWindowExW(0, u"Missing", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // Makes CreateWindowExW fail even for a registered class, and leaves an error set.
    host.FailWindow(true);
    EXPECT_EQ(CreateWindowExW(0, u"Probe", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_NE(GetLastError(), 0u);
}

TEST_F(WindowTest, KeystrokesOfTheProgramReachTheWindowInFront)
{
    ValidateRect(window, nullptr);
    // A key-up sent by the program itself is counted as one keep-awake call and is also queued as
    // WM_KEYUP for the front window.
    keybd_event(VK_F24, 0, KEYEVENTF_KEYUP | KEYEVENTF_SILENT, 0);
    EXPECT_EQ(host.KeepAwakeCalls(), 1);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_KEYUP);
    EXPECT_EQ(message.wParam, VK_F24);
    // Bit 30 of a key message's lParam is the previous key state, which is set for a key-up.
    EXPECT_NE(message.lParam & (LPARAM(1) << 30), 0);
}

TEST_F(WindowTest, ProgramPathAndPower)
{
    // The POSIX path comes back with slashes turned into backslashes. The returned length is 19
    // characters, without the terminator.
    host.SetModulePath("/opt/game/marchfeud");
    WCHAR path[256];
    EXPECT_EQ(GetModuleFileNameW(nullptr, path, 256), 19u);
    EXPECT_EQ(std::u16string(path), u"\\opt\\game\\marchfeud");
    // A path that does not fit is cut, terminated, and reported as filling the buffer.
    EXPECT_EQ(GetModuleFileNameW(nullptr, path, 5), 5u);
    EXPECT_EQ(std::u16string(path), u"\\opt");
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // 0xff is not valid UTF-8, so the conversion fails: the call returns 0 and sets an error.
    host.SetModulePath("/opt/\xff");
    EXPECT_EQ(GetModuleFileNameW(nullptr, path, 256), 0u);
    EXPECT_NE(GetLastError(), 0u);

    host.SetBattery(42);
    SYSTEM_POWER_STATUS_EX2 status{};
    // Returns the size of the structure it filled.
    EXPECT_EQ(GetSystemPowerStatusEx2(&status, sizeof status, FALSE), sizeof status);
    EXPECT_EQ(status.BatteryLifePercent, 42);
    // The screen metrics equal the headless screen, the same size as the fixture's window.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 240);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 320);
}
