// Lays out and draws fuzzed text with a small Crown or Smooth font whose tracking, leading, spacing
// and underline come from the input, at a fuzzed width, alignment and wrapping. Every pixel the
// drawing changes must lie in the box the measuring gave (the lines aligned in the rectangle, the
// caret bar allowed one column past a line's end), and the canvas's colours must come back.

#include "fuzz/FuzzInput.h"
#include "foundation/memory/MallocHeap.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/Drawables.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int Glyphs = 128;
constexpr int StripHeight = 7;

// 128 glyphs of widths 1 to 5 with ink in varied rows and columns, blanks empty.
const std::vector<u8>& StripPng()
{
    static const std::vector<u8> png = []
    {
        std::vector<std::string> rows(StripHeight, "|");
        for (int code = 0; code < Glyphs; ++code)
        {
            const int width = 1 + code % 5;
            for (int row = 0; row < StripHeight; ++row)
            {
                for (int column = 0; column < width; ++column)
                {
                    const bool ink = code > 32 && (code + row * 3 + column) % 3 != 0;
                    rows[size_t(row)] += ink ? ((row + column) % 2 ? '#' : '+') : '.';
                }
                rows[size_t(row)] += '|';
            }
        }
        return TextPng(rows, true);
    }();
    return png;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    if (size > 400)
        return 0;
    FuzzBytes input(data, size);
    const u8 flags = input.Next();
    const int tracking = input.In(-1, 4);
    const int leading = input.In(0, 6);
    const int spacing = input.In(0, 10);
    const int underline = input.In(0, 3);
    const i16 width = i16(input.In(0, 160));
    const TextAlignment alignment = TextAlignment(input.In(0, 3));
    const bool wrap = flags & 2;

    PictureFiles files;
    files.Add("Strip.png", StripPng());
    NodeText node(std::string("F: ") + (flags & 1 ? "CrownFont" : "SmoothFont") +
                  " { Bitmap: PortableNG(\"Strip.png\"); NoScale; Tracking: " + std::to_string(tracking) +
                  "; Leading: " + std::to_string(leading) + "; Spacing: " + std::to_string(spacing) +
                  "; Underline: " + std::to_string(underline) + "; }");
    std::unique_ptr<Font> font(CreateFont(node.First(), files.files.Root()));
    if (!font)
        std::abort();

    std::string text;
    while (input.Left() > 0)
        if (const u8 byte = input.Next())
            text += char(byte);

    const Rect rect(64, 8, width, 0);
    const Size measured = LayoutText(font.get(), text.c_str(), rect, alignment, wrap, false);
    PixelCanvas canvas(400, 240, 0);
    canvas.MakeCurrent();
    const Color textColor(255, 255, 255);
    const Color penColor(10, 20, 30);
    canvas.SetTextColor(textColor);
    canvas.SetPenColor(penColor);
    const Size drawn = LayoutText(font.get(), text.c_str(), rect, alignment, wrap, true);
    if (drawn.width != measured.width || drawn.height != measured.height)
        std::abort();
    if (!canvas.TextColor().Equals(textColor) || !canvas.PenColor().Equals(penColor))
        std::abort();

    // Each line is aligned in the rectangle by its own width, at most the widest.
    i32 left = rect.Left();
    i32 right = rect.Left() + measured.width;
    if (alignment == taRight)
        left = rect.Left() + rect.Width() - measured.width, right = rect.Left() + rect.Width();
    else if (alignment == taCenter)
        left = rect.Left() + (rect.Width() - measured.width) / 2 - 1, right = left + measured.width + 2;
    for (i16 y = 0; y < canvas.Height(); ++y)
        for (i16 x = 0; x < canvas.Width(); ++x)
            if (canvas.At(x, y) != 0 &&
                (x < left || x > right || y < rect.Top() || y >= rect.Top() + measured.height))
                std::abort();
    return 0;
}
