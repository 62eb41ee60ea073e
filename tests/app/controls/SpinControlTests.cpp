/*
 * Checks the spin control, whose extent is one frame of its picture and whose two parts are told
 * apart by masks. Held on the first part it fires at once, again after a delay, and faster after
 * twenty repeats; the second part fires only on a release inside it. FireLog records the virtual
 * clock at each firing, and Since turns the records into times from the fixture's start. Three
 * logs are connected: one for each part's event and one with no event name, which the tests show
 * receives the firings of both parts.
 */
#include "app/controls/SpinControl.h"
#include "tests/app/controls/ControlsFixture.h"
#include "ui/actions/Action.h"
#include "ui/app/LoadWarnings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace
{
// Notes the virtual time of every firing of the event it is connected to.
class FireLog : public Action
{
public:
    explicit FireLog(const ScriptedSystem& system) : Action("Log"), system(system) {}
    void ExecuteNoArg() override { times.push_back(system.Clock()); }
    const ScriptedSystem& system;
    std::vector<u32> times;
};

class SpinControlTest : public ControlsFixture
{
protected:
    // The spin at (20, 30), 8 x 4: the first part on x 20-23, the second on x 25-27, x 24 neither.
    SpinControlTest()
    {
        spin = Make<SpinControl>("Spin : SpinControl (20, 30, \"Kit.Spin\");");
        first = Log("Signal1");
        second = Log("Signal2");
        any = Log(nullptr);
        start = ui.system.Clock();
    }

    FireLog* Log(const char* event)
    {
        auto* log = new FireLog(ui.system);
        spin->AddAction(log);
        EXPECT_TRUE(spin->Connect(event, log));
        return log;
    }

    std::vector<u32> Since(const FireLog& log) const
    {
        std::vector<u32> times;
        for (u32 t : log.times)
            times.push_back(t - start);
        return times;
    }

    SpinControl* spin = nullptr;
    FireLog* first = nullptr;
    FireLog* second = nullptr;
    FireLog* any = nullptr;
    u32 start = 0;
};
} // namespace

TEST_F(SpinControlTest, TheControlIsOneFrameOfThePicture)
{
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Width(), 8);
    EXPECT_EQ(spin->Height(), 4);
    EXPECT_TRUE(spin->TopLeft().Equals(Point(20, 30)));
    EXPECT_EQ(ui.screen.Pixel(21, 31), Red());
}

TEST_F(SpinControlTest, HeldOnTheFirstPartItFiresAtOnceThenAfterTheDelayThenFasterAfterTwentyRepeats)
{
    ui.system.Press(21, 31).Wait(1250);
    ui.Run();
    EXPECT_EQ(spin->ShownFrame(), 1);
    EXPECT_EQ(ui.screen.Pixel(21, 31), Green());
    // At once, after five skipped ticks of 50 ms at 300 ms, then every 50 ms: twenty repeats up to
    // 1250 ms.
    std::vector<u32> expected = {0};
    for (u32 t = 300; t <= 1250; t += 50)
        expected.push_back(t);
    EXPECT_EQ(Since(*first), expected);
    EXPECT_EQ(Since(*any), expected);
    EXPECT_TRUE(second->times.empty());

    // Then every 15 ms, on the 10 ms ticks that complete a period, until the release at 1400.
    ui.system.Wait(150).Lift(21, 31).Wait(200);
    ui.Run();
    const std::vector<u32> all = Since(*first);
    ASSERT_GE(all.size(), expected.size());
    const std::vector<u32> fast(all.begin() + std::ptrdiff_t(expected.size()), all.end());
    // Periods end at 1265, 1280, 1295 and so on to 1400. Each fires on the first 10 ms tick at or
    // after it, giving 1270, 1280, 1300 and so on: ten firings in all.
    ASSERT_EQ(fast.size(), 10u);
    EXPECT_EQ(fast.front(), 1270u);
    EXPECT_EQ(fast.back(), 1400u);
    EXPECT_FALSE(spin->IsPressed());
    // The release stops the repeat and drops its timer.
    EXPECT_EQ(spin->TimerObject(), nullptr);
    EXPECT_EQ(ui.screen.Pixel(21, 31), Red());
}

TEST_F(SpinControlTest, SlidingOutStopsTheRepeatAndSlidingBackFiresAtOnceAndRestartsTheDelay)
{
    ui.system.Press(21, 31).Wait(100).Move(24, 31).Wait(400).Move(22, 32).Wait(320).Lift(22, 32);
    ui.Run();
    // At 0; out at 100, so nothing until back at 500: at once, then five skipped ticks, 800; lifted
    // at 820.
    EXPECT_EQ(Since(*first), (std::vector<u32>{0, 500, 800}));
    // The lift keeps the part last pressed but clears the pressed state.
    EXPECT_EQ(spin->CurrentPart(), SpinControl::FirstPart);
    EXPECT_FALSE(spin->IsPressed());
}

TEST_F(SpinControlTest, TheSecondPartFiresOnlyWhenLiftedInsideIt)
{
    // Held 400 ms, the second part only shows its pressed frame; its single firing comes at the
    // lift and is logged both by its own log and by the unnamed one.
    ui.system.Press(26, 31).Wait(400);
    ui.Run();
    EXPECT_TRUE(second->times.empty());
    EXPECT_EQ(ui.screen.Pixel(26, 31), Blue());
    ui.system.Lift(26, 31).Wait(100);
    ui.Run();
    EXPECT_EQ(Since(*second), std::vector<u32>{400});
    EXPECT_EQ(Since(*any), std::vector<u32>{400});
    EXPECT_TRUE(first->times.empty());

    // Lifted after sliding out: nothing.
    ui.system.Press(26, 31).Move(21, 31).Lift(21, 31).Wait(100);
    ui.Run();
    EXPECT_EQ(second->times.size(), 1u);
    EXPECT_TRUE(first->times.empty());
}

TEST_F(SpinControlTest, APressBlackInBothMasksOrOnADisabledSpinIsNotTaken)
{
    // x 24 lies between the parts, so the press reaches neither.
    ui.system.Press(24, 31).Lift(24, 31).Wait(100);
    ui.Run();
    EXPECT_EQ(spin->CurrentPart(), SpinControl::NoPart);
    EXPECT_FALSE(spin->IsPressed());

    // Disabled, the control shows frame 3 and ignores presses on both parts.
    spin->Disable();
    ui.Update();
    EXPECT_EQ(spin->ShownFrame(), 3);
    EXPECT_EQ(ui.screen.Pixel(21, 31), Yellow());
    ui.system.Press(21, 31).Wait(400).Lift(21, 31).Press(26, 31).Lift(26, 31).Wait(100);
    ui.Run();
    EXPECT_TRUE(any->times.empty());
    EXPECT_EQ(spin->CurrentPart(), SpinControl::NoPart);
}

TEST_F(SpinControlTest, ASpinWithoutItsPictureHasNoSizeIsNeverHitAndIsAWarning)
{
    LoadWarnings warnings;
    // The warning list is attached only while the record is made, so nothing refers to the local
    // list after the test.
    ui.App().SetLoadWarnings(&warnings);
    auto* lost = Make<SpinControl>("Lost : SpinControl (60, 60, \"Kit.Nowhere\");");
    ui.App().SetLoadWarnings(nullptr);
    ASSERT_NE(lost, nullptr);
    // With no picture the extent is empty, so a press at its position hits no part and the default
    // action never fires.
    EXPECT_TRUE(lost->Extent().IsEmpty());
    ASSERT_EQ(warnings.Count(), 1u);
    EXPECT_EQ(warnings.Problem(0), LoadProblem::UnresolvedPath);
    EXPECT_EQ(std::string(warnings.Text(0)), "Kit.Nowhere");

    auto* log = new FireLog(ui.system);
    lost->ConnectDefault(lost->AddAction(log));
    ui.system.Press(60, 60).Lift(60, 60).Wait(100);
    ui.Run();
    EXPECT_TRUE(log->times.empty());
    EXPECT_EQ(lost->HitPart(Point(60, 60)), SpinControl::NoPart);
}
