#pragma once

// Fonts cut before, for the tests and fuzz targets that start the whole game again and again over
// the same archives, where cutting the fonts (each strip decoded, measured, cut and scaled) is a
// tenth to a quarter of a start-up. A font that has cut its strip keeps what it cut here, under a
// key of all that the cut depends on: the font's node with its metrics and its "Bitmap" child, the
// display ratio, and the bytes of the strip's file. A later font of the same key takes the kept cut
// instead of cutting its strip again, and ends exactly as cutting would have left it (Font::Build).
//
// The program installs none: every font then cuts its strip. The installer keeps the copies in
// memory of its own, not the framework heap, and owns them until it goes.

#include "foundation/Hook.h"
#include "foundation/Types.h"

// What a font holds once cut: its metrics after scaling, its advances, the offsets of its glyphs
// (the fonts that use them) and its glyph store's bytes, which `glyphs` points at.
struct FontCut
{
    u8 advances[256] = {};
    u32 offsets[256] = {};
    u8 height = 0;
    i8 tracking = 0;
    i8 leading = 0;
    u8 spacing = 0;
    u8 underline = 0;
    const u8* glyphs = nullptr;
    u32 glyphBytes = 0;
};

class FontCache : public Hook<FontCache>
{
public:
    // The cut kept under the key; null when none is. It stays valid until the next Keep.
    virtual const FontCut* Find(const u8* key, u32 size);
    // Keeps a copy of the cut and of its glyph bytes under the key.
    virtual void Keep(const u8* key, u32 size, const FontCut& cut);
};
