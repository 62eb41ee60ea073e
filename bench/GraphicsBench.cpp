// The screen and text, each beside a plain baseline of the same work in the same run (the counter
// "x_baseline", see BaselineMeasure.h):
//
// - OffscreenCanvas::CopyToScreen of a whole 240x320 and 480x640 frame, upright and turned, beside
//   memcpy of the frame's bytes; and of 1, 10 and 100 dirty 32x32 rectangles of a 240x320 frame,
//   upright and turned, beside memcpy of the rectangles' bytes.
// - 2 KB of text wrapped at 200 pixels with a Crown and a Smooth font of 96 glyphs, measured and
//   drawn, in characters per second, beside a byte scan of the text.
// - Cutting a font from a 96-glyph strip at 100/100 and shrunk to 50/100, beside libpng's own
//   decode of the strip.

#include "bench/BaselineMeasure.h"
#include "bench/PixelCopy.h"
#include "foundation/geometry/Ratio.h"
#include "media/canvas/HeapCanvas.h"
#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/Drawables.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/media/support/MemoryScreen.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A frame buffer of the size in portrait; turned, the game runs it in landscape.
struct Screen
{
    Screen(i16 width, i16 height, bool turned) : screen(width, height)
    {
        if (turned)
            screen.SetOrientation(ScreenCanvas::Landscape);
        form.Resize(screen.SizeRef());
        form.SetFillColor(Color(40, 90, 160));
        form.FillRect(Rect(form.SizeRef()));
        screen.Lock();
    }
    ~Screen() { screen.Unlock(); }

    MemoryScreen screen;
    HeapCanvas form;
};

void CopyFrame(benchmark::State& state)
{
    const i16 width = i16(state.range(0));
    const i16 height = i16(state.range(1));
    Screen frame(width, height, state.range(2) != 0);
    const Rect whole(frame.form.SizeRef());
    PixelCopy copy(size_t(width) * size_t(height));
    Measure(
        state, i64(width) * height, [&] { frame.form.CopyToScreen(whole, Point(0, 0)); },
        [&] { copy.Run(); });
}

void CopyDirtyRects(benchmark::State& state)
{
    const int count = int(state.range(0));
    Screen frame(240, 320, state.range(1) != 0);
    const Size size = frame.form.SizeRef();
    std::vector<Rect> dirty;
    for (int i = 0; i < count; ++i)
        dirty.push_back(Rect(i16(i * 37 % (size.width - 32)), i16(i * 53 % (size.height - 32)), 32, 32));
    PixelCopy copy(size_t(count) * 32 * 32);
    Measure(
        state, i64(count) * 32 * 32,
        [&]
        {
            for (const Rect& rect : dirty)
                frame.form.CopyToScreen(rect, rect.Origin());
        },
        [&] { copy.Run(); });
}

// A strip of 32 empty codes and the 96 printable ones, 3 to 9 pixels wide and 16 high, inked in
// varied rows and columns.
std::vector<u8> StripPng()
{
    std::vector<std::string> rows(16, "|");
    for (int code = 0; code < 128; ++code)
    {
        const int width = code < 32 ? 0 : 3 + code % 7;
        for (size_t row = 0; row < rows.size(); ++row)
        {
            for (int column = 0; column < width; ++column)
            {
                const bool ink = code > 32 && row > 2 && row < 14 && (code + int(row) * 5 + column) % 4 != 0;
                rows[row] += ink ? (column % 3 ? '#' : '+') : '.';
            }
            rows[row] += '|';
        }
    }
    return TextPng(rows, true);
}

struct StripFont
{
    StripFont(bool crown, const Ratio& ratio, const std::vector<u8>& png)
        : node(std::string("F: ") + (crown ? "CrownFont" : "SmoothFont") +
               " { Bitmap: PortableNG(\"Strip.png\"); Tracking: 1; Leading: 2; }")
    {
        manager.SetDisplayRatio(ratio);
        files.Add("Strip.png", png);
    }

    Font* Make() { return CreateFont(node.First(), files.files.Root()); }

    GraphicsManager manager;
    PictureFiles files;
    NodeText node;
};

std::string SampleText()
{
    const char* sentences[] = {
        "The banners of the march rise over the eastern ford, and the garrison counts its stores. ",
        "Pikemen hold the gate while the sappers dig beneath the curtain wall. ",
        "A courier brings word: the harvest in the lowlands failed, grain must be bought. ",
        "\n",
        "Three towers stand; the fourth burns. ",
    };
    std::string text;
    for (size_t i = 0; text.size() < 2048; ++i)
        text += sentences[i % 5];
    text.resize(2048);
    return text;
}

// Lays 2 KB out at 200 pixels: argument 0 the font (0 Crown, 1 Smooth), argument 1 whether it draws.
void WrapText(benchmark::State& state)
{
    StripFont made(state.range(0) == 0, Ratio(100, 100), StripPng());
    std::unique_ptr<Font> font(made.Make());
    if (!font)
        std::abort();
    const bool draw = state.range(1) != 0;
    const std::string text = SampleText();
    PixelCanvas canvas(240, 1200);
    canvas.MakeCurrent();
    canvas.SetTextColor(Color(250, 240, 200));
    const Rect rect(20, 0, 200, 0);
    Measure(
        state, i64(text.size()),
        [&] { benchmark::DoNotOptimize(LayoutText(font.get(), text.c_str(), rect, taLeft, true, draw)); },
        [&]
        {
            u32 sum = 0;
            for (char c : text)
                sum += u8(c) == ' ' ? 1 : u8(c);
            benchmark::DoNotOptimize(sum);
        });
}

// Builds a font from the strip: argument 0 the font (0 Crown, 1 Smooth), argument 1 the display
// ratio's numerator over 100.
void CutStrip(benchmark::State& state)
{
    const std::vector<u8> png = StripPng();
    StripFont made(state.range(0) == 0, Ratio(u16(state.range(1)), 100), png);
    std::vector<u8> plain;
    Measure(
        state, 96,
        [&]
        {
            std::unique_ptr<Font> font(made.Make());
            if (!font)
                std::abort();
        },
        [&] { PlainPngDecode(png, plain); });
}
} // namespace

BENCHMARK(CopyFrame)
    ->ArgNames({"w", "h", "turned"})
    ->ArgsProduct({{240}, {320}, {0, 1}})
    ->ArgsProduct({{480}, {640}, {0, 1}})
    ->UseManualTime();
BENCHMARK(CopyDirtyRects)
    ->ArgNames({"rects", "turned"})
    ->ArgsProduct({{1, 10, 100}, {0, 1}})
    ->UseManualTime();
BENCHMARK(WrapText)->ArgNames({"smooth", "draw"})->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime();
BENCHMARK(CutStrip)->ArgNames({"smooth", "percent"})->ArgsProduct({{0, 1}, {100, 50}})->UseManualTime();
