/*
 * Runs one queued call and tells whether it involves an object.
 */
#include "ui/actions/ActionCall.h"

#include "ui/actions/Action.h"

void ActionCall::Invoke()
{
    action->Execute(argument);
}

bool ActionCall::RefersTo(const void* object) const
{
    return argument == object || action->RefersTo(object);
}
