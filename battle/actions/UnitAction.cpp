/*
 * The base action only switches the unit to its animation on Start. Its Step never reports done,
 * and it ignores notices of fallen units unless a subclass reacts.
 */
#include "battle/actions/UnitAction.h"

#include "battle/units/BattleUnit.h"

UnitAction::UnitAction(BattleUnit* unit, u32 animationIndex, bool uninterruptible)
    : unit(unit), animationIndex(animationIndex), uninterruptible(uninterruptible ? 1 : 0)
{
}

UnitAction::~UnitAction() = default;

void UnitAction::Start()
{
    unit->SetActionIndex(animationIndex);
}

bool UnitAction::Step()
{
    return false;
}

void UnitAction::OnUnitFallen(BattleUnit*) {}
