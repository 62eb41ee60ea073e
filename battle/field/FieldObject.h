#pragma once

// What stands on one cell of the battle grid. The BattleMap fills every cell with exactly one field
// object: plain ground (a FieldObject itself), an obstacle of the land's scenery (ObstacleObject),
// or a fortress piece (PieceFieldObject and its gate and moat kinds, which keep their height,
// damage and water in the fortress's own piece objects).
//
// A field object has a height in levels (a unit on it stands at that level; any height blocks sight
// lines), a strength (the damage that takes away one level or destroys it) and a defence (percent of
// landed blows it absorbs). At most one unit occupies it; units that fell on it stay listed there.
// Units strike objects that block their way (OnStruck, Hit): an object that collapses loses a level
// or its obstacle, and when it is destroyed every unit hears of it.
//
// The path search keeps its scratch data in the objects (GetPathCost sets what a unit may do with
// the cell), so a search allocates nothing per cell. The grid is never saved.
//
// The battle view draws the objects in two passes, on the current canvas. The static pass
// (DrawStatic) goes into its picture of the field, the origin at the top-left corner of the cell's
// screen rectangle: the fortress pieces. The moving pass (Draw) paints over the picture on every
// frame in picture coordinates: the flash of a tapped cell, the units, and the scenery's obstacles,
// so that a nearer obstacle hides what stands behind it.
//
// Operations that reach the battle (redraws, refits, shakes, sounds, notices, whether it has ended,
// who defends) go through the current Battle and do nothing without one.

#include "foundation/Types.h"
#include "foundation/containers/ReferenceList.h"
#include "foundation/geometry/Rect.h"

class BattleMap;
class BattleUnit;
class CellLook;
class OpenList;
struct FieldDrawing;

class FieldObject
{
public:
    // Plain ground: height 0, strength 1, defence 0, walkable, corners free to cut, no cost.
    FieldObject();
    virtual ~FieldObject();

    FieldObject(const FieldObject&) = delete;
    FieldObject& operator=(const FieldObject&) = delete;

    // The level at which the unit stands on this object.
    virtual u8 GetHeight(const BattleUnit* unit) const;
    // Whether the unit may take the cell: here, when nobody occupies it.
    virtual bool IsFree(const BattleUnit* unit) const;
    // Whether the unit may walk over the cell without breaking anything.
    virtual bool IsWalkable(const BattleUnit* unit) const;
    // Levels the object to the ground at once.
    virtual void Flatten();
    // Whether a scenery obstacle stands on the cell (what a unit that finds no free cell left on
    // the field clears to stand there).
    virtual bool HoldsObstacle() const;
    // The unit strikes the object that blocks its way; true when the object collapsed.
    virtual bool OnStruck(BattleUnit* unit);
    virtual bool IsDestroyed() const;
    // The object loses one level (or its obstacle, or its water).
    virtual void Collapse();
    // Whether the battle view must draw the cell in the current frame: it flashes, or units stand
    // or lie on it (or an obstacle stands there).
    virtual bool NeedsRedraw() const;
    // The static pass: nothing for the ground (the view lays the scenery's texture under it).
    virtual void DrawStatic(const FieldDrawing& drawing);
    // The moving pass: while the flash counter is odd the screen rectangle is darkened through the
    // default subtract filter; a flashing cell counts down once per drawing. Then the fallen units
    // and the occupant that stand at the object's own height.
    virtual void Draw(const FieldDrawing& drawing);
    // What Draw would draw now, told without drawing (the flash is not counted down).
    virtual void DescribeLook(const FieldDrawing& drawing, CellLook& look) const;
    // Sets passable, cornerCut and cost of the cell for a search by this unit: the ground is free.
    virtual void GetPathCost(const BattleUnit* unit);

    // The height and damage bytes themselves. Fortress pieces keep them in their piece objects.
    virtual u8 GetRawHeight() const { return height; }
    virtual void SetRawHeight(u8 value) { height = value; }
    virtual u8 GetDamage() const { return damage; }
    virtual void SetDamage(u8 value) { damage = value; }

    // No occupant, no fallen units, no damage.
    void Reset();
    // The occupant has fallen here: it moves to the fallen units and the cell is free.
    void ReleaseUnit();
    // The cell blinks (the battle view calls it for a tapped cell).
    void Flash() { flash = static_cast<u8>(flash + 3); }
    // The outline and both diagonals of the screen rectangle in black at half opacity on the current
    // canvas (the grid overlay, and the raised cells while the walls are lowered).
    void DrawGrid() const;
    // Rolls `blows` blows of `chance` percent each against the object: a blow that lands counts as
    // damage unless a second roll falls below the defence. When the damage reaches the strength the
    // remaining blows are lost, the object collapses and its damage starts over. True when the
    // object collapsed or was already destroyed.
    bool Hit(u8 chance, u16 blows);
    // Hit with the unit type's Attack, Digging or Siege as chance and the unit's soldiers as blows.
    bool HitByAttack(const BattleUnit* unit);
    bool HitByDigging(const BattleUnit* unit);
    bool HitBySiege(const BattleUnit* unit);
    // The neighbour in the direction (0-7) that the current search may step to: none at the grid's
    // edge, when it is not passable, and for a diagonal step when either straight cell it passes
    // does not let corners be cut.
    FieldObject* GetNeighbour(u32 direction) const;

    u8 GetX() const { return x; }
    u8 GetY() const { return y; }
    void SetCell(u8 cellX, u8 cellY)
    {
        x = cellX;
        y = cellY;
    }
    u8 GetStrength() const { return strength; }
    u8 GetDefence() const { return defence; }
    u8 GetFortressFlag() const { return fortressFlag; }
    u8 GetMoatFlag() const { return moatFlag; }
    BattleUnit* GetOccupant() const { return occupant; }
    void SetOccupant(BattleUnit* unit) { occupant = unit; }
    const ReferenceList<BattleUnit>& GetFallenUnits() const { return fallenUnits; }
    const Rect& GetScreenRect() const { return screenRect; }
    void SetScreenRect(const Rect& rect) { screenRect = rect; }
    u8 IsHidden() const { return hidden; }
    void SetHidden(u8 value) { hidden = value; }
    u8 GetFlash() const { return flash; }
    // The view draws a cell once per rectangle of its row's region and counts its flash down once a
    // frame: it gives each drawing the count the frame started with.
    void SetFlash(u8 value) { flash = value; }

    // What the last GetPathCost decided.
    u8 IsPassable() const { return passable; }
    u8 CanCutCorner() const { return cornerCut; }
    u16 GetCost() const { return cost; }

    // A cost in 32 bits stored as the u16 the search adds: at most 65535.
    static u16 SaturatedCost(u32 value) { return value > 0xFFFF ? 0xFFFF : static_cast<u16>(value); }

protected:
    // What the search finds on open ground: walkable, corners free to cut, no cost.
    void OpenForSearch()
    {
        passable = 1;
        cornerCut = 1;
        cost = 0;
    }

    u8 x = 0;
    u8 y = 0;
    u8 height = 0;
    u8 strength = 1;
    u8 defence = 0;
    u8 damage = 0;
    u8 fortressFlag = 0;
    u8 moatFlag = 0;
    BattleUnit* occupant = nullptr;
    ReferenceList<BattleUnit> fallenUnits;
    Rect screenRect;
    u8 hidden = 0;
    u8 flash = 0;

    u8 passable = 1;
    u8 cornerCut = 1;
    u16 cost = 0;

private:
    friend class BattleMap;
    friend class OpenList;

    // Scratch of the path search (BattleMapSearch.cpp), valid during one search only.
    u8 open = 0;
    u8 closed = 0;
    u8 arrivalDirection = 0;
    i32 f = 0;
    i32 g = 0;
    i32 h = 0;
    FieldObject* parent = nullptr;
    // The place in the open list's heap, and when the node was opened (ties go to the earlier).
    u32 heapIndex = 0;
    u32 openOrder = 0;
    // The number of the search that last prepared the cell (BattleMap::Prepare).
    u32 searchMark = 0;
};
