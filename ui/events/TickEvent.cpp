/*
 * Passes the tick to the installed target; true whenever a target exists.
 */
#include "ui/events/TickEvent.h"

#include "ui/events/SystemEventTarget.h"

bool TickEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    if (!target)
        return false;
    target->OnTick(*this);
    return true;
}
