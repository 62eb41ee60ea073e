/*
 * Clearing is an empty resize, and screen copies go through the current screen's Blit.
 */
#include "media/canvas/OffscreenCanvas.h"

#include "media/canvas/ScreenCanvas.h"

void OffscreenCanvas::Clear()
{
    Resize(Size(0, 0));
}

void OffscreenCanvas::CopyToScreen(const Rect& rect, const Point& to)
{
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        screen->Blit(*this, rect, to);
}
