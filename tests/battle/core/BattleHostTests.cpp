#include "battle/core/BattleHost.h"
#include "tests/battle/support/Skirmish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A host that writes down the battle's calls; its screen and dialog are open as the test says.
class RecordingHost : public BattleHost
{
public:
    RecordingHost() { BattleHost::Install(this); }
    void StartTimer(u32 period) override { calls.push_back("start " + std::to_string(period)); }
    void SetTimerPeriod(u32 period) override { calls.push_back("period " + std::to_string(period)); }
    void StopTimer() override { calls.push_back("stop"); }
    bool IsScreenOpen() override { return screen; }
    bool IsDialogOpen() override { return dialog; }
    void RefreshSummary() override { calls.push_back("summary"); }
    void RefreshArmies() override { calls.push_back("armies"); }
    void LayoutField() override { calls.push_back("layout"); }
    void ComputeHiddenCells() override { calls.push_back("hidden"); }
    void FitToPicture() override { calls.push_back("fit"); }
    void InvalidateView() override { calls.push_back("invalidate"); }
    Point GetScrollPosition() override { return scroll; }
    void SetScrollPosition(i16 x, i16 y) override
    {
        scroll = Point(x, y);
        calls.push_back("scroll " + std::to_string(y));
    }
    void PlaySound(Sound*) override { calls.push_back("sound"); }
    void FollowView(const Point&) override { calls.push_back("follow"); }

    // The calls since the last look.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    bool screen = false;
    bool dialog = false;
    Point scroll;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;
} // namespace

// The battle reaches the screens only through the host: the timer with its period, the summaries
// after casualties (the screen's, else the dialog's), the refit after a fallen piece, the shake,
// the sounds, following the view while the battle lasts, and the repaint; a paused battle only
// repaints. Nothing is drawn or heard without the screen.
TEST(BattleHostTest, TheBattleReachesTheScreensThroughItsHost)
{
    FieldFixture fixture;
    RecordingHost host;
    {
        Skirmish skirmish(fixture);
        EXPECT_EQ(host.Take(), (Calls{"start 0", "period 100"}));
        Battle& battle = skirmish.battle();
        BattleUnit* brute = skirmish.Add(skirmish.invaders(), "Brute", 3, 4, 4);
        // Statues cannot strike back (no reach): the battle lasts.
        skirmish.Add(skirmish.defenders(), "Statue", 30, 5, 4);
        battle.SetSpeed(Battle::DialogSpeed);
        EXPECT_EQ(host.Take(), (Calls{"period 20"}));

        host.screen = true;
        battle.Tick();
        EXPECT_EQ(host.Take(), (Calls{"invalidate"}));

        battle.Start();
        battle.RequestRefit();
        battle.SetShake(2);
        int storage = 0;
        battle.QueueSound(reinterpret_cast<Sound*>(&storage));
        battle.Tick();
        // The queued sound aged out before the tick played its own (none yet in it).
        EXPECT_EQ(host.Take(),
                  (Calls{"summary", "layout", "hidden", "fit", "scroll -1", "follow", "invalidate"}));
        EXPECT_EQ(battle.GetShake(), 1);
        battle.Tick();
        EXPECT_EQ(host.Take(), (Calls{"summary", "scroll 0", "follow", "invalidate"}));

        host.screen = false;
        host.dialog = true;
        battle.Tick();
        EXPECT_EQ(host.Take(), (Calls{"armies"}));
        host.dialog = false;
        battle.Tick();
        EXPECT_EQ(host.Take(), (Calls{}));
        EXPECT_GT(brute->GetSoldiers(), 0);
    }
    EXPECT_EQ(host.Take(), (Calls{"stop"}));
}
