/*
 * Forwards each question and each draw of an icon to its bitmap, with the point moved by the
 * icon's offset. Without a bitmap the icon reads as black with alpha 0 and draws nothing.
 */
#include "media/pictures/Icon.h"

#include "media/pictures/Bitmap.h"

Icon::Icon(const char* name, Bitmap* source, const Rect& rect)
    : Picture(name), source(source), offset(rect.Origin())
{
    size = rect.Size();
}

bool Icon::SourcePoint(i16 x, i16 y, i16& sourceX, i16& sourceY) const
{
    const i32 sx = i32(x) + offset.x;
    const i32 sy = i32(y) + offset.y;
    // The bitmap takes 16-bit coordinates. A shifted point outside that range is answered as
    // outside the picture.
    if (sx < -32768 || sx > 32767 || sy < -32768 || sy > 32767)
        return false;
    sourceX = i16(sx);
    sourceY = i16(sy);
    return true;
}

Color Icon::GetColor(i16 x, i16 y)
{
    i16 sx = 0;
    i16 sy = 0;
    return source && SourcePoint(x, y, sx, sy) ? source->GetColor(sx, sy) : Color();
}

bool Icon::HasAlpha()
{
    return source && source->HasAlpha();
}

u8 Icon::Alpha(i16 x, i16 y)
{
    i16 sx = 0;
    i16 sy = 0;
    return source && SourcePoint(x, y, sx, sy) ? source->Alpha(sx, sy) : 0;
}

void Icon::Draw(i16 x, i16 y)
{
    if (source)
        source->Blit(SourceRect(), Point(x, y));
}
