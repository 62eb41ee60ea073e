/*
 * A base for scripts driven by one child. Next pulls actions from the child and replans when it
 * yields none. SetChild hands a replaced child to the unit's Retire, and the event hooks forward
 * to the child.
 */
#include "battle/scripts/CompositeScript.h"

#include "battle/units/BattleUnit.h"

CompositeScript::CompositeScript(BattleUnit* unit) : UnitScript(unit) {}

CompositeScript::~CompositeScript()
{
    // Finish runs first, so OnFinish still reaches the child before it is deleted.
    Finish();
    delete child;
}

void CompositeScript::OnFinish()
{
    if (child)
        child->Finish();
}

UnitAction* CompositeScript::Next()
{
    if (!child)
        Plan();
    // The loop ends when Plan leaves no child, or after 16 children in a row have yielded nothing.
    for (u8 plans = 0; child && plans < MaxPlans; plans++)
    {
        if (UnitAction* action = child->Next())
            return action;
        DropChild();
        Plan();
    }
    return nullptr;
}

void CompositeScript::OnUnitFallen(BattleUnit* fallen)
{
    if (child)
        child->OnUnitFallen(fallen);
}

void CompositeScript::OnFieldChanged(FieldObject* object)
{
    if (child)
        child->OnFieldChanged(object);
}

void CompositeScript::OnDefenderNotice(BattleUnit* intruder)
{
    if (child)
        child->OnDefenderNotice(intruder);
}

void CompositeScript::DrawDebug(const FieldDrawing& drawing)
{
    if (child)
        child->DrawDebug(drawing);
}

void CompositeScript::SetChild(UnitScript* script)
{
    UnitScript* old = child;
    child = script;
    if (child)
        child->SetParent(this);
    if (old)
        unit->Retire(old);
}

void CompositeScript::DropChild()
{
    SetChild(nullptr);
}

void CompositeScript::Plan() {}
