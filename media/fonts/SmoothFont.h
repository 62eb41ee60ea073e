#pragma once

// A font of 8-bit coverage glyphs (0 none, 255 full) blended with the text colour. Glyph c
// occupies advance x height bytes of the store, row by row, from its offset; the offsets follow
// each other in code order. A strip pixel's coverage is its alpha in a picture with alpha, else
// the mean of its red, green and blue.
//
// Drawing scales the coverage by the canvas's opacity when that is below 255; full coverage stores
// the packed text colour, partial coverage blends it over the pixel. Scaling shrinks the glyphs in
// place and cuts the store to their new total.

#include "media/fonts/Font.h"

class SmoothFont : public Font
{
public:
    SmoothFont(const Node& node, Directory* folder);

    void DrawGlyph(i16 x, i16 y, u8 code) override;

    // The coverage of a code (Advance x Height bytes, row by row); null without a store.
    const u8* Coverage(u8 code) const;

protected:
    bool CutGlyphs(Bitmap& strip, const u16* starts) override;
    void ScaleGlyphs(const Ratio& ratio, u8 oldHeight, const u8* oldAdvances) override;
    void SaveOffsets(FontCut& cut) const override;
    void TakeOffsets(const FontCut& cut) override;

private:
    u32 offsets[256] = {};
};
