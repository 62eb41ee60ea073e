/*
 * Hands a stylus move to the installed target; false without one.
 */
#include "ui/events/StylusMoveEvent.h"

#include "ui/events/SystemEventTarget.h"

bool StylusMoveEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    return target && target->StylusMove(*this);
}
