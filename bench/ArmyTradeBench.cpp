// The army and trade dialogs over a new game on Fenreach (a person against three computers, at the
// person's first turn, the map screen open):
// - TradeSpinHeld: the trade dialog at 480x640 with the grain's sale spin held: one repeat per
//   iteration (the spin's first part fires, the dialog projects the trade again, sets every
//   control's limits and the screen is updated), with the pixels copied per repeat (copied_pixels)
//   beside the spin's own area (spin_pixels) and the area of the figures that changed in a repeat
//   (changed_pixels: the sale's label and each changed figure of the supplies panels, at the larger
//   of its rectangles before and after; x_changed is the copied pixels over it), and memcpy of the
//   copied pixels (x_pixels_memcpy);
// - TradeDialogFirstFrame: the trade dialog made from its record, opened and its first frame
//   painted and presented, beside memcpy of the screen's pixels (x_memcpy), at 240x320 and 480x640;
// - RecruitDialogMemory: the memory figure's peak with the map screen and the recruit dialog open
//   and painted, in bytes and as a share of the device's 8 MB (heap_of_8mb).

#include "app/GameApplication.h"
#include "app/controls/SpinControl.h"
#include "app/controls/TradeControl.h"
#include "app/dialogs/RecruitDialog.h"
#include "app/dialogs/TradeDialog.h"
#include "app/panels/ShownFigures.h"
#include "app/panels/SuppliesInfo.h"
#include "app/panels/SuppliesInfoLook.h"
#include "bench/BaselineRun.h"
#include "bench/IterationClock.h"
#include "bench/PixelCopy.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "tests/app/support/DialogGame.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/controls/Label.h"
#include "world/players/Player.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Counts the pixels the forms copy onto the screen.
class CopiedPixels : public ApplicationMonitor
{
public:
    CopiedPixels() { ApplicationMonitor::Install(this); }
    void ScreenCopied(const Rect& part, const Point&) override
    {
        pixels += u64(part.Width() > 0 ? part.Width() : 0) * u64(part.Height() > 0 ? part.Height() : 0);
    }

    u64 pixels = 0;
};

void TradeSpinHeld(benchmark::State& state)
{
    DialogGame::Setup setup;
    setup.width = 480;
    setup.height = 640;
    DialogGame game(setup);
    auto* dialog = game.IsRunning()
                       ? dynamic_cast<TradeDialog*>(game.Harness().Game().Forms().ShowForm("TradeDialog"))
                       : nullptr;
    auto* grain = dialog ? dynamic_cast<TradeControl*>(dialog->FindChild("Grain")) : nullptr;
    SpinControl* spin = grain ? grain->SellSpin() : nullptr;
    if (!spin)
    {
        state.SkipWithError("no game or no trade dialog with a grain control");
        return;
    }
    Application& application = game.Harness().App();
    // Shown without a modal loop, so that the benchmark goes on while it is open.
    dialog->SetModal(false);
    dialog->Open();
    application.Update();
    CopiedPixels meter;
    // A sale that reached everything owned starts again, outside the timing.
    const auto prepare = [&]
    {
        if (grain->Sell() >= grain->MostSell())
        {
            grain->SetValues(0, 0);
            dialog->UpdateControls();
            application.Update();
        }
        meter.pixels = 0;
    };
    const auto repeat = [&]
    {
        spin->FireEvent("Signal1");
        application.Update();
    };
    prepare();
    // What one repeat changes, outside the timing: the sale's figure and the panels' figures whose
    // text differs, as their looks lay them out before and after.
    const auto layouts = [&]
    {
        std::vector<ShownFigures> shown;
        for (const char* name : {"MoneyInfo", "StockInfo", "MarketInfo"})
        {
            ShownFigures& record = shown.emplace_back();
            auto* panel = dynamic_cast<SuppliesInfo*>(dialog->FindChild(name));
            auto* look = panel ? dynamic_cast<SuppliesInfoLook*>(panel->GetInfoLook()) : nullptr;
            if (look)
                look->Lay(*panel, panel->Width(), false, &record);
        }
        return shown;
    };
    auto* sellLabel = dynamic_cast<Label*>(grain->FindChild("SellLabel"));
    const std::string saleBefore = sellLabel && sellLabel->ShownText() ? sellLabel->ShownText() : "";
    const std::vector<ShownFigures> before = layouts();
    repeat();
    const std::vector<ShownFigures> after = layouts();
    double changed = 0;
    if (sellLabel && saleBefore != (sellLabel->ShownText() ? sellLabel->ShownText() : ""))
        changed += double(sellLabel->Width()) * sellLabel->Height();
    for (size_t panel = 0; panel < before.size(); ++panel)
        for (size_t i = 0; i < before[panel].Count() && i < after[panel].Count(); ++i)
            if (std::strcmp(before[panel].FigureAt(i), after[panel].FigureAt(i)) != 0)
                changed += double(
                    std::max(before[panel].FigureRectAt(i).Area(), after[panel].FigureRectAt(i).Area()));
    const size_t pixels = size_t(meter.pixels);
    PixelCopy copy(pixels);
    u64 copied = 0;
    u64 repeats = 0;
    BaselineRun run(state, {{"x_pixels_memcpy", [&] { copy.Run(); }}});
    run.Run(prepare,
            [&]
            {
                repeat();
                copied += meter.pixels;
                ++repeats;
            });
    state.counters["copied_pixels"] = repeats ? double(copied) / double(repeats) : 0;
    state.counters["spin_pixels"] = double(spin->Width()) * spin->Height();
    state.counters["changed_pixels"] = changed;
    state.counters["x_changed"] = changed > 0 && repeats ? double(copied) / double(repeats) / changed : 0;
    dialog->Close();
}
BENCHMARK(TradeSpinHeld)->UseManualTime()->Unit(benchmark::kMicrosecond);

void TradeDialogFirstFrame(benchmark::State& state)
{
    DialogGame::Setup setup;
    setup.width = i16(state.range(0));
    setup.height = i16(state.range(1));
    DialogGame game(setup);
    if (!game.IsRunning())
    {
        state.SkipWithError("no game");
        return;
    }
    GameApplication& application = game.Harness().Game();
    TradeDialog* dialog = nullptr;
    // The last one closed and released, outside the timing, so that each is made afresh.
    const auto prepare = [&]
    {
        if (dialog)
            dialog->Close();
        application.Forms().HideForm("TradeDialog");
        dialog = nullptr;
    };
    PixelCopy copy(size_t(setup.width) * size_t(setup.height));
    BaselineRun run(state, {{"x_memcpy", [&] { copy.Run(); }}});
    run.Run(prepare,
            [&]
            {
                dialog = dynamic_cast<TradeDialog*>(application.Forms().ShowForm("TradeDialog"));
                if (!dialog)
                    return;
                // Shown without a modal loop, so that the benchmark goes on while it is open.
                dialog->SetModal(false);
                dialog->Open();
                game.Harness().App().Update();
            });
    if (!dialog)
        state.SkipWithError("no trade dialog");
    prepare();
}
BENCHMARK(TradeDialogFirstFrame)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void RecruitDialogMemory(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        DialogGame::Setup setup;
        setup.width = i16(state.range(0));
        setup.height = i16(state.range(1));
        DialogGame game(setup);
        auto* dialog =
            game.IsRunning()
                ? dynamic_cast<RecruitDialog*>(game.Harness().Game().Forms().ShowForm("RecruitDialog"))
                : nullptr;
        if (!dialog)
        {
            state.SkipWithError("no game or no recruit dialog");
            return;
        }
        DialogGame::Select(DialogGame::Current()->GetLocation());
        dialog->SetModal(false);
        dialog->Open();
        game.Harness().App().Update();
        peak = double(MemoryFigure::Peak(Heap::Current()));
        dialog->Close();
    }
    state.counters["figure_peak_bytes"] = peak;
    state.counters["heap_of_8mb"] = MemoryFigure::PercentOfDevice(peak) / 100;
}
BENCHMARK(RecruitDialogMemory)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
} // namespace
