/*
 * Passes a key press to the current target; returns false when there is none.
 */
#include "ui/events/KeyDownEvent.h"

#include "ui/events/SystemEventTarget.h"

bool KeyDownEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    return target && target->KeyDown(*this);
}
