// One whole frame onto the device's display: CopyToScreen of a full surface into the frame buffer
// (upright and turned, each memory layout, the raw buffer and GAPI at half size), and the host's
// present of the frame that follows (GXEndDraw's for GAPI, the pump's for the raw buffer), each
// beside a memcpy of the bytes it writes measured in the same run (x_memcpy: the frame's for the
// copy, the screen's for the present; see BaselineRun.h). Memcpy/<bytes> times the plain copies
// alone.

#include "bench/BaselineRun.h"
#include "bench/IterationClock.h"
#include "media/canvas/HeapCanvas.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeDisplay.h"
#include "platform/wince/CeSystem.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
enum Screen
{
    Raw480x640,
    Half480x640,
    Gapi640x480Portrait,
    Gapi640x480Landscape,
    Gapi640x480Reversed,
};

// A running system on a screen of that kind, its surface in that orientation, and a full surface of
// pixels to copy.
struct Display
{
    Display(Screen screen, u32 orientation)
    {
        HostBackend::Install(&host);
        bool wide = screen == Raw480x640 || screen == Half480x640;
        host.SetScreen(wide ? 480 : 640, wide ? 640 : 480);
        host.Display().SetLayout(screen == Gapi640x480Landscape  ? HostDisplay::Layout::Landscape
                                 : screen == Gapi640x480Reversed ? HostDisplay::Layout::LandscapeReversed
                                                                 : HostDisplay::Layout::Portrait);
        system = std::make_unique<CeSystem>(u"Marchfeud", nullptr);
        display = CeDisplay::Current();
        if (screen == Half480x640)
            display->SetLowRes();
        display->SetOrientation(orientation);
        surface = std::make_unique<HeapCanvas>(display->SizeRef());
        for (i16 y = 0; y < surface->Height(); ++y)
            for (i16 x = 0; x < surface->Width(); ++x)
                *surface->PixelAddress(x, y) = static_cast<u16>(x * 3 + y * 5);
    }

    std::int64_t FrameBytes() const { return std::int64_t(surface->Width()) * surface->Height() * 2; }

    HeadlessBackend host;
    std::unique_ptr<CeSystem> system;
    CeDisplay* display = nullptr;
    std::unique_ptr<HeapCanvas> surface;
};

void PlainCopy(const std::vector<u8>& from, std::vector<u8>& to)
{
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
}

void Copy(benchmark::State& state, Screen screen, u32 orientation)
{
    Display display(screen, orientation);
    display.display->Lock();
    if (!display.display->HasPixels())
    {
        state.SkipWithError("no frame buffer");
        return;
    }
    const Rect whole(display.surface->SizeRef());
    std::vector<u8> from(static_cast<std::size_t>(display.FrameBytes()), 7);
    std::vector<u8> to(from.size());
    BaselineRun run(state, {{"x_memcpy", [&] { PlainCopy(from, to); }}});
    run.Run(
        [&]
        {
            display.surface->CopyToScreen(whole, Point(0, 0));
            benchmark::ClobberMemory();
        });
    display.display->Unlock();
    state.SetBytesProcessed(state.iterations() * display.FrameBytes());
    state.counters["frame_bytes"] = static_cast<double>(display.FrameBytes());
}

void Present(benchmark::State& state, Screen screen)
{
    Display display(screen, 0);
    std::vector<u8> from(static_cast<std::size_t>(display.host.Display().Width()) *
                             static_cast<std::size_t>(display.host.Display().Height()) * 2,
                         7);
    std::vector<u8> to(from.size());
    BaselineRun run(state, {{"x_memcpy", [&] { PlainCopy(from, to); }}});
    run.Run(
        [&]
        {
            // A drawing pass without drawing: GAPI shows its buffer at the end, the raw buffer is
            // shown by the pump.
            display.display->Lock();
            display.display->Unlock();
            display.host.Display().Flush();
        });
    // What reaches the window: the screen's pixels.
    state.SetBytesProcessed(state.iterations() * std::int64_t(display.host.Display().Width()) *
                            display.host.Display().Height() * 2);
    state.counters["frame_bytes"] = static_cast<double>(display.FrameBytes());
}

void Memcpy(benchmark::State& state)
{
    std::vector<u8> from(static_cast<std::size_t>(state.range(0)), 7);
    std::vector<u8> to(from.size());
    for (auto _ : state)
    {
        IterationClock clock(state);
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
} // namespace

// The baselines of this program's benchmarks: a whole frame, a half-size frame, one sound buffer.
BENCHMARK(Memcpy)->Arg(480 * 640 * 2)->Arg(240 * 320 * 2)->Arg(17640)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Raw480x640Upright, Raw480x640, 0)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Raw480x640Turned, Raw480x640, 1)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Gapi640x480PortraitUpright, Gapi640x480Portrait, 0)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Gapi640x480PortraitTurned, Gapi640x480Portrait, 1)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Gapi640x480LandscapeUpright, Gapi640x480Landscape, 1)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Gapi640x480LandscapeTurned, Gapi640x480Landscape, 0)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Gapi640x480ReversedUpright, Gapi640x480Reversed, 1)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Gapi640x480ReversedTurned, Gapi640x480Reversed, 0)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Half480x640Upright, Half480x640, 0)->UseManualTime();
BENCHMARK_CAPTURE(Copy, Half480x640Turned, Half480x640, 1)->UseManualTime();
BENCHMARK_CAPTURE(Present, Raw480x640, Raw480x640)->UseManualTime();
BENCHMARK_CAPTURE(Present, Gapi640x480Portrait, Gapi640x480Portrait)->UseManualTime();
BENCHMARK_CAPTURE(Present, Gapi640x480Landscape, Gapi640x480Landscape)->UseManualTime();
BENCHMARK_CAPTURE(Present, Half480x640, Half480x640)->UseManualTime();
