#include "media/pictures/ScrolledPicture.h"

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "media/canvas/Canvas.h"
#include "media/pictures/Picture.h"

namespace
{
i32 Modulo(i32 value, i32 divisor)
{
    return ((value % divisor) + divisor) % divisor;
}

// The first tile's start on one axis: the picture's point at `offset` lies at `start`, and tiles
// wholly before `visible` are skipped.
i32 FirstTile(i32 start, i32 offset, i32 step, i32 visible)
{
    i32 first = start - Modulo(offset, step);
    if (visible > first)
        first += (visible - first) / step * step;
    return first;
}
} // namespace

void DrawScrolledPicture(Picture& picture, const Rect& destination, const Point& offset)
{
    Canvas* canvas = Canvas::Current();
    const i32 width = picture.Width();
    const i32 height = picture.Height();
    if (!canvas || width < 1 || height < 1 || destination.Width() < 1 || destination.Height() < 1)
        return;
    const Point& origin = canvas->OriginRef();
    const Rect clip = canvas->ClipRef();
    const Rect area(destination.OffsetBy(origin));
    if (canvas->NarrowClip(area))
    {
        // The clip, in the origin's coordinates, bounds the tiles drawn.
        const Rect& visible = canvas->ClipRef();
        const i32 left = visible.Left() - origin.x;
        const i32 top = visible.Top() - origin.y;
        const i32 right = left + visible.Width();
        const i32 bottom = top + visible.Height();
        const i32 firstX = FirstTile(destination.Left(), offset.x, width, left);
        const i32 firstY = FirstTile(destination.Top(), offset.y, height, top);
        for (i32 y = firstY; y < bottom; y += height)
            for (i32 x = firstX; x < right; x += width)
                picture.Draw(static_cast<i16>(x), static_cast<i16>(y));
    }
    canvas->SetClip(clip);
}
