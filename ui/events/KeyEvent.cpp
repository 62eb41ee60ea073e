#include "ui/events/KeyEvent.h"

#include "media/canvas/ScreenCanvas.h"

KeyEvent::KeyEvent(u32 key) : key(key)
{
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        this->key = screen->MapKey(key);
}
