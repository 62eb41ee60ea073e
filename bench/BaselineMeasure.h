#pragma once

// Timing an operation beside a plain baseline of the same work in the same run: the counter
// "x_baseline" is the operation's processor time over the baseline's (2.0 = half as fast).
// Processor time of the thread, not the clock, so that a busy machine does not skew it.

#include "bench/BaselineRun.h"
#include "bench/ThreadClock.h"
#include "foundation/Types.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <functional>
#include <vector>

// The shortest of several timed runs of the baseline, in seconds of processor time.
inline double BaselineSeconds(const std::function<void()>& baseline)
{
    double best = 1e9;
    for (int round = 0; round < 5; ++round)
    {
        const int repeats = 20;
        const double start = ThreadSeconds();
        for (int i = 0; i < repeats; ++i)
            baseline();
        const double seconds = (ThreadSeconds() - start) / repeats;
        best = seconds < best ? seconds : best;
    }
    return best;
}

// Runs the operation as the benchmark's loop (register it with UseManualTime()) beside the baseline,
// interleaved as BaselineRun does, and reports items (pixels, characters) per second and the ratio to
// the baseline (x_baseline).
inline void Measure(benchmark::State& state, i64 pixels, const std::function<void()>& operation,
                    const std::function<void()>& baseline)
{
    BaselineRun run(state, {{"x_baseline", baseline}});
    run.Run(operation);
    state.SetItemsProcessed(i64(state.iterations()) * pixels);
}

// libpng's own decode of a PNG file to RGBA: the baseline of reading and cutting pictures.
inline void PlainPngDecode(const std::vector<u8>& file, std::vector<u8>& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        std::abort();
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        std::abort();
}
