/*
 * Measures and draws typed text character by character, with tracking before every character but
 * the first and no handling of codes or blanks.
 */
#include "media/fonts/TypedText.h"

#include "media/fonts/Font.h"
#include "media/graphics/GraphicsManager.h"

namespace
{
Font* Resolve(Font* font)
{
    if (font)
        return font;
    GraphicsManager* manager = GraphicsManager::Current();
    return manager ? manager->DefaultFont() : nullptr;
}
} // namespace

i32 TypedWidth(Font* requested, const char* text, u32 length)
{
    Font* font = Resolve(requested);
    if (!font || !text)
        return 0;
    i32 width = 0;
    for (u32 i = 0; i < length && text[i]; ++i)
        width += (i > 0 ? font->Tracking() : 0) + font->Advance(u8(text[i]));
    return width;
}

i32 DrawTyped(Font* requested, i32 x, i16 y, const char* text, u32 length)
{
    Font* font = Resolve(requested);
    if (!font || !text)
        return x;
    for (u32 i = 0; i < length && text[i]; ++i)
    {
        if (i > 0)
            x += font->Tracking();
        // Drawing stops once x leaves the 16-bit range. Glyphs starting left of -255 are not drawn
        // but still advance x, so the returned position stays exact.
        if (x > 32767)
            break;
        if (x >= -255)
            font->DrawGlyph(i16(x), y, u8(text[i]));
        x += font->Advance(u8(text[i]));
    }
    return x;
}
