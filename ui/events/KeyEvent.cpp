#include "ui/events/KeyEvent.h"

#include "media/canvas/ScreenCanvas.h"

KeyEvent::KeyEvent(u32 key) : key(ScreenCanvas::Current() ? ScreenCanvas::Current()->MapKey(key) : key) {}
