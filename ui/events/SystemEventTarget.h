#pragma once

// Where executed system events go: the application's key, character, stylus, tick, repaint and
// shut-down handling. The application installs itself at start-up (see Hook); with nothing
// installed (tests of the lower layers, the platform's own tests), and in the base, events execute
// to nothing and answer false.
//
// The key, character and stylus handlers answer whether they took the input.

#include "foundation/Hook.h"
#include "foundation/Types.h"

class CharEvent;
class KeyEvent;
class Rect;
class StylusEvent;
class TickEvent;

class SystemEventTarget : public Hook<SystemEventTarget>
{
public:
    virtual bool KeyDown(KeyEvent& event);
    virtual bool KeyUp(KeyEvent& event);
    virtual bool Char(CharEvent& event);
    virtual bool StylusDown(StylusEvent& event);
    virtual bool StylusUp(StylusEvent& event);
    virtual bool StylusMove(StylusEvent& event);
    virtual void OnTick(TickEvent& event);
    virtual void AddDirtyRect(const Rect& rect);
    virtual void ShutDown();
};
