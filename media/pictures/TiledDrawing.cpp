#include "media/pictures/TiledDrawing.h"

#include "foundation/geometry/Margins.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "media/canvas/Canvas.h"
#include "media/canvas/HeapCanvas.h"
#include "media/pictures/Bitmap.h"

#include <cstdint>

namespace
{
i32 Smaller(i32 a, i32 b)
{
    return a < b ? a : b;
}

i64 Smaller64(i64 a, i64 b)
{
    return a < b ? a : b;
}

i64 Larger64(i64 a, i64 b)
{
    return a > b ? a : b;
}

void Piece(Bitmap& picture, i32 x, i32 y, i32 width, i32 height, i32 toX, i32 toY)
{
    if (width < 1 || height < 1)
        return;
    picture.Blit(Rect(i16(x), i16(y), i16(width), i16(height)), Point(i16(toX), i16(toY)));
}

// Whether every pixel of the picture's rectangle, which lies inside the picture, is opaque.
bool IsOpaque(Bitmap& picture, i32 sx, i32 sy, i32 sw, i32 sh)
{
    if (!picture.HasAlpha())
        return true;
    for (i32 y = sy; y < sy + sh; ++y)
        for (i32 x = sx; x < sx + sw; ++x)
            if (picture.Alpha(i16(x), i16(y)) != 255)
                return false;
    return true;
}

// A piece that is copied many times is decoded once into a canvas of its own and its rows copied
// from there. Only an opaque piece drawn without filter or opacity may be: its pixels then do not
// depend on what lies below them, so each copy writes what a Blit of the picture would. False when
// the copies were not made that way.
bool TiledFromCopy(Bitmap& picture, i32 sx, i32 sy, i32 sw, i32 sh, i32 dx, i32 dy, i32 dw, i32 dh)
{
    // Below this many copies decoding the piece once more saves nothing.
    constexpr i32 LeastCopies = 4;
    Canvas* canvas = Canvas::Current();
    if (!canvas || !canvas->HasPixels() || canvas->IsTurned() || canvas->Filter() || canvas->Opacity() != 255)
        return false;
    if (((dw + sw - 1) / sw) * ((dh + sh - 1) / sh) < LeastCopies)
        return false;
    if (sx < 0 || sy < 0 || sx + sw > picture.Width() || sy + sh > picture.Height() ||
        !IsOpaque(picture, sx, sy, sw, sh))
        return false;
    // Where the copies land on the surface, which canvas positions must reach.
    const i32 left = canvas->OriginRef().x + dx;
    const i32 top = canvas->OriginRef().y + dy;
    if (left < INT16_MIN || top < INT16_MIN || left + dw > INT16_MAX || top + dh > INT16_MAX)
        return false;
    // The piece side by side as often as a row takes it, within a few kilobytes: a row of copies
    // is then a few long copies rather than one short copy per piece.
    constexpr i64 StripBytes = 8192;
    const i32 repeats = i32(Larger64(1, Smaller64((dw + sw - 1) / sw, StripBytes / (2 * i64(sw) * sh))));
    const i32 stripWidth = sw * repeats;
    HeapCanvas strip{Size(i16(stripWidth), i16(sh))};
    if (!strip.HasPixels())
        return false;
    strip.MakeCurrent();
    picture.Blit(Rect(i16(sx), i16(sy), i16(sw), i16(sh)), Point(0, 0));
    for (i32 filled = sw; filled < stripWidth; filled *= 2)
        strip.Blit(strip, Rect(0, 0, i16(Smaller(filled, stripWidth - filled)), i16(sh)),
                   Point(i16(filled), 0));
    canvas->MakeCurrent();
    for (i32 y = 0; y < dh; y += sh)
        for (i32 x = 0; x < dw; x += stripWidth)
            canvas->Blit(strip, Rect(0, 0, i16(Smaller(stripWidth, dw - x)), i16(Smaller(sh, dh - y))),
                         Point(i16(left + x), i16(top + y)));
    return true;
}

void Tiled(Bitmap& picture, i32 sx, i32 sy, i32 sw, i32 sh, i32 dx, i32 dy, i32 dw, i32 dh)
{
    if (sw < 1 || sh < 1 || dw < 1 || dh < 1)
        return;
    if (TiledFromCopy(picture, sx, sy, sw, sh, dx, dy, dw, dh))
        return;
    for (i32 y = 0; y < dh; y += sh)
        for (i32 x = 0; x < dw; x += sw)
            Piece(picture, sx, sy, Smaller(sw, dw - x), Smaller(sh, dh - y), dx + x, dy + y);
}
} // namespace

void DrawTiled(Bitmap& picture, const Rect& source, const Rect& destination)
{
    Tiled(picture, source.Left(), source.Top(), source.Width(), source.Height(), destination.Left(),
          destination.Top(), destination.Width(), destination.Height());
}

void DrawTiledAt(Bitmap& picture, const Rect& destination)
{
    DrawTiled(picture, Rect(0, 0, picture.Width(), picture.Height()), destination);
}

void DrawScrolled(Bitmap& picture, const Rect& destination, const Point& offset)
{
    const i32 w = picture.Width();
    const i32 h = picture.Height();
    const i32 dx = destination.Left();
    const i32 dy = destination.Top();
    const i32 dw = destination.Width();
    const i32 dh = destination.Height();
    if (dw < 1 || dh < 1 || w < 1 || h < 1)
        return;
    i32 ox = offset.x;
    i32 oy = offset.y;
    if (ox < 0)
        ox = w - (-ox) % w;
    if (oy < 0)
        oy = h - (-oy) % h;
    const i32 sx = ox % w;
    const i32 sy = oy % h;
    if (sx == 0 && sy == 0)
    {
        DrawTiledAt(picture, destination);
        return;
    }
    // Where the first whole tile starts within the destination.
    const i32 fx = (w - sx) % w;
    const i32 fy = (h - sy) % h;
    if (sx > 0 && sy > 0)
        Piece(picture, sx, sy, Smaller(w - sx, dw), Smaller(h - sy, dh), dx, dy);
    if (sy > 0)
        for (i32 x = fx; x < dw; x += w)
            Piece(picture, 0, sy, Smaller(w, dw - x), Smaller(h - sy, dh), dx + x, dy);
    if (sx > 0)
        for (i32 y = fy; y < dh; y += h)
            Piece(picture, sx, 0, Smaller(w - sx, dw), Smaller(h, dh - y), dx, dy + y);
    Tiled(picture, 0, 0, w, h, dx + fx, dy + fy, dw - fx, dh - fy);
}

void DrawFrame(Bitmap& picture, const Rect& destination, const Margins& margins)
{
    const i32 w = picture.Width();
    const i32 h = picture.Height();
    const i32 x = destination.Left();
    const i32 y = destination.Top();
    const i32 dw = destination.Width();
    const i32 dh = destination.Height();
    const i32 left = margins.LeftTop().width;
    const i32 top = margins.LeftTop().height;
    const i32 right = margins.RightBottom().width;
    const i32 bottom = margins.RightBottom().height;
    const i32 innerWidth = w - left - right;
    const i32 innerHeight = h - top - bottom;
    const i32 areaWidth = dw - left - right;
    const i32 areaHeight = dh - top - bottom;
    if (top > 0)
    {
        if (left > 0)
            Piece(picture, 0, 0, left, top, x, y);
        Tiled(picture, left, 0, innerWidth, top, x + left, y, areaWidth, top);
        if (right > 0)
            Piece(picture, w - right, 0, right, top, x + dw - right, y);
    }
    if (left > 0)
        Tiled(picture, 0, top, left, innerHeight, x, y + top, left, areaHeight);
    Tiled(picture, left, top, innerWidth, innerHeight, x + left, y + top, areaWidth, areaHeight);
    if (right > 0)
        Tiled(picture, w - right, top, right, innerHeight, x + dw - right, y + top, right, areaHeight);
    if (bottom > 0)
    {
        if (left > 0)
            Piece(picture, 0, h - bottom, left, bottom, x, y + dh - bottom);
        Tiled(picture, left, h - bottom, innerWidth, bottom, x + left, y + dh - bottom, areaWidth, bottom);
        if (right > 0)
            Piece(picture, w - right, h - bottom, right, bottom, x + dw - right, y + dh - bottom);
    }
}
