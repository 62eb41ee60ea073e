#pragma once

// A half-open rectangle: it covers x to x + width - 1 and y to y + height - 1, and Right, Bottom and
// the corner accessors return those last covered coordinates. Intersecting rectangles that do not
// overlap leaves a zero or negative size; callers test IsEmpty. Stored as the origin's stored form,
// then the size's.
//
// The accessor Size() hides the type's name inside this class, hence ::Size below.

#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Size.h"
#include "foundation/text/Serializable.h"

class Margins;
class Node;
class Ratio;

class Rect : public Serializable
{
public:
    Rect() = default;
    Rect(i16 width, i16 height) : size(width, height) {}
    explicit Rect(const ::Size& size) : size(size) {}
    Rect(const Point& origin, const ::Size& size) : origin(origin), size(size) {}
    Rect(i16 x, i16 y, i16 width, i16 height) : origin(x, y), size(width, height) {}
    Rect(const Rect& other) = default;
    // Four or more values give x, y, width and height; fewer give a width and a height at (0, 0);
    // every number is scaled by the library's design ratio.
    explicit Rect(const Node& node);
    Rect& operator=(const Rect& other) = default;
    ~Rect() override = default;

    void Clear();
    void Set(i16 x, i16 y, i16 width, i16 height);
    void SetSizeWH(i16 width, i16 height);
    void SetSize(const ::Size& newSize);
    void SetPointSize(const Point& newOrigin, const ::Size& newSize);
    void SetWidth(i16 width) { size.width = width; }
    void SetHeight(i16 height) { size.height = height; }
    void ClampSize() { size.ClampNegative(); }
    void Assign(const Rect& other);

    const Point& Origin() const { return origin; }
    Point& Origin() { return origin; }
    const ::Size& Size() const { return size; }
    ::Size& Size() { return size; }
    i16 Left() const { return origin.x; }
    i16 Top() const { return origin.y; }
    i16 Right() const;
    i16 Bottom() const;
    i16 Width() const { return size.width; }
    i16 Height() const { return size.height; }
    Point TopRight() const;
    Point BottomLeft() const;
    Point BottomRight() const;
    Point Center() const;
    void GetEdges(i16& left, i16& top, i16& right, i16& bottom) const;
    void GetRaw(i16& x, i16& y, i16& width, i16& height) const;

    bool IsEmpty() const { return size.IsEmpty(); }
    i32 Area() const { return size.Area(); }
    bool Contains(const Point& point) const;
    bool ContainsRect(const Rect& other) const;
    bool IsInside(const Rect& other) const { return other.ContainsRect(*this); }
    bool Intersects(const Rect& other) const;
    i32 OverlapArea(const Rect& other) const;
    bool Equals(const Rect& other) const { return origin.Equals(other.origin) && size.Equals(other.size); }
    bool Differs(const Rect& other) const { return !Equals(other); }

    void Intersect(const Rect& other);
    void Unite(const Rect& other);
    Rect& IntersectWith(const Rect& other);
    Rect& UniteWith(const Rect& other);
    void Offset(const Point& delta) { origin.Offset(delta); }
    void OffsetBackInPlace(const Point& delta) { origin.Subtract(delta); }
    void Grow(const ::Size& delta) { size.Add(delta); }
    void Shrink(const ::Size& delta) { size.Subtract(delta); }
    void Multiply(i16 k);
    // Division by 0 leaves the rectangle unchanged.
    void Divide(i16 k);
    void Scale(const Ratio& ratio);
    void CenterAt(const Point& center);

    Rect OffsetBy(const Point& delta) const;
    Rect OffsetBack(const Point& delta) const;
    Rect Grown(const ::Size& delta) const;
    Rect Shrunk(const ::Size& delta) const;
    Rect Times(i16 k) const;
    Rect Divided(i16 k) const;
    static Rect Intersection(const Rect& rect, const Rect& other);
    static Rect Union(const Rect& rect, const Rect& other);
    Rect Deflated(i16 distance) const;
    Rect Inflated(i16 distance) const;
    Rect Deflated(const Margins& margins) const;
    Rect Inflated(const Margins& margins) const;
    // x and y swapped, width and height swapped: the same area seen in the other orientation.
    Rect Transposed() const;

    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;

    Point origin;
    ::Size size;
};
