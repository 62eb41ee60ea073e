// The toolkit's busiest controls over the program's archives on a 240 x 320 screen:
// - ConsoleRepaint: the console dialog of the gallery repainted whole with 10 and with 10,000
//   output entries, against a memcpy of the whole screen in the same run (x_screen_memcpy): the
//   drawing walks back from the newest entry only as far as the view, so both should cost the
//   same; heap_per_1000_entries is what a thousand entries of output keep on the framework heap.
// - EditBoxTyping: 200 characters typed into the gallery's narrow edit box through the main loop,
//   each followed by its update, against a memcpy of the pixels those updates presented
//   (x_presented_memcpy); pixels_per_character is what each keystroke copies to the screen.
// - StatisticsTick: one tick of the main loop without the statistics dialog (0), with it closed
//   (1) and open (2), against a memcpy of the whole screen (x_screen_memcpy).

#include "bench/BaselineRun.h"
#include "bench/PixelCopy.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/memory/Heap.h"
#include "tools/formview/FormViewer.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/controls/Console.h"
#include "ui/controls/EditBox.h"
#include "ui/events/TickEvent.h"
#include "ui/forms/Form.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Counts the pixels the forms copy onto the screen.
class PresentedPixels : public ApplicationMonitor
{
public:
    void ScreenCopied(const Rect& part, const Point&) override
    {
        pixels += u64(part.Width() > 0 ? part.Width() : 0) * u64(part.Height() > 0 ? part.Height() : 0);
    }
    u64 pixels = 0;
};

// The viewer over the archives with the gallery's forms shown; false (the benchmark skipped) when
// they cannot be had.
bool ShowGallery(benchmark::State& state, FormViewer& viewer, std::initializer_list<const char*> forms)
{
    std::string error;
    if (!viewer.LoadProgram({MARCHFEUD_ARCHIVE_FOLDER}, error))
    {
        state.SkipWithError(error.c_str());
        return false;
    }
    viewer.AddArchiveDocuments("Gallery");
    for (const char* form : forms)
        if (!viewer.ShowForm(form))
        {
            state.SkipWithError(form);
            return false;
        }
    return true;
}

void ConsoleRepaint(benchmark::State& state)
{
    FormViewer viewer(240, 320, 0);
    if (!ShowGallery(state, viewer, {"Backdrop", "Terminal"}))
        return;
    auto* console = dynamic_cast<Console*>(viewer.App().FindByPath("Terminal.Console"));
    if (!console)
    {
        state.SkipWithError("no console");
        return;
    }
    const i64 entries = state.range(0);
    const u32 before = Heap::Current()->BytesInUse();
    for (i64 i = 0; i < entries; ++i)
        console->Print(("output line " + std::to_string(i)).c_str());
    viewer.App().Update();
    const double heapPerThousand = double(Heap::Current()->BytesInUse() - before) * 1000.0 / double(entries);

    PixelCopy copy(240 * 320);
    BaselineRun run(state, {{"x_screen_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            console->Invalidate();
            viewer.App().Update();
        });
    state.counters["heap_per_1000_entries"] = heapPerThousand;
}
BENCHMARK(ConsoleRepaint)->Arg(10)->Arg(10000)->UseManualTime();

void EditBoxTyping(benchmark::State& state)
{
    FormViewer viewer(240, 320, 0);
    if (!ShowGallery(state, viewer, {"Backdrop", "Edits"}))
        return;
    auto* box = dynamic_cast<EditBox*>(viewer.App().FindByPath("Edits.Narrow"));
    std::string error;
    if (!box || !viewer.Play("0 tap @Edits.Narrow\n+300 wait @Edits\n", error))
    {
        state.SkipWithError(box ? error.c_str() : "no edit box");
        return;
    }
    std::string typing;
    for (int i = 0; i < 200; ++i)
        typing += std::string("+0 char ") + char('a' + i % 26) + "\n";
    PresentedPixels presented;
    viewer.Watch(&presented);
    const auto clear = [&]
    {
        box->Clear();
        viewer.App().Update();
    };
    // One untimed pass tells how many pixels the typing presents.
    clear();
    presented.pixels = 0;
    if (!viewer.Play(typing, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    const u64 perPass = presented.pixels;
    PixelCopy copy(size_t(perPass > 0 ? perPass : 1));
    BaselineRun run(state, {{"x_presented_memcpy", [&] { copy.Run(); }}});
    run.Run(clear,
            [&]
            {
                if (!viewer.Play(typing, error))
                    state.SkipWithError(error.c_str());
            });
    viewer.Watch(nullptr);
    state.SetItemsProcessed(state.iterations() * 200);
    state.counters["pixels_per_character"] = double(perPass) / 200.0;
}
BENCHMARK(EditBoxTyping)->UseManualTime()->Unit(benchmark::kMillisecond);

// A tick of the main loop over the gallery's backdrop without the statistics dialog, with it made
// but closed, and with it open (its 1 ms timer fills eight labels up to ten times a tick), each
// beside a memcpy of the whole screen (x_screen_memcpy).
void StatisticsTick(benchmark::State& state)
{
    FormViewer viewer(240, 320, 0);
    if (!ShowGallery(state, viewer, {"Backdrop"}))
        return;
    Application& application = viewer.App();
    Form* statistics = nullptr;
    if (state.range(0) > 0)
    {
        const Node* record = Library::Current()->FindNodeOrNull("SystemDialog", "SystemDialog");
        statistics = record ? application.CreateForm(*record) : nullptr;
        if (!statistics)
        {
            state.SkipWithError("no statistics dialog");
            return;
        }
        if (state.range(0) > 1)
            statistics->Open();
    }
    application.Update();
    PixelCopy copy(240 * 320);
    BaselineRun run(state, {{"x_screen_memcpy", [&] { copy.Run(); }}});
    run.Run(
        [&]
        {
            application.PostEvent(new TickEvent(10, 10));
            application.ProcessEvents();
            application.Update();
        });
    delete statistics;
}
BENCHMARK(StatisticsTick)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
