#pragma once

// A font of one-bit glyphs drawn in a solid colour. Each glyph row is a 32-bit mask (bit k is
// column k), so only the first 32 columns of a glyph can show ink; the glyph store holds 256 x
// height masks, code c's rows at c x height. A strip pixel is ink when its alpha is at least 129
// in a picture with alpha, else when it is not black.
//
// Drawing stores the packed text colour where a bit is set, blended at the canvas's opacity when
// that is below 255.

#include "media/fonts/Font.h"

class CrownFont : public Font
{
public:
    static constexpr u8 InkColumns = 32;

    CrownFont(const Node& node, Directory* folder);

    void DrawGlyph(i16 x, i16 y, u8 code) override;

    // The row masks of a code (Height() of them); null without a store.
    const u32* Masks(u8 code) const;

protected:
    bool CutGlyphs(Bitmap& strip, const u16* starts) override;
    void ScaleGlyphs(const Ratio& ratio, u8 oldHeight, const u8* oldAdvances) override;
};
