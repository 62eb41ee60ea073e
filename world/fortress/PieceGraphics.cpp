/*
 * Finds a piece family's icons once, at construction, and answers which one to draw.
 * PieceLevelIcon and GateLevelIcon pick a level name, LevelIcon maps that name back to a stored
 * icon, and GateGraphics checks its two gate names before handing over to the base.
 * TurnOrientation and TurnJoint restate a wall orientation or a moat joint after the view turns:
 * they turn its sides and search the tables for the matching entry.
 */
#include "world/fortress/PieceGraphics.h"

#include "world/fortress/PlacedPiece.h"

#include <cstring>

PieceGraphics::PieceGraphics(const Node* node, const char* setName) : FamilyIcons(node, setName)
{
    top = Find("Top");
    window = Find("Window");
    brick = Find("Brick");
    bottom = Find("Bottom");
    footing = Find("Footing");
}

Icon* PieceGraphics::GetLevelPicture(u8 level, u8 full) const
{
    // Whether the family has "Bottom" and "Window" icons feeds the choice, so a family without
    // them gets "Brick" at those levels.
    return LevelIcon(PieceLevelIcon(level, full, bottom != nullptr, window != nullptr));
}

Icon* PieceGraphics::LevelIcon(const char* name) const
{
    Icon* const icons[] = {top, window, brick, bottom, footing};
    const char* const names[] = {"Top", "Window", "Brick", "Bottom", "Footing"};
    for (u32 i = 0; i < 5; ++i)
        if (std::strcmp(name, names[i]) == 0)
            return icons[i];
    return nullptr;
}

GateGraphics::GateGraphics(const Node* node, const char* setName) : PieceGraphics(node, setName)
{
    gateTop = Find("GateTop");
    gateBrick = Find("GateBrick");
}

Icon* GateGraphics::GetLevelPicture(u8 level, u8 full) const
{
    return LevelIcon(GateLevelIcon(level, full, bottom != nullptr));
}

Icon* GateGraphics::LevelIcon(const char* name) const
{
    if (std::strcmp(name, "GateTop") == 0)
        return gateTop;
    if (std::strcmp(name, "GateBrick") == 0)
        return gateBrick;
    return PieceGraphics::LevelIcon(name);
}

MoatJoints::MoatJoints(const Node* node, const char* setName) : FamilyIcons(node, setName)
{
    for (u32 i = 0; i < MoatShapeCount; ++i)
        joints[i] = Find(MoatShapeNames[i]);
}

Icon* MoatJoints::GetJoint(u32 joint) const
{
    return joint < MoatShapeCount ? joints[joint] : nullptr;
}

MoatBridge::MoatBridge(const Node* node, const char* setName) : FamilyIcons(node, setName)
{
    const char* const names[] = {"North", "South", "West", "East"};
    for (u32 i = 0; i < 4; ++i)
        sides[i] = Find(names[i]);
}

namespace
{
// Sides in the order a quarter turn moves them: north shows as west, west as south, south as east,
// east as north.
enum Side : u8
{
    SideNorth,
    SideWest,
    SideSouth,
    SideEast,
};

Side TurnSide(Side side, u8 rotation)
{
    // Adding works because the enum lists sides in turning order: West (1) turned once gives South
    // (2), and East (3) turned once wraps to North (0).
    return static_cast<Side>((side + rotation) % 4);
}

// The joints of the moat in icon order, each as the side it comes from and the side it goes to.
const Side JointSides[12][2] = {
    {SideNorth, SideWest},  {SideNorth, SideSouth}, {SideNorth, SideEast}, {SideSouth, SideWest},
    {SideSouth, SideNorth}, {SideSouth, SideEast},  {SideWest, SideNorth}, {SideWest, SideSouth},
    {SideWest, SideEast},   {SideEast, SideNorth},  {SideEast, SideSouth}, {SideEast, SideWest},
};

// Orientations 1 to 4 as sides.
const Side OrientationSides[4] = {SideNorth, SideSouth, SideWest, SideEast};
} // namespace

const char* PieceLevelIcon(u8 level, u8 full, bool hasBottom, bool hasWindow)
{
    // Example for full 5 with both optional icons: level 0 Footing, 1 Bottom, 2 and 3 Brick, 4
    // Window, 5 Top.
    if (level == 0)
        return "Footing";
    if (level == 1 && hasBottom)
        return "Bottom";
    if (level + 1 == full && hasWindow)
        return "Window";
    return level < full ? "Brick" : "Top";
}

const char* GateLevelIcon(u8 level, u8 full, bool hasBottom)
{
    if (level == 0)
        return "Footing";
    if (level == 1 && hasBottom)
        return "Bottom";
    // Level 1 without a Bottom icon, and level 2, form the gate opening; at full 3, level 3 stays
    // "GateTop" rather than "Top".
    if (level == 1 || level == 2)
        return "GateBrick";
    if (level == 3)
        return "GateTop";
    return level < full ? "Brick" : "Top";
}

u32 TurnOrientation(u32 orientation, u8 rotation)
{
    rotation %= 4;
    if (orientation >= 1 && orientation <= 4)
    {
        // Example: orientation 2 (South) turned once becomes SideEast, which sits at index 3, so 4
        // (East) is returned.
        Side turned = TurnSide(OrientationSides[orientation - 1], rotation);
        for (u32 i = 0; i < 4; ++i)
            if (OrientationSides[i] == turned)
                return i + 1;
    }
    // Horizontal and vertical swap only on odd turns; any other value, such as 0, comes back
    // unchanged.
    if ((orientation == 5 || orientation == 6) && rotation % 2 == 1)
        return orientation == 5 ? 6 : 5;
    return orientation;
}

u32 TurnJoint(u32 joint, u8 rotation)
{
    if (joint >= 12)
        return joint;
    Side from = TurnSide(JointSides[joint][0], rotation % 4);
    Side to = TurnSide(JointSides[joint][1], rotation % 4);
    for (u32 i = 0; i < 12; ++i)
        if (JointSides[i][0] == from && JointSides[i][1] == to)
            return i;
    return joint;
}
