/*
 * Hands a stylus press to the installed target; false without one.
 */
#include "ui/events/StylusDownEvent.h"

#include "ui/events/SystemEventTarget.h"

bool StylusDownEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    return target && target->StylusDown(*this);
}
