#pragma once

// The battle-field objects of a fortress: one per cell that a fortress part covers. A fortress part
// makes and owns them for the whole life of the fortress. Their heights record how far each piece
// is built or how much of it a siege has broken, and go into the fortress's stored form with the
// damage toward the next lost level and, for the moat, whether it holds water.
//
// This file holds what the fortress itself needs of them: the cell, the height and damage, the
// strength and defence of the material, and building (levels, raising, settling). The battle map
// gives each of them a field object of its own for the grid, which reads and writes the height,
// the damage and the water through it: a level lost in battle is lost in the fortress at once.
// The occupants, the path search and the blows belong to the battle layer.

#include "foundation/Types.h"

class FortressPart;
class InStream;
class MoatObject;
class OutStream;
class PieceKind;
class PlacedPiece;

class PieceObject
{
public:
    // Strength and defence come from the kind's material entry (1 and 0 without one); height 0.
    PieceObject(FortressPart* part, PieceKind* kind);
    virtual ~PieceObject();

    PieceObject(const PieceObject&) = delete;
    PieceObject& operator=(const PieceObject&) = delete;

    // Stored form: u8 height, u8 damage. A stored height above the piece's full height (a save of
    // other rules) is cut to the full height.
    virtual void Load(InStream& stream);
    virtual void Save(OutStream& stream) const;
    // The stored form put at `at` (StoredSize bytes); returns the place after it. A part stores
    // all its objects in one run through the Store of the class it made them of.
    static constexpr u32 StoredSize = 2;
    u8* Store(u8* at) const
    {
        at[0] = height;
        at[1] = damage;
        return at + StoredSize;
    }
    // What Load reads, from the stored form at `at` (StoredSize bytes), with the piece's full height
    // given; returns the place after it. A part whose objects' stored forms lie in memory loads
    // them all in one pass through the Restore of the class it made them of.
    const u8* Restore(const u8* at, u8 fullHeight)
    {
        height = at[0] > fullHeight ? fullHeight : at[0];
        damage = at[1];
        return at + StoredSize;
    }
    // current = height, full = the placed piece's height.
    virtual void GetLevels(u16& current, u16& full) const;
    // One more level unless settled.
    virtual void RaiseLevel();
    // Whether the object is a gate, which its own defenders walk through.
    virtual bool IsGate() const { return false; }
    // The object as a moat cell; none for the other pieces.
    virtual MoatObject* AsMoat() { return nullptr; }

    bool IsSettled() const;
    // Raises the object to its full height.
    void Settle();
    // Clears the damage toward the next lost level (after a battle).
    void Reset();

    FortressPart* GetPart() const { return part; }
    PieceKind* GetKind() const { return kind; }
    // The blueprint's placed piece the object belongs to, and its full height (0 without one).
    PlacedPiece* GetPlacedPiece() const;
    u8 GetFullHeight() const { return FullHeight(); }
    u8 GetX() const { return x; }
    u8 GetY() const { return y; }
    void SetCell(u8 cellX, u8 cellY)
    {
        x = cellX;
        y = cellY;
    }
    u8 GetHeight() const { return height; }
    void SetHeight(u8 value) { height = value; }
    u8 GetStrength() const { return strength; }
    u8 GetDefence() const { return defence; }
    u8 GetDamage() const { return damage; }
    void SetDamage(u8 value) { damage = value; }

protected:
    // The placed piece's full height.
    u8 FullHeight() const;

    FortressPart* part;
    PieceKind* kind;
    u8 x = 0;
    u8 y = 0;
    u8 height = 0;
    u8 strength = 1;
    u8 defence = 0;
    u8 damage = 0;
};

class CourtObject : public PieceObject
{
public:
    using PieceObject::PieceObject;
};

class TowerObject : public PieceObject
{
public:
    using PieceObject::PieceObject;
};

class WallObject : public PieceObject
{
public:
    using PieceObject::PieceObject;
};

class GateObject : public PieceObject
{
public:
    using PieceObject::PieceObject;
    bool IsGate() const override { return true; }
};

// A moat cell: one level, which is its water. Stored form: height, damage, then u8 filled.
class MoatObject : public PieceObject
{
public:
    MoatObject(FortressPart* part, PieceKind* kind, u32 joint, u8 bridge);

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;
    static constexpr u32 StoredSize = PieceObject::StoredSize + 1;
    u8* Store(u8* at) const
    {
        at = PieceObject::Store(at);
        at[0] = filled;
        return at + 1;
    }
    const u8* Restore(const u8* at, u8 fullHeight)
    {
        at = PieceObject::Restore(at, fullHeight);
        filled = at[0] ? 1 : 0;
        return at + 1;
    }
    // current = 1 when filled, full = 1.
    void GetLevels(u16& current, u16& full) const override;
    // Fills the moat.
    void RaiseLevel() override;
    MoatObject* AsMoat() override { return this; }

    u32 GetJoint() const { return joint; }
    u8 IsFilled() const { return filled; }
    void SetFilled(u8 value) { filled = value ? 1 : 0; }
    u8 HasBridge() const { return bridge; }

private:
    u32 joint;
    u8 filled = 0;
    u8 bridge;
};
