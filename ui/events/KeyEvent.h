#pragma once

// A key pressed or released: the device's virtual-key code, turned with the screen. While the
// screen canvas shows the game turned (ScreenCanvas::MapKey) the arrow keys turn with it, presses
// and releases alike, so that a release always matches its press.

#include "foundation/Types.h"
#include "ui/events/SystemEvent.h"

class KeyEvent : public SystemEvent
{
public:
    // The key passes through the current screen canvas's key mapping (unchanged without one).
    explicit KeyEvent(u32 key);

    u32 Key() const { return key; }

private:
    u32 key;
};
