// The map screen over a new game on Fenreach, a person against three computers, in the whole game
// application on the headless host (its virtual clock: a turn start's waits cost no time here):
// - BM_HumanTurnStart: the person's turn start on the screen (MapScreen::BeginTurn) beside a plain
//   copy of the whole screen's pixels (x_memcpy); the frames the display presented per turn start.
// - BM_FenreachRound: a round of the four players through the screen (the person ends the turn
//   from the turn button, the computers play inside the screen's timer) beside the same game's
//   rounds in the headless driver, without screens, measured in the same run (x_headless: the
//   screen's round over the driver's).
// - BM_EndOfTurn: the end of the person's turn on the Sixfold Coast, a person against three
//   computers, from round 11 on: the turn button pressed, the three computers' turns played on the
//   screen, until the person's next turn has begun, by the thread's processor time, beside memcpy of
//   the frame (x_memcpy), over the nine rounds 11 to 19 (the rounds differ in what the computers
//   do, and a median of four moved with the dearest of them); the frames the display presented per
//   round. At 240x320 and 480x640.
// - BM_MapScreenPeak: the memory figure's peak over 50 rounds through the screen (a game the
//   person loses on the way followed by a new one), on a heap of its own, in KB and as a share of
//   the device's 8 MB, at 240x320 and 480x640.

#include "app/screens/MapScreen.h"
#include "bench/BaselineRun.h"
#include "bench/IterationClock.h"
#include "bench/LoadedGame.h"
#include "bench/NestedHeap.h"
#include "bench/PixelCopy.h"
#include "foundation/memory/MemoryFigure.h"
#include "platform/host/HeadlessBackend.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "tests/world/support/HeadlessDriver.h"
#include "world/players/Player.h"
#include "world/session/Session.h"
#include "world/session/SingleSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::unique_ptr<GameHarness> StartGame(i16 width, i16 height, const char* map = "Fenreach")
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.newGame = true;
    NewGamePreferences preferences;
    preferences.map = map;
    setup.files = {{"Data/MapScreenBench.dat", preferences.Record("MapScreenBench")}};
    auto game = std::make_unique<GameHarness>(setup);
    if (!game->IsRunning() || !MapScreen::Current())
        return nullptr;
    return game;
}

Player* CurrentPlayer()
{
    Session* session = Session::Current();
    return session ? session->GetCurrentPlayer() : nullptr;
}

// The person ends the turn from the screen and the loop runs until the person's next turn has
// started; false when the game ended or the turn did not come back.
bool PlayRound(GameHarness& game)
{
    Player* person = CurrentPlayer();
    std::string error;
    if (!person || !game.Play("0 tap @MapScreen.SideBar.TurnButton\n", error))
        return false;
    for (int step = 0; step < 200; ++step)
    {
        Session* session = Session::Current();
        if (!session || !MapScreen::Current())
            return false;
        if (CurrentPlayer() == person && !session->IsTurnEnded() && !MapScreen::Current()->IsOtherTurn())
            return true;
        // A notice the person is shown on the way (a rival's message) is closed by the harness.
        (void)game.Play("+100 wait @MapScreen 1000\n", error);
    }
    return false;
}

void BM_HumanTurnStart(benchmark::State& state)
{
    std::unique_ptr<GameHarness> game = StartGame(240, 320);
    if (!game)
    {
        state.SkipWithError("the game did not start");
        return;
    }
    MapScreen* map = MapScreen::Current();
    PixelCopy copy(size_t(240) * 320);
    const int presentsBefore = game->Backend().Display().Presents();
    u64 starts = 0;
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            map->BeginTurn();
            ++starts;
        });
    state.counters["frames_per_start"] =
        starts ? double(game->Backend().Display().Presents() - presentsBefore) / double(starts) : 0;
}
BENCHMARK(BM_HumanTurnStart)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FenreachRound(benchmark::State& state)
{
    // The driver's rounds of the same map and players, timed first: a world and a session of
    // their own, gone before the application starts.
    constexpr int DriverRounds = 20;
    double driverSeconds = 0;
    {
        LoadedGame loaded;
        SingleSession* session = loaded.IsLoaded() ? loaded.NewGame("Fenreach", 4, 5) : nullptr;
        if (!session)
        {
            state.SkipWithError("the headless game did not start");
            return;
        }
        session->Start();
        HeadlessDriver driver;
        int played = 0;
        const double start = ThreadSeconds();
        while (played < DriverRounds && Session::Current() &&
               driver.Run(u16(Session::Current()->GetTurnCounter() + 1)))
            ++played;
        if (played > 0)
            driverSeconds = (ThreadSeconds() - start) / played;
        delete Session::Current();
    }

    std::unique_ptr<GameHarness> game = StartGame(240, 320);
    if (!game)
    {
        state.SkipWithError("the game did not start");
        return;
    }
    double screenSeconds = 0;
    u64 rounds = 0;
    for (auto _ : state)
    {
        const double start = ThreadSeconds();
        const bool played = PlayRound(*game);
        const double seconds = ThreadSeconds() - start;
        state.SetIterationTime(seconds);
        if (!played)
        {
            state.SkipWithError("the person's turn did not come back");
            break;
        }
        screenSeconds += seconds;
        ++rounds;
    }
    if (rounds > 0 && driverSeconds > 0)
        state.counters["x_headless"] = screenSeconds / double(rounds) / driverSeconds;
}
BENCHMARK(BM_FenreachRound)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EndOfTurn(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    constexpr u16 FirstRound = 11;
    std::unique_ptr<GameHarness> game = StartGame(width, height, "Sixfold");
    if (!game)
    {
        state.SkipWithError("the game did not start");
        return;
    }
    while (Session::Current() && Session::Current()->GetTurnCounter() < FirstRound)
        if (!PlayRound(*game))
        {
            state.SkipWithError("the person's turn did not come back before round 11");
            return;
        }
    PixelCopy copy(size_t(width) * size_t(height));
    const int presentsBefore = game->Backend().Display().Presents();
    u64 rounds = 0;
    bool played = true;
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            played = played && PlayRound(*game);
            ++rounds;
        });
    if (!played)
        state.SkipWithError("the person's turn did not come back");
    state.counters["frames_per_round"] =
        rounds ? double(game->Backend().Display().Presents() - presentsBefore) / double(rounds) : 0;
}
BENCHMARK(BM_EndOfTurn)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_MapScreenPeak(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    constexpr int Rounds = 50;
    for (auto _ : state)
    {
        IterationClock clock(state);
        NestedHeap nested;
        int played = 0;
        // The figure counts the blocks kept outside the heap as they are at the moment: it is
        // taken after every round and before the game goes.
        u64 peak = 0;
        {
            std::unique_ptr<GameHarness> game = StartGame(width, height);
            if (!game)
            {
                state.SkipWithError("the game did not start");
                return;
            }
            // A game the person loses (or wins) on the way is followed by a new one.
            for (int games = 0; played < Rounds && games < Rounds; ++games)
            {
                while (played < Rounds && PlayRound(*game))
                {
                    ++played;
                    peak = std::max<u64>(peak, MemoryFigure::InUse(&nested.Get()));
                }
                std::string error;
                if (played < Rounds && (Session::Current() || !game->Game().StartNewGame() ||
                                        !game->Play("0 wait @MapScreen 5000\n", error)))
                    break;
            }
            peak = std::max<u64>(peak, MemoryFigure::Peak(&nested.Get()));
        }
        state.counters["rounds"] = played;
        state.counters["peak_KB"] = double(peak) / 1024;
        state.counters["of_8MB_pct"] = MemoryFigure::PercentOfDevice(double(peak));
    }
}
BENCHMARK(BM_MapScreenPeak)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();
} // namespace
