#include "app/views/BattleViewLayout.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "tests/battle/support/FieldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The field fixture's open land (12 x 12 cells) laid out with cells of 24 x 16 and levels 8 high:
// margins left 24, top 32, right 24, bottom 16.
class BattleViewLayoutTest : public ::testing::Test
{
protected:
    BattleViewLayoutTest() : map(fixture.OpenLand("Lawn"))
    {
        EXPECT_TRUE(layout.Reset(map.GetSize(), 24, 16, 8));
    }

    void Raise(u8 x, u8 y, u8 height) { map.GetCell(x, y)->SetRawHeight(height); }

    FieldFixture fixture;
    BattleMap map;
    BattleViewLayout layout;
};
} // namespace

// The view cells under each quarter turn, and back: every turn is undone by its inverse, on the
// smallest field, a small one and the largest.
TEST(BattleViewLayoutRotation, ViewCellsTurnAndTurnBack)
{
    struct Case
    {
        u8 size;
        u32 rotation;
        u8 x;
        u8 y;
        u8 viewX;
        u8 viewY;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0},     {1, 1, 0, 0, 0, 0},         {1, 2, 0, 0, 0, 0},       {1, 3, 0, 0, 0, 0},
        {4, 0, 1, 0, 1, 0},     {4, 1, 1, 0, 0, 2},         {4, 2, 1, 0, 2, 3},       {4, 3, 1, 0, 3, 1},
        {127, 1, 0, 0, 0, 126}, {127, 3, 126, 5, 121, 126}, {127, 2, 3, 126, 123, 0},
    };
    for (const Case& c : cases)
    {
        u8 viewX = 0;
        u8 viewY = 0;
        BattleViewLayout::ToView(c.size, c.rotation, c.x, c.y, viewX, viewY);
        EXPECT_EQ(viewX, c.viewX) << int(c.size) << " r" << c.rotation;
        EXPECT_EQ(viewY, c.viewY) << int(c.size) << " r" << c.rotation;
    }
    for (u8 size : {u8(1), u8(4), u8(127)})
        for (u32 rotation = 0; rotation < 4; ++rotation)
            for (u32 x = 0; x<size; x += size> 4 ? 7 : 1)
                for (u32 y = 0; y<size; y += size> 4 ? 5 : 1)
                {
                    u8 viewX = 0;
                    u8 viewY = 0;
                    u8 backX = 0;
                    u8 backY = 0;
                    BattleViewLayout::ToView(size, rotation, u8(x), u8(y), viewX, viewY);
                    BattleViewLayout::ToField(size, rotation, viewX, viewY, backX, backY);
                    ASSERT_EQ(backX, x) << int(size) << " r" << rotation;
                    ASSERT_EQ(backY, y) << int(size) << " r" << rotation;
                }
}

// Each cell's rectangle is its ground rectangle raised by its lift; a raised cell cuts its
// rectangle out of the regions of the rows behind it only, the lift taken as a byte.
TEST_F(BattleViewLayoutTest, RaisedCellsCutOnlyTheRowsBehindThem)
{
    EXPECT_EQ(layout.GetPictureSize().width, 12 * 24 + 48);
    EXPECT_EQ(layout.GetPictureSize().height, 12 * 16 + 48);
    Raise(3, 5, 2);
    Raise(7, 0, 4);
    Raise(9, 9, 40);
    layout.LayoutField();
    EXPECT_TRUE(map.GetCell(3, 5)->GetScreenRect().Equals(Rect(96, 96, 24, 32)));
    EXPECT_TRUE(map.GetCell(0, 0)->GetScreenRect().Equals(Rect(24, 32, 24, 16)));
    // 40 x 8 = 320 wraps to a lift of 64.
    EXPECT_TRUE(map.GetCell(9, 9)->GetScreenRect().Equals(Rect(240, 112, 24, 80)));
    const i64 width = layout.GetPictureSize().width;
    for (u8 row = 0; row < 12; ++row)
    {
        const Region* region = layout.GetRowRegion(row);
        ASSERT_NE(region, nullptr);
        const i64 full = width * (32 + (row + 2) * 16);
        // The cell (3, 5) covers y 96 to 127 in rows 0 to 4, (9, 9) y 112 to 191 in rows 0 to 8.
        i64 cut = 0;
        if (row < 5)
            cut += 24 * std::max<i64>(0, std::min<i64>(128, 32 + (row + 2) * 16) - 96);
        if (row < 9)
            cut += 24 * std::max<i64>(0, std::min<i64>(192, 32 + (row + 2) * 16) - 112);
        EXPECT_EQ(region->Area(), full - cut) << int(row);
    }
    EXPECT_EQ(layout.GetRowRegion(12), nullptr);

    // Turned a quarter, (3, 5) shows at view cell (5, 8) and cuts rows 0 to 7.
    layout.SetRotation(1);
    layout.LayoutField();
    EXPECT_TRUE(map.GetCell(3, 5)->GetScreenRect().Equals(Rect(144, 144, 24, 32)));
    EXPECT_LT(layout.GetRowRegion(7)->Area(), width * (32 + 9 * 16));
    EXPECT_EQ(layout.GetRowRegion(8)->Area(), width * (32 + 10 * 16));
}

// A one-cell field: every turn shows the cell alone, and nothing is cut.
TEST(BattleViewLayoutSingle, OneCellCutsNothing)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Lawn"));
    map.GetCell(0, 0)->SetRawHeight(3);
    BattleViewLayout layout;
    ASSERT_TRUE(layout.Reset(1, 24, 16, 8));
    for (u32 rotation = 0; rotation < 4; ++rotation)
    {
        layout.SetRotation(rotation);
        layout.LayoutField();
        EXPECT_EQ(layout.ScreenToField(0, 0), map.GetCell(0, 0));
        EXPECT_EQ(layout.ScreenToField(1, 0), nullptr);
        EXPECT_TRUE(map.GetCell(0, 0)->GetScreenRect().Equals(Rect(24, 8, 24, 40)));
        EXPECT_EQ(layout.CountClipRects(), 1u);
        EXPECT_EQ(layout.GetRowRegion(0)->Area(), i64(72) * 64);
    }
}

// Shades fall from column 0 at 45 degrees: a cell j columns nearer column 0 that rises at least j
// levels above it shades it.
TEST_F(BattleViewLayoutTest, HigherCellsShadeTheCellsBesideThem)
{
    const u8 heights[12] = {3, 0, 0, 0, 1, 0, 0, 2, 5, 0, 0, 0};
    for (u8 x = 0; x < 12; ++x)
        Raise(x, 4, heights[x]);
    Raise(0, 6, 9);
    map.GetCell(5, 5)->SetHidden(1);
    layout.ComputeHiddenCells();
    auto row = [&](u8 y)
    {
        std::string out;
        for (u8 x = 0; x < 12; ++x)
            out += map.GetCell(x, y)->IsHidden() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(row(4), "011101000111");
    EXPECT_EQ(row(5), "000000000000");
    EXPECT_EQ(row(6), "011111111100");
}

// A tap counts from the field's corner with truncation toward zero: less than a cell left of or
// above the field is column or row 0, farther out or past the last cell is nothing; the view cell
// is turned back into the field cell.
TEST_F(BattleViewLayoutTest, TapsFindTheirCellsUpToTheMargins)
{
    struct Case
    {
        u32 rotation;
        Point at;
        bool found;
        u8 x;
        u8 y;
    };
    const Case cases[] = {
        {0, Point(24, 32), true, 0, 0},     {0, Point(1, 17), true, 0, 0},
        {0, Point(0, 32), false, 0, 0},     {0, Point(24, 16), false, 0, 0},
        {0, Point(311, 223), true, 11, 11}, {0, Point(312, 100), false, 0, 0},
        {0, Point(100, 224), false, 0, 0},  {0, Point(97, 113), true, 3, 5},
        {1, Point(24, 32), true, 11, 0},    {2, Point(24, 32), true, 11, 11},
        {3, Point(97, 113), true, 5, 8},
    };
    for (const Case& c : cases)
    {
        layout.SetRotation(c.rotation);
        u8 x = 99;
        u8 y = 99;
        EXPECT_EQ(layout.CellAt(c.at, x, y), c.found) << c.at.x << "," << c.at.y << " r" << c.rotation;
        if (c.found)
        {
            EXPECT_EQ(x, c.x) << c.at.x << "," << c.at.y << " r" << c.rotation;
            EXPECT_EQ(y, c.y) << c.at.x << "," << c.at.y << " r" << c.rotation;
        }
    }
}

// Turning keeps the cell in the middle of the visible area where it was, counted without the
// margins: four quarter turns bring the scroll back to where it was.
TEST_F(BattleViewLayoutTest, TurningKeepsTheMiddleCellInTheMiddle)
{
    const Size visible(240, 200);
    auto middle = [&](const Point& scroll)
    {
        u8 x = 0;
        u8 y = 0;
        EXPECT_TRUE(layout.CellAt(Point(i16(scroll.x + 120), i16(scroll.y + 100)), x, y));
        return std::to_string(x) + "," + std::to_string(y);
    };
    // Cell (4, 7) centred: its ground rectangle starts at (24 + 96, 32 + 112).
    const Point start(24 + 96 + 12 - 120, 32 + 112 + 8 - 100);
    ASSERT_EQ(middle(start), "4,7");
    Point scroll = start;
    for (u32 turn = 1; turn <= 4; ++turn)
    {
        scroll = layout.TurnTo(turn % 4, scroll, visible);
        EXPECT_EQ(layout.GetRotation(), turn % 4);
        EXPECT_EQ(middle(scroll), "4,7") << turn;
    }
    EXPECT_TRUE(scroll.Equals(start));
    for (u32 rotation : {3u, 2u, 1u, 0u})
        scroll = layout.TurnTo(rotation, scroll, visible);
    EXPECT_TRUE(scroll.Equals(start));

    // Scrolled into the margins or far beyond the field, the nearest cell of the field stays.
    layout.SetRotation(0);
    EXPECT_EQ(middle(layout.TurnTo(0, Point(-500, -500), visible)), "0,0");
    EXPECT_EQ(middle(layout.TurnTo(2, Point(2000, 2000), visible)), "11,11");
}

// Following glides a fifth of the remaining way, at least a pixel, on each axis apart.
TEST(BattleViewLayoutFollow, FollowingGlidesAFifthOfTheWay)
{
    struct Case
    {
        Point from;
        Point to;
        Point next;
    };
    const Case cases[] = {
        {Point(100, 100), Point(200, 103), Point(120, 101)},
        {Point(100, 100), Point(98, 50), Point(99, 90)},
        {Point(100, 100), Point(100, 100), Point(100, 100)},
        {Point(-10, 7), Point(-34, 7), Point(-14, 7)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(BattleViewLayout::StepToward(c.from, c.to).Equals(c.next)) << c.to.x << "," << c.to.y;
}

// A changed cell redraws its view column from the top of the picture to one row below it.
TEST_F(BattleViewLayoutTest, AChangedCellRedrawsItsColumnDownToTheRowBelow)
{
    EXPECT_TRUE(layout.CellStrip(3, 5).Equals(Rect(96, 0, 24, 144)));
    layout.SetRotation(1);
    EXPECT_TRUE(layout.CellStrip(3, 5).Equals(Rect(144, 0, 24, 192)));
}
