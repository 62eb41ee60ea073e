// The battle view on the views' fixture: the field of the Vale's Birch (20 x 20 cells of 36 x 36
// pixels) with Anna's elite and knights against knights in its garrison (every unit the world's
// "MaxUnits" lets a side field), at 240x320 and 480x640:
// - BattleViewTickDrawn: one battle tick, the view repainted and presented as a tick of the battle
//   screen does it (the parts that changed: the picture copied and the moving things there drawn
//   per row region), beside memcpy of the screen's pixels (x_memcpy).
// - BattleViewPictureBuilt: the whole picture drawn (ground, static parts, shades) beside memcpy of
//   the picture's pixels (x_memcpy).
// - BattleViewRedrawCell: one cell's column strip redrawn, beside memcpy of the picture.
// - BattleViewLayout: the field laid out (rectangles and row regions) and its hidden cells
//   computed, beside memcpy of the picture.
// - BattleViewMemory: the memory figure with the view loaded and the battle running, in bytes and
//   as a share of the device's 8 MB and of 3 MB (heap_of_8mb, heap_of_3mb).

#include "app/views/BattleView.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "bench/BaselineRun.h"
#include "bench/IterationClock.h"
#include "bench/PixelCopy.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "media/canvas/BlockCanvas.h"
#include "tests/app/support/ViewFixture.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
struct BattleField
{
    BattleField(i16 width, i16 height) : fixture(width, height)
    {
        fixture.anna->GetCampaign().Set(0, 200);
        fixture.anna->GetCampaign().Set(1, 1);
        fixture.birch->GetGuard().Set(0, 200);
        map = std::make_unique<BattleMap>(fixture.birch);
        battle = std::make_unique<Battle>(fixture.anna);
        battle->Start();
        if (fixture.ShowScreen("    View : BattleView;\n"))
            view = dynamic_cast<BattleView*>(fixture.screen->FindChild("View"));
        if (!view)
            return;
        view->Load();
        fixture.screen->AdjustScrollBars(*view);
        view->SetScrollBars(i16(view->PictureWidth() / 2), i16(view->PictureHeight() / 2));
        fixture.ui.Update();
    }
    ~BattleField()
    {
        battle.reset();
        map.reset();
    }
    size_t PicturePixels() const { return size_t(view->PictureWidth()) * size_t(view->PictureHeight()); }

    ViewFixture fixture;
    std::unique_ptr<BattleMap> map;
    std::unique_ptr<Battle> battle;
    BattleView* view = nullptr;
};

void BattleViewTickDrawn(benchmark::State& state)
{
    BattleField field(i16(state.range(0)), i16(state.range(1)));
    if (!field.view)
    {
        state.SkipWithError("no battle view");
        return;
    }
    PixelCopy copy(size_t(state.range(0)) * size_t(state.range(1)));
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            field.battle->Tick();
            field.view->RefreshChanged();
            field.fixture.ui.Update();
        });
    state.counters["units"] = double(field.battle->GetUnits().Count());
}
BENCHMARK(BattleViewTickDrawn)->Args({240, 320})->Args({480, 640})->UseManualTime();

// The view's work on the battle of the screen size, beside memcpy of the view's whole picture.
template <class Work> void AgainstPicture(benchmark::State& state, Work work)
{
    BattleField field(i16(state.range(0)), i16(state.range(1)));
    if (!field.view)
    {
        state.SkipWithError("no battle view");
        return;
    }
    PixelCopy copy(field.PicturePixels());
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run([&] { work(*field.view); });
}

void BattleViewPictureBuilt(benchmark::State& state)
{
    AgainstPicture(state, [](BattleView& view) { view.RedrawAll(); });
}
BENCHMARK(BattleViewPictureBuilt)->Args({240, 320})->Args({480, 640})->UseManualTime();

void BattleViewRedrawCell(benchmark::State& state)
{
    AgainstPicture(state, [](BattleView& view) { view.RedrawCell(10, 10); });
}
BENCHMARK(BattleViewRedrawCell)->Args({240, 320})->Args({480, 640})->UseManualTime();

void BattleViewLayout(benchmark::State& state)
{
    AgainstPicture(state,
                   [](BattleView& view)
                   {
                       view.LayoutField();
                       view.ComputeHiddenCells();
                   });
}
BENCHMARK(BattleViewLayout)->Args({240, 320})->Args({480, 640})->UseManualTime();

void BattleViewMemory(benchmark::State& state)
{
    // The figure counts from here: whatever the benchmarks before it keep (the archives' copy in
    // memory among them) is not this battle's.
    const u64 start = MemoryFigure::InUse(Heap::Current());
    MemoryFigure::RestartPeak(Heap::Current());
    BattleField field(i16(state.range(0)), i16(state.range(1)));
    if (!field.view)
    {
        state.SkipWithError("no battle view");
        return;
    }
    const u64 before = MemoryFigure::InUse(Heap::Current());
    for (auto _ : state)
    {
        IterationClock clock(state);
        field.battle->Tick();
        field.view->RefreshChanged();
        field.fixture.ui.Update();
    }
    const u64 peak = MemoryFigure::Peak(Heap::Current()) - start;
    state.counters["bytes"] = double(peak);
    state.counters["added_bytes"] = double(peak + start > before ? peak + start - before : 0);
    state.counters["heap_of_8mb"] = double(peak) / (8.0 * 1024 * 1024);
    state.counters["heap_of_3mb"] = double(peak) / (3.0 * 1024 * 1024);
}
BENCHMARK(BattleViewMemory)->Args({240, 320})->Args({480, 640})->Iterations(50)->UseManualTime();
} // namespace
