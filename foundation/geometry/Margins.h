#pragma once

// Borders around a rectangle: leftTop holds the left border as its width and the top border as its
// height, rightBottom the right and bottom borders. Stored as leftTop's stored form, then
// rightBottom's.

#include "foundation/Types.h"
#include "foundation/geometry/Size.h"
#include "foundation/text/Serializable.h"

class Node;
class Ratio;
class Rect;

class Margins : public Serializable
{
public:
    Margins() = default;
    explicit Margins(i16 all) : leftTop(all, all), rightBottom(all, all) {}
    Margins(i16 horizontal, i16 vertical) : leftTop(horizontal, vertical), rightBottom(horizontal, vertical)
    {
    }
    explicit Margins(const Size& both) : leftTop(both), rightBottom(both) {}
    Margins(const Size& leftTop, const Size& rightBottom) : leftTop(leftTop), rightBottom(rightBottom) {}
    Margins(const Margins& other) = default;
    // One value sets every border, two set left and right then top and bottom, four set left, top,
    // right and bottom; any other number of values leaves every border 0. Numbers are scaled by the
    // library's design ratio.
    explicit Margins(const Node& node);
    Margins& operator=(const Margins& other) = default;
    ~Margins() override = default;

    Size& LeftTop() { return leftTop; }
    const Size& LeftTop() const { return leftTop; }
    Size& RightBottom() { return rightBottom; }
    const Size& RightBottom() const { return rightBottom; }
    Size TotalSize() const;
    i16 Horizontal() const;
    i16 Vertical() const;
    bool IsZero() const;
    void Assign(const Margins& other);
    void Scale(const Ratio& ratio);
    bool Equals(const Margins& other) const;
    bool Differs(const Margins& other) const { return !Equals(other); }

    Rect Deflate(const Rect& rect) const;
    Rect Inflate(const Rect& rect) const;

    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;

    Size leftTop;
    Size rightBottom;
};
