/*
 * Rectangle geometry on a 16-bit origin and size. Edges and corners come from origin plus size
 * minus one. Overlap tests and the in-place Intersect and Unite compute span ends in 32 bits
 * before cutting them back to 16. The copying forms (OffsetBy, Times, Intersection and the rest)
 * copy the rectangle and call the matching in-place method. Scaling, multiplying and dividing pass
 * to Point and then Size, and margin work is left to Margins.
 */
#include "foundation/geometry/Rect.h"

#include "foundation/datatree/Node.h"
#include "foundation/geometry/Margins.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

namespace
{

i32 Min(i32 a, i32 b)
{
    return a < b ? a : b;
}

i32 Max(i32 a, i32 b)
{
    return a > b ? a : b;
}

// The overlap of the spans [start, start + length) and [otherStart, otherStart + otherLength); zero
// or negative when they do not overlap.
i32 Overlap(i16 start, i16 length, i16 otherStart, i16 otherLength)
{
    // Example: spans [0, 10) and [8, 12) give min(10, 12) - max(0, 8) = 2; the i16 arguments
    // promote to int, so ends near 32767 do not wrap.
    return Min(start + length, otherStart + otherLength) - Max(start, otherStart);
}

} // namespace

Rect::Rect(const Node& node)
{
    // With fewer than four values only width and height are read, so the origin keeps its default
    // (0, 0).
    if (node.ValueCount() < 4)
    {
        size.Set(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0));
        return;
    }
    origin.Set(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0));
    size.Set(node.GetScaledInteger(2, 0), node.GetScaledInteger(3, 0));
}

void Rect::Clear()
{
    origin.Set(0, 0);
    size.Clear();
}

void Rect::Set(i16 x, i16 y, i16 width, i16 height)
{
    origin.Set(x, y);
    size.Set(width, height);
}

void Rect::SetSizeWH(i16 width, i16 height)
{
    origin.Set(0, 0);
    size.Set(width, height);
}

void Rect::SetSize(const ::Size& newSize)
{
    origin.Set(0, 0);
    size.Assign(newSize);
}

void Rect::SetPointSize(const Point& newOrigin, const ::Size& newSize)
{
    origin.Assign(newOrigin);
    size.Assign(newSize);
}

void Rect::Assign(const Rect& other)
{
    origin.Assign(other.origin);
    size.Assign(other.size);
}

i16 Rect::Right() const
{
    // The last covered column: x 10 with width 4 covers 10..13, so Right is 13; an empty width
    // puts Right to the left of Left.
    return static_cast<i16>(origin.x + size.width - 1);
}

i16 Rect::Bottom() const
{
    return static_cast<i16>(origin.y + size.height - 1);
}

Point Rect::TopRight() const
{
    return Point(Right(), origin.y);
}

Point Rect::BottomLeft() const
{
    return Point(origin.x, Bottom());
}

Point Rect::BottomRight() const
{
    return Point(Right(), Bottom());
}

Point Rect::Center() const
{
    // The half size rounds toward zero: width 5 at x 0 gives a center x of 2.
    return Point(static_cast<i16>(origin.x + size.width / 2), static_cast<i16>(origin.y + size.height / 2));
}

void Rect::GetEdges(i16& left, i16& top, i16& right, i16& bottom) const
{
    left = origin.x;
    top = origin.y;
    right = Right();
    bottom = Bottom();
}

void Rect::GetRaw(i16& x, i16& y, i16& width, i16& height) const
{
    x = origin.x;
    y = origin.y;
    width = size.width;
    height = size.height;
}

bool Rect::Contains(const Point& point) const
{
    // Half-open: a point at origin.x + width is already outside.
    return point.x >= origin.x && point.x < origin.x + size.width && point.y >= origin.y &&
           point.y < origin.y + size.height;
}

bool Rect::ContainsRect(const Rect& other) const
{
    // For a non-empty, axis-aligned other, two opposite corners suffice: if both are inside, every
    // coordinate between them is covered.
    return Contains(other.origin) && Contains(other.BottomRight());
}

bool Rect::Intersects(const Rect& other) const
{
    return Overlap(origin.x, size.width, other.origin.x, other.size.width) >= 1 &&
           Overlap(origin.y, size.height, other.origin.y, other.size.height) >= 1;
}

i32 Rect::OverlapArea(const Rect& other) const
{
    const i32 width = Overlap(origin.x, size.width, other.origin.x, other.size.width);
    const i32 height = Overlap(origin.y, size.height, other.origin.y, other.size.height);
    // If either span does not overlap the result is 0, so two negative spans never multiply to a
    // positive area.
    if (width < 1 || height < 1)
        return 0;
    return width * height;
}

void Rect::Intersect(const Rect& other)
{
    // The ends are taken before the origin moves, because the new size is measured from the new
    // origin. (0, 0, 10, 10) with (5, 5, 10, 10) gives right 10, origin 5 and width 5. Rectangles
    // that do not meet, such as (0, 0, 4, 4) with (10, 0, 4, 4), give width 4 - 10 = -6.
    const i32 right = Min(origin.x + size.width, other.origin.x + other.size.width);
    const i32 bottom = Min(origin.y + size.height, other.origin.y + other.size.height);
    origin.Set(static_cast<i16>(Max(origin.x, other.origin.x)),
               static_cast<i16>(Max(origin.y, other.origin.y)));
    size.Set(static_cast<i16>(right - origin.x), static_cast<i16>(bottom - origin.y));
}

void Rect::Unite(const Rect& other)
{
    // Same order as Intersect, but for the bounding box: (0, 0, 4, 4) with (10, 0, 4, 4) gives
    // origin (0, 0) and width 14.
    const i32 right = Max(origin.x + size.width, other.origin.x + other.size.width);
    const i32 bottom = Max(origin.y + size.height, other.origin.y + other.size.height);
    origin.Set(static_cast<i16>(Min(origin.x, other.origin.x)),
               static_cast<i16>(Min(origin.y, other.origin.y)));
    size.Set(static_cast<i16>(right - origin.x), static_cast<i16>(bottom - origin.y));
}

Rect& Rect::IntersectWith(const Rect& other)
{
    Intersect(other);
    return *this;
}

Rect& Rect::UniteWith(const Rect& other)
{
    Unite(other);
    return *this;
}

void Rect::Multiply(i16 k)
{
    origin.Multiply(k);
    size.Multiply(k);
}

void Rect::Divide(i16 k)
{
    origin.Divide(k);
    size.Divide(k);
}

void Rect::Scale(const Ratio& ratio)
{
    origin.Scale(ratio);
    size.Scale(ratio);
}

void Rect::CenterAt(const Point& center)
{
    // The inverse of Center: the origin is placed so that origin + size / 2 gives center again.
    origin.Set(static_cast<i16>(center.x - size.width / 2), static_cast<i16>(center.y - size.height / 2));
}

Rect Rect::OffsetBy(const Point& delta) const
{
    Rect result(*this);
    result.Offset(delta);
    return result;
}

Rect Rect::OffsetBack(const Point& delta) const
{
    Rect result(*this);
    result.OffsetBackInPlace(delta);
    return result;
}

Rect Rect::Grown(const ::Size& delta) const
{
    Rect result(*this);
    result.Grow(delta);
    return result;
}

Rect Rect::Shrunk(const ::Size& delta) const
{
    Rect result(*this);
    result.Shrink(delta);
    return result;
}

Rect Rect::Times(i16 k) const
{
    Rect result(*this);
    result.Multiply(k);
    return result;
}

Rect Rect::Divided(i16 k) const
{
    Rect result(*this);
    result.Divide(k);
    return result;
}

Rect Rect::Intersection(const Rect& rect, const Rect& other)
{
    Rect result(rect);
    result.Intersect(other);
    return result;
}

Rect Rect::Union(const Rect& rect, const Rect& other)
{
    Rect result(rect);
    result.Unite(other);
    return result;
}

Rect Rect::Deflated(i16 distance) const
{
    // Moves each edge inward by distance: (0, 0, 10, 10) deflated by 2 is (2, 2, 6, 6). A distance
    // over half a side makes that side negative.
    return Rect(static_cast<i16>(origin.x + distance), static_cast<i16>(origin.y + distance),
                static_cast<i16>(size.width - 2 * distance), static_cast<i16>(size.height - 2 * distance));
}

Rect Rect::Inflated(i16 distance) const
{
    return Rect(static_cast<i16>(origin.x - distance), static_cast<i16>(origin.y - distance),
                static_cast<i16>(size.width + 2 * distance), static_cast<i16>(size.height + 2 * distance));
}

Rect Rect::Deflated(const Margins& margins) const
{
    return margins.Deflate(*this);
}

Rect Rect::Inflated(const Margins& margins) const
{
    return margins.Inflate(*this);
}

Rect Rect::Transposed() const
{
    return Rect(origin.y, origin.x, size.height, size.width);
}

void Rect::Read(InStream& stream)
{
    // Origin then size; Write uses the same order, and the stored form depends on it.
    stream.ReadObject(origin);
    stream.ReadObject(size);
}

void Rect::Write(OutStream& stream) const
{
    stream.WriteObject(origin);
    stream.WriteObject(size);
}
