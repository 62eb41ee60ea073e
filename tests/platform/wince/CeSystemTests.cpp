/*
 * Tests CeSystem on the headless host: how it starts and takes down its window, timer and
 * singletons, how it decides through folder locks which run may play, and how window messages,
 * ticks, delays and paints become events. Take executes the event that WaitEvent gives, so the
 * installed EventRecorder writes a line, and returns that line; each test compares those lines in
 * order. Messages either come through the host's queue or go straight to HandleMessage, which
 * turns each one into at most one event. The last tests cover device services, the program folder
 * and the static text helpers.
 */
#include "foundation/files/Directory.h"
#include "foundation/files/FileSystem.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/settings/Settings.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/InstanceLock.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeSystem.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/EventRecorder.h"
#include "tests/platform/support/HeadlessHost.h"
#include "tests/platform/support/SocketSquatter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
class CeSystemTest : public HeadlessHost
{
protected:
    // start is the host clock's first value, 1000 ms unless a fixture passes another.
    explicit CeSystemTest(DWORD start = 1000) : HeadlessHost(start) { SystemEventTarget::Install(&recorder); }

    // The next event of WaitEvent, executed, described and deleted.
    std::string Take(CeSystem& system)
    {
        // WaitEvent can give null; it does so on a system that made no window.
        std::unique_ptr<SystemEvent> event(system.WaitEvent());
        if (!event)
            return "none";
        // Cleared first, so an event that records nothing reads as an empty string rather than as
        // the line before it.
        recorder.last.clear();
        event->Execute();
        return recorder.last;
    }

    // The pending event, if any, described; it is handed over and deleted.
    std::string TakePending(CeSystem& system) { return system.Pending() ? Take(system) : "none"; }

    // Starts a system whose first paint is done, so that only what a test sends arrives.
    std::unique_ptr<CeSystem> Start()
    {
        auto system = std::make_unique<CeSystem>(u"Marchfeud", nullptr);
        // Validating the whole window drops the paint a new window has pending, which Take would
        // otherwise return first.
        ValidateRect(system->Window(), nullptr);
        return system;
    }

    EventRecorder recorder;
};

class WrappingCeSystemTest : public CeSystemTest
{
protected:
    // The clock starts 8 ms before its 32-bit wrap, so the first tick falls at 2 and the second at
    // 12.
    WrappingCeSystemTest() : CeSystemTest(0xFFFFFFF8u) {}
};
} // namespace

TEST_F(CeSystemTest, StartsWithItsWindowTimerAndSingletonsAndTakesThemAway)
{
    {
        CeSystem system(u"Marchfeud", nullptr);
        ASSERT_NE(system.Window(), nullptr);
        EXPECT_EQ(CeSystem::Current(), &system);
        EXPECT_EQ(System::Current(), &system);
        EXPECT_EQ(GetForegroundWindow(), system.Window());
        // Exactly one timer is running, the one that drives the ticks.
        EXPECT_EQ(host.Queue().TimerCount(), 1u);
        EXPECT_NE(DataBlockRegistry::Current(), nullptr);
        EXPECT_NE(Settings::Current(), nullptr);
        // The new window paints itself whole first.
        EXPECT_EQ(Take(system), "paint 0,0,240,320");
        EXPECT_EQ(Take(system), "tick 10/10");
    }
    EXPECT_EQ(CeSystem::Current(), nullptr);
    EXPECT_EQ(System::Current(), nullptr);
    EXPECT_EQ(DataBlockRegistry::Current(), nullptr);
    EXPECT_EQ(Settings::Current(), nullptr);
    EXPECT_EQ(host.Queue().TimerCount(), 0u);
    EXPECT_EQ(host.MainWindow(), nullptr);
}

TEST_F(CeSystemTest, ASecondStartBringsTheFirstForwardAndMakesNothing)
{
    // The host reports the window class as held by another run, as a second start would find it.
    host.HoldClassElsewhere(true);
    CeSystem system(u"Marchfeud", nullptr);
    EXPECT_EQ(system.Window(), nullptr);
    EXPECT_EQ(host.RaisesRequested(), 1);
    EXPECT_EQ(DataBlockRegistry::Current(), nullptr);
    EXPECT_EQ(Settings::Current(), nullptr);
    EXPECT_EQ(system.WaitEvent(), nullptr);
}

// A run that locked a folder (as a program locks its program's folder) claims the window class by
// that lock: holding it, the run makes its window and a later start finds the folder taken.
TEST_F(CeSystemTest, ARunThatHoldsItsFolderLockMakesItsWindow)
{
    TempFolder folder;
    EXPECT_EQ(host.LockInstance(folder.Path().string(), "marchfeud", false), HostBackend::Claim::Ours);
    CeSystem system(u"Marchfeud", nullptr);
    EXPECT_NE(system.Window(), nullptr);
    InstanceLock later(folder.Path().string(), "marchfeud");
    EXPECT_EQ(later.Acquire(), InstanceLock::State::HeldElsewhere);
    EXPECT_FALSE(later.RequestRaise()) << "a run that does not listen hears no requests";
}

// A run that holds its lock but cannot listen (another process took the socket's name) says so in
// one line and plays on as the one run; a folder that cannot be locked leaves the claim to the run
// with the reason, and says nothing itself.
TEST_F(CeSystemTest, ALockThatCannotListenOrCannotBeTakenIsTold)
{
    TempFolder folder;
    std::string name;
    {
        InstanceLock probe(folder.Path().string(), "marchfeud");
        ASSERT_EQ(probe.Acquire(), InstanceLock::State::Acquired);
        // The probe learns the socket name this folder's lock uses, then releases the lock at the
        // end of its scope so the host can take it.
        name = probe.SocketName();
    }
    SocketSquatter squatter(name);
    ASSERT_TRUE(squatter.Bound());
    testing::internal::CaptureStderr();
    EXPECT_EQ(host.LockInstance(folder.Path().string(), "marchfeud", true), HostBackend::Claim::Ours);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(HostBackend::ProgramName()) +
                                                          ": cannot hear later starts (Address already in "
                                                          "use): they will not bring this window forward.\n");
    EXPECT_EQ(host.LockFailure(), "");
    EXPECT_EQ(InstanceLock(folder.Path().string(), "marchfeud").Acquire(),
              InstanceLock::State::HeldElsewhere);

    HeadlessBackend other;
    folder.Write("file", "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(other.LockInstance(folder / "file", "marchfeud", true), HostBackend::Claim::Ours);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(other.LockFailure(), "Not a directory");
    EXPECT_FALSE(other.HeldElsewhere());
}

// Over a folder whose lock another run holds, the holder hears the request to come forward and
// nothing is made.
TEST_F(CeSystemTest, ARunOverAFolderLockedElsewhereAsksTheHolderForwardAndMakesNothing)
{
    TempFolder folder;
    InstanceLock holder(folder.Path().string(), "marchfeud");
    ASSERT_EQ(holder.Acquire(), InstanceLock::State::Acquired);
    // The holder listens, so it can hear a later start's request to come forward.
    ASSERT_TRUE(holder.Listen());
    EXPECT_EQ(host.LockInstance(folder.Path().string(), "marchfeud", false), HostBackend::Claim::Elsewhere);
    CeSystem system(u"Marchfeud", nullptr);
    EXPECT_EQ(system.Window(), nullptr);
    EXPECT_EQ(holder.TakeRaiseRequests(), 1);
    EXPECT_TRUE(host.RaisedOther() && host.ReachedOther());
    EXPECT_EQ(DataBlockRegistry::Current(), nullptr);
    EXPECT_EQ(Settings::Current(), nullptr);
}

TEST_F(CeSystemTest, AWindowThatCannotBeMadeLeavesTheObjectWithoutOne)
{
    host.FailWindow(true);
    CeSystem system(u"Marchfeud", nullptr);
    EXPECT_EQ(system.Window(), nullptr);
    EXPECT_EQ(host.Queue().TimerCount(), 0u);
    EXPECT_EQ(DataBlockRegistry::Current(), nullptr);
}

TEST_F(CeSystemTest, EachMessageMakesAtMostOneEvent)
{
    auto system = Start();
    struct Case
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool taken;
        std::string event;
    };
    // Bit 30 of a key message's lParam is set when the key was already down, so a repeated down is
    // not taken. WM_CHAR keeps the low byte as a signed char: 0x1E9 gives 0xE9, which is -23.
    const Case cases[] = {
        {WM_KEYDOWN, 0x41, 1, true, "keydown 65"},
        {WM_KEYDOWN, 0x41, 1 | (1 << 30), false, "none"},
        {WM_KEYUP, 0x41, LPARAM(3) << 30, true, "keyup 65"},
        {WM_CHAR, 0x1E9, 0, true, "char -23"},
        {WM_LBUTTONDOWN, 1, HeadlessBackend::MakePoint(10, 300), true, "down 10,300"},
        {WM_MOUSEMOVE, 1, HeadlessBackend::MakePoint(-3, 5), true, "move -3,5"},
        {WM_LBUTTONUP, 0, HeadlessBackend::MakePoint(239, 319), true, "up 239,319"},
        {WM_CLOSE, 0, 0, true, "close"},
        {WM_QUIT, 0, 0, true, "close"},
        {0x3FF, 0, 0, true, "none"},
        {0x400, 0, 0, false, "none"},
        {MM_WOM_DONE, 0, 0, true, "none"},
    };
    // 0x3FF, just below WM_USER, is taken without making an event, while WM_USER itself is not
    // taken; a completion with no buffer is taken and makes nothing.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(system->HandleMessage(c.message, c.wParam, c.lParam), c.taken);
        EXPECT_EQ(TakePending(*system), c.event);
    }
    // While an event waits, further messages are left to the default handling.
    EXPECT_TRUE(system->HandleMessage(WM_KEYDOWN, 0x42, 1));
    EXPECT_FALSE(system->HandleMessage(WM_KEYUP, 0x42, 0));
    EXPECT_EQ(TakePending(*system), "keydown 66");
}

TEST_F(CeSystemTest, AHeldKeyGivesOneDownAndOneUp)
{
    auto system = Start();
    host.Inject(WM_KEYDOWN, 0x26, 1);
    // Repeats carry bit 30 and the up carries bits 30 and 31, so only the first down and the up
    // make events.
    host.Inject(WM_KEYDOWN, 0x26, 1 | (1 << 30));
    host.Inject(WM_KEYDOWN, 0x26, 1 | (1 << 30));
    host.Inject(WM_KEYUP, 0x26, LPARAM(3) << 30);
    EXPECT_EQ(Take(*system), "keydown 38");
    EXPECT_EQ(Take(*system), "keyup 38");
}

TEST_F(CeSystemTest, TicksCarryTheTimeSinceTheLastOne)
{
    auto system = Start();
    EXPECT_EQ(Take(*system), "tick 10/10");
    // The timer fires 15 ms late, so the next tick's first figure is 10 + 15 = 25; the tick after
    // it is back to 10.
    host.LateTimer(15);
    EXPECT_EQ(Take(*system), "tick 25/10");
    EXPECT_EQ(Take(*system), "tick 10/10");
}

TEST_F(WrappingCeSystemTest, TicksCarryTheTimeAcrossTheClocksWrap)
{
    auto system = Start();
    EXPECT_EQ(Take(*system), "tick 10/10");
    EXPECT_EQ(Take(*system), "tick 10/10");
    // 0xFFFFFFF8 plus 20 wraps to 12, and each tick still carried 10 across the wrap.
    EXPECT_EQ(GetTickCount(), 12u);
}

TEST_F(CeSystemTest, DeactivationSuspendsAndMinimisesAndActivationRepaintsAll)
{
    auto system = Start();
    // Losing focus yields a tick and minimises the window once.
    host.SetFocus(false);
    EXPECT_EQ(Take(*system), "tick 10/10");
    EXPECT_EQ(host.Minimizations(), 1);
    // Paints wait while another window is in front; they are validated without an event.
    InvalidateRect(system->Window(), nullptr, FALSE);
    EXPECT_FALSE(system->HandleMessage(WM_PAINT, 0, 0));
    EXPECT_EQ(system->Pending(), nullptr);
    host.SetFocus(true);
    EXPECT_EQ(Take(*system), "paint 0,0,240,320");
}

TEST_F(CeSystemTest, ADelaySleepsInStepsAndTakesOneMessageEach)
{
    auto system = Start();
    host.Inject(WM_KEYDOWN, 0x41, 1);
    host.Inject(WM_CLOSE);
    host.Inject(WM_CHAR, 'a');
    host.Inject(WM_KEYDOWN, 0x42, 1);
    // The clock moves 30 for the 25 ms asked, and three of the four messages are taken, one per
    // step; the second keydown is still queued afterwards.
    system->Delay(25);
    EXPECT_EQ(GetTickCount(), 1030u);
    EXPECT_EQ(system->Pending(), nullptr);
    // Input taken during the delay is lost; the close comes again after what is still queued.
    EXPECT_EQ(Take(*system), "keydown 66");
    EXPECT_EQ(Take(*system), "close");
    // A zero delay takes no step and leaves the clock where it was.
    system->Delay(0);
    EXPECT_EQ(GetTickCount(), 1030u);
}

TEST_F(CeSystemTest, APaintTakenDuringADelayIsDeliveredFirstAndWidened)
{
    auto system = Start();
    RECT first{10, 10, 20, 20};
    InvalidateRect(system->Window(), &first, FALSE);
    // The first invalidation is taken during the delay and left pending as a paint.
    system->Delay(10);
    ASSERT_NE(system->Pending(), nullptr);
    RECT second{100, 200, 110, 230};
    InvalidateRect(system->Window(), &second, FALSE);
    system->Delay(10);
    host.Inject(WM_KEYDOWN, 0x41, 1);
    // The two areas join to run from 10,10 to 110,230, which the recorder shows as that origin and
    // a size of 100 by 220.
    EXPECT_EQ(Take(*system), "paint 10,10,100,220");
    EXPECT_EQ(Take(*system), "keydown 65");
}

TEST_F(CeSystemTest, APaintWhileAnotherEventWaitsComesAfterIt)
{
    auto system = Start();
    EXPECT_TRUE(system->HandleMessage(WM_KEYDOWN, 0x41, 1));
    RECT area{0, 0, 5, 5};
    InvalidateRect(system->Window(), &area, FALSE);
    // The paint is taken even though the keydown is still pending, and it is delivered after the
    // keydown.
    EXPECT_TRUE(system->HandleMessage(WM_PAINT, 0, 0));
    EXPECT_EQ(Take(*system), "keydown 65");
    EXPECT_EQ(Take(*system), "paint 0,0,5,5");
}

TEST_F(CeSystemTest, ServicesOfTheDevice)
{
    auto system = Start();
    system->ResetIdle();
    // ResetIdle calls the host's keep-awake once and also leaves a key-up event, recorded as keyup
    // 135.
    EXPECT_EQ(host.KeepAwakeCalls(), 1);
    EXPECT_EQ(Take(*system), "keyup 135");
    host.SetBattery(37);
    EXPECT_EQ(system->BatteryPercent(), 37);
    EXPECT_EQ(system->Ticks(), GetTickCount());
    EXPECT_EQ(system->TicksPerSecond(), 1000u);
    system->Minimize();
    EXPECT_EQ(host.Minimizations(), 1);
    char buffer[24];
    // The lowest int is written as a difference because 2147483648 does not fit in an int; its 11
    // characters and terminator fit in the 24-byte buffer.
    system->FormatDecimal(-2147483647 - 1, buffer);
    EXPECT_STREQ(buffer, "-2147483648");
    // -1 has all 32 bits set, so it prints as eight f digits.
    system->FormatHex(-1, buffer);
    EXPECT_STREQ(buffer, "ffffffff");
    system->SeedRandom(7);
    int first = std::rand();
    system->SeedRandom(7);
    EXPECT_EQ(std::rand(), first);
}

TEST_F(CeSystemTest, TheProgramsFolderIsLocationZero)
{
    TempFolder temp;
    temp.Write("Marchfeud.wad", "archive");
    // The folder that holds the module is location 0; it is the only location, so 1 gives null.
    host.SetModulePath(temp / "marchfeud");
    auto system = Start();
    std::unique_ptr<FileSystem> folder(system->ProgramDirectory(0));
    ASSERT_NE(folder, nullptr);
    EXPECT_NE(folder->Root()->FindFile("Marchfeud.wad", false), nullptr);
    EXPECT_EQ(system->ProgramDirectory(1), nullptr);
    // A path the 256-character buffer cannot hold is no path at all.
    host.SetModulePath("/" + std::string(254, 'a') + "/m");
    // A slash, 254 characters and /m make 257 characters, which is past the buffer; with 252
    // characters the path is 255 long and fits with its terminator.
    EXPECT_EQ(system->ProgramDirectory(0), nullptr);
    host.SetModulePath("/" + std::string(252, 'a') + "/m");
    std::unique_ptr<FileSystem> longest(system->ProgramDirectory(0));
    EXPECT_NE(longest, nullptr);
    host.SetModulePath("/opt/\xe2\x82\xac/marchfeud");
    EXPECT_EQ(system->ProgramDirectory(0), nullptr);
    host.SetModulePath("");
    // An empty module path gives no folder either.
    EXPECT_EQ(system->ProgramDirectory(0), nullptr);
}

TEST(CeSystemTextTest, ConversionsBetweenEightBitAndDeviceTexts)
{
    // Byte 0xE9 widens to U+00E9 and narrows back again; both results are freed by the caller with
    // std::free.
    WCHAR* wide = CeSystem::ToWide("Caf\xe9");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::u16string(wide), u"Caf\u00e9");
    char* narrow = CeSystem::ToNarrow(wide);
    ASSERT_NE(narrow, nullptr);
    EXPECT_STREQ(narrow, "Caf\xe9");
    std::free(wide);
    std::free(narrow);
    // U+20AC has no eight-bit form, so narrowing it gives null; null in gives null out either way,
    // while an empty string gives an empty string.
    EXPECT_EQ(CeSystem::ToNarrow(u"\u20ac"), nullptr);
    EXPECT_EQ(CeSystem::ToNarrow(nullptr), nullptr);
    EXPECT_EQ(CeSystem::ToWide(nullptr), nullptr);
    char* empty = CeSystem::ToNarrow(u"");
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    std::free(empty);
    char text[] = "MiXeD 1";
    CeSystem::LowerCase(text);
    EXPECT_STREQ(text, "mixed 1");
    CeSystem::UpperCase(text);
    EXPECT_STREQ(text, "MIXED 1");
    CeSystem::LowerCase(nullptr);
    // ReadInteger stops at the first non-digit and holds a value beyond the int range at
    // 2147483647; null reads as 0.
    EXPECT_EQ(CeSystem::ReadInteger("42abc"), 42);
    EXPECT_EQ(CeSystem::ReadInteger("99999999999"), 2147483647);
    EXPECT_EQ(CeSystem::ReadInteger(nullptr), 0);
    EXPECT_EQ(CeSystem::MapKey(0x25), 0x25u);
}
