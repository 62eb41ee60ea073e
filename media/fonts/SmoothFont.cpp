/*
 * Cuts 8-bit coverage glyphs from a font strip, scales them and draws them as smooth text on the
 * current canvas. Each glyph is advance × height bytes stored row by row at its offset in the
 * store. The offsets travel with a cached cut through SaveOffsets and TakeOffsets. Font::Build
 * calls CutGlyphs and then calls ScaleGlyphs through Scale, and DrawGlyph leaves the clipping to
 * PlaceGlyph.
 */
#include "media/fonts/SmoothFont.h"

#include "foundation/geometry/Ratio.h"
#include "foundation/memory/DataBlock.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/FontCache.h"
#include "media/pictures/Bitmap.h"

#include <cstring>

SmoothFont::SmoothFont(const Node& node, Directory* folder) : Font(node)
{
    Build(node, folder);
}

const u8* SmoothFont::Coverage(u8 code) const
{
    return store ? store->Data() + offsets[code] : nullptr;
}

void SmoothFont::SaveOffsets(FontCut& cut) const
{
    std::memcpy(cut.offsets, offsets, sizeof(offsets));
}

void SmoothFont::TakeOffsets(const FontCut& cut)
{
    std::memcpy(offsets, cut.offsets, sizeof(offsets));
}

bool SmoothFont::CutGlyphs(Bitmap& strip, const u16* starts)
{
    // Offsets are running sums: with height 10 and advances 4 and 6, code 1 starts at byte 40 and
    // code 2 at byte 100.
    u32 total = 0;
    for (u32 code = 0; code < 256; ++code)
    {
        offsets[code] = total;
        total += u32(advances[code]) * height;
    }
    store = NewStore(total);
    if (!store)
        return false;
    const bool alpha = strip.HasAlpha();
    u8* coverage = store->Data();
    for (u32 code = 0; code < 256; ++code)
        for (i32 row = 0; row < height; ++row)
            for (i32 column = 0; column < advances[code]; ++column)
            {
                // Bytes are written in code, row, column order, which matches the offsets computed
                // above.
                const i16 x = i16(starts[code] + column);
                *coverage++ = alpha ? strip.Alpha(x, i16(row)) : strip.GetColor(x, i16(row)).GrayLevel();
            }
    return true;
}

void SmoothFont::ScaleGlyphs(const Ratio& ratio, u8 oldHeight, const u8* oldAdvances)
{
    // Shrinking, every glyph's new bytes lie at or before its old ones and each new byte is read
    // from at or after its own place, so the glyphs are scaled in place; enlarging needs a new store.
    u32 total = 0;
    // height and advances already hold the scaled values here.
    for (u32 code = 0; code < 256; ++code)
        total += u32(advances[code]) * height;
    const bool inPlace = ratio.Numerator() < ratio.Denominator();
    DataBlock* target = inPlace ? store : NewStore(total);
    if (!target)
    {
        store->Release();
        store = nullptr;
        return;
    }
    const u8* old = store->Data();
    u8* scaled = target->Data();
    u32 offset = 0;
    for (u32 code = 0; code < 256; ++code)
    {
        // A glyph with an old advance of 0 has no bytes to read, so it is skipped and its offset
        // is left as it was.
        if (oldAdvances[code] == 0)
            continue;
        const u8* glyph = old + offsets[code];
        const i32 oldWidth = oldAdvances[code];
        // The glyph's old offset has been read just above, before this line replaces it with the
        // new one.
        offsets[code] = offset;
        for (i32 row = 0; row < height; ++row)
            for (i32 column = 0; column < advances[code]; ++column)
            {
                const Block block = BlockOf(ratio, row, column);
                // A block that reaches past the old glyph counts only what lies inside it.
                u32 sum = 0;
                for (i32 r = block.row; r < block.row + block.k && r < oldHeight; ++r)
                    for (i32 c = block.column; c < block.column + block.k && c < oldWidth; ++c)
                        sum += glyph[r * oldWidth + c];
                // The divisor is always k squared, even for a clipped block, so area past the
                // glyph counts as empty. A 2×2 block with only one inside pixel of 200 gives 50.
                scaled[offset++] = u8(sum / u32(block.k * block.k));
            }
    }
    // The scaled glyphs fill the front of the same block, which is then trimmed to the new total.
    if (inPlace)
    {
        // Cutting a block never fails: it keeps its bytes when it cannot shrink them.
        (void)store->SetSize(total > 0 ? total : 1);
        return;
    }
    store->Release();
    store = target;
}

void SmoothFont::DrawGlyph(i16 x, i16 y, u8 code)
{
    Canvas* canvas = nullptr;
    GlyphArea area;
    if (!PlaceGlyph(x, y, code, canvas, area))
        return;
    const u8 opacity = canvas->Opacity();
    if (opacity == 0)
        return;
    const Color color = canvas->TextColor();
    const u16 packed = color.ToRGB565();
    const i32 width = advances[code];
    const u8* glyph = Coverage(code);
    for (i32 row = 0; row < area.rows; ++row)
    {
        // Rows are a full advance apart in the store, not the clipped width apart.
        const u8* coverage = glyph + (area.dy + row) * width + area.dx;
        u16* pixel = canvas->PixelAddress(i16(area.left), i16(area.top + row));
        for (i32 column = 0; column < area.width; ++column, ++pixel)
        {
            u32 a = coverage[column];
            // Opacity scales the coverage: coverage 255 at opacity 128 gives 127. Below full
            // opacity, a can never reach 255, so the colour is stored unblended only at full
            // opacity and full coverage.
            if (opacity < 255)
                a = (a * opacity) >> 8;
            if (a == 0)
                continue;
            if (a == 255)
                *pixel = packed;
            else
                Color::BlendOnto(*pixel, color, u8(a));
        }
    }
}
