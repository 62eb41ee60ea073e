/*
 * Default handlers for every event kind: the input handlers answer false (not taken), and tick,
 * dirty rectangle and shut-down do nothing, so a subclass overrides only what it handles.
 */
#include "ui/events/SystemEventTarget.h"

bool SystemEventTarget::KeyDown(KeyEvent&)
{
    return false;
}

bool SystemEventTarget::KeyUp(KeyEvent&)
{
    return false;
}

bool SystemEventTarget::Char(CharEvent&)
{
    return false;
}

bool SystemEventTarget::StylusDown(StylusEvent&)
{
    return false;
}

bool SystemEventTarget::StylusUp(StylusEvent&)
{
    return false;
}

bool SystemEventTarget::StylusMove(StylusEvent&)
{
    return false;
}

void SystemEventTarget::OnTick(TickEvent&) {}

void SystemEventTarget::AddDirtyRect(const Rect&) {}

void SystemEventTarget::ShutDown() {}
