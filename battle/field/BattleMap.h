#pragma once

// The square grid of the current battle, one FieldObject per cell.
//
// A battle map is built for a land before its battle (or its fortress view) and deleted after it;
// a process-wide pointer names it while it exists, and all battle code reaches the grid through
// it. There is at most one at a time.
//
// Building the grid: with a fortress the field is the fortress's extent plus World::FieldMargin
// cells, at least the world's "FieldSize"; the fortress is centred (Fortress::PlaceOnField) and its
// piece objects get field objects of their own in their cells. A land with a fortress then seeds
// the random generator with its index in the current map's lands, so that it always gets the same
// terrain; a land without one takes its terrain from the running sequence. Every other cell, column
// by column, draws rand() % 1000 and walks the weights of the land's scenery: the first obstacle
// that the number falls under stands there, or plain ground when it falls past all of them (a land
// without a scenery gets plain ground everywhere). Then the generator is seeded from the clock
// again when a System is installed, and the search counter starts over.
//
// The map owns the field objects it made, including those of the fortress pieces; the piece
// objects themselves stay with the fortress, which the destructor resets (their damage is cleared,
// lost levels stay lost).
//
// The path search and the sight lines (BattleMapSearch.cpp): distances are in tenths of a cell,
// 10 per straight step and 14 per diagonal one; the search is A* over the cells with the costs of
// the field objects, budgeted per unit. A search works out the costs of the cells it reaches only,
// the start and the neighbours of every cell it takes from the open list.

#include "battle/field/OpenList.h"
#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/ReferenceList.h"

class BattleUnit;
class FieldObject;
class Fortress;
class Land;

class BattleMap : public CurrentInstance<BattleMap>
{
public:
    explicit BattleMap(Land* land);
    ~BattleMap();

    BattleMap(const BattleMap&) = delete;
    BattleMap& operator=(const BattleMap&) = delete;

    Land* GetLand() const { return land; }
    Fortress* GetFortress() const { return fortress; }
    u8 GetSize() const { return size; }
    // The object of the cell; none off the grid.
    FieldObject* GetCell(i32 x, i32 y) const
    {
        return x >= 0 && y >= 0 && x < size && y < size ? cells[x * size + y] : nullptr;
    }
    // The offsets that centred the fortress (0 without one).
    i16 GetXOffset() const { return xOffset; }
    i16 GetYOffset() const { return yOffset; }

    // The octile distance in tenths of a cell: 10 x the larger difference + 4 x the smaller.
    static u32 Estimate(i32 x1, i32 y1, i32 x2, i32 y2);
    // Whether no cell strictly between the two is raised (any non-zero height byte blocks). The
    // line steps along the axis of the larger difference (x on a tie) and moves along the other
    // whenever its error reaches the larger difference.
    bool IsLineClear(i32 x1, i32 y1, i32 x2, i32 y2) const;
    // A* from the unit's cell to the goal. `path` is emptied and then gets the cells from the goal
    // back to the first step. Results:
    // - true and an empty path: the unit already stands there, stands on a raised piece (it never
    //   moves), cannot move (Speed 0, or no cell), or no way exists after the whole reachable area
    //   was searched;
    // - true and a path: the way;
    // - false: the unit's budget is used up (it waits until the ticks have brought it back), or the
    //   path could not be stored.
    // Each cell taken from the open list costs the unit one unit of budget, even below zero: a
    // long search is finished, and paid for in the following ticks. With avoidFriends the cells
    // that units of the unit's own side occupy are never entered.
    [[nodiscard]] bool FindPath(BattleUnit* unit, i32 goalX, i32 goalY, ReferenceList<FieldObject>& path,
                                bool avoidFriends);
    // A battle tick: every unit of the current battle gets back some of its search budget.
    void Tick();

    // The cells taken from open lists since the current map was built.
    static u32 GetSearchCount() { return searchCount; }

private:
    // Puts the fortress's piece objects into the grid; false when the heap refused.
    bool PlaceFortress(u8 minX, u8 minY, u8 maxX, u8 maxY);
    // Fills every cell the fortress left empty with ground or an obstacle.
    void DrawTerrain();
    // Appends the object to the owned objects and puts it into its cell.
    void Put(FieldObject* object, i32 x, i32 y);
    // Starts a search: no cell has been prepared for it yet.
    void BeginSearch();
    // The cell decides its cost for the unit and its search marks clear, once per search: only the
    // cells a search reaches are prepared, and a cell's cost depends on nothing the search changes,
    // so the search finds what it would with every cell prepared up front.
    void Prepare(FieldObject* cell, const BattleUnit* unit) const;

    Land* land;
    Fortress* fortress = nullptr;
    u8 size = 0;
    i16 xOffset = 0;
    i16 yOffset = 0;
    // size x size objects, column by column: the object of (x, y) is at x * size + y.
    FieldObject** cells = nullptr;
    ObjectList<FieldObject> objects;
    OpenList open;
    // The current search's number; a cell whose own number differs is not prepared for it.
    u32 searchMark = 0;

    static u32 searchCount;
};
