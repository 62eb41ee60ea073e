/*
 * Exercises the value types Rect, Point, Size and Margins, covering edges and containment,
 * intersection and union, methods that return new values and those that change in place, scaling
 * by a Ratio, division by zero and 16-bit limits. A Rect is an origin plus a width and height.
 * Right and Bottom are the last covered coordinates, so containment is half-open. ExpectRect and
 * ExpectPoint check one field at a time, so a failure names the field that differs.
 */
#include "foundation/geometry/Margins.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"

#include <gtest/gtest.h>

namespace
{

void ExpectRect(const Rect& rect, i16 x, i16 y, i16 width, i16 height)
{
    EXPECT_EQ(rect.Left(), x);
    EXPECT_EQ(rect.Top(), y);
    EXPECT_EQ(rect.Width(), width);
    EXPECT_EQ(rect.Height(), height);
}

void ExpectPoint(const Point& point, i16 x, i16 y)
{
    EXPECT_EQ(point.x, x);
    EXPECT_EQ(point.y, y);
}

} // namespace

TEST(RectTest, EdgesAreTheLastCoveredCoordinates)
{
    // Right = 10 + 5 - 1 = 14 and Bottom = 20 + 4 - 1 = 23; Center is 10 + 5/2 = 12 and 20 + 4/2 =
    // 22.
    const Rect rect(10, 20, 5, 4);
    EXPECT_EQ(rect.Right(), 14);
    EXPECT_EQ(rect.Bottom(), 23);
    ExpectPoint(rect.TopRight(), 14, 20);
    ExpectPoint(rect.BottomLeft(), 10, 23);
    ExpectPoint(rect.BottomRight(), 14, 23);
    ExpectPoint(rect.Center(), 12, 22);
    i16 left = 0, top = 0, right = 0, bottom = 0;
    rect.GetEdges(left, top, right, bottom);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(top, 20);
    EXPECT_EQ(right, 14);
    EXPECT_EQ(bottom, 23);

    // Contains accepts points from the origin through Right and Bottom inclusive, so x = 15 is one
    // column past the rect.
    EXPECT_TRUE(rect.Contains(Point(14, 23)));
    EXPECT_TRUE(rect.Contains(Point(10, 20)));
    EXPECT_FALSE(rect.Contains(Point(15, 23)));
    EXPECT_FALSE(rect.Contains(Point(14, 24)));
    EXPECT_FALSE(rect.Contains(Point(9, 20)));
    EXPECT_TRUE(Point(12, 21).IsInside(rect));
}

TEST(RectTest, IntersectionAndUnion)
{
    struct Case
    {
        // Intersection takes the larger origin and the nearer far edge. Its width or height may
        // come out zero or negative: for the apart pair, 4 - 6 = -2. Union takes the smaller
        // origin and the farther far edge.
        Rect a;
        Rect b;
        bool intersects;
        // Area of the overlap as an i32; it is 0 whenever the rects do not intersect.
        i32 overlap;
        Rect intersection;
        Rect unionRect;
    };
    const Case cases[] = {
        // Touching edges do not intersect; the intersection keeps a zero width.
        {Rect(0, 0, 10, 10), Rect(10, 0, 5, 5), false, 0, Rect(10, 0, 0, 5), Rect(0, 0, 15, 10)},
        // Apart: the intersection is negative and nothing is clamped.
        {Rect(0, 0, 4, 4), Rect(6, 6, 2, 2), false, 0, Rect(6, 6, -2, -2), Rect(0, 0, 8, 8)},
        {Rect(0, 0, 10, 10), Rect(5, 5, 10, 10), true, 25, Rect(5, 5, 5, 5), Rect(0, 0, 15, 15)},
        {Rect(2, 2, 3, 3), Rect(0, 0, 10, 10), true, 9, Rect(2, 2, 3, 3), Rect(0, 0, 10, 10)},
        {Rect(-5, -5, 3, 20), Rect(-4, 0, 1, 1), true, 1, Rect(-4, 0, 1, 1), Rect(-5, -5, 3, 20)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.a.Left() << "," << c.a.Top() << " vs " << c.b.Left() << "," << c.b.Top());
        EXPECT_EQ(c.a.Intersects(c.b), c.intersects);
        // Checked both ways round, because the answer must not depend on which rect is asked.
        EXPECT_EQ(c.b.Intersects(c.a), c.intersects);
        EXPECT_EQ(c.a.OverlapArea(c.b), c.overlap);
        EXPECT_TRUE(Rect::Intersection(c.a, c.b).Equals(c.intersection));
        EXPECT_TRUE(Rect::Union(c.a, c.b).Equals(c.unionRect));
        // IsEmpty of the intersection agrees with Intersects in every row, for zero and negative
        // sizes alike.
        EXPECT_EQ(Rect::Intersection(c.a, c.b).IsEmpty(), !c.intersects);

        // The in-place forms return the changed rect, so the result can be compared directly;
        // Assign resets the rect to a before the union is tried.
        Rect inPlace(c.a);
        EXPECT_TRUE(inPlace.IntersectWith(c.b).Equals(c.intersection));
        inPlace.Assign(c.a);
        EXPECT_TRUE(inPlace.UniteWith(c.b).Equals(c.unionRect));
    }
}

TEST(RectTest, ContainsRectUsesTheHalfOpenRule)
{
    const Rect outer(0, 0, 10, 10);
    // A rect contains itself. A 2-wide rect at x = 9 would cover column 10, past outer's Right of
    // 9.
    EXPECT_TRUE(outer.ContainsRect(Rect(0, 0, 10, 10)));
    EXPECT_TRUE(outer.ContainsRect(Rect(9, 9, 1, 1)));
    EXPECT_FALSE(outer.ContainsRect(Rect(9, 9, 2, 1)));
    EXPECT_TRUE(Rect(3, 3, 2, 2).IsInside(outer));
    EXPECT_FALSE(outer.IsInside(Rect(3, 3, 2, 2)));
}

TEST(RectTest, NewValuesLeaveTheOriginalAlone)
{
    // The rect is const, so every call here must return a new value; the last check confirms the
    // original is unchanged.
    const Rect rect(10, 20, 30, 40);
    ExpectRect(rect.OffsetBy(Point(1, 2)), 11, 22, 30, 40);
    ExpectRect(rect.OffsetBack(Point(1, 2)), 9, 18, 30, 40);
    ExpectRect(rect.Grown(Size(3, 4)), 10, 20, 33, 44);
    ExpectRect(rect.Shrunk(Size(3, 4)), 10, 20, 27, 36);
    ExpectRect(rect.Times(2), 20, 40, 60, 80);
    // Each field is divided with truncation: 20 / 3 = 6 and 40 / 3 = 13.
    ExpectRect(rect.Divided(3), 3, 6, 10, 13);
    // Deflated(2) moves every edge in by 2, so the width and height each lose 4; Inflated moves
    // them out.
    ExpectRect(rect.Deflated(2), 12, 22, 26, 36);
    ExpectRect(rect.Inflated(2), 8, 18, 34, 44);
    ExpectRect(rect.Transposed(), 20, 10, 40, 30);
    ExpectRect(rect, 10, 20, 30, 40);

    const Margins margins(Size(1, 2), Size(3, 4));
    // The first Size gives left and top, the second right and bottom: origin 10 + 1, 20 + 2, width
    // 30 - 1 - 3 = 26, height 40 - 2 - 4 = 34.
    ExpectRect(rect.Deflated(margins), 11, 22, 26, 34);
    ExpectRect(rect.Inflated(margins), 9, 18, 34, 46);
    EXPECT_TRUE(margins.Deflate(rect).Equals(rect.Deflated(margins)));
    // For these values Inflate exactly undoes Deflate.
    EXPECT_TRUE(margins.Inflate(margins.Deflate(rect)).Equals(rect));
}

TEST(RectTest, SettersAndCentering)
{
    Rect rect(1, 2, 3, 4);
    // SetSizeWH also moves the origin to 0, 0.
    rect.SetSizeWH(5, 6);
    ExpectRect(rect, 0, 0, 5, 6);
    rect.SetPointSize(Point(7, 8), Size(5, 5));
    // Centering a width of 5 at x = 10 puts the left edge at 10 - 5/2 = 8.
    rect.CenterAt(Point(10, 10));
    ExpectRect(rect, 8, 8, 5, 5);
    rect.SetSize(Size(-3, 4));
    // After SetSize and ClampSize the origin is 0, 0 and the negative width is 0, which leaves an
    // empty rect with zero area.
    rect.ClampSize();
    ExpectRect(rect, 0, 0, 0, 4);
    EXPECT_TRUE(rect.IsEmpty());
    EXPECT_EQ(rect.Area(), 0);
    rect.Set(1, 1, 3, 4);
    EXPECT_EQ(rect.Area(), 12);
    rect.Clear();
    ExpectRect(rect, 0, 0, 0, 0);
}

TEST(RectTest, ScaleAppliesToOriginAndSizeSeparately)
{
    // Origin and size are scaled separately, so the width goes from 10 to 8; scaling the right
    // edge instead would give (60 + 2) / 4 - 8 = 7. The height goes from 4 to (12 + 2) / 4 = 3.
    Rect rect(10, -10, 10, 4);
    rect.Scale(Ratio(3, 4));
    ExpectRect(rect, 8, -7, 8, 3);
}

TEST(RectTest, DivisionByZeroLeavesValuesUnchanged)
{
    Rect rect(10, 20, 30, 40);
    rect.Divide(0);
    ExpectRect(rect, 10, 20, 30, 40);
    ExpectPoint(Point(5, 6).Divided(0), 5, 6);
    const Size size = Size(5, 6).Divided(0);
    EXPECT_EQ(size.width, 5);
    EXPECT_EQ(size.height, 6);
}

TEST(PointTest, Arithmetic)
{
    const Point p(3, -4);
    ExpectPoint(p.Plus(Point(1, 1)), 4, -3);
    ExpectPoint(p.Minus(Point(1, 1)), 2, -5);
    ExpectPoint(p.PlusSize(Size(10, 20)), 13, 16);
    ExpectPoint(p.MinusSize(Size(10, 20)), -7, -24);
    ExpectPoint(p.Times(-2), -6, 8);
    // Division truncates toward zero: 3 / 2 = 1 and -4 / 2 = -2.
    ExpectPoint(p.Divided(2), 1, -2);
    ExpectPoint(p.Negated(), -3, 4);
    EXPECT_TRUE(p.Equals(Point(3, -4)));
    EXPECT_TRUE(p.Differs(Point(3, 4)));
    ExpectRect(p.RectWithSize(Size(5, 6)), 3, -4, 5, 6);
    // The origin is the center minus half the size: 10 - 5/2 = 8 and 10 - 4/2 = 8.
    ExpectRect(Point(10, 10).CenteredRect(Size(5, 4)), 8, 8, 5, 4);

    // Results are cut to 16 bits, without saturation.
    ExpectPoint(Point(32767, -32768).Plus(Point(1, -1)), -32768, 32767);

    Point scaled(10, -10);
    scaled.Scale(Ratio(3, 4));
    ExpectPoint(scaled, 8, -7);
}

TEST(PointTest, DistanceSquared)
{
    EXPECT_EQ(Point(0, 0).DistanceSquared(Point(3, 4)), 25);
    EXPECT_EQ(Point(3, 4).DistanceSquared(Point(0, 0)), 25);
    EXPECT_EQ(Point(-2, 7).DistanceSquared(Point(-2, 7)), 0);
    // Points at opposite ends of the range are as far apart as an i32 can say, never near.
    EXPECT_EQ(Point(-32768, -32768).DistanceSquared(Point(32767, 32767)), INT32_MAX);
    // A span of 65535 on one axis alone squares past the i32 range, so the result is capped as
    // well.
    EXPECT_EQ(Point(-32768, 0).DistanceSquared(Point(32767, 0)), INT32_MAX);
    // 40000 squared fits below INT32_MAX, so it is returned exactly, not capped.
    EXPECT_EQ(Point(-20000, 0).DistanceSquared(Point(20000, 0)), 1600000000);
}

TEST(SizeTest, EmptinessAreaAndCenter)
{
    // Each side is halved with truncation toward zero: 5/2 = 2 and -5/2 = -2.
    const Point center = Size(5, -5).Center();
    ExpectPoint(center, 2, -2);
    // Area is 0 whenever either side is zero or negative; 32767 squared still fits in the result.
    EXPECT_EQ(Size(5, -5).Area(), 0);
    EXPECT_EQ(Size(-5, -5).Area(), 0);
    EXPECT_EQ(Size(0, 7).Area(), 0);
    EXPECT_EQ(Size(32767, 32767).Area(), 32767 * 32767);
    EXPECT_TRUE(Size(0, 7).IsEmpty());
    EXPECT_FALSE(Size(1, 1).IsEmpty());

    // ContainsPoint is half-open from 0, so x runs from 0 through width - 1.
    EXPECT_TRUE(Size(3, 2).ContainsPoint(Point(2, 1)));
    EXPECT_FALSE(Size(3, 2).ContainsPoint(Point(3, 1)));
    EXPECT_FALSE(Size(3, 2).ContainsPoint(Point(-1, 0)));

    Size size(-1, 4);
    size.ClampNegative();
    EXPECT_TRUE(size.Equals(Size(0, 4)));
    // (2 + 1, 3 + 1) * 2 = (6, 8), and subtracting (6, 8) gives zero.
    EXPECT_TRUE(Size(2, 3).Plus(Size(1, 1)).Times(2).Minus(Size(6, 8)).Equals(Size(0, 0)));
}

TEST(MarginsTest, Totals)
{
    const Margins margins(Size(1, 2), Size(3, 4));
    // Horizontal adds left and right, 1 + 3; Vertical adds top and bottom, 2 + 4.
    EXPECT_EQ(margins.Horizontal(), 4);
    EXPECT_EQ(margins.Vertical(), 6);
    EXPECT_TRUE(margins.TotalSize().Equals(Size(4, 6)));
    EXPECT_FALSE(margins.IsZero());
    EXPECT_TRUE(Margins().IsZero());
    // One number fills all four sides; two fill left and right with the first and top and bottom
    // with the second, as one Size does.
    EXPECT_TRUE(Margins(2, 5).Equals(Margins(Size(2, 5), Size(2, 5))));
    EXPECT_TRUE(Margins(Size(2, 5)).Equals(Margins(2, 5)));
    EXPECT_TRUE(Margins(3).Equals(Margins(3, 3)));

    Margins scaled(10, -10);
    scaled.Scale(Ratio(3, 4));
    // Every side is scaled like a Point coordinate: 10 becomes 8 and -10 becomes -7 at 3/4.
    EXPECT_TRUE(scaled.Equals(Margins(8, -7)));
}
