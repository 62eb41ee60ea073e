#include "battle/scripts/MoveScript.h"

#include "battle/actions/AttackAction.h"
#include "battle/actions/BreakAction.h"
#include "battle/actions/MoveAction.h"
#include "battle/actions/WaitAction.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleUnit.h"
#include "media/canvas/Canvas.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/military/UnitType.h"

namespace
{
u8 OnGrid(i32 value)
{
    BattleMap* map = BattleMap::Current();
    i32 last = map && map->GetSize() > 0 ? map->GetSize() - 1 : 0;
    return static_cast<u8>(value < 0 ? 0 : value > last ? last : value);
}
} // namespace

MoveScript::MoveScript(BattleUnit* unit, i32 x, i32 y)
    : UnitScript(unit), targetX(OnGrid(x)), targetY(OnGrid(y)), avoidFriends(unit->GetPatience() == 0 ? 1 : 0)
{
    description.Set("move to %02d:%02d", targetX, targetY);
}

void MoveScript::Replan()
{
    nextCell = nullptr;
    path.Clear();
}

UnitAction* MoveScript::Next()
{
    BattleMap* map = BattleMap::Current();
    if (!map)
        return nullptr;
    if (!nextCell)
    {
        if (path.Count() == 0)
        {
            if (!map->FindPath(unit, targetX, targetY, path, avoidFriends != 0))
                return new WaitAction(unit, 1);
            avoidFriends = 0;
            if (path.Count() == 0)
                return nullptr;
        }
        nextCell = path.RemoveAt(static_cast<u16>(path.Count() - 1));
    }
    if (!nextCell->IsWalkable(unit))
    {
        // In the fortress view nothing is broken: waiting for the obstacle to go would be forever.
        Battle* battle = Battle::Current();
        if (!battle || !battle->GetInvaderSide())
            return nullptr;
        return new BreakAction(unit, nextCell);
    }
    BattleUnit* occupant = nextCell->GetOccupant();
    // Free means nobody stands there: a piece whose part would not take this unit as a post is
    // still walked over.
    if (!occupant)
    {
        FieldObject* cell = nextCell;
        nextCell = nullptr;
        return new MoveAction(unit, cell->GetX(), cell->GetY());
    }
    if (occupant->GetSide() != unit->GetSide())
        return new AttackAction(unit, occupant);
    if (unit->GetPatience() == 0)
    {
        avoidFriends = 1;
        Replan();
    }
    return new WaitAction(unit, 1);
}

void MoveScript::OnFieldChanged(FieldObject* object)
{
    if (object == nextCell || path.Contains(object))
        return;
    if (object->GetMoatFlag() && unit->GetType() && unit->GetType()->GetDigging() > 0)
        return;
    Replan();
}

void MoveScript::DrawDebug(const FieldDrawing& drawing)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    // Black at half opacity halves every pixel under it: the path shows as a shadow on the field.
    const u8 opacity = canvas->Opacity();
    const Color fill = canvas->FillColor();
    canvas->SetFillColor(Color(0, 0, 0));
    canvas->SetOpacity(128);
    for (FieldObject* cell : path)
    {
        // The ground rectangle: the bottom of the cell's screen rectangle, below any lift.
        const Rect& area = cell->GetScreenRect();
        const i32 top = area.Top() + area.Height() - drawing.cellHeight;
        canvas->FillRect(Rect(area.Left(), static_cast<i16>(top), drawing.cellWidth, drawing.cellHeight));
    }
    canvas->SetOpacity(opacity);
    canvas->SetFillColor(fill);
}
