#pragma once

// A body of soldiers of one unit type on one cell of the battle grid.
//
// This much of a unit is what the battle field asks of it: its side and type, its soldiers and the
// casualties and wounds they collect, the cell it occupies and the direction it faces, and its
// budget for the path search. Distances, ranges and sight between units are measured on the grid
// (in tenths of a cell, 5 per level of height between them).
//
// Every unit appends itself to the current battle's list of units when it is made and takes itself
// out when it is deleted. It does not own its cell; the battle map outlives its units.

#include "foundation/Types.h"

class BattleSide;
class FieldObject;
class UnitType;

class BattleUnit
{
public:
    // The search budget a unit starts with and never exceeds, and what each battle tick gives back.
    static constexpr i16 MaxPathBudget = 500;
    static constexpr i16 BudgetPerTick = 50;

    BattleUnit(BattleSide* side, UnitType* type, u16 soldiers);
    virtual ~BattleUnit();

    BattleUnit(const BattleUnit&) = delete;
    BattleUnit& operator=(const BattleUnit&) = delete;

    // A field object was destroyed (Battle::NotifyFieldChanged). Nothing yet: a unit without a
    // script has no plan that the change could spoil.
    virtual void OnFieldChanged(FieldObject* object);

    // Takes the cell facing that way; fails off the grid, on an occupied cell and where the cell is
    // not free for this unit.
    [[nodiscard]] bool Occupy(i32 cellX, i32 cellY, u32 direction);
    // The level the unit stands at: its cell's height for this unit (a defender in its gate stands
    // at 0); 0 without a cell.
    u8 GetHeight() const;
    // `blows` blows of `chance` percent: a blow that lands wounds unless a second roll falls below the
    // type's Defense; wounds that reach the type's Strength make a casualty. The volley stops when
    // every soldier is a casualty. True when the unit has no soldiers.
    bool Strike(u8 chance, u16 blows);

    // Estimate from the unit's cell to the cell.
    u32 DistanceTo(i32 cellX, i32 cellY) const;
    // The distance to the other unit, 5 more per level of height between them.
    u16 GetDistance(const BattleUnit* other) const;
    // Within 5 x (own level + 2 x the type's Range); a reach of exactly 10 counts as 14, so that
    // Range 1 on the ground reaches the eight neighbours.
    bool IsInRange(const BattleUnit* other) const;
    // No raised cell lies between the two.
    bool CanSee(const BattleUnit* other) const;
    // The percent chance that every soldier misses an object of that defence when each hits with
    // chance `value`: 100 for a unit without soldiers or when no blow can get through, 0 once it
    // rounds down to nothing. The last few answers are kept while the soldiers stay the same, so a
    // search that asks for every cell computes each once.
    u32 EstimateMissChance(u8 value, u8 defence) const;

    // One node of a search: the budget drops by one, even below zero.
    void SpendSearchNode();
    // A battle tick: the budget grows by BudgetPerTick, up to MaxPathBudget.
    void RestoreBudget();

    BattleSide* GetSide() const { return side; }
    UnitType* GetType() const { return type; }
    u16 GetSoldiers() const { return soldiers; }
    u16 GetCasualties() const { return casualties; }
    u8 GetWounds() const { return wounds; }
    u32 GetFacing() const { return facing; }
    u8 GetX() const { return x; }
    u8 GetY() const { return y; }
    FieldObject* GetCell() const { return cell; }
    bool IsPlaced() const { return placed != 0; }
    i16 GetPathBudget() const { return pathBudget; }
    void SetPathBudget(i16 value) { pathBudget = value; }

private:
    struct MissEstimate
    {
        u8 value;
        u8 defence;
        u16 soldiers;
        u8 result;
        u8 used;
    };
    static constexpr u8 MissCacheSize = 4;

    BattleSide* side;
    UnitType* type;
    u16 soldiers;
    u16 casualties = 0;
    u8 wounds = 0;
    u32 facing = 0;
    u8 x = 0;
    u8 y = 0;
    FieldObject* cell = nullptr;
    i16 pathBudget = MaxPathBudget;
    u8 placed = 0;
    mutable MissEstimate missCache[MissCacheSize] = {};
    mutable u8 missCacheNext = 0;
};
