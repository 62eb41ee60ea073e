#pragma once

// The pieces of a fortress blueprint, placed on the cells of the battle field: courts, towers,
// walls, gates and the moat. Each is made by its PieceKind from a draft node of the blueprint and
// makes the fortress part that stands for it when a fortress is built (PlacePart).
//
// A blueprint is a designer's file and untrusted. A piece whose values do not fit the battle field
// is not valid and is not kept (the kinds check IsValid): every cell a piece covers must have
// coordinates from 0 to MaxCoordinate, so that any blueprint's extent fits the byte-sized grid
// with its border; courts, walls and gates need a size of at least one cell; a moat needs at least
// one segment of a known shape. Values the file leaves out read as 0.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/geometry/Rect.h"
#include "world/economy/Stock.h"

class EntryArena;
class FortressPart;
class Node;
template <class T> class EntryBlock;
class PieceKind;

class PlacedPiece
{
public:
    // The largest coordinate a covered cell may have.
    static constexpr i32 MaxCoordinate = 243;

    enum Orientation : u32
    {
        None = 0,
        North = 1,
        South = 2,
        West = 3,
        East = 4,
        Horizontal = 5,
        Vertical = 6,
    };

    explicit PlacedPiece(PieceKind* kind);
    virtual ~PlacedPiece();

    PlacedPiece(const PlacedPiece&) = delete;
    PlacedPiece& operator=(const PlacedPiece&) = delete;

    // Makes the fortress's part for this piece at the end of the fortress's parts, which own it;
    // null when they are full. The part takes the room for its piece objects from the arena when
    // it has enough left (see EntryArena).
    virtual FortressPart* PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena) = 0;
    // How many piece objects the piece's part makes: one per cell of a court, a wall or a moat,
    // one for a tower or a gate.
    virtual u32 CountObjects() const { return 1; }
    // The cells the piece covers; false (all four 0) when it covers none.
    virtual bool GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const;

    bool IsValid() const { return valid; }
    PieceKind* GetKind() const { return kind; }
    u8 GetX() const { return x; }
    u8 GetY() const { return y; }
    u8 GetHeight() const { return height; }
    u8 GetLength() const { return length; }
    u32 GetOrientation() const { return orientation; }
    // Courts have a cost, towers, walls and gates inputs, a moat both; a stock the piece does not
    // have holds no entries, and reads as nothing wherever a stock of zeros would be read.
    const Stock& GetCost() const { return cost; }
    const Stock& GetInputs() const { return inputs; }
    u16 GetWork() const { return work; }

    // The orientation keyword of a wall or gate ("stNorth" ... "stVertical"); None for anything else.
    static u32 ParseOrientation(const char* keyword);

protected:
    // The material entry's cost or inputs times the factor, written into the piece's own stock (a
    // piece is made per drawn part of every blueprint, so no copies are made on the way). Without
    // an entry the stock stays as made: without entries, which every Stock operation reads as
    // nothing, as it reads a stock of zeros.
    void ScaleEntryCost(i16 factor);
    void ScaleEntryInputs(i16 factor);
    // True when the value lies within the battle field.
    static bool OnField(i32 value) { return value >= 0 && value <= MaxCoordinate; }

    PieceKind* kind;
    u8 x = 0;
    u8 y = 0;
    u8 height = 0;
    u8 length = 1;
    u32 orientation = None;
    // Each kind of piece uses one or both of these; a stock the piece does not use is never made,
    // so that it takes nothing from the heap (there are two per drawn part of every blueprint).
    Stock cost{Stock::Unmade()};
    Stock inputs{Stock::Unmade()};
    u16 work = 0;
    bool valid = false;
};

// Widens the extent (minX, minY) to (maxX, maxY) to take in the cells from (x0, y0) to (x1, y1);
// while `first` is set the extent becomes those cells, and `first` is cleared.
void UniteExtent(bool& first, u8& minX, u8& minY, u8& maxX, u8& maxY, u8 x0, u8 y0, u8 x1, u8 y1);

// Values x, y, width, height: the rectangle of court cells.
class CourtPiece : public PlacedPiece
{
public:
    CourtPiece(PieceKind* kind, const Node* node);
    FortressPart* PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena) override;
    u32 CountObjects() const override;
    bool GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const override;
    const Rect& GetArea() const { return area; }

private:
    Rect area;
};

// Values x, y, height.
class TowerPiece : public PlacedPiece
{
public:
    TowerPiece(PieceKind* kind, const Node* node);
    FortressPart* PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena) override;
};

// Values x, y, length, height, orientation keyword. North, South and Horizontal run east from
// (x, y); West, East and Vertical run south; any other orientation covers (x, y) only.
class WallPiece : public PlacedPiece
{
public:
    WallPiece(PieceKind* kind, const Node* node);
    FortressPart* PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena) override;
    u32 CountObjects() const override { return length; }
    bool GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const override;
    // The cell step along the piece: (1, 0) running east, (0, 1) running south, (0, 0) otherwise.
    void GetStep(u8& dx, u8& dy) const;
};

class GatePiece : public WallPiece
{
public:
    using WallPiece::WallPiece;
    FortressPart* PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena) override;
    // A gate is one object however long its opening.
    u32 CountObjects() const override { return 1; }
};

// The twelve joint shapes of moat segments, in the order of the moat's joint icons.
constexpr u8 MoatShapeCount = 12;
extern const char* const MoatShapeNames[MoatShapeCount];
enum MoatShape : u32
{
    NorthWest = 0,
    NorthSouth = 1,
    NorthEast = 2,
    SouthWest = 3,
    SouthNorth = 4,
    SouthEast = 5,
    WestNorth = 6,
    WestSouth = 7,
    WestEast = 8,
    EastNorth = 9,
    EastSouth = 10,
    EastWest = 11,
};

class MoatSegment
{
public:
    MoatSegment(u8 x, u8 y, u8 length, u32 shape) : x(x), y(y), length(length), shape(shape) {}
    virtual ~MoatSegment();

    u8 GetX() const { return x; }
    u8 GetY() const { return y; }
    u8 GetLength() const { return length; }
    u32 GetShape() const { return shape; }
    // NorthSouth and SouthNorth run south, WestEast and EastWest run east; corners stay on one cell.
    bool RunsSouth() const { return shape == NorthSouth || shape == SouthNorth; }
    bool RunsEast() const { return shape == WestEast || shape == EastWest; }
    void GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const;

private:
    u8 x;
    u8 y;
    u8 length;
    u32 shape;
};

class MoatBridgeSite
{
public:
    MoatBridgeSite(u8 x, u8 y) : x(x), y(y) {}
    virtual ~MoatBridgeSite();
    u8 GetX() const { return x; }
    u8 GetY() const { return y; }

private:
    u8 x;
    u8 y;
};

// Made from the blueprint's "Moat" node: each child of type "Bridge" is a bridge site (x, y), every
// other child a segment (x, y, length, default 1) whose name is its shape keyword. Segments of an
// unknown shape or of length 0 are skipped.
class MoatPiece : public PlacedPiece
{
public:
    MoatPiece(PieceKind* kind, const Node* node);
    FortressPart* PlacePart(EntryBlock<FortressPart>& parts, EntryArena* arena) override;
    u32 CountObjects() const override;
    bool GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const override;

    const ObjectList<MoatSegment>& GetSegments() const { return segments; }
    const ObjectList<MoatBridgeSite>& GetBridges() const { return bridges; }
    bool HasBridgeAt(u8 cellX, u8 cellY) const;

    // The shape keyword's index, or -1 for an unknown keyword.
    static i32 ParseShape(const char* keyword);

private:
    ObjectList<MoatSegment> segments;
    ObjectList<MoatBridgeSite> bridges;
};
