/*
 * Turns a tap on the field picture into a debug selection or an order for the player side's elite.
 * The layout's CellAt finds the tapped cell, and the cell's occupant decides between flipping its
 * selected flag, an attack and a move.
 */
#include "app/views/BattleViewOrders.h"

#include "app/views/BattleViewLayout.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "battle/units/EliteUnit.h"
#include "foundation/geometry/Point.h"

bool BattleViewOrders::Tap(const BattleViewLayout& layout, const Point& picture, bool debug)
{
    Battle* battle = Battle::Current();
    BattleMap* map = BattleMap::Current();
    BattleSide* side = battle ? battle->GetPlayerSide() : nullptr;
    EliteUnit* elite = side ? side->GetElite() : nullptr;
    // Debug mode needs only the map. Orders also need the elite, which is dereferenced below.
    if (!map || (!debug && !elite))
        return false;
    u8 x = 0;
    u8 y = 0;
    if (!layout.CellAt(picture, x, y))
        return false;
    FieldObject* cell = map->GetCell(x, y);
    if (!cell)
        return false;
    BattleUnit* occupant = cell->GetOccupant();
    if (debug)
    {
        if (!occupant)
            return false;
        occupant->SetSelected(occupant->IsSelected() ? 0 : 1);
        return true;
    }
    cell->Flash();
    if (occupant && occupant->GetSide() != side)
        elite->OrderAttack(occupant);
    else
        elite->OrderMove(x, y);
    return true;
}
