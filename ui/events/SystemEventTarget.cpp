#include "ui/events/SystemEventTarget.h"

#include <cassert>

SystemEventTarget* SystemEventTarget::current = nullptr;

SystemEventTarget::~SystemEventTarget()
{
    if (current == this)
        current = nullptr;
}

void SystemEventTarget::Install(SystemEventTarget* target)
{
    assert(!current && "a system event target is installed already");
    current = target;
}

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
