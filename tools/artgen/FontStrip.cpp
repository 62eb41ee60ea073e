/*
 * Renders a typeface's codes 0 to 255 into a one-row strip of glyph cells separated by divider
 * columns, optionally replacing some glyphs with drawings and magnifying the result, and cuts such
 * a strip back into a font. MakeFontStrip lays each cell as wide as the glyph's clamped advance
 * followed by a divider in row 0; StripFont reads the divider colour from pixel (0, 0), measures
 * each code's run up to the next divider, and Draw blends the glyph coverage, shrunk by whole
 * factors.
 */
#include "tools/artgen/FontStrip.h"

#include "tools/artgen/DrawnGlyphs.h"
#include "tools/artgen/Typeface.h"

#include <algorithm>
#include <cmath>

namespace
{

const Rgba Divider = {1, 0, 1, 1};

bool Printable(int code)
{
    return (code >= 32 && code < 127) || code >= 160;
}

} // namespace

Image MakeFontStrip(const Typeface& face, bool mono, int magnification, const DrawnGlyphs* drawn)
{
    if (magnification > 1)
    {
        // The strip is built at size 1 and then scaled, so drawn glyphs and the mono threshold
        // apply before magnification.
        Image small = MakeFontStrip(face, mono, 1, drawn);
        // Glyph columns grow, divider columns stay one wide: walk the strip's row 0.
        std::vector<int> columns; // -1 for a divider
        for (int x = 0; x < small.Width(); ++x)
            columns.push_back(
                small.At(x, 0).g < 0.01f && small.At(x, 0).r > 0.99f && small.At(x, 0).a > 0.99f ? -1 : x);
        int width = 0;
        for (int c : columns)
            width += c < 0 ? 1 : magnification;
        Image big(width, small.Height() * magnification);
        int x = 0;
        for (size_t i = 0; i < columns.size(); ++i)
        {
            if (columns[i] < 0)
            {
                big.At(x++, 0) = Divider;
                continue;
            }
            for (int dx = 0; dx < magnification; ++dx, ++x)
                for (int y = 0; y < big.Height(); ++y)
                    big.At(x, y) = small.At(columns[i], y / magnification);
        }
        return big;
    }
    int ascent = face.Ascent(), height = ascent + face.Descent();
    std::vector<GlyphBitmap> glyphs(256);
    int width = 1;
    for (int code = 0; code < 256; ++code)
    {
        GlyphBitmap& glyph = glyphs[static_cast<size_t>(code)];
        // Code 160 takes the space's glyph, and a code the face cannot render falls back to '?'.
        if (Printable(code) && !face.Glyph(code == 160 ? ' ' : code, glyph))
            face.Glyph('?', glyph);
        if (!Printable(code))
            glyph = GlyphBitmap{};
        // The advance is kept within 0 to 255, the longest run StripFont reads as one glyph.
        glyph.advance = std::clamp(glyph.advance, 0, 255);
        // Each cell adds its advance and one divider column to the leading divider at column 0.
        width += glyph.advance + 1;
    }
    Image strip(width, height);
    for (int y = 0; y < height; ++y)
        strip.At(0, y) = y == 0 ? Divider : Rgba{};
    int x = 1;
    for (int code = 0; code < 256; ++code)
    {
        const GlyphBitmap& glyph = glyphs[static_cast<size_t>(code)];
        if (const std::vector<std::string>* rows = drawn ? drawn->Find(code) : nullptr)
        {
            // A drawing is clipped to the cell, and each '#' becomes opaque white.
            for (int py = 0; py < height && py < static_cast<int>(rows->size()); ++py)
                for (int px = 0; px < glyph.advance && px < static_cast<int>((*rows)[size_t(py)].size());
                     ++px)
                    if ((*rows)[size_t(py)][size_t(px)] == '#')
                        strip.At(x + px, py) = {1, 1, 1, 1};
            x += glyph.advance;
            strip.At(x, 0) = Divider;
            x += 1;
            continue;
        }
        // Ink that would reach past the glyph's cell is moved inside it.
        int left = std::clamp(glyph.left, 0, std::max(0, glyph.advance - glyph.coverage.Width()));
        for (int j = 0; j < glyph.coverage.Height(); ++j)
            for (int i = 0; i < glyph.coverage.Width(); ++i)
            {
                // top counts rows above the baseline, which lies ascent rows below the cell's top.
                int px = left + i, py = ascent - glyph.top + j;
                if (px < 0 || px >= glyph.advance || py < 0 || py >= height)
                    continue;
                float a = glyph.coverage.At(i, j).a;
                if (mono)
                    a = a >= 0.5f ? 1.0f : 0.0f;
                Rgba& p = strip.At(x + px, py);
                p = {1, 1, 1, std::max(p.a, a)};
            }
        x += glyph.advance;
        strip.At(x, 0) = Divider;
        x += 1;
    }
    return strip;
}

StripFont::StripFont(const Image& strip, bool isCrown)
    : height(strip.Height()), crown(isCrown), advances(256, 0), starts(256, 0), width(strip.Width())
{
    coverage.resize(static_cast<size_t>(strip.Width()) * strip.Height());
    for (int y = 0; y < strip.Height(); ++y)
        for (int x = 0; x < strip.Width(); ++x)
        {
            float a = strip.At(x, y).a;
            // With crown the coverage becomes 0 or 1, cut at 129 of 255.
            if (crown)
                a = a * 255 >= 129 ? 1.0f : 0.0f;
            coverage[static_cast<size_t>(y) * width + x] = a;
        }
    if (strip.Empty())
        return;
    // The divider is matched on colour alone, not alpha, within 0.002 per component.
    const Rgba divider = strip.At(0, 0);
    auto same = [&](const Rgba& p)
    {
        return std::fabs(p.r - divider.r) < 0.002f && std::fabs(p.g - divider.g) < 0.002f &&
               std::fabs(p.b - divider.b) < 0.002f;
    };
    int x = 1;
    for (int code = 0; code < 256 && x < strip.Width(); ++code)
    {
        int end = x;
        // A run stops at the next divider or after 255 columns; two dividers in a row give a code
        // of width 0, as the control codes have.
        while (end < strip.Width() && end - x < 255 && !same(strip.At(end, 0)))
            ++end;
        starts[static_cast<size_t>(code)] = x;
        advances[static_cast<size_t>(code)] = end - x;
        glyphs = code + 1;
        x = end + 1;
    }
}

void StripFont::Draw(Image& image, int x, int y, const std::string& text, Rgba colour, int shrink) const
{
    int pen = x;
    for (unsigned char c : text)
    {
        int advance = advances[c], start = starts[c];
        // Sizes round to nearest: advance 7 at shrink 2 gives (7 + 1) / 2 = 4 columns.
        int columns = shrink == 1 ? advance : (advance * 1 + shrink / 2) / shrink;
        int rows = shrink == 1 ? height : (height + shrink / 2) / shrink;
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
            {
                float sum = 0;
                int count = 0;
                for (int v = 0; v < shrink; ++v)
                    for (int u = 0; u < shrink; ++u)
                    {
                        int sx = i * shrink + u, sy = j * shrink + v;
                        // Samples past the glyph still count, so a half-covered edge cell averages
                        // in zeros.
                        if (sx < advance && sy < height)
                            sum += coverage[static_cast<size_t>(sy) * width + start + sx];
                        ++count;
                    }
                float a = sum / count;
                // With crown the shrunk pixel is on when at least half its samples are on: 2 of 4
                // at shrink 2.
                if (crown && shrink > 1)
                    a = sum >= (shrink * shrink) / 2 ? 1.0f : 0.0f;
                if (crown && i >= 32)
                    a = 0;
                image.Blend(pen + i, y + j, colour, a);
            }
        pen += columns;
    }
}
