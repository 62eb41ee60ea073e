/*
 * Wraps a scenery obstacle in a grid cell. While the obstacle pointer is set, the cell blocks
 * walking, is struck with Attack and draws the obstacle. Clear drops the pointer, and every query
 * then behaves as plain ground.
 */
#include "battle/field/ObstacleObject.h"

#include "battle/core/Battle.h"
#include "battle/units/BattleUnit.h"
#include "world/battlefield/Obstacle.h"
#include "world/military/UnitType.h"

ObstacleObject::ObstacleObject(Obstacle* obstacle) : obstacle(obstacle)
{
    // With no obstacle, strength 1 and cornerCut 1 start the cell as open ground; with one,
    // cornerCut 0 forbids diagonal steps past it.
    strength = obstacle ? obstacle->GetStrength() : 1;
    cornerCut = obstacle ? 0 : 1;
}

void ObstacleObject::Clear()
{
    obstacle = nullptr;
    OpenForSearch();
}

bool ObstacleObject::IsFree(const BattleUnit*) const
{
    return !occupant && !obstacle;
}

bool ObstacleObject::IsWalkable(const BattleUnit*) const
{
    return !obstacle;
}

void ObstacleObject::Flatten()
{
    Clear();
}

bool ObstacleObject::HoldsObstacle() const
{
    return obstacle != nullptr;
}

bool ObstacleObject::OnStruck(BattleUnit* unit)
{
    return HitByAttack(unit);
}

bool ObstacleObject::IsDestroyed() const
{
    return !obstacle;
}

void ObstacleObject::Collapse()
{
    Clear();
    if (Battle* battle = Battle::Current())
        battle->RefreshCell(x, y);
}

bool ObstacleObject::NeedsRedraw() const
{
    // A standing obstacle asks for a redraw every time, whatever the base reports.
    return FieldObject::NeedsRedraw() || obstacle;
}

void ObstacleObject::Draw(const FieldDrawing& drawing)
{
    if (obstacle)
        obstacle->Draw(screenRect.Origin(), drawing);
    else
        FieldObject::Draw(drawing);
}

void ObstacleObject::DescribeLook(const FieldDrawing& drawing, CellLook& look) const
{
    if (obstacle)
        obstacle->DescribeLook(screenRect.Origin(), drawing, look);
    else
        FieldObject::DescribeLook(drawing, look);
}

void ObstacleObject::GetPathCost(const BattleUnit* unit)
{
    if (!obstacle)
        return;
    const UnitType* type = unit ? unit->GetType() : nullptr;
    u8 attack = type ? type->GetAttack() : 0;
    // A chance of 0 never breaks it: the search must not walk into it.
    passable = attack > 0 ? 1 : 0;
    // The unit is dereferenced only when passable, which needs a type and so a unit. Example:
    // Strength 40 and a miss chance of 25 give cost 1000.
    cost = passable ? SaturatedCost(u32(obstacle->GetStrength()) * unit->EstimateMissChance(attack, 0)) : 0;
}
