/*
 * Wraps one FreeType library and one face per Typeface in the private Face struct; the header only
 * forward-declares it. The constructor leaves face->face null on any failure. Valid reports that,
 * and every query checks it, returning zero or false. Glyph loads and renders one character into a
 * white coverage image. DrawText and TextWidth walk a text's bytes through Glyph, moving a pen by
 * each glyph's rounded advance.
 */
#include "tools/artgen/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

struct Typeface::Face
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// On either failure face->face stays null. If the library was created, the destructor still frees
// it.
Typeface::Typeface(const std::string& path, int pixelSize, bool monochrome) : face(new Face), mono(monochrome)
{
    if (FT_Init_FreeType(&face->library) != 0)
        return;
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0)
    {
        // Reset to null so that Valid and the destructor see no face.
        face->face = nullptr;
        return;
    }
    // A width of 0 makes FreeType use the height for both.
    FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelSize));
}

Typeface::~Typeface()
{
    // The face is released before the library it belongs to.
    if (face->face)
        FT_Done_Face(face->face);
    if (face->library)
        FT_Done_FreeType(face->library);
}

bool Typeface::Valid() const
{
    return face->face != nullptr;
}

int Typeface::Ascent() const
{
    // The metrics are 26.6 fixed point; adding 63 before the shift rounds up. Example: 1100 (17.2
    // pixels) gives 18.
    return Valid() ? static_cast<int>((face->face->size->metrics.ascender + 63) >> 6) : 0;
}

int Typeface::Descent() const
{
    // FreeType gives the descender as a negative value, so it is negated and rounded up in the
    // same way.
    return Valid() ? static_cast<int>((-face->face->size->metrics.descender + 63) >> 6) : 0;
}

bool Typeface::Glyph(int code, GlyphBitmap& out) const
{
    if (!Valid())
        return false;
    FT_UInt index = FT_Get_Char_Index(face->face, static_cast<FT_ULong>(code));
    // Index 0 means the face lacks the character. Only a space is let through then, and it loads
    // glyph 0.
    if (index == 0 && code != ' ')
        return false;
    // The mono flag gives 1-bit bitmaps; otherwise light hinting gives 8-bit coverage.
    FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
    if (FT_Load_Glyph(face->face, index, flags) != 0)
        return false;
    FT_GlyphSlot slot = face->face->glyph;
    // Rounded to the nearest pixel: 650 (10.16 pixels) becomes 10.
    out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.coverage = Image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x)
        {
            // Rows are pitch bytes apart. Mono bitmaps pack 8 pixels per byte, most significant
            // bit first.
            const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
            float a = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                          ? ((row[x / 8] >> (7 - x % 8)) & 1 ? 1.0f : 0.0f)
                          : row[x] / 255.0f;
            out.coverage.At(x, y) = {1, 1, 1, a};
        }
    return true;
}

int Typeface::DrawText(Image& image, int x, int y, const std::string& text, Rgba colour) const
{
    // y is the top of the line, so the baseline sits one ascent below it.
    int pen = x, baseline = y + Ascent();
    for (unsigned char c : text)
    {
        GlyphBitmap glyph;
        // Characters the face lacks are skipped and take no space.
        if (!Glyph(c, glyph))
            continue;
        for (int j = 0; j < glyph.coverage.Height(); ++j)
            for (int i = 0; i < glyph.coverage.Width(); ++i)
                image.Blend(pen + glyph.left + i, baseline - glyph.top + j, colour,
                            glyph.coverage.At(i, j).a);
        pen += glyph.advance;
    }
    return pen - x;
}

int Typeface::TextWidth(const std::string& text) const
{
    int width = 0;
    for (unsigned char c : text)
    {
        GlyphBitmap glyph;
        // Gives the same sum of advances as DrawText, but still renders each glyph to read its
        // advance.
        if (Glyph(c, glyph))
            width += glyph.advance;
    }
    return width;
}
