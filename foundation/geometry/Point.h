#pragma once

// A position in signed 16-bit pixels. Arithmetic is done in 32 bits and cut back to 16 bits when
// stored; nothing saturates. Stored as i16 x, i16 y.

#include "foundation/Types.h"
#include "foundation/text/Serializable.h"

class Node;
class Ratio;
class Rect;
class Size;

class Point : public Serializable
{
public:
    Point() = default;
    Point(i16 x, i16 y) : x(x), y(y) {}
    Point(const Point& other) = default;
    // x and y are the node's values 0 and 1, scaled by the library's design ratio; absent values are 0.
    explicit Point(const Node& node);
    Point& operator=(const Point& other) = default;
    ~Point() override = default;

    void Set(i16 newX, i16 newY);
    void Assign(const Point& other);

    void Offset(const Point& other);
    void Subtract(const Point& other);
    void AddSize(const Size& size);
    void SubtractSize(const Size& size);
    void Multiply(i16 k);
    // Division by 0 leaves the point unchanged.
    void Divide(i16 k);
    void Scale(const Ratio& ratio);

    Point Plus(const Point& other) const;
    Point Minus(const Point& other) const;
    Point PlusSize(const Size& size) const;
    Point MinusSize(const Size& size) const;
    Point Times(i16 k) const;
    Point Divided(i16 k) const;
    Point Negated() const;

    bool Equals(const Point& other) const { return x == other.x && y == other.y; }
    bool Differs(const Point& other) const { return !Equals(other); }
    bool IsInside(const Rect& rect) const;
    // The squared distance; saturates at the largest i32 for points that lie nearly the whole
    // coordinate range apart, so that far never reads as near.
    i32 DistanceSquared(const Point& other) const;

    Rect RectWithSize(const Size& size) const;
    Rect CenteredRect(const Size& size) const;

    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;

    i16 x = 0;
    i16 y = 0;
};
