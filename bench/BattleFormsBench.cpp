// An attack a person watches, over the whole game (a person against three computers on Fenreach,
// the person's army of knights against a free neighbour's garrison), played with real taps: the
// attack dialog accepted, the battle started, the victory dialog closed.
// - AttackInBattleDialog: with the quick battle ticked, the battle watched in the battle dialog at
//   its 50 ticks per second, nine attacks: the median of three moved with one slow attack.
// - AttackOnBattleScreen: with the quick battle unticked, the battle watched on the battle screen at
//   its 10 ticks per second, the field drawn every tick.
// Each gives the time of the attack, drawing included, beside memcpy of the screen's pixels
// (x_memcpy); the counters give the simulated seconds of a run (the harness's virtual clock, the
// script's taps included), the milliseconds per simulated second, and the memory figure's
// peak in bytes and as a share of the device's 8 MB (heap_of_8mb).
// - BattleStart: the start of the battle on the battle screen, a cost the player pays at every
//   battle: from the answer to the attack (the attack dialog's Accept run) to the first whole frame
//   of the battle screen on the display, the field read and its units' pictures read and shrunk,
//   beside memcpy of the screen's pixels (x_memcpy). The battle screen's tick (app_bench
//   BattleScreenTick) times the ticks after it.
// Every time is the thread's processor time (ThreadClock.h).

#include "app/dialogs/AttackDialog.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "bench/BaselineRun.h"
#include "bench/PixelCopy.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "foundation/settings/MemorySettings.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/actions/Action.h"
#include "ui/app/ApplicationMonitor.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
class AttackGame
{
public:
    AttackGame(i16 width, i16 height)
    {
        GameHarness::Setup setup;
        setup.width = width;
        setup.height = height;
        setup.options.newGame = true;
        setup.files = {{"Data/BattleFormsBench.dat", NewGamePreferences{}.Record("BattleFormsBench")}};
        game = std::make_unique<GameHarness>(setup);
        Session* session = Session::Current();
        Player* person = session ? session->GetCurrentPlayer() : nullptr;
        Land* location = person ? person->GetLocation() : nullptr;
        if (!game->IsRunning() || !location || !session->GetMap())
            return;
        for (Land* land : session->GetMap()->GetLands())
            if (!target && !land->GetOwner() && !land->GetFortress() && location->IsNeighbor(land) &&
                land->GetNation() != person->GetCharacter()->GetNation())
                target = land;
        if (!target)
            return;
        Set(person->GetCampaign(), {{"Knight", 30}, {"Archer", 20}});
        Set(target->GetGuard(), {{"Militia", 20}, {"Archer", 6}});
        person->GetOptions().SetBoolean(Player::QuickBattleOption, false);
        Session::SetSelectedLand(target);
    }
    bool IsReady() const { return target != nullptr; }

    // The whole attack played by the script; false when it did not play out.
    bool Attack(const std::string& script)
    {
        std::string error;
        return game->PlayDuring(
            script, [] { MapScreen::Current()->FindAction("Attack")->ExecuteNoArg(); }, error);
    }

    std::unique_ptr<GameHarness> game;
    Land* target = nullptr;

private:
    static void Set(Army& army, std::initializer_list<std::pair<const char*, u16>> counts)
    {
        army.ClearToWorld();
        for (const auto& [id, count] : counts)
            if (ArmyEntry* entry = army.FindByName(id))
                entry->SetCount(count);
    }
};

void TimeAttack(benchmark::State& state, const std::string& script)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    std::unique_ptr<AttackGame> game;
    PixelCopy copy(size_t(width) * size_t(height));
    double simulated = 0;
    double simulatedTotal = 0;
    double timed = 0;
    double peak = 0;
    bool failed = false;
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            // One game at a time: the harness installs the host's hooks.
            game.reset();
            game = std::make_unique<AttackGame>(width, height);
        },
        [&]
        {
            if (!game->IsReady())
            {
                failed = true;
                return;
            }
            const DWORD start = game->game->Clock();
            const double timedStart = ThreadSeconds();
            failed = !game->Attack(script) || failed;
            timed += ThreadSeconds() - timedStart;
            simulated = double(game->game->Clock() - start) / 1000;
            simulatedTotal += simulated;
            peak = std::max(peak, double(MemoryFigure::Peak(Heap::Current())));
        });
    game.reset();
    if (failed)
        state.SkipWithError("no game, no free neighbour, or the attack did not play out");
    state.counters["simulated_s"] = simulated;
    state.counters["ms_per_simulated_s"] = simulatedTotal > 0 ? timed * 1000 / simulatedTotal : 0;
    state.counters["figure_peak_bytes"] = peak;
    state.counters["heap_of_8mb"] = MemoryFigure::PercentOfDevice(peak) / 100;
}

void AttackInBattleDialog(benchmark::State& state)
{
    TimeAttack(state, "0 wait @AttackDialog 1000\n"
                      "+100 tap @AttackDialog.QuickCheck\n"
                      "+100 tap @AttackDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                      "+0 wait @BattleDialog 2000\n"
                      "+100 tap @BattleDialog.BottomFrame.ButtonsFrame.StartButton\n"
                      "+0 wait @VictoryDialog 600000\n"
                      "+100 key 13\n");
}
BENCHMARK(AttackInBattleDialog)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void AttackOnBattleScreen(benchmark::State& state)
{
    TimeAttack(state, "0 wait @AttackDialog 1000\n"
                      "+100 tap @AttackDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                      "+0 wait @BattleScreen 2000\n"
                      "+100 tap @BattleScreen.ButtonsFrame.StartButton\n"
                      "+0 wait @VictoryDialog 600000\n"
                      "+100 key 13\n");
}
BENCHMARK(AttackOnBattleScreen)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The battle's start as the screen shows it: the thread's processor time from the attack dialog's
// Accept to the end of the first copy of the whole screen while the battle screen is open.
class StartMeter : public ApplicationMonitor
{
public:
    StartMeter(i16 width, i16 height) : width(width), height(height) { ApplicationMonitor::Install(this); }

    void ActionRun(const Action& action) override
    {
        if (start == 0 && action.IsNamed("Accept") && dynamic_cast<const AttackDialog*>(action.Owner()))
            start = ThreadSeconds();
    }
    void ScreenCopied(const Rect& part, const Point&) override
    {
        const BattleScreen* screen = BattleScreen::Current();
        whole = start > 0 && end == 0 && screen && screen->IsOpen() && part.Width() >= width &&
                part.Height() >= height;
    }
    void ScreenCopyDone() override
    {
        if (whole)
            end = ThreadSeconds();
        whole = false;
    }

    // The seconds from the answer to the frame; 0 when either did not come.
    double Seconds() const { return start > 0 && end > start ? end - start : 0; }

private:
    i16 width;
    i16 height;
    double start = 0;
    double end = 0;
    bool whole = false;
};

void BattleStart(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    std::unique_ptr<AttackGame> game;
    PixelCopy copy(size_t(width) * size_t(height));
    bool failed = false;
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.RunTimed(
        [&]
        {
            game.reset();
            game = std::make_unique<AttackGame>(width, height);
        },
        [&]
        {
            StartMeter meter(width, height);
            // The script ends with the battle screen up and the battle not started: the harness
            // then ends the game, whose end is no part of the start (and is no failure here).
            if (game->IsReady())
                (void)game->Attack("0 wait @AttackDialog 1000\n"
                                   "+100 tap @AttackDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                                   "+0 wait @BattleScreen 2000\n");
            failed = meter.Seconds() <= 0 || failed;
            return meter.Seconds();
        });
    game.reset();
    if (failed)
        state.SkipWithError("no game, no free neighbour, or the battle screen did not show the battle");
}
BENCHMARK(BattleStart)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
