// The start screen, over the built archives and the whole game on the headless host (GameHarness):
// - StartUpToStartScreen: the whole start-up without a save, up to the start screen open on its
//   main menu, with the memory figure's peak during it in KB and as a share of the device's 8 MB
//   (of_8MB_pct).
// - StartNewGameToMapScreen: the new-game menu's start, from the start screen with its choices
//   made to the first map screen of the new game, and the memory figure's peak over the run (the
//   start-up and the new game).
// - StartPageChange: one page of the start screen shown in place of another, presented whole,
//   beside memcpy of the screen's pixels (x_memcpy).
// - StartRolloutExpand: a rollout of the new-game menu expanded and shrunk again, each repainted,
//   beside memcpy of the screen's pixels (x_memcpy).
// Each at 240x320 and 480x640.

#include "app/cards/CharacterRollout.h"
#include "app/screens/MainMenu.h"
#include "app/screens/MainScreen.h"
#include "app/screens/MapScreen.h"
#include "app/screens/NewGameMenu.h"
#include "bench/BaselineRun.h"
#include "bench/NestedHeap.h"
#include "bench/PixelCopy.h"
#include "foundation/memory/MemoryFigure.h"
#include "tests/app/support/GameHarness.h"
#include "ui/app/Application.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
// A single game on Fenreach with a character chosen, so that the menu may start at once.
GameHarness::Setup StartScreenSetup(const benchmark::State& state)
{
    GameHarness::Setup setup;
    setup.width = i16(state.range(0));
    setup.height = i16(state.range(1));
    setup.files = {{"Data/FrontEndBench.dat",
                    "FrontEndBench : Preferences { Character : String(\"Brannock.Ferra\"); "
                    "Map : String(\"Fenreach\"); GameType : String(\"Single\"); "
                    "PlayersNumber : Integer(4); ShowTurnInfo : Boolean(false); "
                    "EnableMusic : Boolean(false); EnableSounds : Boolean(false); }\n"}};
    return setup;
}

void ReportPeak(benchmark::State& state, u64 peak)
{
    state.counters["peak_KB"] = double(peak) / 1024;
    state.counters["of_8MB_pct"] = MemoryFigure::PercentOfDevice(double(peak));
}

void StartUpToStartScreen(benchmark::State& state)
{
    const GameHarness::Setup setup = StartScreenSetup(state);
    u64 peak = 0;
    for (auto _ : state)
    {
        NestedHeap nested;
        const double start = ThreadSeconds();
        GameHarness game(setup);
        state.SetIterationTime(ThreadSeconds() - start);
        if (!game.IsRunning() || !MainScreen::Current() || !MainScreen::Current()->IsOpen())
        {
            state.SkipWithError("the start screen did not open");
            return;
        }
        peak = MemoryFigure::Peak(&nested.Get());
    }
    ReportPeak(state, peak);
}
BENCHMARK(StartUpToStartScreen)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void StartNewGameToMapScreen(benchmark::State& state)
{
    const GameHarness::Setup setup = StartScreenSetup(state);
    u64 peak = 0;
    for (auto _ : state)
    {
        NestedHeap nested;
        GameHarness game(setup);
        MainScreen* screen = MainScreen::Current();
        NewGameMenu* menu = screen ? screen->GetNewGameMenu() : nullptr;
        if (!game.IsRunning() || !menu)
        {
            state.SkipWithError("the start screen did not open");
            return;
        }
        screen->ShowNewGameMenu();
        const double start = ThreadSeconds();
        menu->StartNewGame();
        state.SetIterationTime(ThreadSeconds() - start);
        if (!MapScreen::Current())
        {
            state.SkipWithError("the new game did not reach the map screen");
            return;
        }
        peak = MemoryFigure::Peak(&nested.Get());
    }
    ReportPeak(state, peak);
}
BENCHMARK(StartNewGameToMapScreen)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void StartPageChange(benchmark::State& state)
{
    GameHarness game(StartScreenSetup(state));
    MainScreen* screen = MainScreen::Current();
    if (!game.IsRunning() || !screen)
    {
        state.SkipWithError("the start screen did not open");
        return;
    }
    Component* pages[] = {screen->GetMainMenu(), screen->FindPage("CreditsFrame")};
    bool flip = false;
    PixelCopy copy(size_t(state.range(0)) * size_t(state.range(1)));
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            flip = !flip;
            screen->ShowFrame(pages[flip ? 1 : 0]);
        });
}
BENCHMARK(StartPageChange)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void StartRolloutExpand(benchmark::State& state)
{
    GameHarness game(StartScreenSetup(state));
    MainScreen* screen = MainScreen::Current();
    NewGameMenu* menu = screen ? screen->GetNewGameMenu() : nullptr;
    Rollout* rollout = menu ? menu->CharacterChoice() : nullptr;
    if (!game.IsRunning() || !rollout)
    {
        state.SkipWithError("the new-game menu did not open");
        return;
    }
    screen->ShowNewGameMenu();
    Application& application = game.App();
    PixelCopy copy(size_t(state.range(0)) * size_t(state.range(1)));
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            rollout->Expand();
            application.Update();
            rollout->Shrink();
            application.Update();
        });
}
BENCHMARK(StartRolloutExpand)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
} // namespace
