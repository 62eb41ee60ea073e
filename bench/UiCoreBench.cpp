// The user interface's repaint and input paths on the headless harness (a screen over memory),
// each beside a plain baseline measured in the same run ("x_memcpy", see BaselineRun.h):
//
// - a full repaint of a screen and a dialog (both forms painted into their surfaces and copied to
//   the frame buffer) at 240x320 and 480x640, beside memcpy of the frame buffer;
// - one repaint of a 40x20 control, beside memcpy of the frame buffer; "pixels" counts what was
//   copied to the screen;
// - Region::Optimize of 10, 50 and 99 scattered rectangles (the dirty region's merge, on a copy of
//   the region), beside memcpy of a 240x320 frame buffer and beside the copy of the region alone
//   (x_region_copy);
// - key events through Application::ProcessEvents, each followed by the update: without a repaint
//   (the focused control takes the key) and with one (it also repaints itself), beside memcpy of a
//   240x320 frame buffer.

#include "bench/BaselineRun.h"
#include "bench/PixelCopy.h"
#include "media/canvas/Canvas.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/forms/Form.h"
#include "ui/region/Region.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A control that paints a flat colour and takes every key, repainting itself when asked to.
class Quiet : public Component
{
public:
    Quiet(Frame* parent, i16 x, i16 y, i16 width, i16 height) : Component(parent, x, y, width, height)
    {
        RequestLayout();
    }
    void DrawLook() override
    {
        Canvas::Current()->SetFillColor(Color(200, 100, 50));
        Canvas::Current()->FillRect(Rect(Extent()));
    }
    bool KeyDown(KeyEvent&) override
    {
        if (repaint)
            Invalidate();
        return true;
    }
    bool repaint = false;
};

// A screen with a panel of twelve controls and a dialog of six, on a screen of the given size.
struct Scene
{
    explicit Scene(i16 width, i16 height) : ui(width, height), copy(size_t(width) * size_t(height))
    {
        const std::string screenRecord =
            "Screen:FlatScreen { .Color(0, 0, 255); Panel:FlatFrame(alClient) { .Border(4); "
            "Top:FlatControl(20, 30, alTop); Left:FlatControl(50, 50, alLeft); } }";
        screen = ui.ShowForm(screenRecord.c_str());
        Frame* panel = static_cast<Frame*>(screen->FindComponent("Panel"));
        for (i16 i = 0; i < 10; ++i)
            new Quiet(panel, i16(60 + (i % 5) * (width / 6)), i16(40 + (i / 5) * (height / 4)),
                      i16(width / 8), i16(height / 10));
        const std::string dialogRecord = "Dialog:FlatDialog(" + std::to_string(width / 8) + ", " +
                                         std::to_string(height / 8) + ", " + std::to_string(width * 3 / 4) +
                                         ", " + std::to_string(height / 2) + ") { .Color(255, 0, 0); }";
        dialog = ui.ShowForm(dialogRecord.c_str());
        for (i16 i = 0; i < 6; ++i)
            new Quiet(dialog, i16(10 + (i % 3) * 50), i16(10 + (i / 3) * 40), 40, 20);
        ui.Update();
    }

    void CopyFrame() { copy.Run(); }

    UiHarness ui;
    Form* screen = nullptr;
    Form* dialog = nullptr;
    PixelCopy copy;
};

void FullRepaint(benchmark::State& state)
{
    Scene scene(i16(state.range(0)), i16(state.range(1)));
    BaselineRun run(state, {{"x_memcpy", [&] { scene.CopyFrame(); }}});
    run.Run(
        [&]
        {
            scene.screen->Invalidate();
            scene.dialog->Invalidate();
            scene.ui.Update();
        });
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(FullRepaint)->Args({240, 320})->Args({480, 640})->UseManualTime()->Unit(benchmark::kMicrosecond);

void SmallRepaint(benchmark::State& state)
{
    Scene scene(240, 320);
    auto* control = new Quiet(scene.dialog, 100, 100, 40, 20);
    scene.ui.Update();
    scene.ui.screen.ClearLog();
    control->Invalidate();
    scene.ui.Update();
    state.counters["pixels"] = scene.ui.screen.CopiedPixels();
    BaselineRun run(state, {{"x_memcpy", [&] { scene.CopyFrame(); }}});
    run.Run(
        [&]
        {
            control->Invalidate();
            scene.ui.Update();
        });
    state.SetItemsProcessed(state.iterations() * 40 * 20);
}
BENCHMARK(SmallRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

void RegionOptimize(benchmark::State& state)
{
    std::srand(11);
    Region scattered;
    while (scattered.Count() < state.range(0))
        scattered.Add(Rect(i16(std::rand() % 220), i16(std::rand() % 300), i16(4 + std::rand() % 40),
                           i16(4 + std::rand() % 40)));
    PixelCopy copy(240 * 320);
    Region merged(scattered);
    merged.Optimize(1);
    state.counters["left"] = merged.Count();
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }},
                            {"x_region_copy", [&]
                             {
                                 Region region(scattered);
                                 benchmark::DoNotOptimize(region.Count());
                             }}});
    run.Run(
        [&]
        {
            Region region(scattered);
            benchmark::DoNotOptimize(region.Optimize(1));
        });
}
BENCHMARK(RegionOptimize)->Arg(10)->Arg(50)->Arg(99)->UseManualTime()->Unit(benchmark::kMicrosecond);

void Events(benchmark::State& state)
{
    Scene scene(240, 320);
    auto* focused = new Quiet(scene.dialog, 100, 100, 40, 20);
    focused->repaint = state.range(0) != 0;
    focused->SetGroup(&scene.dialog->FocusGroup());
    scene.dialog->FocusNext();
    Application& application = scene.ui.App();
    const int perRun = 100;
    BaselineRun run(state, {{"x_memcpy", [&] { scene.CopyFrame(); }}});
    run.Run(
        [&]
        {
            for (int i = 0; i < perRun; ++i)
                application.PostEvent(new KeyDownEvent(65));
            application.ProcessEvents();
        });
    state.SetItemsProcessed(state.iterations() * perRun);
    focused->SetGroup(nullptr);
}
BENCHMARK(Events)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
