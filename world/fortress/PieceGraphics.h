#pragma once

// The pictures a piece kind is drawn with, kept by name: the icon family that an architecture's
// picture set holds for a tower, for one side of a wall or gate, for the moat's joints or its
// bridge. The graphics manager lives in a higher layer, which resolves the names to icons when it
// draws; the world only reads and keeps them. The family's icons are found by fixed names:
// "Top", "Window", "Brick", "Bottom", "Footing" for towers and walls, in addition "GateTop" and
// "GateBrick" for gates, the twelve joint names for the moat, and "North", "South", "West",
// "East" for its bridge.

#include "foundation/Types.h"

class Node;

class PieceGraphics
{
public:
    // The family named by the node's first value; none without a node or a value.
    explicit PieceGraphics(const Node* node);
    virtual ~PieceGraphics();

    PieceGraphics(const PieceGraphics&) = delete;
    PieceGraphics& operator=(const PieceGraphics&) = delete;

    const char* GetFamilyName() const { return familyName; }

private:
    const char* familyName = nullptr;
};

class GateGraphics : public PieceGraphics
{
public:
    using PieceGraphics::PieceGraphics;
};

class MoatJoints : public PieceGraphics
{
public:
    using PieceGraphics::PieceGraphics;
};

class MoatBridge : public PieceGraphics
{
public:
    using PieceGraphics::PieceGraphics;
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
