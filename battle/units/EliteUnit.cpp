/*
 * The player's orders set commandTimer to CommandPause, drop the old target's selection and
 * replace the script, and an attack order marks its new target selected. Think hands over to the
 * base only once the timer reaches zero.
 */
#include "battle/units/EliteUnit.h"

#include "world/rules/World.h"

namespace
{
UnitType* EliteType()
{
    World* world = World::Current();
    // Without a current world the unit gets no type.
    return world ? world->GetEliteType() : nullptr;
}
} // namespace

EliteUnit::EliteUnit(BattleSide* side, u16 soldiers) : BattleUnit(side, EliteType(), soldiers) {}

void EliteUnit::Think()
{
    if (commandTimer == 0)
    {
        BattleUnit::Think();
        return;
    }
    // The countdown runs only while the unit has no script, so the pause starts after the order is
    // carried out.
    if (!GetScript())
        --commandTimer;
}

void EliteUnit::Deselect()
{
    if (target)
        target->SetSelected(0);
}

void EliteUnit::OnUnitFallen(BattleUnit* fallen)
{
    if (fallen == this || fallen == target)
        Deselect();
    BattleUnit::OnUnitFallen(fallen);
}

void EliteUnit::OnFalling()
{
    // The fallen hear no notices: the elite lets go of its selection itself.
    Deselect();
}

void EliteUnit::OrderMove(i32 cellX, i32 cellY)
{
    HoldCommand();
    Deselect();
    MoveTo(cellX, cellY);
}

void EliteUnit::OrderAttack(BattleUnit* unit)
{
    HoldCommand();
    Deselect();
    Attack(unit, true);
    if (unit)
        unit->SetSelected(1);
}
