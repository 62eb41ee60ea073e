/*
 * Base behaviour of every script: it yields no action, so a plain script finishes at once, and it
 * ignores every notice.
 */
#include "battle/scripts/UnitScript.h"

#include "battle/scripts/CompositeScript.h"
#include "battle/units/BattleUnit.h"

UnitScript::UnitScript(BattleUnit* unit) : unit(unit) {}

UnitScript::~UnitScript() = default;

UnitAction* UnitScript::Next()
{
    return nullptr;
}

void UnitScript::OnUnitFallen(BattleUnit*) {}

void UnitScript::OnFieldChanged(FieldObject*) {}

void UnitScript::OnDefenderNotice(BattleUnit*) {}

void UnitScript::DrawDebug(const FieldDrawing&) {}

void UnitScript::OnFinish() {}

void UnitScript::Finish()
{
    if (finished)
        return;
    finished = 1;
    OnFinish();
}

void UnitScript::Abort()
{
    // A script that is neither a child nor the unit's current script is already detached, so
    // aborting it does nothing.
    if (parent)
        parent->DropChild();
    else if (unit->GetScript() == this)
        unit->ClearOrders();
}
