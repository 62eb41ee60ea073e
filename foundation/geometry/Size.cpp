/*
 * Size arithmetic on two 16-bit fields. The in-place operations change the size, and the copying
 * forms (Plus, Minus, Times, Divided) apply them to a copy. Sums and products are cut back to 16
 * bits. Area, Center and ContainsPoint read the extent as covering 0..width-1 by 0..height-1.
 */
#include "foundation/geometry/Size.h"

#include "foundation/datatree/Node.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

Size::Size(const Node& node)
{
    width = node.GetScaledInteger(0, 0);
    // A single value makes a square: one value gives the same scaled number for both width and
    // height.
    height = node.ValueCount() < 2 ? width : node.GetScaledInteger(1, 0);
}

void Size::Set(i16 newWidth, i16 newHeight)
{
    width = newWidth;
    height = newHeight;
}

void Size::Clear()
{
    width = 0;
    height = 0;
}

void Size::Assign(const Size& other)
{
    width = other.width;
    height = other.height;
}

void Size::ClampNegative()
{
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;
}

void Size::Add(const Size& other)
{
    width = static_cast<i16>(width + other.width);
    height = static_cast<i16>(height + other.height);
}

void Size::Subtract(const Size& other)
{
    width = static_cast<i16>(width - other.width);
    height = static_cast<i16>(height - other.height);
}

void Size::Multiply(i16 k)
{
    width = static_cast<i16>(width * k);
    height = static_cast<i16>(height * k);
}

void Size::Divide(i16 k)
{
    if (k == 0)
        return;
    width = static_cast<i16>(width / k);
    height = static_cast<i16>(height / k);
}

void Size::Scale(const Ratio& ratio)
{
    width = ratio.Scale(width);
    height = ratio.Scale(height);
}

Size Size::Plus(const Size& other) const
{
    Size result(*this);
    result.Add(other);
    return result;
}

Size Size::Minus(const Size& other) const
{
    Size result(*this);
    result.Subtract(other);
    return result;
}

Size Size::Times(i16 k) const
{
    Size result(*this);
    result.Multiply(k);
    return result;
}

Size Size::Divided(i16 k) const
{
    Size result(*this);
    result.Divide(k);
    return result;
}

i32 Size::Area() const
{
    // Negative sides count as no area; otherwise the i32 product holds even 32767 * 32767.
    if (width < 0 || height < 0)
        return 0;
    return static_cast<i32>(width) * height;
}

Point Size::Center() const
{
    // The halves round toward zero: 5 x 3 gives (2, 1).
    return Point(static_cast<i16>(width / 2), static_cast<i16>(height / 2));
}

bool Size::ContainsPoint(const Point& point) const
{
    // Coordinates are relative to the size's own origin, and the far edges are excluded.
    return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
}

void Size::Read(InStream& stream)
{
    width = stream.ReadI16();
    height = stream.ReadI16();
}

void Size::Write(OutStream& stream) const
{
    stream.WriteI16(width);
    stream.WriteI16(height);
}
