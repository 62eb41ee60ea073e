/*
 * Adds a repaint rectangle to the current target's dirty region, and merges a later request into a
 * waiting one.
 */
#include "ui/events/PaintEvent.h"

#include "ui/events/SystemEventTarget.h"

bool PaintEvent::Execute()
{
    SystemEventTarget* target = SystemEventTarget::Current();
    if (!target)
        return false;
    target->AddDirtyRect(rectangle);
    return true;
}

void PaintEvent::Widen(const Rect& other)
{
    // An empty rectangle never grows the area, and an empty stored rectangle is replaced rather
    // than united.
    if (other.IsEmpty())
        return;
    if (rectangle.IsEmpty())
        rectangle = other;
    else
        rectangle.Unite(other);
}
