// The toolkit on the form gallery over the program's archives (the System style, its pictures and
// fonts), against the device's budgets. Speeds are ratios to memcpy measured in the same run
// (BaselineRun):
//
// - GalleryFullRepaint: the backdrop under two dialogs, every form repainted and the whole screen
//   copied, at 240x320 and 480x640, beside memcpy of the frame (x_memcpy);
// - GalleryFullPresent: the same screen with nothing to paint, the whole of it marked dirty: a
//   full frame's present alone, beside memcpy of the frame;
// - GalleryDirtyRepaint: the updates that typical changes cause (a button going down or up, a
//   label's caption filled from its template, one step of the scroll frame, one fade step of a
//   hint), beside memcpy of the pixels each update copies (x_pixels_memcpy), with those pixels
//   per update;
// - GalleryEvents: events through the main loop (ProcessEvents, each event followed by its
//   update): keys nobody takes, and presses and lifts of the scroll bar's arrows, each press
//   scrolling the frame; items_per_second counts events;
// - GalleryDropDown: a combo box's list of 100 items (the gallery's "Combos.Name" refilled) dropped
//   down, that is fitted, placed, opened and painted for the first time, and one step of its bar
//   while it is open, each beside memcpy of the pixels that update copies (x_pixels_memcpy);
// - GalleryHeap: the memory figure's peak (the framework heap and the data blocks, surfaces and
//   pictures, outside it) with the System style, the backdrop, two dialogs and a hint open and
//   painted, and the objects made with new at their peak, against the device's 8 MB (heap_of_8mb).
//
// Each repaint is split into the three phases of Application::Update (paint: every visible form
// draws what is pending into its surface; merge: the dirty rectangles are merged; present: they
// are copied from the forms to the screen), timed one by one as Update runs them; the counters
// paint_x_memcpy, merge_x_memcpy and present_x_memcpy give each phase's share of the update's
// ratio. The change that causes a dirty repaint (the button's press, the bar's step) is timed with
// it and counts as painting. Like Update, the phases run in one drawing pass of the display (one
// Lock and Unlock of the screen); the end of that pass (on the host's display, the whole frame
// buffer made the shown image) counts as presenting, and pass_x_memcpy gives its share alone.

#include "bench/BaselineRun.h"
#include "bench/HeapMeter.h"
#include "bench/IterationClock.h"
#include "bench/PixelCopy.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/memory/MemoryFigure.h"
#include "media/canvas/ScreenCanvas.h"
#include "tools/formview/FormViewer.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollBar.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/events/KeyUpEvent.h"
#include "ui/events/StylusDownEvent.h"
#include "ui/events/StylusUpEvent.h"
#include "ui/forms/Form.h"
#include "ui/forms/Hint.h"
#include "ui/region/Region.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// Counts the pixels the forms copy onto the screen and the time the copies take (the viewer tells
// it).
class CopyMeter : public ApplicationMonitor
{
public:
    void ScreenCopied(const Rect& part, const Point&) override
    {
        pixels += u64(part.Width() > 0 ? part.Width() : 0) * u64(part.Height() > 0 ? part.Height() : 0);
        start = ThreadSeconds();
    }
    void ScreenCopyDone() override { seconds += ThreadSeconds() - start; }

    u64 pixels = 0;
    double seconds = 0;

private:
    double start = 0;
};

// The gallery's forms shown on a screen of that size, with the copies to the screen measured.
struct Gallery
{
    Gallery(i16 width, i16 height, std::initializer_list<const char*> forms)
        : viewer(width, height, 0), copy(size_t(width) * size_t(height))
    {
        viewer.Watch(&copies);
        std::vector<std::string> folders = {MARCHFEUD_ARCHIVE_FOLDER};
        if (!viewer.LoadProgram(folders, error))
            return;
        viewer.AddArchiveDocuments("Gallery");
        for (const char* name : forms)
            if (!viewer.ShowForm(name))
            {
                error = std::string("no gallery form ") + name;
                return;
            }
    }

    Component* Find(const char* path) const { return viewer.App().FindByPath(path); }

    void CopyFrame() { copy.Run(); }
    void CopyPixels(size_t count) { copy.Run(count); }

    std::string error;
    FormViewer viewer;
    CopyMeter copies;
    PixelCopy copy;
};

// The phases of the updates timed so far, in seconds.
struct Phases
{
    double paint = 0;
    double merge = 0;
    double present = 0;
    double pass = 0;

    // The change (which may paint at once, as a fading hint does), then Application::Update phase
    // by phase in one drawing pass of the screen: the visible forms paint (each painted component
    // is copied to the screen at once, which counts as presenting), the dirty region is merged as
    // Update merges it, its rectangles are copied to the screen, and the pass ends. The change
    // counts as painting; like an event of the main loop, it runs before the pass begins. What
    // Update would still find dirty afterwards is presented again by Flush, outside the timing.
    template <class Change> void Update(Gallery& gallery, Change change)
    {
        Application& application = gallery.viewer.App();
        ScreenCanvas* screen = ScreenCanvas::Current();
        gallery.copies.seconds = 0;
        const double start = ThreadSeconds();
        change();
        if (screen)
            screen->Lock();
        for (Form* form : application.Forms())
            if (form->IsVisible())
                form->PaintPending();
        const double painted = ThreadSeconds();
        const double copiedWhilePainting = gallery.copies.seconds;
        Region merged(application.DirtyRegion());
        if (merged.Count() < Application::DirtyMergeLimit)
        {
            merged.Optimize(1);
            merged.Sort();
        }
        else
            merged.Set(merged.Bounds());
        const double mergedAt = ThreadSeconds();
        for (u16 i = 0; i < merged.Count(); ++i)
            application.PresentRect(*merged.Get(i));
        const double copied = ThreadSeconds();
        if (screen)
            screen->Unlock();
        const double presented = ThreadSeconds();
        paint += painted - start - copiedWhilePainting;
        merge += mergedAt - painted;
        present += presented - mergedAt + copiedWhilePainting;
        pass += presented - copied;
    }

    void Update(Gallery& gallery)
    {
        Update(gallery, [] {});
    }

    // Each phase's share of the ratio BaselineRun gave the whole update.
    void Report(benchmark::State& state, const char* ratio) const
    {
        const double total = paint + merge + present;
        const double whole = state.counters[ratio];
        if (total <= 0)
            return;
        state.counters["paint_x_memcpy"] = whole * paint / total;
        state.counters["merge_x_memcpy"] = whole * merge / total;
        state.counters["present_x_memcpy"] = whole * present / total;
        state.counters["pass_x_memcpy"] = whole * pass / total;
    }
};

// Forgets the dirty areas left by the timed update by presenting them (untimed).
void Flush(Gallery& gallery)
{
    gallery.viewer.App().Update();
}

// The backdrop under two dialogs, the whole screen updated: every form repainted first, or (a
// full frame's present alone) nothing painted and the whole screen marked dirty.
void FullFrame(benchmark::State& state, bool repaint)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    Gallery gallery(width, height, {"Backdrop", "Buttons", "Scrolling"});
    if (!gallery.error.empty())
    {
        state.SkipWithError(gallery.error.c_str());
        return;
    }
    Application& application = gallery.viewer.App();
    Phases phases;
    BaselineRun run(state, {{"x_memcpy", [&] { gallery.CopyFrame(); }}});
    run.Run(
        [&]
        {
            Flush(gallery);
            if (!repaint)
                application.InvalidateScreen();
            else
                for (Form* form : application.Forms())
                    if (form->IsVisible())
                        form->Invalidate();
            gallery.copies.pixels = 0;
        },
        [&] { phases.Update(gallery); });
    phases.Report(state, "x_memcpy");
    state.counters["pixels_per_update"] = double(gallery.copies.pixels);
    state.SetItemsProcessed(state.iterations() * width * height);
}

void GalleryFullRepaint(benchmark::State& state)
{
    FullFrame(state, true);
}
BENCHMARK(GalleryFullRepaint)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void GalleryFullPresent(benchmark::State& state)
{
    FullFrame(state, false);
}
BENCHMARK(GalleryFullPresent)
    ->Args({240, 320})
    ->Args({480, 640})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The change each dirty repaint shows.
enum DirtyCase
{
    ButtonDownUp = 0,
    LabelCaption = 1,
    ScrollStep = 2,
    HintFade = 3,
};

void GalleryDirtyRepaint(benchmark::State& state)
{
    const auto kind = DirtyCase(state.range(0));
    const char* const dialogs[] = {"Buttons", "Labels", "Scrolling", "Hints"};
    Gallery gallery(240, 320, {"Backdrop", dialogs[kind]});
    if (!gallery.error.empty())
    {
        state.SkipWithError(gallery.error.c_str());
        return;
    }
    auto* button = dynamic_cast<Button*>(gallery.Find("Buttons.Normal"));
    auto* label = dynamic_cast<Label*>(gallery.Find(kind == HintFade ? "Hints.Long" : "Labels.Template"));
    auto* bar = dynamic_cast<ScrollBar*>(gallery.Find("Scrolling.Bar"));
    if ((kind == ButtonDownUp && !button) || ((kind == LabelCaption || kind == HintFade) && !label) ||
        (kind == ScrollStep && !bar))
    {
        state.SkipWithError("the gallery has no such control");
        return;
    }
    // Down and up in turn; the turn counted up in the template; the bar stepping to its end and
    // back; the hint's fade timer firing, a new hint shown before the one whose last step is due.
    bool forward = true;
    int turn = 1;
    auto prepare = [&]
    {
        if (kind != HintFade || (Hint::Current() && Hint::Current()->Opacity() > 20))
            return;
        Hint::ShowAt(label->ScreenRect(), "A hint that fades step by step, twenty a step.",
                     label->GetForm()->GetStyle());
    };
    auto change = [&]
    {
        switch (kind)
        {
        case ButtonDownUp:
            if (button->IsDown())
                button->Release();
            else
                button->Press();
            break;
        case LabelCaption:
            label->SetCaption("Turn %d/%d", turn++ % 200, 200);
            break;
        case ScrollStep:
            if (forward && bar->IsAtEnd())
                forward = false;
            else if (!forward && bar->IsAtStart())
                forward = true;
            if (forward)
                bar->StepForward();
            else
                bar->StepBack();
            break;
        case HintFade:
            Hint::Current()->OnTimer();
            break;
        }
    };
    // The pixels of one update, for the baseline.
    Phases phases;
    prepare();
    Flush(gallery);
    gallery.copies.pixels = 0;
    phases.Update(gallery, change);
    const size_t updatePixels = size_t(gallery.copies.pixels);
    phases = Phases();
    BaselineRun run(state, {{"x_pixels_memcpy", [&] { gallery.CopyPixels(updatePixels); }}});
    run.Run(
        [&]
        {
            prepare();
            Flush(gallery);
            gallery.copies.pixels = 0;
        },
        [&] { phases.Update(gallery, change); });
    phases.Report(state, "x_pixels_memcpy");
    state.counters["pixels_per_update"] = double(updatePixels);
    const char* const labels[] = {"button down/up", "label caption", "scroll frame step", "hint fade step"};
    state.SetLabel(labels[kind]);
}
BENCHMARK(GalleryDirtyRepaint)
    ->Arg(ButtonDownUp)
    ->Arg(LabelCaption)
    ->Arg(ScrollStep)
    ->Arg(HintFade)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A drop-down list of 100 items: opened (fit, place, open and the first paint) after being closed
// untimed, or, open, its bar stepped to its end and back one step at a time.
void GalleryDropDown(benchmark::State& state)
{
    const bool scroll = state.range(0) != 0;
    Gallery gallery(240, 320, {"Backdrop", "Combos"});
    auto* combo = dynamic_cast<ComboBox*>(gallery.Find("Combos.Name"));
    if (gallery.error.empty() && !combo)
        gallery.error = "the gallery has no combo box Combos.Name";
    if (!gallery.error.empty())
    {
        state.SkipWithError(gallery.error.c_str());
        return;
    }
    DropDownList& list = *combo->List();
    // The captions outlive the items, which keep pointers to them.
    std::vector<std::string> captions;
    for (int i = 0; i < 100; ++i)
        captions.push_back("Choice number " + std::to_string(i + 1));
    list.Clear();
    for (const std::string& caption : captions)
        list.AddItem(caption.c_str(), nullptr, 0);
    ScrollBar& bar = *list.GetScrollBar();
    bool forward = true;
    auto change = [&]
    {
        if (!scroll)
        {
            combo->DropDown();
            return;
        }
        if (forward && bar.IsAtEnd())
            forward = false;
        else if (!forward && bar.IsAtStart())
            forward = true;
        if (forward)
            bar.StepForward();
        else
            bar.StepBack();
    };
    auto prepare = [&]
    {
        if (scroll)
            combo->DropDown();
        else
            list.Close();
        Flush(gallery);
        gallery.copies.pixels = 0;
    };
    Phases phases;
    prepare();
    phases.Update(gallery, change);
    const size_t updatePixels = size_t(gallery.copies.pixels);
    phases = Phases();
    BaselineRun run(state, {{"x_pixels_memcpy", [&] { gallery.CopyPixels(updatePixels); }}});
    run.Run(prepare, [&] { phases.Update(gallery, change); });
    phases.Report(state, "x_pixels_memcpy");
    state.counters["pixels_per_update"] = double(updatePixels);
    state.SetLabel(scroll ? "100-item list: one scroll step" : "100-item list dropped down");
}
BENCHMARK(GalleryDropDown)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void GalleryEvents(benchmark::State& state)
{
    const bool scrolling = state.range(0) != 0;
    Gallery gallery(240, 320, {"Backdrop", "Scrolling"});
    if (!gallery.error.empty())
    {
        state.SkipWithError(gallery.error.c_str());
        return;
    }
    auto* bar = dynamic_cast<ScrollBar*>(gallery.Find("Scrolling.Bar"));
    if (!bar || !bar->DecButton() || !bar->IncButton())
    {
        state.SkipWithError("the gallery has no scroll bar");
        return;
    }
    const Point up = bar->DecButton()->ScreenRect().Center();
    const Point down = bar->IncButton()->ScreenRect().Center();
    Application& application = gallery.viewer.App();
    constexpr int PerRun = 100;
    bool forward = true;
    BaselineRun run(state, {{"x_memcpy", [&] { gallery.CopyFrame(); }}});
    run.Run(
        [&]
        {
            for (int i = 0; i < PerRun / 2; ++i)
            {
                if (!scrolling)
                {
                    application.PostEvent(new KeyDownEvent(65));
                    application.PostEvent(new KeyUpEvent(65));
                    continue;
                }
                if (forward && bar->IsAtEnd())
                    forward = false;
                else if (!forward && bar->IsAtStart())
                    forward = true;
                const Point& arrow = forward ? down : up;
                application.PostEvent(new StylusDownEvent(arrow));
                application.PostEvent(new StylusUpEvent(arrow));
            }
            application.ProcessEvents();
        });
    state.SetItemsProcessed(state.iterations() * PerRun);
    state.SetLabel(scrolling ? "arrow presses, each scrolling" : "keys nobody takes");
}
BENCHMARK(GalleryEvents)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void GalleryHeap(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    double blockBytes = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        HeapMeter meter;
        {
            Gallery gallery(width, height, {"Backdrop", "Buttons", "Scrolling"});
            if (!gallery.error.empty())
            {
                state.SkipWithError(gallery.error.c_str());
                return;
            }
            // And a hint open over the dialogs.
            Component* row = gallery.Find("Scrolling.Rows.Row3");
            if (row)
                Hint::ShowAt(row->ScreenRect(),
                             "A hint open over the dialogs, as a tap on a label opens one.",
                             row->GetForm()->GetStyle());
            gallery.viewer.App().Update();
            if (!Hint::Current())
            {
                state.SkipWithError("no hint");
                return;
            }
            // The data blocks (form surfaces, picture pixels) come from the platform's block
            // registry, outside the framework heap: the memory figure adds them.
            blockBytes = double(MemoryFigure::BlocksOutsideHeap());
        }
        meter.Report(state);
    }
    state.counters["block_bytes"] = blockBytes;
    // The device's program memory holds the objects made with new as well as the figure.
    state.counters["heap_of_8mb"] = MemoryFigure::PercentOfDevice(state.counters["memory_peak_bytes"] +
                                                                  state.counters["new_peak_bytes"]) /
                                    100;
}
BENCHMARK(GalleryHeap)
    ->Args({240, 320})
    ->Args({480, 640})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
} // namespace
