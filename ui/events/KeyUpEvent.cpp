/*
 * Passes a key release to the current target; returns false when there is none.
 */
#include "ui/events/KeyUpEvent.h"

#include "ui/events/SystemEventTarget.h"

bool KeyUpEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    return target && target->KeyUp(*this);
}
