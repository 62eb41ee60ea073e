/*
 * Moves a unit into one neighbouring cell. The constructor turns the unit to the cell and claims
 * it, and each tick then tires the unit and advances it at a fixed step speed until Advance
 * reports arrival.
 */
#include "battle/actions/MoveAction.h"

#include "battle/units/BattleUnit.h"
#include "world/battlefield/DirectionAnimation.h"
#include "world/military/UnitType.h"

MoveAction::MoveAction(BattleUnit* unit, u8 x, u8 y)
    : UnitAction(unit, DirectionAnimation::Move, true),
      stepSpeed(StepSpeed(unit->GetType() ? unit->GetType()->GetSpeed() : 0,
                          x != unit->GetX() && y != unit->GetY()))
{
    description.Set("move %02d:%02d", x, y);
    unit->FaceCell(x, y);
    unit->EnterCell(x, y);
}

u8 MoveAction::StepSpeed(u8 speed, bool diagonal)
{
    // The u32 keeps speed * 100 from overflowing. Example: speed 50 on a diagonal gives 5000 / 141
    // = 35 hundredths per tick; a unit with no type gets speed 0, which the clamp raises to 1.
    u32 step = diagonal ? u32(speed) * 100 / 141 : speed;
    return static_cast<u8>(step < 1 ? 1 : step > 100 ? 100 : step);
}

bool MoveAction::Step()
{
    unit->Exert();
    return unit->Advance(stepSpeed);
}
