#pragma once

// The base of the bitmap fonts: the metrics read from a font's node and a table of 256 character
// advances, filled when a concrete font (CrownFont, SmoothFont) cuts its glyphs from a picture
// strip, and kept in a data block of the block registry.
//
// Font strip: the colour of pixel (0, 0) is the divider colour. Glyph 0 starts "Divider" pixels
// (default 1) from the left edge; each glyph runs right up to the next column whose top pixel has
// the divider colour, or to the picture's right edge, and at most 255 pixels; the next starts
// Divider pixels after its end. Glyphs take the codes 0, 1, 2 ... in order until 256 are cut or the
// next would start at or past the right edge; a glyph's width is its advance, and its rows are all
// rows of the picture. The font's height is the picture's height.
//
// Building (the concrete fonts' constructors): the metrics from the node, then the picture of the
// child "Bitmap" (its type names the reader) read at its own size, the glyphs cut, the picture
// deleted, and the font shrunk to the graphics manager's display ratio unless the node has
// "NoScale". A font whose picture cannot be made, is more than 255 rows high, or whose glyph store
// cannot be had is not cut (IsCut false): CreateFont makes no font of it.
//
// With a font cache installed (FontCache.h), a font whose node, display ratio and strip file match
// a font cut before takes that font's cut instead of decoding and cutting its strip, and one that
// cuts its strip keeps the cut there.
//
// Scaling shrinks each glyph by k x k blocks (k = denominator / numerator); blocks that reach past
// the glyph count only what lies inside it. Enlarging takes the nearest pixel.
//
// Glyphs draw onto the current canvas in its text colour, honouring its origin, clip and opacity,
// not its filter. Metrics: "Height" (replaced by the picture's), "Tracking" (pixels between two
// glyphs), "Leading" (between two lines), "Spacing" (the height of an empty line; the height when
// 0), "Underline" (rows of underlining, default 1), each the first value of the child of that
// name.

#include "foundation/Types.h"

class Bitmap;
class Canvas;
class DataBlock;
class Directory;
class FontCache;
class MemoryStream;
class Node;
class Ratio;
struct FontCut;

class Font
{
public:
    static constexpr u8 MaxHeight = 255;
    static constexpr u8 MaxGlyphWidth = 255;

    explicit Font(const Node& node);
    virtual ~Font();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Draws the glyph of the code with its top-left corner at (x, y) onto the current canvas.
    virtual void DrawGlyph(i16 x, i16 y, u8 code) = 0;

    const char* Name() const { return name; }
    // True when the name pointer is the text, false when either is null, else the texts compare.
    bool Matches(const char* text) const;
    u8 Height() const { return height; }
    i8 Tracking() const { return tracking; }
    i8 Leading() const { return leading; }
    u8 Spacing() const { return spacing; }
    u8 Underline() const { return underline; }
    u8 Advance(u8 code) const { return advances[code]; }
    // The widest line of the text, lines ended by carriage return or line feed, each character its
    // advance plus tracking after the first; no in-text codes. 0 for a null text.
    i16 TextWidth(const char* text) const;
    bool IsCut() const { return cut; }

protected:
    // Where one glyph lands on a canvas, clipped: `left`, `top` on the surface, `width` x `rows`
    // pixels, starting at (`dx`, `dy`) of the glyph.
    struct GlyphArea
    {
        i32 left;
        i32 top;
        i32 width;
        i32 rows;
        i32 dx;
        i32 dy;
    };

    // The concrete fonts' construction after the metrics; sets IsCut.
    void Build(const Node& node, Directory* folder);
    // Cuts the glyphs from the strip after the common part has measured them (advances, height,
    // glyph starts); false when the glyph store cannot be had.
    virtual bool CutGlyphs(Bitmap& strip, const u16* starts) = 0;
    // Scales the glyph store from the old height and advances to the new ones.
    virtual void ScaleGlyphs(const Ratio& ratio, u8 oldHeight, const u8* oldAdvances) = 0;
    // The glyph offsets a font keeps beside its store, into and out of a kept cut; none by default.
    virtual void SaveOffsets(FontCut& cut) const;
    virtual void TakeOffsets(const FontCut& cut);
    // The current canvas when glyphs may be drawn on it, and the glyph's area there; false when
    // nothing of it shows.
    bool PlaceGlyph(i16 x, i16 y, u8 code, Canvas*& canvas, GlyphArea& area) const;
    // A new glyph store of that many bytes, zero-filled; null when it cannot be had.
    static DataBlock* NewStore(u32 bytes);
    // The k x k block of a new pixel in an old glyph: first row and column, and k (at least 1).
    struct Block
    {
        i32 row;
        i32 column;
        i32 k;
    };
    static Block BlockOf(const Ratio& ratio, i32 newRow, i32 newColumn);

    u8 advances[256] = {};
    u8 height = 0;
    DataBlock* store = nullptr;

private:
    // Measures the glyphs of the strip: advances, height and each glyph's first column.
    void MeasureStrip(Bitmap& strip, u8 divider, u16* starts);
    void Scale(const Ratio& ratio);
    // The cache's key of a font of the node over the strip: false when the strip has no file.
    static bool WriteKey(const Node& node, const Bitmap& strip, MemoryStream& key);
    // Takes the kept cut in place of cutting; IsCut false when its store cannot be had.
    void TakeCut(const FontCut& kept);
    void KeepCut(FontCache& cache, const MemoryStream& key) const;

    const char* name;
    i8 tracking = 0;
    i8 leading = 0;
    u8 spacing = 0;
    u8 underline = 1;
    bool cut = false;
};
