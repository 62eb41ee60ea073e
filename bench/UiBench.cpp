// A button of the gallery's button dialog pressed and released over the program's archives, each
// press and each release one update of the screen, against copying a whole 240 x 320 screen with
// memcpy once per update in the same run (x_screen_memcpy), and the pixels each update copies to
// the screen.

#include "bench/BaselineRun.h"
#include "bench/PixelCopy.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "tools/formview/FormViewer.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
// Counts the pixels the forms copy onto the screen (the viewer tells it).
class CopiedFrame : public ApplicationMonitor
{
public:
    void ScreenCopied(const Rect& part, const Point&) override
    {
        pixels += u64(part.Width() > 0 ? part.Width() : 0) * u64(part.Height() > 0 ? part.Height() : 0);
    }
    u64 pixels = 0;
};

void ButtonPressAndRelease(benchmark::State& state)
{
    FormViewer viewer(240, 320, 0);
    std::string error;
    if (!viewer.LoadProgram({MARCHFEUD_ARCHIVE_FOLDER}, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    viewer.AddArchiveDocuments("Gallery");
    if (!viewer.ShowForm("Backdrop") || !viewer.ShowForm("Buttons"))
    {
        state.SkipWithError("no gallery");
        return;
    }
    CopiedFrame copied;
    viewer.Watch(&copied);
    // The normal button of the dialog centred on the 240 x 320 screen.
    const std::string pressAndRelease = "0 down 70 117\n+0 up 70 117\n";
    // Two updates against two copies of a whole screen.
    PixelCopy copy(240 * 320);
    BaselineRun run(state, {{"x_screen_memcpy", [&]
                             {
                                 copy.Run();
                                 copy.Run();
                             }}});
    run.Run(
        [&]
        {
            if (!viewer.Play(pressAndRelease, error))
                state.SkipWithError(error.c_str());
        });
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["pixels_per_update"] = benchmark::Counter(
        double(copied.pixels) / double(state.iterations() * 2), benchmark::Counter::kDefaults);
}
BENCHMARK(ButtonPressAndRelease)->UseManualTime();
} // namespace
