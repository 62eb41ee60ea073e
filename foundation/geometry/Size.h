#pragma once

// An extent in signed 16-bit pixels. A size may be negative (the result of intersecting rectangles
// that do not overlap); IsEmpty and Area treat such a size as covering nothing. Stored as i16 width,
// i16 height.

#include "foundation/Types.h"
#include "foundation/text/Serializable.h"

class Node;
class Point;
class Ratio;

class Size : public Serializable
{
public:
    Size() = default;
    Size(i16 width, i16 height) : width(width), height(height) {}
    Size(const Size& other) = default;
    // One value gives a square, two or more give width and height; scaled by the library's design
    // ratio; no values give 0 x 0.
    explicit Size(const Node& node);
    Size& operator=(const Size& other) = default;
    ~Size() override = default;

    void Set(i16 newWidth, i16 newHeight);
    void Clear();
    void Assign(const Size& other);
    void ClampNegative();

    void Add(const Size& other);
    void Subtract(const Size& other);
    void Multiply(i16 k);
    // Division by 0 leaves the size unchanged.
    void Divide(i16 k);
    void Scale(const Ratio& ratio);

    Size Plus(const Size& other) const;
    Size Minus(const Size& other) const;
    Size Times(i16 k) const;
    Size Divided(i16 k) const;

    bool IsEmpty() const { return width < 1 || height < 1; }
    i32 Area() const;
    Point Center() const;
    bool ContainsPoint(const Point& point) const;
    bool Equals(const Size& other) const { return width == other.width && height == other.height; }
    bool Differs(const Size& other) const { return !Equals(other); }

    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;

    i16 width = 0;
    i16 height = 0;
};
