#include "foundation/datatree/Document.h"
#include "tests/media/support/PixelCanvas.h"
#include "tests/world/support/IconPalette.h"
#include "tests/world/support/MapFixture.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceKind.h"
#include "world/fortress/PieceObject.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The map fixture's world (cells 24 x 16, levels 8 high, the Stockade architecture) drawn with the
// palette's icons; a few icons are missing and the court has a patterned picture.
struct Palette : IconPalette
{
    Palette()
    {
        Refuse("Stockade.Tower.Top");
        Refuse("Stockade.MoatSanded.EastWest");
        for (const char* side : {"North", "South", "West", "East"})
            Size(std::string("Stockade.MoatBridge.") + side, 2, 2);
        Pattern("Stockade.Court", 5, 3);
    }
};

class PieceKindDrawing : public ::testing::Test
{
protected:
    PieceKindDrawing() : keep(fixture.world().FindBlueprint("Keep"), true, true) {}

    PieceObject* Object(u16 part, u16 index) const
    {
        return keep.GetParts().At(part)->GetObjects().At(index);
    }

    static FieldDrawing Drawing(u8 rotation, bool lowered = false)
    {
        return FieldDrawing{24, 16, 8, rotation, u8(lowered ? 1 : 0)};
    }

    // Draws the object on a fresh canvas as the battle view does (the origin at the top-left corner
    // of the cell's rectangle, which is as high as the cell and its lift) and reads, for each level
    // of its full height from the ground up, the icon whose top-left corner lies there.
    std::string Levels(PieceObject* object, const FieldDrawing& drawing)
    {
        const i16 area = i16(drawing.cellHeight + object->GetHeight() * drawing.levelHeight);
        PixelCanvas canvas(24, 80);
        canvas.MakeCurrent();
        object->GetKind()->Draw(*object, drawing, area);
        std::string out;
        for (i32 level = 0; level <= object->GetFullHeight(); ++level)
        {
            const i32 y = area - drawing.cellHeight - level * drawing.levelHeight;
            if (y < 0)
                break;
            out += (out.empty() ? "" : " ") + palette.NameOf(canvas.At(0, i16(y)));
        }
        return out;
    }

    Palette palette;
    MapFixture fixture;
    Fortress keep;
};
} // namespace

// A tower draws its levels from the ground up, one level height apart: the roof only at full height,
// only the footing with the walls lowered, and a level whose icon is missing not at all.
TEST_F(PieceKindDrawing, TowersDrawTheirLevelsFromTheGroundUp)
{
    PieceObject* tower = Object(0, 0);
    ASSERT_EQ(tower->GetFullHeight(), 4);
    struct Case
    {
        u8 height;
        bool lowered;
        const char* levels;
    };
    const Case cases[] = {
        {4, false, "Tower.Footing Tower.Bottom Tower.Brick Tower.Window -"},
        {3, false, "Tower.Footing Tower.Bottom Tower.Brick Tower.Window"},
        {1, false, "Tower.Footing Tower.Bottom"},
        {0, false, "Tower.Footing"},
        {4, true, "Tower.Footing - - - -"},
    };
    for (const Case& c : cases)
    {
        tower->SetHeight(c.height);
        EXPECT_EQ(Levels(tower, Drawing(0, c.lowered)), c.levels)
            << int(c.height) << (c.lowered ? " lowered" : "");
    }
    // The roof is asked for with the other icons; the world has none.
    EXPECT_EQ(palette.ColourOf("Stockade.Tower.Top"), 0);
}

// Walls and gates take the graphics of their side as the turned view shows it; a side the kind has
// no graphics for draws nothing.
TEST_F(PieceKindDrawing, WallsAndGatesTurnWithTheView)
{
    struct Case
    {
        u16 part;
        u8 rotation;
        const char* levels;
    };
    const Case cases[] = {
        {1, 0, "WallNorth.Footing WallNorth.Bottom WallNorth.Top"},
        {1, 1, "WallWest.Footing WallWest.Bottom WallWest.Top"},
        {1, 2, "WallSouth.Footing WallSouth.Bottom WallSouth.Top"},
        {1, 3, "WallEast.Footing WallEast.Bottom WallEast.Top"},
        {2, 0, "GateNorth.Footing GateNorth.Bottom GateNorth.GateBrick GateNorth.GateTop"},
        {2, 1, "- - - -"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Levels(Object(c.part, 0), Drawing(c.rotation)), c.levels)
            << c.part << " by " << int(c.rotation);

    std::unique_ptr<Document> document(ParseDocument("Rampart { Name (\"Rampart\"); Architecture (Stockade); "
                                                     "Drafts { Wall (2, 2, 2, 1, stHorizontal); } }"));
    Blueprint rampart(document->FirstChild());
    Fortress walls(&rampart, false, true);
    PieceObject* wall = walls.GetParts().At(0)->GetObjects().At(0);
    EXPECT_EQ(Levels(wall, Drawing(0)), "WallH.Footing WallH.Bottom");
    EXPECT_EQ(Levels(wall, Drawing(1)), "WallV.Footing WallV.Bottom");
    EXPECT_EQ(Levels(wall, Drawing(2)), "WallH.Footing WallH.Bottom");
}

// The moat shows its joint as the turned view shows it, filled or sanded, and a bridge over it by
// the turned joint; a missing joint icon draws nothing.
TEST_F(PieceKindDrawing, MoatsDrawTheirTurnedJointAndBridge)
{
    FortressPart* moat = keep.GetMoatPart();
    ASSERT_NE(moat, nullptr);
    PieceObject* bridged = moat->GetObjects().At(1);
    PieceObject* southward = moat->GetObjects().At(3);
    ASSERT_NE(bridged->AsMoat(), nullptr);
    ASSERT_TRUE(bridged->AsMoat()->HasBridge());
    struct Case
    {
        PieceObject* object;
        u8 filled;
        u8 rotation;
        const char* joint;
        const char* bridge;
    };
    const Case cases[] = {
        {southward, 1, 0, "MoatFilled.NorthSouth", "MoatFilled.NorthSouth"},
        {southward, 1, 2, "MoatFilled.SouthNorth", "MoatFilled.SouthNorth"},
        {southward, 1, 1, "MoatFilled.WestEast", "MoatFilled.WestEast"},
        {southward, 0, 0, "MoatSanded.NorthSouth", "MoatSanded.NorthSouth"},
        {bridged, 1, 0, "MoatFilled.WestEast", "MoatBridge.North"},
        {bridged, 1, 1, "MoatFilled.SouthNorth", "MoatBridge.West"},
        {bridged, 1, 2, "MoatFilled.EastWest", "MoatBridge.South"},
        {bridged, 0, 2, "-", "MoatBridge.South"},
        {bridged, 1, 3, "MoatFilled.NorthSouth", "MoatBridge.East"},
    };
    for (const Case& c : cases)
    {
        c.object->AsMoat()->SetFilled(c.filled);
        PixelCanvas canvas(24, 16);
        canvas.MakeCurrent();
        c.object->GetKind()->Draw(*c.object, Drawing(c.rotation), 16);
        EXPECT_EQ(palette.NameOf(canvas.At(3, 3)), c.joint) << c.joint << " by " << int(c.rotation);
        EXPECT_EQ(palette.NameOf(canvas.At(0, 0)), c.bridge) << c.joint << " by " << int(c.rotation);
        EXPECT_EQ(canvas.At(5, 5), 0);
    }
}

// A court cell shows the part of the endless court texture that lies under it: the picture repeats
// from the picture's origin whatever cell it fills, and nothing is drawn outside the cell.
TEST_F(PieceKindDrawing, CourtsContinueOneTextureAcrossTheirCells)
{
    PieceObject* court = Object(3, 0);
    const Point origins[] = {Point(0, 0), Point(24, 16), Point(31, 7)};
    for (const Point& origin : origins)
    {
        PixelCanvas canvas(64, 40, 0xFFFF);
        canvas.MakeCurrent();
        canvas.SetOrigin(origin);
        court->GetKind()->Draw(*court, Drawing(0), 16);
        EXPECT_TRUE(canvas.ClipRef().Equals(Rect(0, 0, 64, 40)));
        std::string wrong;
        for (i16 y = 0; y < 40 && wrong.empty(); ++y)
            for (i16 x = 0; x < 64 && wrong.empty(); ++x)
            {
                const bool inside = x >= origin.x && x < origin.x + 24 && y >= origin.y && y < origin.y + 16;
                const u16 expected = inside ? IconPalette::PatternPixel(x % 5, y % 3) : 0xFFFF;
                if (canvas.At(x, y) != expected)
                    wrong = std::to_string(x) + "," + std::to_string(y);
            }
        EXPECT_EQ(wrong, "") << origin.x << "," << origin.y;
    }

    // A court whose picture the set lacks draws nothing.
    palette.Refuse("Stockade.Flagstones");
    std::unique_ptr<Document> document(ParseDocument("Court (Flagstones);"));
    CourtKind missing(document->FirstChild(), nullptr, "Stockade");
    ASSERT_EQ(missing.GetPicture(), nullptr);
    PieceObject object(nullptr, &missing);
    PixelCanvas canvas(24, 16);
    canvas.MakeCurrent();
    missing.Draw(object, Drawing(0), 16);
    EXPECT_EQ(canvas.Buffer(), std::vector<u16>(24 * 16, 0));
}
