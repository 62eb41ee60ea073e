/*
 * Hands a typed character to the current event target; returns false when there is none.
 */
#include "ui/events/CharEvent.h"

#include "ui/events/SystemEventTarget.h"

bool CharEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    return target && target->Char(*this);
}
