#pragma once

// The pictures a piece kind is drawn with: the icon family that an architecture's picture set holds
// for a tower, for one side of a wall or gate, for the moat's joints or for its bridge. The icons
// are found once, when the architecture is read, by fixed names: "Top", "Window", "Brick",
// "Bottom", "Footing" for towers and walls, in addition "GateTop" and "GateBrick" for gates, the
// twelve joint names for the moat, and "North", "South", "West", "East" for its bridge. An icon
// the family lacks is none: a level without its icon is skipped when the piece is drawn.

#include "foundation/Types.h"
#include "world/fortress/FamilyIcons.h"

class Icon;
class Node;

class PieceGraphics : public FamilyIcons
{
public:
    PieceGraphics(const Node* node, const char* setName);

    // The picture of level `level` of a piece whose full height is `full` (PieceLevelIcon); none
    // when the family lacks it.
    virtual Icon* GetLevelPicture(u8 level, u8 full) const;

protected:
    // The icon of one of the level names; none for another name.
    virtual Icon* LevelIcon(const char* name) const;

    Icon* top = nullptr;
    Icon* window = nullptr;
    Icon* brick = nullptr;
    Icon* bottom = nullptr;
    Icon* footing = nullptr;
};

class GateGraphics : public PieceGraphics
{
public:
    GateGraphics(const Node* node, const char* setName);

    // GateLevelIcon's choice.
    Icon* GetLevelPicture(u8 level, u8 full) const override;

protected:
    Icon* LevelIcon(const char* name) const override;

private:
    Icon* gateTop = nullptr;
    Icon* gateBrick = nullptr;
};

class MoatJoints : public FamilyIcons
{
public:
    MoatJoints(const Node* node, const char* setName);

    // The icon of joint shape `joint` (0-11, MoatShape); none beyond.
    Icon* GetJoint(u32 joint) const;

private:
    Icon* joints[12] = {};
};

class MoatBridge : public FamilyIcons
{
public:
    // The bridge's sides in icon order.
    enum Side : u8
    {
        North,
        South,
        West,
        East,
    };

    MoatBridge(const Node* node, const char* setName);

    Icon* GetSide(Side side) const { return side < 4 ? sides[side] : nullptr; }

private:
    Icon* sides[4] = {};
};

// The choices the drawing of a fortress piece makes; the graphics layer draws the icon of the
// chosen name from the kind's family and skips a level whose icon the family lacks.

// The icon for level `level` of a tower or wall piece whose full height is `full`: "Footing" at
// the ground, "Bottom" above it and "Window" below the top when the family has them, "Brick"
// otherwise, and "Top" (the roof) only above a piece at full height.
const char* PieceLevelIcon(u8 level, u8 full, bool hasBottom, bool hasWindow);
// The same for a gate: the gate opening takes levels 1 and 2 ("GateBrick", or "Bottom" at level 1
// when the family has it) and its arch level 3 ("GateTop").
const char* GateLevelIcon(u8 level, u8 full, bool hasBottom);

// Turning the battle view by `rotation` quarter turns shows north as west, west as south, south as
// east and east as north for each quarter. A wall or gate orientation (1 North ... 4 East) turns
// so; Horizontal (5) and Vertical (6) swap for odd turns; 0 stays 0.
u32 TurnOrientation(u32 orientation, u8 rotation);
// The moat joint (0 to 11) whose two sides are those of `joint` turned the same way.
u32 TurnJoint(u32 joint, u8 rotation);
