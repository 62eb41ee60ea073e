#include "app/views/BattleViewLayout.h"
#include "app/views/BattleViewPainter.h"
#include "battle/actions/UnitAction.h"
#include "battle/core/Battle.h"
#include "battle/core/BattleHost.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/MoveScript.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "foundation/text/String.h"
#include "media/filters/SubFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/battle/support/FieldFixture.h"
#include "tests/media/support/PixelCanvas.h"
#include "tests/world/support/IconPalette.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/battlefield/Scenery.h"
#include "world/map/Land.h"
#include "world/military/Army.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A battle view as far as the units ask: the layout's positions with the margins.
struct LayoutHost : BattleHost
{
    explicit LayoutHost(const BattleViewLayout& layout) : layout(layout) { Install(this); }
    bool HasView() override { return true; }
    u32 GetRotation() override { return layout.GetRotation(); }
    Point FieldToScreen(u8 x, u8 y, u32 rotation) override
    {
        const Point at = layout.FieldToScreen(x, y, rotation);
        return Point(i16(at.x + layout.GetLeft()), i16(at.y + layout.GetTop()));
    }
    const BattleViewLayout& layout;
};

struct Palette : IconPalette
{
    Palette()
    {
        Pattern("Lawn.Grass", 5, 3);
        Size("Footmen.KnightN.Stand", 8, 32);
    }
};

// The field fixture's open lawn (12 x 12) laid out in the world's cells, a knight on it.
class BattleViewPainterTest : public ::testing::Test
{
protected:
    BattleViewPainterTest()
        : drawing(FieldDrawing::OfWorld(0, false)), land(fixture.OpenLand("Lawn")), map(land),
          side(army, 0, nullptr)
    {
        EXPECT_TRUE(layout.Reset(map.GetSize(), drawing.cellWidth, drawing.cellHeight, drawing.levelHeight));
        knight = new BattleUnit(&side, fixture.Type("Knight"), 5);
        side.Enlist(knight);
    }

    // The rectangle of the cell's ground on the picture.
    Rect Ground(u8 x, u8 y) const
    {
        return Rect(i16(layout.GetLeft() + x * drawing.cellWidth),
                    i16(layout.GetTop() + y * drawing.cellHeight), drawing.cellWidth, drawing.cellHeight);
    }

    Palette palette;
    FieldFixture fixture;
    GraphicsManager graphics;
    FieldDrawing drawing;
    Land* land;
    BattleMap map;
    BattleViewLayout layout;
    LayoutHost host{layout};
    Army army;
    BattleSide side;
    BattleUnit* knight = nullptr;
    BattleViewPainter painter{layout};
};
} // namespace

// The picture pass tiles the scenery's ground from the picture's corner and darkens the top faces
// of shaded cells while shades are shown and the walls stand, within the surface's clip only.
TEST_F(BattleViewPainterTest, ThePictureShowsTheGroundAndTheShades)
{
    map.GetCell(4, 2)->SetRawHeight(1);
    layout.LayoutField();
    layout.ComputeHiddenCells();
    ASSERT_TRUE(map.GetCell(5, 2)->IsHidden());
    ASSERT_NE(land->GetScenery(), nullptr);
    Picture* ground = land->GetScenery()->GetGroundTexture();
    ASSERT_NE(ground, nullptr);
    const Rect shaded = Ground(5, 2);
    const Point inside(i16(shaded.Left() + 3), i16(shaded.Top() + 2));
    const u16 plain = IconPalette::PatternPixel(inside.x % 5, inside.y % 3);
    u16 darker = plain;
    GraphicsManager::Defaults().sub->SetColor(Color(16, 16, 16));
    GraphicsManager::Defaults().sub->PutColor(darker, Color());
    struct Case
    {
        bool shades;
        bool lowered;
        u16 pixel;
    };
    const Case cases[] = {{true, false, darker}, {false, false, plain}, {true, true, plain}};
    for (const Case& c : cases)
    {
        PixelCanvas surface(layout.GetPictureSize().width, layout.GetPictureSize().height);
        painter.SetWallsLowered(c.lowered);
        painter.DrawPicture(surface, ground, c.shades);
        EXPECT_EQ(surface.At(0, 0), IconPalette::PatternPixel(0, 0));
        EXPECT_EQ(surface.At(7, 4), IconPalette::PatternPixel(2, 1));
        EXPECT_EQ(surface.At(inside.x, inside.y), c.pixel) << c.shades << c.lowered;
        EXPECT_EQ(surface.At(i16(shaded.Left() + shaded.Width()), inside.y),
                  IconPalette::PatternPixel((shaded.Left() + shaded.Width()) % 5, inside.y % 3));
    }
    // Outside the clip nothing is drawn.
    PixelCanvas surface(layout.GetPictureSize().width, layout.GetPictureSize().height);
    surface.SetClip(Rect(0, 0, 100, 50));
    painter.SetWallsLowered(false);
    painter.DrawPicture(surface, ground, true);
    EXPECT_EQ(surface.At(99, 49), IconPalette::PatternPixel(99 % 5, 49 % 3));
    EXPECT_EQ(surface.At(100, 10), 0);
    EXPECT_EQ(surface.At(inside.x, inside.y), 0);
    EXPECT_TRUE(surface.ClipRef().Equals(Rect(0, 0, 100, 50)));
}

// A raised cell hides the part of a unit behind it that it covers; with the walls lowered the
// unit shows whole and the raised cell its outline.
TEST_F(BattleViewPainterTest, RaisedCellsHideWhatStandsBehindThem)
{
    map.GetCell(3, 5)->SetRawHeight(2);
    layout.LayoutField();
    ASSERT_TRUE(knight->Occupy(3, 4, 0));
    const Rect raised = map.GetCell(3, 5)->GetScreenRect();
    const u16 frame = palette.ColourOf("Footmen.KnightN.Stand");
    ASSERT_NE(frame, 0);
    // The frame, 8 x 32, stands on the bottom of cell (3, 4), its lower part behind (3, 5).
    const Rect cell = Ground(3, 4);
    const i16 x = i16(cell.Left() + cell.Width() / 2);
    const i16 above = i16(raised.Top() - 2);
    const i16 behind = i16(raised.Top() + 2);
    ASSERT_GT(cell.Bottom(), raised.Top());
    ASSERT_LT(cell.Bottom() - 32, raised.Top());

    PixelCanvas screen(600, 400);
    EXPECT_GT(painter.DrawMoving(screen, Point(0, 0)), 0u);
    EXPECT_EQ(screen.At(x, above), frame);
    EXPECT_EQ(screen.At(x, behind), 0);
    EXPECT_EQ(screen.At(raised.Left(), raised.Top()), 0);

    // Shown elsewhere on the screen, the picture's point (0, 0) at (10, 20).
    PixelCanvas moved(600, 400);
    painter.DrawMoving(moved, Point(10, 20));
    EXPECT_EQ(moved.At(i16(x + 10), i16(above + 20)), frame);
    EXPECT_EQ(moved.At(i16(x + 10), i16(behind + 20)), 0);
    EXPECT_TRUE(moved.OriginRef().Equals(Point(0, 0)));
    EXPECT_TRUE(moved.ClipRef().Equals(Rect(0, 0, 600, 400)));

    const u16 grey = Color(128, 128, 128).ToRGB565();
    PixelCanvas lowered(600, 400, grey);
    painter.SetWallsLowered(true);
    painter.DrawMoving(lowered, Point(0, 0));
    EXPECT_EQ(lowered.At(x, above), frame);
    EXPECT_EQ(lowered.At(x, behind), frame);
    EXPECT_NE(lowered.At(raised.Left(), raised.Top()), grey);
    EXPECT_EQ(lowered.At(i16(raised.Left() + 5), i16(raised.Top() + 1)), grey);
}

// A cell drawn in several rectangles of its row's region shows its flash in all of them and
// counts it down once a frame.
TEST_F(BattleViewPainterTest, AFlashCountsDownOnceAFrame)
{
    map.GetCell(3, 5)->SetRawHeight(2);
    layout.LayoutField();
    ASSERT_GT(layout.GetRowRegion(3)->Count(), 1);
    GraphicsManager::Defaults().sub->SetColor(Color(16, 16, 16));
    FieldObject* tapped = map.GetCell(3, 3);
    tapped->Flash();
    const u16 grey = Color(128, 128, 128).ToRGB565();
    const Rect area = tapped->GetScreenRect();
    const u8 expected[] = {2, 1, 0};
    for (u8 flash : expected)
    {
        PixelCanvas screen(600, 400, grey);
        painter.DrawMoving(screen, Point(0, 0));
        EXPECT_EQ(tapped->GetFlash(), flash);
        EXPECT_EQ(screen.At(i16(area.Left() + 1), i16(area.Top() + 1)) != grey, flash != 1);
    }
}

// The overlay's text names the frame (or the pause), the clipping rectangles and paints, the units
// and each selected one with its script, action and state, and the path search's count; its
// figures are the selected units' scripts and, on demand, the cell lines.
TEST_F(BattleViewPainterTest, TheDebugOverlayTellsAndShowsTheSelectedUnits)
{
    layout.LayoutField();
    Battle battle(new BattleSide, new BattleSide);
    auto* walker = new BattleUnit(battle.GetInvaderSide(), fixture.Type("Knight"), 5);
    battle.GetInvaderSide()->Enlist(walker);
    auto* other = new BattleUnit(battle.GetDefenderSide(), fixture.Type("Knight"), 4);
    battle.GetDefenderSide()->Enlist(other);
    ASSERT_TRUE(walker->Occupy(3, 4, 0));
    ASSERT_TRUE(other->Occupy(9, 9, 0));
    auto* walk = new MoveScript(walker, 6, 4);
    walker->SetScript(walk);
    std::unique_ptr<UnitAction> step(walk->Next());
    walker->SetSelected(1);

    String state;
    walker->DescribeState(state);
    String text;
    painter.DebugText(text, 7);
    const std::string expected =
        "paused\n12 clipping areas, 07 paints\n02 units\n00: script(move to 06:04) " +
        std::string(state.CStr()) + "\na*: " + std::to_string(BattleMap::GetSearchCount()) + "\n";
    EXPECT_EQ(std::string(text.CStr()), expected);

    const u16 grey = Color(128, 128, 128).ToRGB565();
    PixelCanvas screen(600, 400, grey);
    painter.DrawDebug(screen, Point(0, 0), Point(0, 0), true, 7);
    // The path's cells (4, 4) and (5, 4) are shaded; (7, 4) is not on it.
    const Rect shaded = Ground(5, 4);
    EXPECT_NE(screen.At(i16(shaded.Left() + 5), i16(shaded.Top() + 5)), grey);
    const Rect plain = Ground(7, 4);
    EXPECT_EQ(screen.At(i16(plain.Left() + 5), i16(plain.Top() + 5)), grey);
    // A grid line between rows 1 and 2 and one between columns 2 and 3; none in the margins.
    const i16 row = i16(layout.GetTop() + 2 * drawing.cellHeight);
    const i16 column = i16(layout.GetLeft() + 3 * drawing.cellWidth);
    EXPECT_NE(screen.At(i16(column + 5), row), grey);
    EXPECT_NE(screen.At(column, i16(row + 5)), grey);
    EXPECT_EQ(screen.At(i16(layout.GetLeft() - 1), row), grey);
    EXPECT_EQ(screen.Opacity(), 255);
    EXPECT_TRUE(screen.OriginRef().Equals(Point(0, 0)));
}
