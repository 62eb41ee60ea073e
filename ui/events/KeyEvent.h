#pragma once

// A key pressed or released: the device's virtual-key code, with the arrow keys turned as the screen
// is turned (ScreenCanvas::MapKey), so that a press and its release always match.

#include "foundation/Types.h"
#include "ui/events/SystemEvent.h"

class KeyEvent : public SystemEvent
{
public:
    explicit KeyEvent(u32 key);

    u32 Key() const { return key; }

private:
    u32 key;
};
