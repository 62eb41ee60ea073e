#pragma once

// Where executed system events go: the application's key, character, stylus, tick, repaint and
// shut-down handling. The application installs itself at start-up; with nothing installed (tests of
// the lower layers, the platform's own tests) events execute to nothing and answer false.
//
// The key, character and stylus handlers answer whether they took the input.

#include "foundation/Types.h"

class CharEvent;
class KeyEvent;
class Rect;
class StylusEvent;
class TickEvent;

class SystemEventTarget
{
public:
    SystemEventTarget() = default;
    SystemEventTarget(const SystemEventTarget&) = delete;
    SystemEventTarget& operator=(const SystemEventTarget&) = delete;
    // Uninstalls the target when it is the installed one.
    virtual ~SystemEventTarget();

    virtual bool KeyDown(KeyEvent& event);
    virtual bool KeyUp(KeyEvent& event);
    virtual bool Char(CharEvent& event);
    virtual bool StylusDown(StylusEvent& event);
    virtual bool StylusUp(StylusEvent& event);
    virtual bool StylusMove(StylusEvent& event);
    virtual void OnTick(TickEvent& event);
    virtual void AddDirtyRect(const Rect& rect);
    virtual void ShutDown();

    static SystemEventTarget* Current() { return current; }
    // The slot must be empty.
    static void Install(SystemEventTarget* target);

private:
    static SystemEventTarget* current;
};
