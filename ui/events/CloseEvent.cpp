/*
 * Shuts the current application target down; with no target, the close goes unhandled.
 */
#include "ui/events/CloseEvent.h"

#include "ui/events/SystemEventTarget.h"

bool CloseEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    if (!target)
        return false;
    target->ShutDown();
    return true;
}
