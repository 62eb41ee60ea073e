/*
 * Draws RGB565 pixels onto a surface that a subclass hands in. Every pen and fill write goes
 * through WriteRun, which applies the opacity and the filter, and each run's first address comes
 * from the virtual PixelAddress, so a subclass can remap it. Pen and fill drawing add the origin
 * and then clip in 32-bit arithmetic, either with the Box helper or by direct comparison, before
 * any address is taken. As a result, only pixels inside the clip are ever addressed. Blit and
 * Scroll clip in the same way, mapping this canvas's clip back into source coordinates. SetSurface
 * and SetLayout rebuild the clip from the new size, so any clip set earlier is lost.
 */
#include "media/canvas/Canvas.h"

#include "foundation/Verify.h"
#include "foundation/geometry/Margins.h"
#include "media/filters/Filter.h"

#include <cstring>

namespace
{
// A rectangle in 32-bit edges (right and bottom exclusive), so that sums of 16-bit coordinates
// never wrap while clipping.
struct Box
{
    i32 left;
    i32 top;
    i32 right;
    i32 bottom;

    // Right and bottom are left plus width and top plus height, so Rect(5, 5, 10, 3) becomes edges
    // 5, 5, 15, 8.
    static Box Of(const Rect& rect)
    {
        return {rect.Left(), rect.Top(), rect.Left() + i32(rect.Width()), rect.Top() + i32(rect.Height())};
    }
    // Intersect can leave right at or below left; any such box counts as empty, and its width is
    // never used.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    void Intersect(const Box& other)
    {
        left = left > other.left ? left : other.left;
        top = top > other.top ? top : other.top;
        right = right < other.right ? right : other.right;
        bottom = bottom < other.bottom ? bottom : other.bottom;
    }
    void Move(i32 dx, i32 dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    i32 Width() const { return right - left; }
    i32 Height() const { return bottom - top; }
};

i32 Larger(i32 a, i32 b)
{
    return a > b ? a : b;
}

i32 Smaller(i32 a, i32 b)
{
    return a < b ? a : b;
}

// Stores the pixel value count times, four pixels to a 64-bit store.
void FillPixels(u16* pixel, i32 count, u16 value)
{
    // Multiplying by this constant copies the 16-bit value into all four lanes of a 64-bit word,
    // so 0xF800 becomes 0xF800F800F800F800.
    const u64 four = u64(value) * 0x0001000100010001ull;
    i32 i = 0;
    // memcpy stores eight bytes without needing 8-byte alignment; a count of 7 makes one wide
    // store here and three single stores below.
    for (; i + 4 <= count; i += 4)
        std::memcpy(pixel + i, &four, 8);
    for (; i < count; ++i)
        pixel[i] = value;
}
} // namespace

Canvas::~Canvas() = default;

u16* Canvas::PixelAddress(i16 x, i16 y) const
{
    if (!pixels)
        return nullptr;
    // The offset is worked out in 32 bits: with pitch 240, (3, 2) lies 2 x 240 + 3 = 483 pixels
    // in.
    return pixels + (i32(pitch) * y + x);
}

void Canvas::MakeCurrent()
{
    CurrentInstance<Canvas>::MakeCurrent();
}

void Canvas::ResetOrigin()
{
    origin.Set(0, 0);
}

void Canvas::SetOrigin(const Point& point)
{
    origin.Assign(point);
}

void Canvas::ResetClip()
{
    clip.Set(0, 0, size.width, size.height);
}

bool Canvas::SetClip(const Rect& rect)
{
    // Intersecting with the whole surface keeps the clip inside the pixels, so later clipping need
    // not test the surface again.
    clip = Rect::Intersection(rect, Rect(0, 0, size.width, size.height));
    clip.ClampSize();
    return !clip.IsEmpty();
}

bool Canvas::NarrowClip(const Rect& rect)
{
    // No surface test is needed here, because the clip being narrowed already lies inside the
    // surface: ResetClip and SetClip leave it there, and SetSurface and SetLayout go through
    // ResetClip.
    clip.Intersect(rect);
    clip.ClampSize();
    return !clip.IsEmpty();
}

// The base has nothing to lock; BlockCanvas overrides both to lock its block.
void Canvas::Lock() {}

void Canvas::Unlock() {}

Color Canvas::GetPixel(i16 x, i16 y) const
{
    if (!pixels)
        return Color();
    Verify(x >= 0 && y >= 0 && x < size.width && y < size.height);
    return Color::FromRGB565(*PixelAddress(x, y));
}

bool Canvas::IsTurned() const
{
    return false;
}

void Canvas::SetSurface(u16* newPixels, i16 newPitch, const Size& newSize)
{
    pixels = newPixels;
    pitch = newPitch;
    // A null pointer forces the size to 0 x 0, so the clip rebuilt below is empty and every
    // drawing call stops.
    size = newPixels ? newSize : ::Size();
    size.ClampNegative();
    // This must follow the size update, because the clip is rebuilt from the new size.
    ResetClip();
}

void Canvas::SetLayout(i16 newPitch, const Size& newSize)
{
    // The pixel pointer is left as it is; SetPixels hands it in separately.
    pitch = newPitch;
    size = newSize;
    size.ClampNegative();
    ResetClip();
}

void Canvas::WriteRun(u16* first, i32 count, i32 step, const Color& color)
{
    // This is tested first, so a transparent run neither blends nor calls the filter.
    if (opacity == 0)
        return;
    u16* pixel = first;
    // Any opacity below 255 takes this branch, even with a filter set.
    if (opacity < 255)
    {
        for (i32 i = 0; i < count; ++i, pixel += step)
            Color::BlendOnto(*pixel, color, opacity);
    }
    else if (filter)
    {
        for (i32 i = 0; i < count; ++i, pixel += step)
            filter->PutColor(*pixel, color);
    }
    else if (step == 1)
    {
        FillPixels(pixel, count, color.ToRGB565());
    }
    else
    {
        const u16 packed = color.ToRGB565();
        for (i32 i = 0; i < count; ++i, pixel += step)
            *pixel = packed;
    }
}

void Canvas::PutPixel(i16 x, i16 y)
{
    if (!pixels)
        return;
    // The origin is added in 32 bits, so x = 32000 with origin 1000 gives 33000, which lies
    // outside any clip instead of wrapping to a negative i16.
    const i32 px = i32(x) + origin.x;
    const i32 py = i32(y) + origin.y;
    if (px < clip.Left() || py < clip.Top() || px >= clip.Left() + i32(clip.Width()) ||
        py >= clip.Top() + i32(clip.Height()))
        return;
    // The casts are exact here: the point passed the clip test, and the clip lies inside the
    // surface.
    WriteRun(PixelAddress(i16(px), i16(py)), 1, 1, penColor);
}

void Canvas::HLine(i16 x, i16 y, i16 length)
{
    StraightLine(x, y, length, true);
}

void Canvas::VLine(i16 x, i16 y, i16 length)
{
    StraightLine(x, y, length, false);
}

void Canvas::StraightLine(i16 x, i16 y, i16 length, bool horizontal)
{
    if (!pixels)
        return;
    // "Along" is the line's direction, "across" the other one.
    const i32 along = (horizontal ? i32(x) + origin.x : i32(y) + origin.y);
    const i32 across = (horizontal ? i32(y) + origin.y : i32(x) + origin.x);
    const i32 acrossStart = horizontal ? clip.Top() : clip.Left();
    const i32 acrossEnd = acrossStart + (horizontal ? clip.Height() : clip.Width());
    if (across < acrossStart || across >= acrossEnd)
        return;
    // Both ends come from the unclipped start.
    const i32 alongStart = horizontal ? clip.Left() : clip.Top();
    // For a horizontal line from x = -5 of length 10, with the clip starting at 0 and 100 wide:
    // first is max(-5, 0) = 0 and last is min(5, 100) - 1 = 4, so five pixels are drawn.
    const i32 first = Larger(along, alongStart);
    const i32 last = Smaller(along + length, alongStart + (horizontal ? clip.Width() : clip.Height())) - 1;
    // A length of zero or less, or a line wholly outside the clip, leaves first after last.
    if (first > last)
        return;
    u16* start = horizontal ? PixelAddress(i16(first), i16(across)) : PixelAddress(i16(across), i16(first));
    // A vertical run steps one row, which is pitch pixels, per pixel.
    WriteRun(start, last - first + 1, horizontal ? 1 : pitch, penColor);
}

void Canvas::Line(i16 x1, i16 y1, i16 x2, i16 y2)
{
    const i32 dx = x2 > x1 ? i32(x2) - x1 : i32(x1) - x2;
    const i32 dy = y2 > y1 ? i32(y2) - y1 : i32(y1) - y2;
    const i32 sx = x2 < x1 ? -1 : 1;
    const i32 sy = y2 < y1 ? -1 : 1;
    // Ties go to x, so a 45-degree line steps both coordinates at every pixel.
    const bool xMajor = dx >= dy;
    // Both ends are included, so two equal points draw one pixel.
    const i32 steps = (xMajor ? dx : dy) + 1;
    const i32 increment = xMajor ? dy : dx;
    const i32 threshold = xMajor ? dx : dy;
    // Starting at half the threshold rounds the minor coordinate to the nearest pixel. For (0, 0)
    // to (4, 2), the increment is 2 and the threshold 4, giving (0,0), (1,1), (2,1), (3,2), (4,2).
    i32 error = threshold / 2;
    i32 x = x1;
    i32 y = y1;
    for (i32 i = 0; i < steps; ++i)
    {
        // Each point takes the origin, the clip and the pixel rule through PutPixel.
        PutPixel(i16(x), i16(y));
        error += increment;
        if (error >= threshold)
        {
            error -= threshold;
            if (xMajor)
                y += sy;
            else
                x += sx;
        }
        if (xMajor)
            x += sx;
        else
            y += sy;
    }
}

void Canvas::FrameRect(const Rect& rect)
{
    const i16 x = rect.Left();
    const i16 y = rect.Top();
    const i16 w = rect.Width();
    const i16 h = rect.Height();
    // The top and bottom rows span the full width, while the sides start one row lower and are two
    // rows shorter, so no corner is drawn twice. With h = 1, both sides get length -1 and draw
    // nothing.
    HLine(x, y, w);
    HLine(x, i16(y + h - 1), w);
    VLine(x, i16(y + 1), i16(h - 2));
    VLine(i16(x + w - 1), i16(y + 1), i16(h - 2));
}

void Canvas::FrameRectMargins(const Rect& rect, const Margins& margins)
{
    const i16 x = rect.Left();
    const i16 y = rect.Top();
    const i16 w = rect.Width();
    const i16 h = rect.Height();
    const i16 left = margins.LeftTop().width;
    const i16 top = margins.LeftTop().height;
    const i16 right = margins.RightBottom().width;
    const i16 bottom = margins.RightBottom().height;
    // The side columns run only between the top and bottom bands: with h = 20, top 3 and bottom 2,
    // they are 15 rows long, starting at y + 3.
    const i16 inner = i16(h - top - bottom);
    for (i16 i = 0; i < top; ++i)
        HLine(x, i16(y + i), w);
    for (i16 i = 0; i < bottom; ++i)
        HLine(x, i16(y + h - 1 - i), w);
    for (i16 i = 0; i < left; ++i)
        VLine(i16(x + i), i16(y + top), inner);
    for (i16 i = 0; i < right; ++i)
        VLine(i16(x + w - 1 - i), i16(y + top), inner);
}

void Canvas::FillRect(const Rect& rect)
{
    if (!pixels)
        return;
    Box box = Box::Of(rect);
    // The origin is added before intersecting with the clip, both as 32-bit boxes, so a rectangle
    // far outside cannot wrap onto the surface.
    box.Move(origin.x, origin.y);
    box.Intersect(Box::Of(clip));
    if (box.IsEmpty())
        return;
    // The box now lies inside the clip and so inside the surface, which makes these casts exact.
    u16* row = PixelAddress(i16(box.left), i16(box.top));
    WriteRun(row, box.Width(), 1, fillColor);
    // Opaque without a filter every row is the first one again.
    const bool copyRows = opacity == 255 && !filter;
    const u16* first = row;
    row += pitch;
    for (i32 y = box.top + 1; y < box.bottom; ++y, row += pitch)
    {
        // Copying the finished first row replaces per-pixel work. Under blending or a filter, each
        // result depends on the pixel beneath, so those rows go through WriteRun.
        if (copyRows)
            std::memcpy(row, first, size_t(box.Width()) * 2);
        else
            WriteRun(row, box.Width(), 1, fillColor);
    }
}

bool Canvas::ClipCopy(const Canvas& source, const Rect& rect, const Point& to, Rect& area, Point& at) const
{
    Box box = Box::Of(rect);
    // The rectangle is first cut to the source's own bounds, in source coordinates.
    box.Intersect(Box::Of(Rect(0, 0, source.size.width, source.size.height)));
    if (box.IsEmpty())
        return false;
    // This canvas's clip seen from the source: where it would take the source's pixels from.
    Box clipInSource = Box::Of(clip);
    // For rect (10, 10, 50, 50) sent to (0, 0) with clip (0, 0, 30, 30): clipInSource becomes (10,
    // 10, 30, 30), the area becomes (10, 10, 30, 30), and at becomes (0, 0).
    clipInSource.Move(i32(rect.Left()) - to.x, i32(rect.Top()) - to.y);
    box.Intersect(clipInSource);
    if (box.IsEmpty())
        return false;
    area.Set(i16(box.left), i16(box.top), i16(box.Width()), i16(box.Height()));
    // at moves as far as the area's corner moved inside rect, so a trimmed left or top edge shifts
    // the target by the same amount.
    at.Set(i16(to.x + box.left - rect.Left()), i16(to.y + box.top - rect.Top()));
    return true;
}

void Canvas::Blit(const Canvas& source, const Rect& rect, const Point& to)
{
    // A canvas copied onto itself needs Scroll's overlap-aware row order.
    if (&source == this)
    {
        Scroll(rect, to);
        return;
    }
    if (!pixels || !source.pixels)
        return;
    Rect area;
    Point at;
    if (!ClipCopy(source, rect, to, area, at))
        return;
    u16* destination = PixelAddress(at.x, at.y);
    const u16* from = source.PixelAddress(area.Left(), area.Top());
    const i32 width = area.Width();
    // Only when a row is exactly one pitch in both canvases do the rows lie back to back, which
    // lets the whole area move as one run.
    if (!filter && width == pitch && width == source.pitch)
    {
        // Whole rows of both: one block.
        std::memmove(destination, from, size_t(width) * size_t(area.Height()) * 2);
        return;
    }
    for (i32 y = 0; y < area.Height(); ++y, destination += pitch, from += source.pitch)
    {
        if (!filter)
        {
            std::memmove(destination, from, size_t(width) * 2);
            continue;
        }
        for (i32 x = 0; x < width; ++x)
            destination[x] = filter->TransformPixel(from[x]);
    }
}

void Canvas::Scroll(const Rect& rect, const Point& to)
{
    if (!pixels)
        return;
    Box area = Box::Of(rect);
    // This is ClipCopy's clipping, with this canvas as its own source.
    area.Intersect(Box::Of(Rect(0, 0, size.width, size.height)));
    Box clipInSource = Box::Of(clip);
    clipInSource.Move(i32(rect.Left()) - to.x, i32(rect.Top()) - to.y);
    area.Intersect(clipInSource);
    if (area.IsEmpty())
        return;
    const i32 toX = to.x + area.left - rect.Left();
    const i32 toY = to.y + area.top - rect.Top();
    // A move onto the same place copies nothing.
    if (toX == area.left && toY == area.top)
        return;
    if (filter)
        return;

    const size_t rowBytes = size_t(area.Width()) * 2;
    const i32 rows = area.Height();
    // Rows move up: copy from the top down; rows move down: from the bottom up, so that no row is
    // overwritten before it is read. On the same rows each row moves with an overlap-safe copy.
    const bool bottomUp = area.top < toY;
    for (i32 i = 0; i < rows; ++i)
    {
        // When 5 rows move down, i = 0 copies row 4 first, and the copies run on down to row 0.
        const i32 row = bottomUp ? rows - 1 - i : i;
        std::memmove(PixelAddress(i16(toX), i16(toY + row)),
                     PixelAddress(i16(area.left), i16(area.top + row)), rowBytes);
    }
}
