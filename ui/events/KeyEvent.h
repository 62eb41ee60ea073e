#pragma once

// A key pressed or released: the device's virtual-key code, with the arrow keys turned as the screen
// is turned (ScreenCanvas::MapKey), so that a press and its release always match. Keys the program
// posts itself (the on-screen keyboard's) already mean what they say and are taken as given.

#include "foundation/Types.h"
#include "ui/events/SystemEvent.h"

class KeyEvent : public SystemEvent
{
public:
    enum class Source : u8
    {
        Device,
        Program,
    };

    explicit KeyEvent(u32 key, Source source = Source::Device);

    u32 Key() const { return key; }

private:
    u32 key;
};
