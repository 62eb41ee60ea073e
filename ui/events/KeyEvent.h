#pragma once

// A key pressed or released: the device's virtual-key code.

#include "foundation/Types.h"
#include "ui/events/SystemEvent.h"

class KeyEvent : public SystemEvent
{
public:
    explicit KeyEvent(u32 key) : key(key) {}

    u32 Key() const { return key; }

private:
    u32 key;
};
