#pragma once

// One face of a font file, rendered through FreeType: whole texts for labels (contact sheets,
// pictures with lettering) and single glyphs for the game's font strips.

#include "tools/artgen/Image.h"

#include <memory>
#include <string>

struct GlyphBitmap
{
    int advance = 0; // pixels to the next glyph's origin
    int left = 0;    // ink's offset from the origin
    int top = 0;     // ink's rows above the baseline
    Image coverage;  // white, alpha = coverage
};

class Typeface
{
public:
    // Opens the font file at the pixel size (the em). Check Valid() before use.
    Typeface(const std::string& path, int pixelSize, bool monochrome = false);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Valid() const;
    int Ascent() const;
    int Descent() const;
    // The glyph of a Latin-1 code; false when the face has none.
    bool Glyph(int code, GlyphBitmap& out) const;
    // Draws a Latin-1 text with its top-left corner at (x, y); returns its width.
    int DrawText(Image& image, int x, int y, const std::string& text, Rgba colour) const;
    int TextWidth(const std::string& text) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
    bool mono = false;
};
