// Drawing and picture reading, each beside a plain baseline of the same bytes measured in the same
// run: the counter "x_baseline" is the operation's processor time over the baseline's (2.0 = half
// as fast). Processor time of the thread, not the clock, so that a busy machine does not skew it.
//
// - FillRect and Canvas::Blit of a whole 240x320 and 480x640 canvas, beside memset and memcpy.
// - Bitmap::Blit of a 240x320 picture of formats 0, 4 and 5: opaque, at opacity 128 and through a
//   filter, beside memcpy of the canvas's bytes.
// - Reading a 480x640 PNG (RGBA and palette) beside libpng's own decode of the same file, and BMP
//   and TGA files beside memcpy of their bytes.
// - Shrinking a 480x640 RGBA picture to 75 and 50 percent.
// - 200 pictures of 46 KB (9 MB) drawn in turn under the device's 3 MB cache budget.

#include "bench/BaselineMeasure.h"
#include "bench/IterationClock.h"
#include "bench/NestedHeap.h"
#include "bench/PixelCopy.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/files/Directory.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "media/filters/ShadeFilter.h"
#include "media/pictures/DIBitmap.h"
#include "media/pictures/PortableNG.h"
#include "media/pictures/Targa.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The memory file tree and resource cache of one benchmark, and a block registry unless another
// benchmark's is still in use (only one may exist).
struct Pictures
{
    std::unique_ptr<HeapDataBlockRegistry> registry =
        DataBlockRegistry::Current() ? nullptr : std::make_unique<HeapDataBlockRegistry>();
    MemoryFileSystem files;
    ResourceCache cache;

    FileEntry* Add(const std::string& path, const std::vector<u8>& bytes)
    {
        return files.AddFile(path.c_str(), bytes.data(), u32(bytes.size()));
    }
};

std::vector<Rgba> Gradient(i32 width, i32 height)
{
    std::vector<Rgba> pixels;
    for (i32 y = 0; y < height; ++y)
        for (i32 x = 0; x < width; ++x)
            pixels.push_back({u8(x), u8(y), u8(x + y), u8((x * 7 + y) % 3 == 0 ? 255 : x ^ y)});
    return pixels;
}

std::vector<u8> RgbaPng(i32 width, i32 height, bool alpha)
{
    PngSpec spec;
    spec.width = u32(width);
    spec.height = u32(height);
    spec.colorType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    const std::vector<Rgba> pixels = Gradient(width, height);
    for (i32 y = 0; y < height; ++y)
    {
        std::vector<u16> row;
        for (i32 x = 0; x < width; ++x)
        {
            const Rgba& p = pixels[size_t(y * width + x)];
            row.insert(row.end(), {p.red, p.green, p.blue});
            if (alpha)
                row.push_back(p.alpha);
        }
        spec.rows.push_back(row);
    }
    return PngBytes(spec);
}

std::vector<u8> PalettePng(i32 width, i32 height)
{
    PngSpec spec;
    spec.width = u32(width);
    spec.height = u32(height);
    spec.colorType = PNG_COLOR_TYPE_PALETTE;
    for (int i = 0; i < 256; ++i)
        spec.palette.push_back({u8(i), u8(255 - i), u8(i * 3)});
    spec.transparency = {0, 64, 128};
    for (i32 y = 0; y < height; ++y)
    {
        std::vector<u16> row;
        for (i32 x = 0; x < width; ++x)
            row.push_back(u16((x / 4 + y / 4) % 256));
        spec.rows.push_back(row);
    }
    return PngBytes(spec);
}

std::vector<u8> IndexedBmp(i32 width, i32 height)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.colorsUsed = 256;
    for (int i = 0; i < 256; ++i)
        spec.palette.push_back({u8(i), u8(i / 2), u8(255 - i)});
    for (i32 y = 0; y < height; ++y)
    {
        std::vector<u8> row;
        for (i32 x = 0; x < width; ++x)
            row.push_back(u8((x + y) % 256));
        spec.rows.push_back(row);
    }
    return BmpBytes(spec);
}

// A picture of the format, loaded and kept in memory.
template <class Reader>
std::unique_ptr<Reader> Loaded(Pictures& pictures, const std::string& path, const std::vector<u8>& bytes)
{
    auto picture = std::make_unique<Reader>("Bench", pictures.Add(path, bytes));
    if (!picture->Load())
        std::abort();
    picture->Lock();
    return picture;
}

void FillRect(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    PixelCanvas canvas(width, height);
    canvas.SetFillColor(Color(10, 200, 30));
    std::vector<u16> plain(size_t(width) * size_t(height));
    Measure(
        state, i64(width) * height, [&] { canvas.FillRect(Rect(0, 0, width, height)); },
        [&]
        {
            std::memset(plain.data(), 0x5A, plain.size() * 2);
            benchmark::DoNotOptimize(plain.data());
        });
}

void CanvasBlit(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    PixelCanvas source(width, height, 0x1234);
    PixelCanvas canvas(width, height);
    PixelCopy copy(size_t(width) * size_t(height));
    Measure(
        state, i64(width) * height, [&] { canvas.Blit(source, Rect(0, 0, width, height), Point(0, 0)); },
        [&] { copy.Run(); });
}

// Draws a 240x320 picture of the format in the way the second argument names: 0 opaque, 1 at
// opacity 128, 2 through a shade filter.
void BitmapBlit(benchmark::State& state)
{
    const i16 width = 240;
    const i16 height = 320;
    Pictures pictures;
    std::unique_ptr<Bitmap> picture;
    switch (state.range(0))
    {
    case Bitmap::Indexed:
        picture = Loaded<DIBitmap>(pictures, "/blit.bmp", IndexedBmp(width, height));
        break;
    case Bitmap::RGB888:
        picture = Loaded<PortableNG>(pictures, "/blit-rgb.png", RgbaPng(width, height, false));
        break;
    default:
        picture = Loaded<PortableNG>(pictures, "/blit-rgba.png", RgbaPng(width, height, true));
        break;
    }
    PixelCanvas canvas(width, height);
    canvas.MakeCurrent();
    ShadeFilter shade;
    if (state.range(1) == 1)
        canvas.SetOpacity(128);
    if (state.range(1) == 2)
        canvas.SetFilter(&shade);
    PixelCopy copy(size_t(width) * size_t(height));
    Measure(
        state, i64(width) * height, [&] { picture->Draw(0, 0); }, [&] { copy.Run(); });
    picture->Unlock();
}

// libpng's own decode of the file into one buffer, with the transformations the reader asks for.
// Reads a 480x640 file of the kind the argument names (0 PNG RGBA, 1 PNG palette, 2 BMP, 3 TGA)
// through its reader, pixels and all.
void ReadPicture(benchmark::State& state)
{
    const i32 width = 480;
    const i32 height = 640;
    Pictures pictures;
    std::vector<u8> bytes;
    std::unique_ptr<Bitmap> picture;
    const std::string path = "/read" + std::to_string(state.range(0));
    switch (state.range(0))
    {
    case 0:
        bytes = RgbaPng(width, height, true);
        picture = std::make_unique<PortableNG>("Bench", pictures.Add(path, bytes));
        break;
    case 1:
        bytes = PalettePng(width, height);
        picture = std::make_unique<PortableNG>("Bench", pictures.Add(path, bytes));
        break;
    case 2:
        bytes = IndexedBmp(width, height);
        picture = std::make_unique<DIBitmap>("Bench", pictures.Add(path, bytes));
        break;
    default:
    {
        std::vector<Rgba> pixels = Gradient(width, height);
        bytes = TgaBytes(width, height, pixels);
        picture = std::make_unique<Targa>("Bench", pictures.Add(path, bytes));
        break;
    }
    }
    if (!picture->Load())
        std::abort();
    std::vector<u8> plain;
    std::vector<u8> copy(bytes.size());
    Measure(
        state, i64(width) * height,
        [&]
        {
            picture->Unload();
            picture->CacheableResource::Load();
            if (!picture->HasPixels())
                std::abort();
        },
        [&]
        {
            if (state.range(0) < 2)
                PlainPngDecode(bytes, plain);
            else
                std::memcpy(copy.data(), bytes.data(), bytes.size());
            benchmark::DoNotOptimize(copy.data());
        });
    state.counters["file_bytes"] = double(bytes.size());
}

// Reading a 480x640 RGBA picture shrunk to the percentage, beside reading it at full size.
void Rescale(benchmark::State& state)
{
    const std::vector<u8> bytes = RgbaPng(480, 640, true);
    Pictures pictures;
    PortableNG picture("Bench", pictures.Add("/rescale", bytes));
    PortableNG full("Full", pictures.Add("/full", bytes));
    if (!picture.SetScale(Ratio(u16(state.range(0)), 100)) || !full.Load())
        std::abort();
    Measure(
        state, 480 * 640,
        [&]
        {
            picture.Unload();
            picture.CacheableResource::Load();
        },
        [&]
        {
            full.Unload();
            full.CacheableResource::Load();
        });
}

// Two hundred 120x96 RGBA pictures (46 KB each, 9 MB in all) drawn one after the other, a trim
// after each draw as the application's tick does, under the device's 3 MB budget. The files lie
// in memory outside the measured heap, whose peak is the drawing's alone.
void DrawThroughTheCache(benchmark::State& state)
{
    static MemoryFileSystem* files = nullptr;
    if (!files)
    {
        files = new MemoryFileSystem;
        const std::vector<u8> bytes = TgaBytes(120, 96, Gradient(120, 96));
        for (int i = 0; i < 200; ++i)
        {
            const std::string path = "/p" + std::to_string(i) + ".tga";
            files->AddFile(path.c_str(), bytes.data(), u32(bytes.size()));
        }
    }
    if (DataBlockRegistry::Current())
    {
        state.SkipWithError("another block registry is in use; run this benchmark on its own");
        return;
    }
    double reloadsPerDraw = 0;
    double total = 0;
    double peak = 0;
    double trimSeconds = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        NestedHeap heap;
        {
            HeapDataBlockRegistry registry;
            ResourceCache cache;
            cache.SetBudget(0x300000);
            std::vector<std::unique_ptr<Targa>> pictures;
            for (int i = 0; i < 200; ++i)
            {
                const std::string path = std::string("p").append(std::to_string(i)).append(".tga");
                pictures.push_back(
                    std::make_unique<Targa>("P", files->Root()->FindFile(path.c_str(), false)));
                if (!pictures.back()->Load())
                    std::abort();
            }
            PixelCanvas canvas(120, 96);
            canvas.MakeCurrent();
            int loads = 0;
            const int draws = 1000;
            double trimming = 0;
            for (int draw = 0; draw < draws; ++draw)
            {
                Targa& picture = *pictures[size_t(draw % 200)];
                loads += picture.IsLoaded() ? 0 : 1;
                picture.Draw(0, 0);
                const double start = ThreadSeconds();
                cache.Trim();
                trimming += ThreadSeconds() - start;
            }
            reloadsPerDraw = double(loads) / draws;
            total = cache.Total();
            trimSeconds = trimming / draws;
        }
        peak = heap.Get().PeakBytes();
    }
    state.counters["reloads_per_draw"] = reloadsPerDraw;
    state.counters["trim_us"] = trimSeconds * 1e6;
    state.counters["cache_total_bytes"] = total;
    state.counters["heap_peak_bytes"] = peak;
}
} // namespace

BENCHMARK(FillRect)->Args({240, 320})->Args({480, 640})->UseManualTime();
BENCHMARK(CanvasBlit)->Args({240, 320})->Args({480, 640})->UseManualTime();
BENCHMARK(BitmapBlit)
    ->ArgNames({"format", "mode"})
    ->ArgsProduct({{Bitmap::Indexed, Bitmap::RGB888, Bitmap::RGBA8888}, {0, 1, 2}})
    ->UseManualTime();
BENCHMARK(ReadPicture)->ArgName("kind")->DenseRange(0, 3)->UseManualTime();
BENCHMARK(Rescale)->ArgName("percent")->Arg(75)->Arg(50)->UseManualTime();
BENCHMARK(DrawThroughTheCache)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
