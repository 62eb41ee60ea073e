#pragma once

// Told of every text the layout draws onto a canvas, with where it was asked to go and where its
// glyph cells landed: the fit check (app/host/FitCheck) installs one while it repaints the forms shown,
// to see which texts leave their rectangles. With none installed (the normal case) the layout pays
// one test per drawn text.
//
// Both rectangles are in the canvas's surface coordinates (the drawing origin added). `asked` is
// the rectangle the caller gave: its width is 0 for a text drawn at a point (DrawTextAt) and its
// height 0 for one drawn from a top edge; `inked` spans the drawn lines' cells, from the first
// line's top to the last line's bottom and from the leftmost line's start to the rightmost line's
// end. A text with nothing to draw is not reported.

#include "foundation/Hook.h"
#include "foundation/geometry/Rect.h"

class TextInkWatch : public Hook<TextInkWatch>
{
public:
    virtual void Inked(const char* text, const Rect& asked, const Rect& inked);
};
