// The path search and the sight lines of the battle map.

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/Direction.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleUnit.h"
#include "world/military/UnitType.h"

namespace
{
i32 Distance(i32 a, i32 b)
{
    return a > b ? a - b : b - a;
}

// One per 45 degrees between the direction a cell was entered in and the next step's, 4 for a
// reversal.
i32 TurnPenalty(u32 arrival, u32 direction)
{
    i32 turn = Distance(static_cast<i32>(arrival), static_cast<i32>(direction));
    return turn < 5 ? turn : 8 - turn;
}

// Costs add up in 64 bits and are held at the top of 32 bits. On a field of World::MaxFieldSize
// even a path through every cell at the dearest cost stays below it.
i32 Held(i64 value)
{
    return value > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<i32>(value);
}
} // namespace

u32 BattleMap::Estimate(i32 x1, i32 y1, i32 x2, i32 y2)
{
    i32 dx = Distance(x1, x2);
    i32 dy = Distance(y1, y2);
    return static_cast<u32>(dx > dy ? 10 * dx + 4 * dy : 10 * dy + 4 * dx);
}

bool BattleMap::IsLineClear(i32 x1, i32 y1, i32 x2, i32 y2) const
{
    i32 dx = Distance(x1, x2);
    i32 dy = Distance(y1, y2);
    i32 sx = x2 < x1 ? -1 : 1;
    i32 sy = y2 < y1 ? -1 : 1;
    bool alongY = dx < dy;
    i32 n = alongY ? dy : dx;
    i32 minor = alongY ? dx : dy;
    if (n < 1)
        return true;
    i32 error = n / 2;
    i32 x = x1;
    i32 y = y1;
    for (i32 k = 1;; k++)
    {
        error += minor;
        if (error >= n)
        {
            error -= n;
            if (alongY)
                x += sx;
            else
                y += sy;
        }
        if (k >= n)
            return true;
        if (alongY)
            y += sy;
        else
            x += sx;
        const FieldObject* cell = GetCell(x, y);
        if (cell && cell->GetRawHeight() != 0)
            return false;
    }
}

void BattleMap::BeginSearch()
{
    if (++searchMark != 0)
        return;
    // The numbers went round: no cell may keep one that a later search could take for its own.
    u32 cellCount = u32(size) * size;
    for (u32 i = 0; i < cellCount; i++)
        cells[i]->searchMark = 0;
    searchMark = 1;
}

void BattleMap::Prepare(FieldObject* cell, const BattleUnit* unit) const
{
    if (!cell || cell->searchMark == searchMark)
        return;
    cell->GetPathCost(unit);
    cell->open = 0;
    cell->closed = 0;
    cell->searchMark = searchMark;
}

bool BattleMap::FindPath(BattleUnit* unit, i32 goalX, i32 goalY, ReferenceList<FieldObject>& path,
                         bool avoidFriends)
{
    path.Clear();
    FieldObject* start = unit ? unit->GetCell() : nullptr;
    FieldObject* goal = GetCell(goalX, goalY);
    // A unit without a cell has nowhere to start from, and a goal off the grid cannot be reached.
    if (!start || !goal || start == goal)
        return true;
    if (unit->GetPathBudget() < 1)
        return false;
    // Units on walls, towers and closed gates never move.
    if (start->GetHeight(unit) != 0)
        return true;
    // Speed divides the step costs: a unit that cannot move stays where it is.
    u8 speed = unit->GetType() ? unit->GetType()->GetSpeed() : 0;
    if (speed == 0)
        return true;

    BeginSearch();
    Prepare(start, unit);
    u16 straight = static_cast<u16>(100 / speed);
    u16 diagonal = static_cast<u16>(141 / speed);

    open.Clear();
    start->g = 0;
    start->h = 0;
    start->f = 0;
    start->parent = nullptr;
    start->arrivalDirection = static_cast<u8>(unit->GetFacing() % Direction::Count);
    start->open = 1;
    (void)open.Push(start);

    for (;;)
    {
        if (open.IsEmpty())
            return true;
        unit->SpendSearchNode();
        ++searchCount;
        FieldObject* current = open.PopLowest();
        if (current == goal)
            break;
        current->open = 0;
        current->closed = 1;
        // A diagonal step looks at the two straight neighbours it passes, so all eight are
        // prepared before any step is weighed.
        for (u32 direction = 0; direction < Direction::Count; direction++)
        {
            const i32 x = current->x + Direction::StepX[direction];
            const i32 y = current->y + Direction::StepY[direction];
            Prepare(GetCell(x, y), unit);
        }
        for (u32 direction = 0; direction < Direction::Count; direction++)
        {
            FieldObject* next = current->GetNeighbour(direction);
            if (!next || next->closed)
                continue;
            if (avoidFriends && next->occupant && next->occupant->GetSide() == unit->GetSide())
                continue;
            i32 step = (Direction::IsDiagonal(direction) ? diagonal : straight) +
                       TurnPenalty(current->arrivalDirection, direction);
            i32 tentative = Held(i64(current->g) + next->cost + step);
            if (!next->open)
            {
                i32 dx = Distance(next->x, goalX);
                i32 dy = Distance(next->y, goalY);
                i32 larger = dx > dy ? dx : dy;
                i32 smaller = dx > dy ? dy : dx;
                next->h = (larger - smaller) * straight + smaller * diagonal;
                next->g = tentative;
                next->parent = current;
                next->f = Held(i64(next->g) + next->h);
                next->arrivalDirection = static_cast<u8>(direction);
                next->open = 1;
                (void)open.Push(next);
            }
            else if (tentative < next->g)
            {
                next->g = tentative;
                next->parent = current;
                next->f = Held(i64(next->g) + next->h);
                next->arrivalDirection = static_cast<u8>(direction);
                open.Lowered(next);
            }
        }
    }

    for (FieldObject* cell = goal; cell && cell != start; cell = cell->parent)
        if (!path.Append(cell))
        {
            path.Clear();
            return false;
        }
    return true;
}

void BattleMap::Tick()
{
    Battle* battle = Battle::Current();
    if (!battle)
        return;
    for (BattleUnit* unit : battle->GetUnits())
        unit->RestoreBudget();
}
