/*
 * Hands a stylus lift to the installed target; false without one.
 */
#include "ui/events/StylusUpEvent.h"

#include "ui/events/SystemEventTarget.h"

bool StylusUpEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    return target && target->StylusUp(*this);
}
