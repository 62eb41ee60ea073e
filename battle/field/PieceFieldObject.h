#pragma once

// The field object of one fortress piece object (a court, tower or wall cell; the gate and the moat
// have kinds of their own). The fortress part owns the piece object for the whole life of the
// fortress; the battle map makes this object for it when the grid is built and deletes it with the
// grid. Height and damage are read and written in the piece object itself, so a level lost in
// battle is lost in the fortress at once and goes into its stored form unchanged; occupants, fallen
// units and the search's scratch live here.
//
// A standing piece blocks walking and sight. Invaders may break through it: it strikes back at a
// unit that breaks at it with its material's Hazard, then takes the unit's Siege. It cannot be
// broken by a unit without Siege, nor when its material absorbs every blow (Defense 100); the
// defenders never besiege their own fortress, and once the battle has ended nobody does.

#include "battle/field/FieldObject.h"

class MaterialEntry;
class PieceObject;

class PieceFieldObject : public FieldObject
{
public:
    explicit PieceFieldObject(PieceObject* piece);

    u8 GetRawHeight() const override;
    void SetRawHeight(u8 value) override;
    u8 GetDamage() const override;
    void SetDamage(u8 value) override;

    // No occupant, and the part accepts the unit's type (a court every unit, the other parts the
    // types that list the piece's material entry as an emplacement).
    bool IsFree(const BattleUnit* unit) const override;
    bool OnStruck(BattleUnit* unit) override;
    bool IsDestroyed() const override;
    // One level less: the battle view refits, the screen shakes (longer when the piece is gone)
    // and the material's sound is queued.
    void Collapse() override;
    void GetPathCost(const BattleUnit* unit) override;
    // The piece kind draws the piece (its levels, the court's picture, the moat's joint).
    void DrawStatic(const FieldDrawing& drawing) override;

    PieceObject* GetPiece() const { return piece; }

protected:
    // The piece strikes the unit once with its Hazard; false when that leaves the unit without
    // soldiers, otherwise whether the unit's Siege broke a level.
    bool HitBack(BattleUnit* unit);
    // Strikes the unit back and reports whether it still has soldiers.
    bool StrikeBack(BattleUnit* unit);
    // Whether the unit may break at a standing piece at all (see the top of this file), given the
    // chance its type breaks with.
    bool MayBreak(const BattleUnit* unit, u8 chance) const;
    // The standing piece for a search: no diagonal cuts past it, and it is passable where the unit
    // may break it, at `weight` times the chance that the unit's volley of that chance misses an
    // object of that defence (held at 65535).
    void CostToBreak(const BattleUnit* unit, u8 chance, u32 weight, u8 against);
    MaterialEntry* GetEntry() const;

    PieceObject* piece;
};
