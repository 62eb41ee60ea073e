#pragma once

// The kinds of fortress piece an architecture offers. Each kind node of an architecture selects
// its class by its type ("Court", "Tower", "Wall", "Gate", "Moat"), names its material entry by
// that type too, and is known to blueprints by its own name: a blueprint's draft children name
// the kind they are made of. A kind makes the placed pieces of its class (CreatePiece) and keeps
// the names of the pictures it is drawn with (PieceGraphics.h).
//
// The kinds do not own their material or its entry (the World does). A kind whose material or
// entry the world lacks still makes pieces; their costs are then empty and their strength 1.

#include "foundation/Types.h"
#include "world/fortress/PieceGraphics.h"

class Material;
class MaterialEntry;
class Node;
class Picture;
class PieceObject;
class PlacedPiece;
struct FieldDrawing;

class PieceKind
{
public:
    // `material` may be none; the entry is the material's entry named by the node's type.
    PieceKind(const Node* node, Material* material);
    virtual ~PieceKind();

    PieceKind(const PieceKind&) = delete;
    PieceKind& operator=(const PieceKind&) = delete;

    // The placed piece of this kind that the draft node describes; none in the base and for a
    // node that does not fit the battle field.
    virtual PlacedPiece* CreatePiece(const Node* pieceNode);

    // Draws the piece object, a cell of a piece of this kind, on the current canvas, whose origin
    // the battle view has put at the top-left corner of the cell's rectangle on its picture; that
    // rectangle is `areaHeight` pixels high (the cell's height and the piece's lift). Towers, walls
    // and gates draw their levels from the ground up, each a level's height higher (only the
    // lowest while the walls are lowered), a level whose icon is missing skipped; the court fills
    // the cell with its picture, the moat draws its joint and its bridge. A missing picture draws
    // nothing. Nothing in the base.
    virtual void Draw(PieceObject& piece, const FieldDrawing& drawing, i16 areaHeight) const;

    // The kind of the node's type, or none for a type that is no kind. `setName` names the
    // picture set of its graphics (the architecture's name).
    static PieceKind* Create(const Node* node, Material* material, const char* setName);

    const char* GetName() const { return name; }
    Material* GetMaterial() const { return material; }
    MaterialEntry* GetEntry() const { return entry; }

protected:
    // The levels of the piece object from the ground up with the graphics (see Draw); nothing
    // without graphics.
    static void DrawLevels(const PieceGraphics* graphics, const PieceObject& piece,
                           const FieldDrawing& drawing, i16 areaHeight);

private:
    Material* material = nullptr;
    MaterialEntry* entry = nullptr;
    const char* name = nullptr;
};

class CourtKind : public PieceKind
{
public:
    CourtKind(const Node* node, Material* material, const char* setName);
    PlacedPiece* CreatePiece(const Node* pieceNode) override;
    // The court picture, tiled over the cell so that neighbouring court cells continue one texture.
    void Draw(PieceObject& piece, const FieldDrawing& drawing, i16 areaHeight) const override;
    // The picture that fills a court cell, by its name in the architecture's picture set.
    const char* GetPictureName() const { return pictureName; }
    Picture* GetPicture() const { return picture; }

private:
    const char* pictureName = nullptr;
    Picture* picture = nullptr;
};

class TowerKind : public PieceKind
{
public:
    TowerKind(const Node* node, Material* material, const char* setName);
    PlacedPiece* CreatePiece(const Node* pieceNode) override;
    void Draw(PieceObject& piece, const FieldDrawing& drawing, i16 areaHeight) const override;
    const PieceGraphics& GetGraphics() const { return graphics; }

private:
    PieceGraphics graphics;
};

// The six sides a wall or gate is drawn from, in orientation order minus one: North, South, West,
// East, Horizontal, Vertical.
constexpr u8 SideCount = 6;
extern const char* const SideNames[SideCount];

class WallKind : public PieceKind
{
public:
    WallKind(const Node* node, Material* material, const char* setName);
    ~WallKind() override;
    PlacedPiece* CreatePiece(const Node* pieceNode) override;
    // The levels with the graphics of the piece's orientation turned by the view; nothing for a
    // piece without orientation.
    void Draw(PieceObject& piece, const FieldDrawing& drawing, i16 areaHeight) const override;
    // The graphics of side i (0 North ... 5 Vertical); none when the node lacks that side.
    PieceGraphics* GetGraphics(u8 side) const { return side < SideCount ? sides[side] : nullptr; }

protected:
    PieceGraphics* sides[SideCount] = {};
};

class GateKind : public WallKind
{
public:
    GateKind(const Node* node, Material* material, const char* setName);
    PlacedPiece* CreatePiece(const Node* pieceNode) override;
};

class MoatKind : public PieceKind
{
public:
    MoatKind(const Node* node, Material* material, const char* setName);
    // Makes the blueprint's moat from its "Moat" node (see MoatPiece).
    PlacedPiece* CreatePiece(const Node* moatNode) override;
    // The filled joint while the moat holds water, else the sanded one, turned by the view; over
    // it the bridge where there is one, its side by the turned joint.
    void Draw(PieceObject& piece, const FieldDrawing& drawing, i16 areaHeight) const override;
    const MoatJoints& GetFilled() const { return filled; }
    const MoatJoints& GetSanded() const { return sanded; }
    const MoatBridge& GetBridge() const { return bridge; }

private:
    MoatJoints filled;
    MoatJoints sanded;
    MoatBridge bridge;
};
