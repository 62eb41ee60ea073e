/*
 * Runs one action as a script: Next transfers ownership once, so the destructor deletes only an
 * action that was never yielded.
 */
#include "battle/scripts/ActionScript.h"

#include "battle/actions/UnitAction.h"

ActionScript::ActionScript(UnitAction* action) : UnitScript(action->GetUnit()), action(action) {}

ActionScript::~ActionScript()
{
    delete action;
}

UnitAction* ActionScript::Next()
{
    UnitAction* yielded = action;
    action = nullptr;
    return yielded;
}
