/*
 * Cuts one-bit glyph masks from a font strip, rescales them to the display ratio and draws them
 * onto the current canvas. Font::Build measures the strip and calls CutGlyphs, then calls
 * ScaleGlyphs through Scale; each of these fills or replaces the shared glyph store. DrawGlyph
 * leaves the clipping to PlaceGlyph and reads a glyph's rows through Masks.
 */
#include "media/fonts/CrownFont.h"

#include "foundation/geometry/Ratio.h"
#include "foundation/memory/DataBlock.h"
#include "media/canvas/Canvas.h"
#include "media/pictures/Bitmap.h"

CrownFont::CrownFont(const Node& node, Directory* folder) : Font(node)
{
    Build(node, folder);
}

const u32* CrownFont::Masks(u8 code) const
{
    // Each code owns height consecutive masks, so with height 12 the masks of code 65 start at
    // mask 780.
    return store ? reinterpret_cast<const u32*>(store->Data()) + u32(code) * height : nullptr;
}

bool CrownFont::CutGlyphs(Bitmap& strip, const u16* starts)
{
    // Four bytes per mask, for 256 codes of height rows each: with height 12 that is 12288 bytes,
    // zero-filled by NewStore.
    store = NewStore(u32(height) * 256 * 4);
    if (!store)
        return false;
    u32* masks = reinterpret_cast<u32*>(store->Data());
    const bool alpha = strip.HasAlpha();
    for (u32 code = 0; code < 256; ++code)
    {
        // Columns from 32 on do not fit a u32 mask and are left out.
        const i32 columns = advances[code] < InkColumns ? advances[code] : InkColumns;
        for (i32 row = 0; row < height; ++row)
        {
            u32 mask = 0;
            for (i32 column = 0; column < columns; ++column)
            {
                const i16 x = i16(starts[code] + column);
                const bool ink = alpha ? strip.Alpha(x, i16(row)) >= 129
                                       : strip.GetColor(x, i16(row)).NotEquals(Color(0, 0, 0));
                if (ink)
                    mask |= 1u << column;
            }
            masks[code * height + u32(row)] = mask;
        }
    }
    return true;
}

void CrownFont::ScaleGlyphs(const Ratio& ratio, u8 oldHeight, const u8* oldAdvances)
{
    // The size comes from the new height, which Font::Scale has already set before it calls this.
    DataBlock* scaled = NewStore(u32(height) * 256 * 4);
    if (!scaled)
    {
        // Without room for the new glyphs the font keeps its metrics and draws nothing.
        store->Release();
        store = nullptr;
        return;
    }
    const u32* oldMasks = reinterpret_cast<const u32*>(store->Data());
    u32* masks = reinterpret_cast<u32*>(scaled->Data());
    for (u32 code = 0; code < 256; ++code)
    {
        const i32 oldColumns = oldAdvances[code] < InkColumns ? oldAdvances[code] : InkColumns;
        const i32 columns = advances[code] < InkColumns ? advances[code] : InkColumns;
        for (i32 row = 0; row < height; ++row)
        {
            u32 mask = 0;
            for (i32 column = 0; column < columns; ++column)
            {
                const Block block = BlockOf(ratio, row, column);
                // A block that reaches past the old glyph counts only what lies inside it.
                i32 set = 0;
                for (i32 r = block.row; r < block.row + block.k && r < oldHeight; ++r)
                    for (i32 c = block.column; c < block.column + block.k && c < oldColumns; ++c)
                        set += (oldMasks[code * oldHeight + u32(r)] >> c) & 1;
                // At least half of a full block must be set. For k = 3 that is 4 of 9 pixels. For
                // k = 1, 1/2 is 0, so the minimum of 1 applies.
                const i32 needed = block.k * block.k / 2 > 0 ? block.k * block.k / 2 : 1;
                if (set >= needed)
                    mask |= 1u << column;
            }
            masks[code * height + u32(row)] = mask;
        }
    }
    // The old store is released only after every old mask has been read.
    store->Release();
    store = scaled;
}

void CrownFont::DrawGlyph(i16 x, i16 y, u8 code)
{
    Canvas* canvas = nullptr;
    GlyphArea area;
    if (!PlaceGlyph(x, y, code, canvas, area))
        return;
    const u8 opacity = canvas->Opacity();
    if (opacity == 0)
        return;
    const u16 packed = canvas->TextColor().ToRGB565();
    const u32* masks = Masks(code);
    for (i32 row = 0; row < area.rows; ++row)
    {
        // Shifting by dx drops the glyph columns clipped off on the left. The test keeps a u32
        // from being shifted by 32 or more, which C++ does not define.
        u32 bits = area.dx < InkColumns ? masks[area.dy + row] >> area.dx : 0;
        u16* pixel = canvas->PixelAddress(i16(area.left), i16(area.top + row));
        // The loop stops once no set bits remain, so blank columns at the end of a row cost
        // nothing.
        for (i32 column = 0; column < area.width && bits != 0; ++column, ++pixel, bits >>= 1)
        {
            if ((bits & 1) == 0)
                continue;
            if (opacity == 255)
                *pixel = packed;
            else
                Color::BlendRGB565(*pixel, packed, opacity);
        }
    }
}
