/*
 * Tests timer countdown and catch-up through the Application's tick handling. Each test makes
 * timers on the harness's Application, drives them with tick events passed straight to OnTick, and
 * checks the firings, the time remaining and deletion. Timers are ended with Release, since their
 * destructor is protected.
 */
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"
#include "ui/events/TickEvent.h"
#include "ui/timers/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Counts its firings and runs a body on each; notes its deletion.
class CountingTimer : public Timer
{
public:
    // When a flag is given, the destructor sets it, so a test can see whether Release really
    // destroyed the timer.
    CountingTimer(u32 period, bool running, bool* deleted = nullptr)
        : Timer(period, running), deleted(deleted)
    {
    }

    std::function<void()> body;
    int fired = 0;

protected:
    ~CountingTimer() override
    {
        if (deleted)
            *deleted = true;
    }
    void OnTimer() override
    {
        ++fired;
        if (body)
            body();
    }

private:
    bool* deleted;
};

class TimerTest : public ::testing::Test
{
protected:
    // OnTick is called directly, not through the script, so the harness's virtual clock stays
    // where it is.
    void Tick(u32 elapsed)
    {
        TickEvent tick(elapsed, 10);
        ui.App().OnTick(tick);
    }

    UiHarness ui;
};
} // namespace

TEST_F(TimerTest, AdvanceFiresForEveryPeriodTheCappedCreditCovers)
{
    struct Case
    {
        const char* what;
        u32 period;
        u32 remaining;
        u8 cap;
        u32 elapsed;
        int fired;
        u32 left;
    };
    // The expectations fit a credit limited to cap steps of 10 ms: 200 ms under a cap of 5 counts
    // as 50, so a 10 ms timer fires five times, and a cap of 0 leaves all 200.
    const Case cases[] = {
        {"a 10 ms timer after 200 ms: five firings, no carry-over", 10, 10, 5, 200, 5, 10},
        {"the same without a cap: twenty", 10, 10, 0, 200, 20, 10},
        {"remaining 5 and a credit of 50 on a 30 ms timer: at 5 and 35", 30, 5, 5, 50, 2, 15},
        {"not yet due", 100, 100, 5, 10, 0, 90},
        {"exactly due", 100, 10, 5, 10, 1, 100},
        {"a cap of one step on a 1 ms timer: ten", 1, 1, 1, 200, 10, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto* timer = new CountingTimer(c.period, true);
        // An uncapped first Advance sets the countdown to the case's remaining time (period 30,
        // remaining 5: advance by 25). The count is then zeroed under the real cap.
        timer->SetMaxCatchUp(0);
        timer->Advance(c.period - c.remaining, 10);
        timer->SetMaxCatchUp(c.cap);
        timer->fired = 0;
        timer->Advance(c.elapsed, 10);
        EXPECT_EQ(timer->fired, c.fired);
        EXPECT_EQ(timer->Remaining(), c.left);
        timer->Release();
    }
}

TEST_F(TimerTest, AHundredMillisecondTimerFiresOnEveryTenthTick)
{
    auto* timer = new CountingTimer(100, true);
    std::vector<int> firedAt;
    // TickCount read inside the body shows which tick fired the timer: the tenth, twentieth and
    // thirtieth tick of 10 ms.
    timer->body = [&] { firedAt.push_back(int(ui.App().TickCount())); };
    for (int i = 0; i < 30; ++i)
        Tick(10);
    EXPECT_EQ(firedAt, (std::vector<int>{10, 20, 30}));
    timer->Release();
}

TEST_F(TimerTest, StoppedAndPausedTimersAreLeftAsTheyAre)
{
    auto* timer = new CountingTimer(100, true);
    Tick(30);
    EXPECT_EQ(timer->Remaining(), 70u);
    timer->Pause();
    for (int i = 0; i < 20; ++i)
        Tick(50);
    EXPECT_EQ(timer->fired, 0);
    EXPECT_EQ(timer->Remaining(), 70u) << "a paused timer counts nothing down, so nothing wraps";
    timer->Unpause();
    // After Unpause, 50 and then 20 ms use up the 70 left, so exactly one firing comes, on the
    // second tick.
    Tick(50);
    Tick(20);
    EXPECT_EQ(timer->fired, 1);
    timer->Stop();
    Tick(50);
    // Stop restores a full period, and ticks while stopped leave it there.
    EXPECT_EQ(timer->Remaining(), 100u);
    timer->Start();
    EXPECT_TRUE(timer->IsRunning());
    timer->Release();
}

TEST_F(TimerTest, APeriodOfZeroIsStoredAsOne)
{
    auto* timer = new CountingTimer(0, true);
    EXPECT_EQ(timer->Period(), 1u);
    timer->SetPeriod(0);
    EXPECT_EQ(timer->Period(), 1u);
    Tick(10);
    // Stored as 1 ms, the timer fires ten times in one tick of 10 ms.
    EXPECT_EQ(timer->fired, 10) << "a running timer of period 0 would fire for ever";
    timer->Release();
}

TEST_F(TimerTest, ACallbackMayStopOrReleaseItsOwnTimer)
{
    auto* stopping = new CountingTimer(10, true);
    stopping->body = [stopping] { stopping->Stop(); };
    Tick(50);
    // Stopping in its first firing keeps the rest of the 50 ms from firing it again.
    EXPECT_EQ(stopping->fired, 1);
    stopping->Release();

    bool deleted = false;
    auto* releasing = new CountingTimer(10, true, &deleted);
    releasing->body = [&]
    {
        releasing->Release();
        EXPECT_FALSE(deleted) << "the tick still holds it";
    };
    // Deletion waits until the tick is done with the timer; after that, the Application counts one
    // timer fewer.
    const u16 before = ui.App().TimerCount();
    Tick(50);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(ui.App().TimerCount(), before - 1);
}

TEST_F(TimerTest, ACallbackMayReleaseAnotherTimerOrMakeANewOne)
{
    bool otherDeleted = false;
    auto* other = new CountingTimer(10, true, &otherDeleted);
    auto* first = new CountingTimer(10, true);
    CountingTimer* made = nullptr;
    first->body = [&]
    {
        // Clearing other and setting made mean only the first firing releases or creates a timer.
        if (other)
        {
            other->Release();
            other = nullptr;
        }
        if (!made)
            made = new CountingTimer(10, true);
    };
    Tick(10);
    EXPECT_TRUE(otherDeleted);
    EXPECT_EQ(made->fired, 0) << "a timer made during a tick waits for the next one";
    Tick(10);
    EXPECT_EQ(made->fired, 1);
    made->Release();
    first->Release();
}

TEST_F(TimerTest, AComponentTimerCallsItsOnTimer)
{
    struct Ticking : Component
    {
        Ticking() : Component(nullptr, alNone) {}
        void OnTimer() override { ++fired; }
        int fired = 0;
    } component;
    component.SetTimer(20);
    Tick(10);
    Tick(10);
    EXPECT_EQ(component.fired, 1);
    // SetTimer(20) fired on the second 10 ms tick. SetTimer(50) starts a fresh 50 ms countdown, so
    // 40 ms bring nothing, and 10 more fire it.
    component.SetTimer(50);
    Tick(40);
    EXPECT_EQ(component.fired, 1) << "a new period restarts the countdown";
    Tick(10);
    EXPECT_EQ(component.fired, 2);
    component.KillTimer();
    // KillTimer drops the component's timer object, so the 50 ms that follow fire nothing.
    EXPECT_EQ(component.TimerObject(), nullptr);
    Tick(50);
    EXPECT_EQ(component.fired, 2);
}
