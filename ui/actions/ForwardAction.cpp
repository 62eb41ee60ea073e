/*
 * RefersTo matches the action itself or its target event. Both execute paths fire the target, and
 * do nothing when there is no target.
 */
#include "ui/actions/ForwardAction.h"

#include "ui/actions/Event.h"

bool ForwardAction::RefersTo(const void* object) const
{
    return object == this || object == target;
}

void ForwardAction::Execute(void* argument)
{
    if (target)
        target->FireWith(argument);
}

void ForwardAction::ExecuteNoArg()
{
    if (target)
        target->Fire();
}
