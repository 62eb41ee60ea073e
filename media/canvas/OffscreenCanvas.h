#pragma once

// A canvas with pixels of its own, of any size: every form draws into one, and the main loop
// copies its dirty parts onto the screen (CopyToScreen).
//
// Resize gives the canvas a new size and new pixels, all black; an empty size (a side below 1)
// releases them. When the pixels cannot be had the canvas is left without pixels and size, draws
// nothing, and Resize reports it.

#include "media/canvas/Canvas.h"

class OffscreenCanvas : public Canvas
{
public:
    // Resize to 0 x 0, which releases the pixels.
    virtual void Clear();
    // True when the canvas now has what was asked: black pixels of the new size, or none for an
    // empty size. False when the pixels could not be had.
    virtual bool Resize(const Size& size) = 0;
    // Copies the rectangle of this canvas onto the current screen canvas, its top-left corner at
    // the point; nothing without a screen canvas.
    virtual void CopyToScreen(const Rect& rect, const Point& to);

protected:
    static bool IsEmptySize(const Size& size) { return size.width < 1 || size.height < 1; }
};
