/*
 * Points are 16-bit x,y pairs, read from a node's first two scaled values or from a stream. Each
 * in-place operation (Offset, Subtract, AddSize, Multiply, Divide) computes in int and narrows the
 * result back to i16, so a result out of range does not saturate. The value-returning forms (Plus,
 * Minus, PlusSize, MinusSize, Times, Divided) copy the point and call the matching in-place
 * operation, so they share that narrowing.
 */
#include "foundation/geometry/Point.h"

#include "foundation/datatree/Node.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

Point::Point(const Node& node) : x(node.GetScaledInteger(0, 0)), y(node.GetScaledInteger(1, 0)) {}

void Point::Set(i16 newX, i16 newY)
{
    x = newX;
    y = newY;
}

void Point::Assign(const Point& other)
{
    x = other.x;
    y = other.y;
}

void Point::Offset(const Point& other)
{
    x = static_cast<i16>(x + other.x);
    y = static_cast<i16>(y + other.y);
}

void Point::Subtract(const Point& other)
{
    x = static_cast<i16>(x - other.x);
    y = static_cast<i16>(y - other.y);
}

void Point::AddSize(const Size& size)
{
    x = static_cast<i16>(x + size.width);
    y = static_cast<i16>(y + size.height);
}

void Point::SubtractSize(const Size& size)
{
    x = static_cast<i16>(x - size.width);
    y = static_cast<i16>(y - size.height);
}

void Point::Multiply(i16 k)
{
    x = static_cast<i16>(x * k);
    y = static_cast<i16>(y * k);
}

void Point::Divide(i16 k)
{
    // A zero divisor leaves the point unchanged, so Divided(0) returns a plain copy. Otherwise
    // division truncates toward zero: an x of -7 divided by 2 gives -3.
    if (k == 0)
        return;
    x = static_cast<i16>(x / k);
    y = static_cast<i16>(y / k);
}

void Point::Scale(const Ratio& ratio)
{
    x = ratio.Scale(x);
    y = ratio.Scale(y);
}

Point Point::Plus(const Point& other) const
{
    Point result(*this);
    result.Offset(other);
    return result;
}

Point Point::Minus(const Point& other) const
{
    Point result(*this);
    result.Subtract(other);
    return result;
}

Point Point::PlusSize(const Size& size) const
{
    Point result(*this);
    result.AddSize(size);
    return result;
}

Point Point::MinusSize(const Size& size) const
{
    Point result(*this);
    result.SubtractSize(size);
    return result;
}

Point Point::Times(i16 k) const
{
    Point result(*this);
    result.Multiply(k);
    return result;
}

Point Point::Divided(i16 k) const
{
    Point result(*this);
    result.Divide(k);
    return result;
}

Point Point::Negated() const
{
    return Point(static_cast<i16>(-x), static_cast<i16>(-y));
}

bool Point::IsInside(const Rect& rect) const
{
    return rect.Contains(*this);
}

i32 Point::DistanceSquared(const Point& other) const
{
    // Two coordinates can lie 65535 apart, whose squares overflow 32 bits.
    const i64 dx = static_cast<i64>(x) - other.x;
    const i64 dy = static_cast<i64>(y) - other.y;
    const i64 sum = dx * dx + dy * dy;
    // Example: from (-32768,0) to (32767,0) dx is 65535, and its square 4294836225 exceeds
    // INT32_MAX, so the result is clamped to 2147483647.
    return sum > INT32_MAX ? INT32_MAX : static_cast<i32>(sum);
}

Rect Point::RectWithSize(const Size& size) const
{
    return Rect(*this, size);
}

Rect Point::CenteredRect(const Size& size) const
{
    // Halving uses integer division: a size of 5x3 around (10,10) gives the origin (8,9).
    return Rect(static_cast<i16>(x - size.width / 2), static_cast<i16>(y - size.height / 2), size.width,
                size.height);
}

void Point::Read(InStream& stream)
{
    // Reads x then y, the order Write uses.
    x = stream.ReadI16();
    y = stream.ReadI16();
}

void Point::Write(OutStream& stream) const
{
    stream.WriteI16(x);
    stream.WriteI16(y);
}
