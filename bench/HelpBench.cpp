// The help dialog over the program's archives: switching between two of the Thornmarch's help
// topics (the old topic's pages deleted, the new topic's made from its record, the first page shown
// and the dialog painted and presented), at 240x320 and 480x640, beside memcpy of the pixels a
// switch copies to the screen (x_pixels_memcpy), with those pixels per switch.

#include "app/dialogs/HelpDialog.h"
#include "bench/BaselineRun.h"
#include "bench/PixelCopy.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tools/formview/FormViewer.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Counts the pixels the forms copy onto the screen.
class PixelMeter : public ApplicationMonitor
{
public:
    void ScreenCopied(const Rect& part, const Point&) override
    {
        pixels += u64(part.Width() > 0 ? part.Width() : 0) * u64(part.Height() > 0 ? part.Height() : 0);
    }

    u64 pixels = 0;
};

void HelpTopicSwitch(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    FormViewer viewer(width, height, 0);
    PixelMeter meter;
    viewer.Watch(&meter);
    std::vector<std::string> folders = {MARCHFEUD_ARCHIVE_FOLDER};
    std::string error;
    if (!viewer.LoadProgram(folders, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    const Library& library = *Library::Current();
    const Node* record = library.FindNodeOrNull("HelpDialog", "HelpDialog");
    const Node* topics[2] = {library.FindNodeOrNull("Help"), library.FindNodeOrNull("BattleHelp")};
    auto* help = record ? dynamic_cast<HelpDialog*>(viewer.App().CreateForm(*record)) : nullptr;
    if (!help || help->IsIncomplete() || !topics[0] || !topics[1])
    {
        state.SkipWithError("the archives have no help dialog or no help topics");
        return;
    }
    help->SetModal(false);
    Application& application = viewer.App();
    int next = 0;
    auto change = [&]
    {
        help->ShowTopic(*topics[next]);
        next = 1 - next;
        application.Update();
    };
    change();
    meter.pixels = 0;
    change();
    const size_t pixels = size_t(meter.pixels);
    PixelCopy copy(pixels);
    BaselineRun run(state, {{"x_pixels_memcpy", [&] { copy.Run(); }}});
    run.Run(change);
    state.counters["pixels_per_switch"] = double(pixels);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + ": map help <-> battle help");
    delete help;
}
} // namespace

BENCHMARK(HelpTopicSwitch)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
