#pragma once

// The pictures a piece kind is drawn with, kept by name: the icon family that an architecture's
// picture set holds for a tower, for one side of a wall or gate, for the moat's joints or its
// bridge. The graphics manager lives in a higher layer, which resolves the names to icons when it
// draws; the world only reads and keeps them. The family's icons are found by fixed names:
// "Top", "Window", "Brick", "Bottom", "Footing" for towers and walls, in addition "GateTop" and
// "GateBrick" for gates, the twelve joint names for the moat, and "North", "South", "West",
// "East" for its bridge.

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
