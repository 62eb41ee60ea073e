/*
 * Stores a key code, remapping device keys through the current screen's key mapping.
 */
#include "ui/events/KeyEvent.h"

#include "media/canvas/ScreenCanvas.h"

KeyEvent::KeyEvent(u32 key, Source source) : key(key)
{
    if (source != Source::Device)
        return;
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        this->key = screen->MapKey(key);
}
