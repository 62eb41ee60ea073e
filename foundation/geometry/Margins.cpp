/*
 * Margins are built from explicit sizes, from a node's scaled values or from a stream, and are
 * applied to rectangles. Deflate moves a rectangle's origin in by the left and top borders and
 * shrinks its size by both borders. Inflate moves the other way.
 */
#include "foundation/geometry/Margins.h"

#include "foundation/datatree/Node.h"
#include "foundation/geometry/Rect.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

Margins::Margins(const Node& node)
{
    switch (node.ValueCount())
    {
    case 1:
    {
        const i16 all = node.GetScaledInteger(0, 0);
        leftTop.Set(all, all);
        rightBottom.Set(all, all);
        break;
    }
    case 2:
    {
        const i16 horizontal = node.GetScaledInteger(0, 0);
        const i16 vertical = node.GetScaledInteger(1, 0);
        leftTop.Set(horizontal, vertical);
        rightBottom.Set(horizontal, vertical);
        break;
    }
    // Values 0 and 1 go to leftTop and values 2 and 3 to rightBottom, so the values "4 2 6 8" give
    // left 4, top 2, right 6 and bottom 8 before scaling.
    case 4:
        leftTop.Set(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0));
        rightBottom.Set(node.GetScaledInteger(2, 0), node.GetScaledInteger(3, 0));
        break;
    default:
        break;
    }
}

Size Margins::TotalSize() const
{
    return leftTop.Plus(rightBottom);
}

i16 Margins::Horizontal() const
{
    return static_cast<i16>(leftTop.width + rightBottom.width);
}

i16 Margins::Vertical() const
{
    return static_cast<i16>(leftTop.height + rightBottom.height);
}

bool Margins::IsZero() const
{
    return leftTop.width == 0 && leftTop.height == 0 && rightBottom.width == 0 && rightBottom.height == 0;
}

void Margins::Assign(const Margins& other)
{
    leftTop.Assign(other.leftTop);
    rightBottom.Assign(other.rightBottom);
}

void Margins::Scale(const Ratio& ratio)
{
    leftTop.Scale(ratio);
    rightBottom.Scale(ratio);
}

bool Margins::Equals(const Margins& other) const
{
    return leftTop.Equals(other.leftTop) && rightBottom.Equals(other.rightBottom);
}

Rect Margins::Deflate(const Rect& rect) const
{
    // Example: the rectangle at (10,10) of size 100x50, with left 5, top 2, right 3 and bottom 4,
    // gives the rectangle at (15,12) of size 92x44.
    return Rect(rect.Origin().PlusSize(leftTop), rect.Size().Minus(leftTop).Minus(rightBottom));
}

Rect Margins::Inflate(const Rect& rect) const
{
    return Rect(rect.Origin().MinusSize(leftTop), rect.Size().Plus(leftTop).Plus(rightBottom));
}

void Margins::Read(InStream& stream)
{
    // This must keep Write's order, or the two corners swap on reading.
    stream.ReadObject(leftTop);
    stream.ReadObject(rightBottom);
}

void Margins::Write(OutStream& stream) const
{
    stream.WriteObject(leftTop);
    stream.WriteObject(rightBottom);
}
