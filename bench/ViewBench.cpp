// The map view and its mini view on the views' fixture, on a map of the Sixfold coast's size and
// land count (640 x 720, 36 lands, half of them fortified, every land owned), at 240x320 and
// 480x640:
// - ViewSurfaceDrawn: the whole surface drawn (the map picture and every land's tint) beside memcpy
//   of the surface's pixels (x_memcpy).
// - ViewRepaint: a repaint of the whole view with its overlay (fortresses, flags, scroll areas)
//   beside memcpy of the screen's pixels (x_memcpy), the mini view beside the view as the map
//   screen keeps it, so that the view repaints alone.
// - MiniUpdateView: the mini view's scaled copy at k = 2 to 6 beside memcpy of the surface.
// - ViewSelectionChange: a new land selected and the screen updated, beside memcpy of the screen.
// - ViewMemory: the memory figure with the view loaded (and its mini view), in bytes and as a share
//   of the device's 8 MB (heap_of_8mb).
// - SixfoldSurfaceDrawn: the whole surface drawn from Sixfold's own map picture, in the whole game
//   (the built archives, its graphics manager, a new game of four players on Sixfold shown on the
//   map screen), beside memcpy of the surface's pixels (x_memcpy).

#include "app/views/MapView.h"
#include "app/views/MiniView.h"
#include "bench/BaselineRun.h"
#include "bench/HeapMeter.h"
#include "bench/IterationClock.h"
#include "bench/PixelCopy.h"
#include "foundation/memory/MemoryFigure.h"
#include "media/canvas/BlockCanvas.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/ViewFixture.h"
#include "ui/app/Application.h"
#include "world/map/Map.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr i16 MapWidth = 640;
constexpr i16 MapHeight = 720;
constexpr i16 GridSide = 6;

// The mini view lies over the map view (MiniUpdateView lays it out in an area of its own), or,
// `beside`, in a frame docked right of it, a fifth of the screen's width, as the upright map screen
// keeps it. The screen is opaque, as the game's map screen is (a transparent screen would repaint
// itself under every repaint of the view).
struct MapScreen
{
    MapScreen(i16 width, i16 height, bool beside = false)
        : fixture(width, height, MapWidth, MapHeight, GridSide),
          view(fixture.ShowMap(beside ? "    MiniFrame : Frame (" + std::to_string(width / 5) +
                                            ", 0, alRight) { Mini : MiniView (4); }\n"
                                      : std::string("    Mini : MiniView (0) { .Align(alNone); }\n")))
    {
        mini = fixture.screen ? dynamic_cast<MiniView*>(fixture.screen->FindChild("Mini")) : nullptr;
        fixture.MakeScreenOpaque();
    }

    ViewFixture fixture;
    MapView* view;
    MiniView* mini = nullptr;
};

void ViewSurfaceDrawn(benchmark::State& state)
{
    MapScreen screen(i16(state.range(0)), i16(state.range(1)));
    if (!screen.view || !screen.view->Surface().HasPixels())
    {
        state.SkipWithError("no map view");
        return;
    }
    PixelCopy copy(size_t(MapWidth) * MapHeight);
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run([&] { screen.view->RedrawAll(); });
}
BENCHMARK(ViewSurfaceDrawn)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void ViewRepaint(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    MapScreen screen(width, height, true);
    if (!screen.view)
    {
        state.SkipWithError("no map view");
        return;
    }
    screen.view->SetScrollBars(100, 100);
    PixelCopy copy(size_t(width) * height);
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    // The screen's log of copies is emptied untimed: over thousands of repaints its growth would
    // be timed with them.
    run.Run(
        [&]
        {
            screen.fixture.ui.screen.ClearLog();
            screen.view->Invalidate();
        },
        [&] { screen.fixture.ui.Update(); });
}
BENCHMARK(ViewRepaint)->Args({240, 320})->Args({480, 640})->UseManualTime()->Unit(benchmark::kMicrosecond);

void MiniUpdateView(benchmark::State& state)
{
    const i16 k = i16(state.range(0));
    MapScreen screen(240, 320);
    if (!screen.view || !screen.mini)
    {
        state.SkipWithError("no mini view");
        return;
    }
    Rect area(i16(MapWidth / k + 2), i16(MapHeight / k + 2));
    screen.mini->Layout(area);
    if (screen.mini->Factor() != k)
    {
        state.SkipWithError("the factor did not fit");
        return;
    }
    PixelCopy copy(size_t(MapWidth) * MapHeight);
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run([&] { screen.mini->UpdateView(); });
}
BENCHMARK(MiniUpdateView)->DenseRange(2, 6)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ViewSelectionChange(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    MapScreen screen(width, height);
    Map* map = Map::Current();
    if (!screen.view || !map || map->GetLands().Count() < 2)
    {
        state.SkipWithError("no map view");
        return;
    }
    Land* first = map->GetLands().At(0);
    Land* second = map->GetLands().At(1);
    bool flip = false;
    PixelCopy copy(size_t(width) * height);
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            flip = !flip;
            screen.view->SelectLand(flip ? first : second);
            screen.fixture.ui.Update();
        });
}
BENCHMARK(ViewSelectionChange)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void ViewMemory(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    double blockBytes = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        HeapMeter meter;
        {
            MapScreen screen(width, height);
            if (!screen.view || !screen.view->IsPictureLoaded())
            {
                state.SkipWithError("no map view");
                return;
            }
            blockBytes = double(MemoryFigure::BlocksOutsideHeap());
        }
        meter.Report(state);
    }
    state.counters["block_bytes"] = blockBytes;
    state.counters["heap_of_8mb"] =
        MemoryFigure::PercentOfDevice(state.counters["heap_peak_bytes"] + blockBytes) / 100;
}
BENCHMARK(ViewMemory)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void SixfoldSurfaceDrawn(benchmark::State& state)
{
    GameHarness::Setup setup;
    setup.width = i16(state.range(0));
    setup.height = i16(state.range(1));
    setup.options.newGame = true;
    setup.files = {{"Data/SixfoldBench.dat",
                    "SixfoldBench : Preferences { Map : String(\"Sixfold\"); "
                    "GameType : String(\"Single\"); PlayersNumber : Integer(4); "
                    "ShowTurnInfo : Boolean(false); FastMoves : Boolean(true); "
                    "EnableMusic : Boolean(false); EnableSounds : Boolean(false); }\n"}};
    GameHarness game(setup);
    auto* view =
        game.IsRunning() ? dynamic_cast<MapView*>(game.App().FindByPath("MapScreen.MapView")) : nullptr;
    if (!view || !view->Surface().HasPixels())
    {
        state.SkipWithError("no map view of Sixfold");
        return;
    }
    PixelCopy copy(size_t(view->PictureWidth()) * size_t(view->PictureHeight()));
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run([&] { view->RedrawAll(); });
    state.counters["picture_width"] = view->PictureWidth();
    state.counters["picture_height"] = view->PictureHeight();
}
BENCHMARK(SixfoldSurfaceDrawn)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
} // namespace
