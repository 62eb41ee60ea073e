#pragma once

// The game's bitmap fonts are cut from a strip: pixel (0, 0) has the divider colour, glyph 0
// starts at x = 1 and each glyph runs to the next divider column of row 0; glyphs take the codes
// 0, 1, 2 and so on. So the 32 control codes before the space are 32 divider columns in a row.
// Codes without a printable Latin-1 glyph here (0-31, 127-159) are empty.

#include "tools/artgen/Image.h"

#include <string>
#include <vector>

class DrawnGlyphs;
class Typeface;

// Renders codes 0-255 of the face into a strip. The divider is opaque magenta, which no glyph
// pixel has: glyph pixels are white, their alpha the coverage (thresholded to 0 or 1 when mono).
// With a magnification above 1 every pixel of the face's rendering becomes a square of that many
// pixels: a one-bit font rendered for the small screen and doubled for the design size comes back
// exactly when the game halves it. The drawn glyphs (checked to fit the face: DrawnGlyphs::Fit)
// replace the rendering of their codes before the magnification.
Image MakeFontStrip(const Typeface& face, bool mono, int magnification = 1,
                    const DrawnGlyphs* drawn = nullptr);

// A strip cut as the game cuts it, to draw sample texts on contact sheets and to test strips.
class StripFont
{
public:
    StripFont(const Image& strip, bool crown);

    int Height() const { return height; }
    int Advance(int code) const { return code >= 0 && code < 256 ? advances[static_cast<size_t>(code)] : 0; }
    int GlyphCount() const { return glyphs; }
    // Draws at the design size (shrink 1) or shrunk as the game shrinks fonts (2 for 240 x 320).
    void Draw(Image& image, int x, int y, const std::string& text, Rgba colour, int shrink) const;

private:
    int height = 0;
    int glyphs = 0;
    bool crown = false;
    std::vector<int> advances;
    std::vector<int> starts;
    std::vector<float> coverage; // the strip's alpha, row by row
    int width = 0;
};
