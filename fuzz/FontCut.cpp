// Cuts a font from a tiny fuzzed strip: a Crown or Smooth font over a Targa (with alpha) or an
// 8-bit BMP (without), with a fuzzed divider width, tracking, and display ratio; every glyph is
// drawn under a fuzzed origin, clip and opacity onto a canvas ringed by guard pixels. Nothing may
// read outside the strip or the glyph store, nor write outside the canvas's surface.

#include "fuzz/FuzzInput.h"
#include "foundation/memory/MallocHeap.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/CrownFont.h"
#include "media/fonts/SmoothFont.h"
#include "media/graphics/Drawables.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The divider, ink, half ink and background.
const Rgba Colors[4] = {{255, 0, 255, 255}, {255, 255, 255, 255}, {128, 128, 128, 128}, {0, 0, 0, 0}};

std::vector<u8> Strip(FuzzBytes& input, bool alpha, i32 width, i32 height)
{
    if (alpha)
    {
        std::vector<Rgba> pixels;
        for (i32 i = 0; i < width * height; ++i)
        {
            const u8 byte = input.Next();
            Rgba pixel = Colors[byte & 3];
            if ((byte & 3) != 0)
                pixel.alpha = u8(byte & 0xFC);
            pixels.push_back(pixel);
        }
        return TgaBytes(width, height, pixels);
    }
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    for (const Rgba& color : Colors)
        spec.palette.push_back({color.red, color.green, color.blue});
    for (i32 y = 0; y < height; ++y)
    {
        std::vector<u8> row;
        for (i32 x = 0; x < width; ++x)
            row.push_back(u8(input.Next() & 3));
        spec.rows.push_back(row);
    }
    return BmpBytes(spec);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    static GraphicsManager manager;
    FuzzBytes input(data, size);
    const u8 flags = input.Next();
    const bool crown = flags & 1;
    const bool alpha = flags & 2;
    const i32 width = input.In(1, 64);
    const i32 height = input.In(1, 24);
    const int divider = input.In(0, 4);
    const int tracking = input.In(-2, 5);
    manager.SetDisplayRatio(Ratio(u16(input.In(1, 8)), u16(input.In(1, 8))));

    PictureFiles files;
    files.Add("Strip", Strip(input, alpha, width, height));
    std::string text = std::string("F: ") + (crown ? "CrownFont" : "SmoothFont") + " { Bitmap: " +
                       (alpha ? "Targa" : "DIBitmap") + "(\"Strip\"); Divider: " + std::to_string(divider) +
                       "; Tracking: " + std::to_string(tracking) + ";" + (flags & 4 ? " NoScale;" : "") + " }";
    NodeText node(text);
    std::unique_ptr<Font> font(CreateFont(node.First(), files.files.Root()));
    if (!font)
        return 0;
    if (font->Height() > Font::MaxHeight)
        std::abort();

    GuardedCanvas guarded(40, 30, 0);
    Canvas& canvas = guarded.Surface();
    canvas.MakeCurrent();
    canvas.SetTextColor(Color(200, 40, 90));
    canvas.SetOpacity(input.Next());
    canvas.SetOrigin(Point(i16(input.In(-20, 40)), i16(input.In(-20, 40))));
    canvas.SetClip(Rect(i16(input.In(-10, 50)), i16(input.In(-10, 40)), i16(input.In(0, 50)), i16(input.In(0, 40))));
    for (int code = 0; code < 256; ++code)
    {
        const i16 x = i16(input.In(-40, 90));
        const i16 y = i16(input.In(-30, 70));
        font->DrawGlyph(x, y, u8(code));
    }
    (void)font->TextWidth("The quick brown fox\njumps");
    if (!guarded.GuardsIntact())
        std::abort();
    return 0;
}
