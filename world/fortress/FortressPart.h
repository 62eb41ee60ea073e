#pragma once

// The parts of a fortress: one per placed piece of its blueprint, plus one for the moat. Each part
// makes and owns the piece objects of its piece's cells (PieceObject.h) and answers for them as a
// whole: how many levels are built of how many, whether it is complete, which units may stand on
// it, and where its objects lie on the battle field. A part's objects, all of one class, are made
// together in one block when the part is made, as many as its piece counts (CountObjects); when
// the heap refuses the block the part has none. The parts of one fortress lie side by side in the
// fortress's own block, so the part classes add no members to FortressPart; the fortress's arena
// holds the parts and their objects' blocks in one allocation.

#include "foundation/Types.h"
#include "foundation/containers/EntryBlock.h"
#include "world/fortress/PieceObject.h"

class InStream;
class MaterialEntry;
class OutStream;
class PlacedPiece;
class UnitType;

class FortressPart
{
public:
    // The part classes make their objects, taking the room from the arena when one is given and
    // has it left.
    explicit FortressPart(PlacedPiece* piece);
    virtual ~FortressPart();

    FortressPart(const FortressPart&) = delete;
    FortressPart& operator=(const FortressPart&) = delete;

    // Each piece object's stored form in list order, read (LoadObjects) as the class the part made
    // them of; the moat's part says so in its own Load.
    virtual void Load(InStream& stream);
    // Stores the objects in one run: the StoredSize bytes that Store puts in place.
    void Save(OutStream& stream) const;
    // The stored form's size, and the form put at `at` (StoredSize bytes) for a fortress that
    // stores all its parts in one run; returns the place after it. The objects store as the class
    // the part made them of (StoreObjects); a part whose objects store more than a PieceObject (the
    // moat) says so in its own.
    virtual u32 StoredSize() const;
    virtual u8* Store(u8* at) const;
    // Gives each piece object its cell, starting at the offset plus the piece's cell. The offsets
    // are signed: a fortress drawn far from the blueprint's origin is moved back toward the field's
    // centre. The caller keeps every cell on its grid (a cell outside 0-255 would wrap).
    virtual void Place(i16 xOffset, i16 yOffset);
    // Whether a unit of the type may stand on the part: its type lists the piece's material entry
    // (that material's, not another's of the same name) among its emplacements. A court accepts
    // every unit.
    virtual bool Accepts(const UnitType* unitType) const;

    // The sums of the objects' current and full levels (16-bit).
    void GetLevels(u16& current, u16& full) const;
    // 100 x current / full; 100 for a part without levels (a court).
    u8 GetIntegrity() const;
    bool IsComplete() const;
    void Complete();
    // Clears the damage of every object.
    void Reset();

    PlacedPiece* GetPiece() const { return piece; }
    // The piece kind's material entry; none when the world lacks it.
    MaterialEntry* GetEntry() const;
    const EntryBlock<PieceObject>& GetObjects() const { return objects; }

protected:
    // Makes room for as many objects of the class as the piece counts; false (no objects) when
    // there are none or the heap refuses.
    template <class Object> bool MakeRoom(EntryArena* arena)
    {
        u32 n = CountObjectsOfPiece();
        return n <= 0xFFFF && objects.template Reset<Object>(static_cast<u16>(n), arena);
    }
    // Fills the room with objects of the class, each made with the part and its piece's kind.
    template <class Object> void MakeObjects(EntryArena* arena)
    {
        if (!MakeRoom<Object>(arena))
            return;
        while (objects.Count() < objects.Capacity())
            objects.template Emplace<Object>(this, KindOfPiece());
    }
    PieceKind* KindOfPiece() const;
    // The piece's CountObjects; 0 without a piece.
    u32 CountObjectsOfPiece() const;
    // Lays the objects out one after the other from (x, y), moving (dx, dy) per object.
    void PlaceInLine(i32 cellX, i32 cellY, u8 dx, u8 dy);
    // Puts the stored form of every object, each of class Object, at `at`; returns the place after.
    template <class Object> u8* StoreObjects(u8* at) const
    {
        for (const PieceObject* object : objects)
            at = static_cast<const Object*>(object)->Store(at);
        return at;
    }
    // Reads the stored form of every object, each of class Object: in one pass when the stream
    // holds them in memory, else object by object through their Load.
    template <class Object> void LoadObjects(InStream& stream);

    PlacedPiece* piece;
    EntryBlock<PieceObject> objects;
};

class CourtPiece;
class GatePiece;
class MoatPiece;
class TowerPiece;
class WallPiece;

// One court object per cell of the court's rectangle, column by column.
class CourtPart : public FortressPart
{
public:
    CourtPart(CourtPiece* piece, EntryArena* arena);
    void Place(i16 xOffset, i16 yOffset) override;
    bool Accepts(const UnitType* unitType) const override;
};

class TowerPart : public FortressPart
{
public:
    TowerPart(TowerPiece* piece, EntryArena* arena);
};

// One wall object per cell of the wall's length.
class WallPart : public FortressPart
{
public:
    WallPart(WallPiece* piece, EntryArena* arena);
    void Place(i16 xOffset, i16 yOffset) override;
};

class GatePart : public FortressPart
{
public:
    GatePart(GatePiece* piece, EntryArena* arena);
};

// The moat's objects along its segments; straight segments carry bridges where the blueprint has
// a bridge site.
class MoatPart : public FortressPart
{
public:
    MoatPart(MoatPiece* piece, EntryArena* arena);
    // Its objects are moat cells, which store their water too.
    void Load(InStream& stream) override;
    u32 StoredSize() const override;
    u8* Store(u8* at) const override;
    void Place(i16 xOffset, i16 yOffset) override;
};
