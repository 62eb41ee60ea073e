#pragma once

// Glyphs drawn by hand for a one-bit font, put in place of what the typeface renders for their
// codes: at the console font's small size the rendering runs the strokes of some characters into
// blocks (M, W, @ ...), which a drawing keeps apart.
//
// Source (data/art/fonts/NAME.txt): blank lines and lines starting with "//" are skipped; a line
// "glyph C" (C one printable ASCII character) starts a drawing, and the lines after it are its
// rows, top row first, '#' for ink and '.' for none. A drawing covers the glyph's whole cell: as
// many rows as the font is high, each as wide as the rendered glyph's advance, so that the font
// keeps its metrics (the console's text stays monospaced).

#include <map>
#include <string>
#include <vector>

class Typeface;

class DrawnGlyphs
{
public:
    // Reads the drawings; false with "file:line: what" for a source that breaks the rules above.
    bool Read(const std::string& path, std::string& error);
    // False with "file:line: what" when a drawing is not the size of its cell in the face.
    bool Fit(const Typeface& face, std::string& error) const;
    // The rows of the code's drawing, or null when it has none.
    const std::vector<std::string>* Find(int code) const;

private:
    struct Drawing
    {
        int line = 0;
        std::vector<std::string> rows;
    };

    std::string path;
    std::map<int, Drawing> drawings;
};
