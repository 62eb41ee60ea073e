/*
 * Checks the pure helpers that pick a level's icon for towers, walls and gates, and the helpers
 * that turn orientations and moat joints with the view's rotation. The local Levels helper joins
 * one icon per level into a single string, so each table row can check a whole column at once.
 */
#include "world/fortress/PieceGraphics.h"
#include "world/fortress/PlacedPiece.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The icons of levels 0 to height, joined by blanks.
std::string Levels(u8 height, u8 full, bool hasBottom, bool hasWindow, bool gate = false)
{
    std::string out;
    // The bound is inclusive, so height 0 still yields one icon, the footing, and height h yields
    // h + 1 icons.
    for (u8 level = 0; level <= height; ++level)
    {
        if (!out.empty())
            out += ' ';
        // The gate flag swaps in GateLevelIcon, which takes no window flag, so the window argument
        // is ignored for gates.
        out +=
            gate ? GateLevelIcon(level, full, hasBottom) : PieceLevelIcon(level, full, hasBottom, hasWindow);
    }
    return out;
}
} // namespace

TEST(PieceGraphicsTest, LevelsOfTowersWallsAndGates)
{
    struct Case
    {
        u8 height;
        u8 full;
        bool bottom;
        bool window;
        bool gate;
        const char* icons;
    };
    // The Top icon appears only when height equals full: at height 2 of full 3 the column ends at
    // Window. Without a bottom, level 1 falls back to Brick. In the gate rows the gate icons run
    // below the ordinary Brick and Top above them.
    const Case cases[] = {
        {3, 3, true, true, false, "Footing Bottom Window Top"},
        {3, 3, false, false, false, "Footing Brick Brick Top"},
        {2, 3, true, true, false, "Footing Bottom Window"},
        {0, 3, true, true, false, "Footing"},
        {5, 5, true, false, true, "Footing Bottom GateBrick GateTop Brick Top"},
        {4, 5, false, false, true, "Footing GateBrick GateBrick GateTop Brick"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Levels(c.height, c.full, c.bottom, c.window, c.gate), c.icons) << c.icons;
}

TEST(PieceGraphicsTest, TurningTheViewTurnsOrientationsAndJoints)
{
    struct Orientation
    {
        u32 from;
        u8 rotation;
        u32 to;
    };
    // One turn moves North to West, West to South, South to East and East back to North. Four
    // turns come back to the start. Horizontal and Vertical swap on odd turns and stay put on even
    // ones, and None never changes.
    const Orientation orientations[] = {
        {PlacedPiece::North, 1, PlacedPiece::West},
        {PlacedPiece::West, 1, PlacedPiece::South},
        {PlacedPiece::South, 1, PlacedPiece::East},
        {PlacedPiece::East, 1, PlacedPiece::North},
        {PlacedPiece::North, 2, PlacedPiece::South},
        {PlacedPiece::North, 4, PlacedPiece::North},
        {PlacedPiece::Horizontal, 1, PlacedPiece::Vertical},
        {PlacedPiece::Vertical, 3, PlacedPiece::Horizontal},
        {PlacedPiece::Horizontal, 2, PlacedPiece::Horizontal},
        {PlacedPiece::None, 1, PlacedPiece::None},
    };
    for (const Orientation& o : orientations)
        EXPECT_EQ(TurnOrientation(o.from, o.rotation), o.to) << o.from << " by " << int(o.rotation);

    struct Joint
    {
        u32 from;
        u8 rotation;
        u32 to;
    };
    // A joint turns both of its ends like an orientation. EastNorth by 3 sends East through North
    // and West to South, and North through West and South to East, giving SouthEast. Rotation 0
    // leaves EastWest as it is.
    const Joint joints[] = {
        {NorthSouth, 2, SouthNorth}, {NorthSouth, 1, WestEast}, {WestEast, 1, SouthNorth},
        {NorthWest, 1, WestSouth},   {EastWest, 0, EastWest},   {EastNorth, 3, SouthEast},
    };
    for (const Joint& j : joints)
        EXPECT_EQ(TurnJoint(j.from, j.rotation), j.to) << MoatShapeNames[j.from] << " by " << int(j.rotation);
}
